// Properties over a generated year: a chart with three levels and a few
// thousand journal rows with compound groups and comment rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "core/books/code_sets.h"
#include "core/books/default_chart.h"
#include "core/books/text_fields.h"
#include "core/engine/code_index.h"
#include "core/engine/posting.h"
#include "core/engine/recount.h"
#include "core/engine/swk_rows.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// The same seed drives the generator and both shuffles, so every run sees the same year.
constexpr unsigned kSeed = 20160401;
constexpr int kRows = 3000;

// Under every level-1 line that takes entries: ab1, ab2 (level 2), ab11, ab12,
// ab21 (level 3), ab05 (third digit 0) and ab35 (no ab3): both hang under ab0.
std::vector<std::string> SubAccounts() {
    std::vector<std::string> subs;
    for (const DefaultChartLine& line : kDefaultChart) {
        // Total lines are skipped; every other chart line gets the seven codes built from its
        // first two digits.
        if (CodeInSet(line.code, TotalLineCodes))
            continue;
        const std::string ab(line.code.substr(0, 2));
        for (const char* tail : {"1", "2", "11", "12", "21", "05", "35"}) subs.push_back(ab + tail);
    }
    return subs;
}

class Generator {
  public:
    explicit Generator(const Books& books) : rng_(kSeed) {
        // Every non-total code, sub-accounts included, can be drawn, so rows post at all three
        // levels.
        for (const auto& a : books.CtrlArray)
            if (!CodeInSet(a.Code, TotalLineCodes))
                codes_.push_back(Trim(a.Code));
    }

    std::vector<TSwkArray> Journal(int rows) {
        std::vector<TSwkArray> j;
        while (static_cast<int>(j.size()) < rows) {
            // Of the 20 values, 2 give a comment row, 3 a compound group and 15 a two-sided row
            // whose credit reuses the debit amount through last_.
            const int kind = Pick(0, 19);
            if (kind < 2)
                j.push_back(Comment());
            else if (kind < 5)
                Compound(j);
            else
                j.push_back(Row(Date(), Code(), Kin(amount()), Code(), Kin(last_)));
            // The month rises with odds of one in a hundred per step and stops at 13, so dates run
            // forward through the year.
            if (Pick(0, 99) == 0 && month_ < 13)
                ++month_;
        }
        // A compound group can push past the target; resize cuts the journal to exactly `rows`,
        // possibly partway through a group.
        j.resize(rows);
        return j;
    }

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::string Code() { return codes_[Pick(0, static_cast<int>(codes_.size()) - 1)]; }
    // The amount is also kept in last_ for a later Kin(last_).
    long long amount() { return last_ = Pick(1, 9999999); }
    std::string Date() {
        // Adding 100 and dropping the first digit zero-pads the month: 3 → "103" → "03".
        const std::string m = std::to_string(100 + month_).substr(1);
        return m + "/" + std::to_string(100 + Pick(1, 28)).substr(1);
    }
    static std::string Kin(long long v) { return FormatComma(static_cast<long double>(v)); }
    static TSwkArray Comment() { return Row("", "", "", "", "", "摘要のみ"); }

  private:
    // One side with the total, the other split over single-sided rows; some
    // groups open with a row that has both codes and different amounts.
    void Compound(std::vector<TSwkArray>& j) {
        const std::string date = Date();
        long long total = amount();
        const bool debitFirst = Pick(0, 1) == 0;
        // One group in three opens with a two-sided row of total and part, and only the remainder
        // is split. If part equals total, nothing is left to split.
        if (Pick(0, 2) == 0) {
            const long long part = Pick(1, static_cast<int>(total));
            j.push_back(Row(date, Code(), Kin(total), Code(), Kin(part)));
            total -= part;
            if (total == 0)
                return;
        } else {
            j.push_back(debitFirst ? Row(date, Code(), Kin(total), "", "")
                                   : Row(date, "", "", Code(), Kin(total)));
        }
        // The count of parts runs down from 1..3, and at 1 the whole remainder goes in one row.
        // For example, with a total of 10 and 2 parts, a random 4 leaves 6 for the last row. Past
        // 1 the random parts continue until the total is spent.
        for (int parts = Pick(1, 3); total > 0; --parts) {
            const long long part = parts == 1 ? total : Pick(1, static_cast<int>(total));
            // One split row in five is preceded by a comment row inside the group.
            if (Pick(0, 4) == 0)
                j.push_back(Comment());
            j.push_back(debitFirst ? Row(date, "", "", Code(), Kin(part))
                                   : Row(date, Code(), Kin(part), "", ""));
            total -= part;
        }
    }

