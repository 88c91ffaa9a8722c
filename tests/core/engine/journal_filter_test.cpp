// The journal's search by date range, amount range and text, combined: checked
// against a plain filter over a random journal, and a few cases by hand.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/books/text_fields.h"
#include "core/engine/journal_search.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// Names are set at random on both sides of a row, so the text filter can match an account name as
// well as a description.
const char* const kNames[] = {"現金", "普通預金", "賃貸料", "修繕費", "租税公課"};
const char* const kTexts[] = {"みなと商事", "山田", "家賃 4月分", "修理", ""};

// What the search should find, written from its description.
bool Expected(const TSwkArray& r, const SwkFilter& f) {
    // An undated (comment) row fails any date bound that is set, but passes when neither bound is
    // set.
    const bool dated = !r.MonDay.empty();
    if (!f.fromMonDay.empty() && (!dated || r.MonDay < f.fromMonDay))
        return false;
    if (!f.toMonDay.empty() && (!dated || r.MonDay > f.toMonDay))
        return false;
    auto inRange = [&f](const std::string& kin) {
        if (kin.empty())
            return false;
        // The amount is taken as whole yen from the text RightAlignPlain returns; an empty side is
        // never in range.
        const long long yen = std::stoll(RightAlignPlain(kin, 0));
        return (!f.minKin || yen >= *f.minKin) && (!f.maxKin || yen <= *f.maxKin);
    };
    // A row passes the amount bounds if either side's amount lies within them. For example, 12,000
    // with bounds 10,000..20,000 passes even if the other side is blank.
    if ((f.minKin || f.maxKin) && !inRange(r.KariKin) && !inRange(r.KasiKin))
        return false;
    if (!f.text.empty()) {
        // The fields are joined with a newline, so a search text without one cannot match across
        // two fields.
        const std::string all = r.Comnt + "\n" + r.KariName + "\n" + r.KasiName;
        if (all.find(f.text) == std::string::npos)
            return false;
    }
    return true;
}

std::string Day(std::mt19937& rng) {
    // Months run 1..13, and zero padding to "MM/DD" makes plain string comparison follow date
    // order: "04/30" < "05/01".
    const int m = std::uniform_int_distribution<int>(1, 13)(rng);
    const int d = std::uniform_int_distribution<int>(1, 28)(rng);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d/%02d", m, d);
    return buf;
}

TEST(JournalFilterTest, FindsWhatAPlainFilterFindsOverARandomJournal) {
    // A fixed seed makes a failing filter reproducible from the printed message.
    std::mt19937 rng(20161231);
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto yen = [&rng]() { return std::uniform_int_distribution<long long>(0, 200000)(rng); };
    Books books;
    std::vector<TSwkArray> rows;
    for (int i = 0; i < 400; ++i) {
        // About one row in eight is undated, and the index appended to the description makes each
        // description distinct.
        TSwkArray r =
            Row(pick(8) == 0 ? "" : Day(rng), "110", FormatComma(yen()), "700", FormatComma(yen()),
                std::string(kTexts[pick(5)]) + " " + std::to_string(i));
        r.KariName = kNames[pick(5)];
        r.KasiName = kNames[pick(5)];
        // One row in ten loses its debit amount, so the amount bounds must then be met by the
        // credit side alone.
        if (pick(10) == 0)
            r.KariKin.clear();
        rows.push_back(r);
    }
    SetJournal(books, rows);
    int found = 0;
    for (int k = 0; k < 300; ++k) {
        SwkFilter f;
        if (pick(2))
            f.fromMonDay = Day(rng);
        if (pick(2))
            f.toMonDay = Day(rng);
        if (pick(2))
            f.minKin = yen();
        if (pick(2))
            f.maxKin = yen();
        if (pick(2))
            f.text = pick(2) ? kTexts[pick(4)] : kNames[pick(5)];
        std::vector<int> expected;
        for (int i = 0; i < books.SwkCount; ++i)
            if (Expected(books.SwkArray[i], f))
                expected.push_back(i);
        // The message prints the filter, with -1 for an amount bound that is not set.
        ASSERT_EQ(FilterSwkRows(books, f), expected)
            << f.fromMonDay << ".." << f.toMonDay << " " << f.minKin.value_or(-1) << ".."
            << f.maxKin.value_or(-1) << " " << f.text;
        found += static_cast<int>(expected.size());
    }
    // Guards against every random filter coming out empty, which would make the comparisons prove
    // nothing.
    EXPECT_GT(found, 0);
}

TEST(JournalFilterTest, EachConditionAndTwoCombined) {
    Books books;
    SetJournal(books, {Row("04/05", "110", "80,000", "700", "80,000", "みなと商事 4月分"),
                       Row("04/30", "740", "12,000", "100", "12,000", "固定資産税"),
                       Row("05/10", "110", "80,000", "700", "80,000", "みなと商事 5月分"),
                       Row("", "", "", "", "", "みなと商事 メモ")});
    // The full-width space makes this name match only its own case, not a search for the
    // descriptions.
    books.SwkArray[1].KasiName = "現　金";
    struct Case {
        const char* name;
        SwkFilter filter;
        std::vector<int> rows;
    };
    // Filters are listed as from, to, min, max, text. Row 3 is an undated memo row: date filters
    // drop it, but its description still matches 「みなと商事」. For "amount and text", 80,000..80,000
    // keeps rows 0 and 2, and 「5月」 leaves only 2.
    const Case cases[] = {
        {"nothing asked", {}, {0, 1, 2, 3}},
        {"dates", {"04/01", "04/30", {}, {}, ""}, {0, 1}},
        {"amounts", {"", "", 10000, 20000, ""}, {1}},
        {"text in the description", {"", "", {}, {}, "みなと商事"}, {0, 2, 3}},
        {"text in an account name", {"", "", {}, {}, "現　金"}, {1}},
        {"text and dates", {"05/01", "", {}, {}, "みなと商事"}, {2}},
        {"amount and text", {"", "", 80000, 80000, "5月"}, {2}},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterSwkRows(books, c.filter), c.rows) << c.name;
}

}  // namespace
}  // namespace morvane::testing