    std::mt19937 rng_;
    std::vector<std::string> codes_;
    int month_ = 1;
    long long last_ = 0;
};

// The stored codes a posting of `code` reaches, worked out from the code
// itself: ab0 for abc and for abcd, abc for abcd when abc exists (third
// digit not 0).
std::vector<std::string> ChainByCode(const Books& books, const std::string& code) {
    // The chain starts with the code's stored form. For example, "1234" adds "123" when that line
    // exists and then "120". "1205" adds only "120", and "120" itself gives just its own code.
    std::vector<std::string> chain{StoredCode(code)};
    const std::string top = code.substr(0, 2) + "0";
    if (code.size() == 4 && code[2] != '0' &&
        FindCtrlCode(books, SearchDir::Fwd, code.substr(0, 3), -1).result == CodeFound::Exact)
        chain.push_back(StoredCode(code.substr(0, 3)));
    if (code != top)
        chain.push_back(StoredCode(top));
    return chain;
}

std::map<std::string, YearTotals> ExpectedByCode(const Books& books) {
    std::map<std::string, YearTotals> t;
    // Each posting adds its amount and one use to every code in its chain; a blank side is
    // skipped.
    auto add = [&](const std::string& code, const std::string& kin, bool debit) {
        if (code.empty())
            return;
        const Extended v = ParseAmount(RightAlignPlain(kin, 0));
        for (const auto& c : ChainByCode(books, code)) {
            (debit ? t[c].kari : t[c].kasi) += v;
            t[c].cnt += 1;
        }
    };
    for (const auto& r : books.SwkArray) {
        add(r.KariCode, r.KariKin, true);
        add(r.KasiCode, r.KasiKin, false);
    }
    for (auto& [code, tot] : t)
        tot.zan = CodeInSet(code, KariZanCodes) ? tot.kari - tot.kasi : tot.kasi - tot.kari;
    return t;
}

class EnginePostingProperty : public ::testing::Test {
  protected:
    void SetUp() override {
        books = MakeYearBooks(dir.path().string());
        SetStandardChart(books, SubAccounts());
        Generator gen(books);
        SetJournal(books, gen.Journal(kRows));
        WriteBytes(books.SwkFile, "journal");
    }
    void PostAllRows(Books& b, Sign sign) {
        for (int i = 0; i < b.SwkCount; ++i)
            PostSwkRow(b, messages, sign, Area::Period(0), Count::UseCounts, i);
    }
    void ExpectTotalsFollowTheCodes(Books& b) {
        const auto expected = ExpectedByCode(b);
        for (const TCtrlArray& a : b.CtrlArray) {
            SCOPED_TRACE(a.Code);
            const auto it = expected.find(a.Code);
            // A code that no posting reached must hold all-zero totals and a zero count.
            EXPECT_EQ(Year(b, Trim(a.Code)), it == expected.end() ? YearTotals{} : it->second);
        }
    }

    TempDir dir;
    Books books;
    RecordingMessages messages;
};

TEST_F(EnginePostingProperty, GeneratedYearHasWhatTheTestsNeed) {
    int comments = 0, singleSided = 0, levelThree = 0;
    std::set<std::string> months;
    for (const auto& r : books.SwkArray) {
        comments += r.MonDay.empty();
        singleSided += r.KariCode.empty() != r.KasiCode.empty();
        if (!r.MonDay.empty())
            months.insert(r.MonDay.substr(0, 2));
    }
    for (const auto& a : books.CtrlArray) levelThree += a.Attr == 32;
    EXPECT_GT(comments, 100);
    EXPECT_GT(singleSided, 300);
    EXPECT_GT(levelThree, 100);
    EXPECT_GE(months.size(), 10u);
}

TEST_F(EnginePostingProperty, RecountEqualsPostingRowByRow) {
    // The copy is posted row by row while the original is recounted, and the whole chart must come
    // out equal.
    Books byRow = books;
    PostAllRows(byRow, Sign::Plus);
    RecountTotals(books, messages, RecountMode::AfterCarryOver);
    EXPECT_EQ(books.CtrlArray, byRow.CtrlArray);
    ExpectTotalsFollowTheCodes(books);
    EXPECT_TRUE(messages.infos.empty());
}

TEST_F(EnginePostingProperty, UnpostingEveryRowReturnsToZero) {
    PostAllRows(books, Sign::Plus);
    // Makes sure postings really reached 100 before unposting, so the zeros below mean something.
    ASSERT_GT(Acc(books, "100").CnoUseSu, 0);
    std::vector<int> order(books.SwkCount);
    std::iota(order.begin(), order.end(), 0);
    // Unposting in shuffled order shows that removing rows doesn't depend on the order they were
    // posted.
    std::shuffle(order.begin(), order.end(), std::mt19937(kSeed));
    for (int i : order)
        PostSwkRow(books, messages, Sign::Minus, Area::Period(0), Count::UseCounts, i);
    for (const TCtrlArray& a : books.CtrlArray) {
        EXPECT_EQ(a.CnoUseSu, 0) << a.Code;
        EXPECT_EQ(a.TotKin, TotKinTable{}) << a.Code;
    }
}

TEST_F(EnginePostingProperty, MonthlyPeriodsAddUpToTheYear) {
    PostAllRows(books, Sign::Plus);
    // A second pass posts the same rows into the monthly periods 1..13, whose sums must then equal
    // period 0.
    for (int i = 0; i < books.SwkCount; ++i)
        PostSwkRow(books, messages, Sign::Plus, Area::Tuki(), Count::TotalsOnly, i);
    ExpectTotalsFollowTheCodes(books);  // use counts untouched by Count::TotalsOnly
    for (const TCtrlArray& a : books.CtrlArray) {
        for (int kind = 0; kind < kKinds; ++kind) {
            Extended sum = 0;
            for (int p = 1; p <= 13; ++p) sum += a.TotKin[p][kind];
            EXPECT_EQ(sum, a.TotKin[0][kind]) << a.Code << " kind " << kind;
        }
    }
}

TEST_F(EnginePostingProperty, JournalEditsKeepTotalsEqualToARecount) {
    RecountTotals(books, messages, RecountMode::AfterCarryOver);
    Generator gen(books);
    for (int step = 0; step < 600; ++step) {
        const int i = gen.Pick(0, books.SwkCount - 1);
        const TSwkArray r = gen.Pick(0, 4) == 0
                                ? Generator::Comment()
                                : Row(gen.Date(), gen.Code(), Generator::Kin(gen.amount()),
                                      gen.Code(), Generator::Kin(gen.amount()));
        SwkInput in = Input(r.MonDay, r.KariCode, r.KariKin, r.KasiCode, r.KasiKin);
        switch (gen.Pick(0, 3)) {
            case 0:
                // The count grows first, so the new row is put at the index just past the old end.
                books.SwkCount += 1;
                PutSwkRow(books, messages, JournalAction::New, in, books.SwkCount - 1);
                break;
            case 1:
                InsertSwkRow(books, messages, in, i);
                break;
            case 2:
                PutSwkRow(books, messages, JournalAction::Correct, in, i);
                break;
            default:
                DeleteSwkRow(books, messages, i);
        }
    }
    // The totals kept by the edits must equal a fresh recount of the edited journal.
    Books recounted = books;
    RecountTotals(recounted, messages, RecountMode::AfterCarryOver);
    EXPECT_EQ(books.CtrlArray, recounted.CtrlArray);
    ExpectTotalsFollowTheCodes(books);
    EXPECT_TRUE(messages.infos.empty());
}

TEST_F(EnginePostingProperty, CodeIndexAnswersLikeTheForwardSearch) {
    // Odd codes that no entry screen lets through still get the same answer.
    const std::vector<std::string> odd{"100", "10a ", "0100", "100\t", " 100", "12345"};
    std::vector<std::string> probes{"", "1", "10", "0999", "9999", "99999", "100 ", "10a"};
    probes.insert(probes.end(), odd.begin(), odd.end());
    for (int c = 0; c <= 999; ++c) probes.push_back(std::to_string(c));
    for (const auto& a : books.CtrlArray) {
        probes.push_back(Trim(a.Code));
        probes.push_back(Trim(a.Code) + "9");
        probes.push_back("0" + Trim(a.Code));
    }
    // A shuffled chart hides most codes from the forward scan; some remain.
    auto check = [&](const char* chart, int minFound) {
        SCOPED_TRACE(chart);
        // The index is rebuilt on each call, so it sees the chart as changed just before.
        const CodeIndex index(books);
        int found = 0;
        for (const auto& p : probes) {
            const CodeSearch s = FindCtrlCode(books, SearchDir::Fwd, p, -1);
            EXPECT_EQ(index.Find(p), s.result == CodeFound::Exact ? s.index : -1)
                << "[" << p << "]";
            found += s.result == CodeFound::Exact;
        }
        EXPECT_GE(found, minFound);
    };
    check("sorted", 400);
    // Adds the odd codes and a duplicate, then shuffles and finally cuts CtrlCount below the array
    // size. The index must still give exactly the forward search's index, or -1 where that search
    // finds no exact match.
    for (const auto& code : odd) books.CtrlArray.emplace_back().Code = code;
    books.CtrlArray.push_back(books.CtrlArray[5]);  // a code twice
    books.CtrlCount = static_cast<int>(books.CtrlArray.size());
    std::shuffle(books.CtrlArray.begin(), books.CtrlArray.end(), std::mt19937(kSeed));
    check("unsorted, odd codes, a code twice", 5);
    books.CtrlCount -= 100;
    check("count below the array size", 5);
}

struct OddChart {
    const char* name;
    std::vector<std::string> codes;  // stored as given
};

TEST(EngineCodeIndex, SmallChartsAnswerLikeTheForwardSearch) {
    const OddChart charts[] = {
        {"three digits without their blank", {"100", "110 "}},
        {"a greater code first", {"200 ", "100 ", "300 "}},
        {"a code twice", {"100 ", "100 ", "101 "}},
        {"blank and letter codes", {" 100", "100 ", "10a ", "1000"}},
        {"four digits with a leading zero", {"0100", "100 "}},
    };
    const std::vector<std::string> probes{"100",  "100 ", "110",  "200",  "300", "101",
                                          " 100", "10a",  "1000", "0100", "",    "10"};
    for (const auto& c : charts) {
        SCOPED_TRACE(c.name);
        Books books;
        for (const auto& code : c.codes) books.CtrlArray.emplace_back().Code = code;
        books.CtrlCount = static_cast<int>(books.CtrlArray.size());
        // Each small chart is stored as given, in the listed order, so the index must follow the
        // forward search even on unsorted charts and duplicates.
        const CodeIndex index(books);
        for (const auto& p : probes) {
            const CodeSearch s = FindCtrlCode(books, SearchDir::Fwd, p, -1);
            EXPECT_EQ(index.Find(p), s.result == CodeFound::Exact ? s.index : -1)
                << "[" << p << "]";
        }
    }
}

}  // namespace
}  // namespace morvane::testing
