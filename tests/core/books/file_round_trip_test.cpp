// A year the program writes reads back to the same books, and writing those
// books again gives the same bytes. What the writers cannot put down
// faithfully is refused before anything is written.
//
// The fuzz tests run a fixed number of rounds; MORVANE_FUZZ_ROUNDS raises it
// for a long run by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "../support/damage.h"
#include "../support/test_support.h"
#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/ctrl_file.h"
#include "core/books/encoding.h"
#include "core/books/errors.h"
#include "core/books/record_checks.h"
#include "core/books/swk_file.h"
#include "core/books/text_fields.h"

namespace morvane {
namespace {

// MORVANE_FIXTURES is defined at build time as the folder that holds the current and old fixture
// years.
const std::string kFixtures = MORVANE_FIXTURES;

// A missing, non-numeric, zero or negative MORVANE_FUZZ_ROUNDS leaves the fallback, since atoi
// gives 0 for text it cannot read.
int FuzzRounds(int fallback) {
    const char* text = std::getenv("MORVANE_FUZZ_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : fallback;
}

// Reads a year's two files as the program opens a year.
void ReadYear(Books& books) {
    // Every control record is read and the chart's levels are recomputed before the journal is
    // read.
    ReadCtrlFile(books, books.CtrlFile, CtrlRecords::All);
    RecomputeLevels(books);
    ReadSwkFile(books, books.SwkFile);
}

// Both files' bytes, compared as one value when a year is built twice.
struct YearBytes {
    std::string ctrl, swk;
    bool operator==(const YearBytes&) const = default;
};

YearBytes Build(const Books& books) {
    return {BuildCtrlFileBytes(books), BuildSwkFileBytes(books)};
}

void Put(const Books& books, const YearBytes& bytes) {
    testing::WriteBytes(books.CtrlFile, bytes.ctrl);
    testing::WriteBytes(books.SwkFile, bytes.swk);
}

// The first record in which two books differ, or empty.
std::string Difference(const Books& a, const Books& b) {
    // Reports a count mismatch first, then the index of the first unequal record.
    auto firstOf = [](const auto& x, const auto& y, const char* what) -> std::string {
        if (x.size() != y.size())
            return std::string(what) + ": " + std::to_string(x.size()) + " / " +
                   std::to_string(y.size()) + " records";
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!(x[i] == y[i]))
                return std::string(what) + " " + std::to_string(i);
        return "";
    };
    // Tenants are compared on these seven fields only, so a difference in any other field goes
    // unreported.
    auto tenant = [](const TTenantSyuArray& t) {
        return std::tie(t.TSName, t.TSKikan, t.TSYachin, t.TSSikikin, t.TSKeika, t.TSNameLng,
                        t.TSBgnTuki);
    };
    // The tuples hold references into a and b, which outlive them within this function.
    std::vector<decltype(tenant(TTenantSyuArray{}))> ta, tb;
    for (const auto& t : a.TenantSyuArray) ta.push_back(tenant(t));
    for (const auto& t : b.TenantSyuArray) tb.push_back(tenant(t));
    // The company fields and all four counts are compared as one group, so a mismatch is reported
    // without naming the field.
    const auto company = [](const Books& x) {
        return std::tie(x.CompanyName, x.Address1, x.Address2, x.Address3, x.Phone, x.Fax, x.Owner,
                        x.BlueDeduction, x.DeductionAmount, x.TaxSimplified, x.SwkCount,
                        x.CtrlCount, x.SwkMdlCount, x.TenantCount);
    };
    for (std::string d :
         {firstOf(a.SwkArray, b.SwkArray, "SwkArray"),
          firstOf(a.CtrlArray, b.CtrlArray, "CtrlArray"),
          firstOf(a.SwkMdlArray, b.SwkMdlArray, "SwkMdlArray"), firstOf(ta, tb, "TenantSyuArray"),
          std::string(company(a) == company(b) ? "" : "company data or counts")})
        if (!d.empty())
            return d;
    return "";
}

// Writes what was read, reads it back and writes again; what went wrong, or empty.
std::string RoundTripFault(const Books& first, const std::string& root, const std::string& year) {
    // Returns the first of four faults found: the writer refusing, the reader refusing, the books
    // read back differing, or the second bytes differing.
    YearBytes once;
    try {
        once = Build(first);
    } catch (const ConversionError& e) {
        return std::string("the writer refused what the reader accepted: ") + e.what();
    }
    // Fresh books at root and year take the written files, so nothing read earlier carries into
    // the second read.
    Books again = testing::MakeYearBooks(root, year);
    Put(again, once);
    try {
        // Any std::exception counts as a refusal here, while on the writing side only
        // ConversionError does.
        ReadYear(again);
    } catch (const std::exception& e) {
        return std::string("the reader refused what the writer wrote: ") + e.what();
    }
    if (std::string d = Difference(first, again); !d.empty())
        return "the books read back differ: " + d;
    if (Build(again) != once)
        return "the bytes written again differ";
    return "";
}

// Damaged years read and, when the readers accept them, written back.
class DamagedYears {
  public:
    // A fixed seed makes every run damage the same bytes in the same way. in_ holds the damaged
    // input and out_ the round-trip output, so the two never overwrite each other.
    explicit DamagedYears(unsigned seed) : rng_(seed) {}

    void Check(const YearBytes& good, const std::string& year, const std::string& label) {
        const int what = static_cast<int>(rng_() % 3);  // 0 control, 1 journal, 2 both
        Books books = testing::MakeYearBooks(in_.path().string(), year);
        // A file that is not chosen is written undamaged.
        Put(books, {what != 1 ? testing::Damage(good.ctrl, rng_) : good.ctrl,
                    what != 0 ? testing::Damage(good.swk, rng_) : good.swk});
        // ConversionError and IoError count as refused. Any other exception leaves Check and fails
        // the test.
        try {
            ReadYear(books);
        } catch (const ConversionError&) {
            ++refused;
            return;
        } catch (const IoError&) {
            ++refused;
            return;
        }
        // A damaged year that the readers accept must still round trip.
        ++accepted;
        if (std::string fault = RoundTripFault(books, out_.path().string(), year); !fault.empty()) {
            ++findings;
            ADD_FAILURE() << label << ": " << fault;
        }
    }
    // Records the counts as properties of the running test, so they appear in its report.
    void Record(const std::string& name) const {
        ::testing::Test::RecordProperty(name + "_accepted", accepted);
        ::testing::Test::RecordProperty(name + "_refused", refused);
    }

    // findings counts round-trip faults; both test loops stop once it reaches 5.
    int accepted = 0, refused = 0, findings = 0;

  private:
    std::mt19937 rng_;
    testing::TempDir in_, out_;
};

// Alternates between the current 2016 fixture year and the old 2015 one, damaging one or both
// files each round. With the default 2000 rounds it needs more than 100 accepted years and more
// than 500 refused ones.
TEST(FileRoundTripTest, DamagedFixtureYearsThatAreReadWriteBackTheSameBooks) {
    struct Source {
        std::string folder, year;
        YearBytes bytes;
    };
    std::vector<Source> sources;
    // Each year's Control.txt and Siwake.txt are read once, and the good bytes are damaged afresh
    // each round.
    for (auto [folder, year] : {std::pair{"current", "2016"}, std::pair{"old", "2015"}}) {
        const std::string dir = kFixtures + "/" + folder + "/Y" + year;
        sources.push_back(
            {folder,
             year,
             {testing::ReadBytes(dir + "/Control.txt"), testing::ReadBytes(dir + "/Siwake.txt")}});
    }
    DamagedYears damaged(20160401);
    const int rounds = FuzzRounds(2000);
    for (int round = 0; round < rounds && damaged.findings < 5; ++round) {
        const Source& s = sources[round % 2];
        damaged.Check(s.bytes, s.year, "round " + std::to_string(round) + " (" + s.folder + ")");
    }
    // Both sides of the readers were exercised.
    EXPECT_GT(damaged.accepted, rounds / 20);
    EXPECT_GT(damaged.refused, rounds / 4);
    damaged.Record("fixtures");
}

// Random books of the shapes a user makes: codes with letters, memos with
// commas, full-width text, negative and 15-digit amounts.
class RandomBooks {
  public:
    // Seeded, so every run makes the same books.
    explicit RandomBooks(unsigned seed) : rng_(seed) {}

    // The counts are set from the array sizes because Difference compares them along with the
    // records.
    Books Make(const std::string& root, const std::string& year) {
        Books b = testing::MakeYearBooks(root, year);
        b.CompanyName = Text(0, 12, false);
        b.Address1 = Text(0, 20, false);
        b.Owner = Text(0, 8, false);
        b.Phone = "045-" + Digits(3);
        const char* deductions[] = {"なし", "10万円", "65万円"};
        b.BlueDeduction = deductions[rng_() % 3];
        // The amount is derived from the chosen text so that the two agree.
        b.DeductionAmount = DeductionFromText(b.BlueDeduction);
        b.TaxSimplified = static_cast<int>(rng_() % 2);
        MakeChart(b);
        for (int i = 0, n = Below(4); i < n; ++i) b.SwkMdlArray.push_back(Model(b));
        b.SwkMdlCount = static_cast<int>(b.SwkMdlArray.size());
        for (int i = 0, n = Below(4); i < n; ++i) b.TenantSyuArray.push_back(Tenant());
        b.TenantCount = static_cast<int>(b.TenantSyuArray.size());
        for (int i = 0, n = Below(40); i < n; ++i) b.SwkArray.push_back(Row(b, i));
        b.SwkCount = static_cast<int>(b.SwkArray.size());
        return b;
    }

  private:
    // Returns a value from 0 to n-1; n must be positive.
    int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // Text without a line break. Where it is quoted: commas, and quoted words
    // (quotes in pairs, no comma inside the pair). Trimmed texts hold no blank
    // at either end, as the readers give them.
    std::string Text(int min, int max, bool quoted, bool trimmed = true) {
        static const char* kPieces[] = {"a",  "Z",  "7",  " ", "現", "金", "ｱ",  "ｰ", "①", "～",
                                        "－", "髙", "\\", "~", "・", "㈱", "\t", "!", "#"};
        std::string t;
        for (int i = 0, n = min + Below(max - min + 1); i < n; ++i) {
            // Unquoted texts always take pick 7, a plain piece. Quoted texts take a comma one time
            // in eight and a quoted word one time in eight. The word inside the quotes is built
            // unquoted and untrimmed, so it holds no comma or quote and its blanks stay inside the
            // pair.
            const int pick = quoted ? Below(8) : 7;
            if (pick == 0)
                t += ",";
            else if (pick == 1)
                t += "\"" + Text(0, 3, false, false) + "\"";
            else
                t += kPieces[Below(std::size(kPieces))];
        }
        return trimmed ? Trim(t) : t;
    }
    std::string Digits(int n) {
        std::string d;
        for (int i = 0; i < n; ++i) d += static_cast<char>('0' + Below(10));
        return d;
    }
    // Whole yen up to 15 digits, negative now and then.
    Extended Yen() {
        // One time in four the number has 15 digits, otherwise 1 to 9. Leading zeros make it
        // shorter, and one time in five it is negated.
        const int digits = Below(4) == 0 ? 15 : 1 + Below(9);
        Extended v = 0;
        for (int i = 0; i < digits; ++i) v = v * 10 + Below(10);
        return Below(5) == 0 ? -v : v;
    }
    char CodeChar() {
        static const char kChars[] = "0123456789ABCXYZabcxyz";
        // sizeof counts the terminating null, hence the minus one.
        return kChars[Below(sizeof kChars - 1)];
    }

    // Starts from the default chart and adds up to 29 sub-codes. Each takes the first two
    // characters of an existing code plus one more character, with a third '0' turned into '1',
    // then ends in either a blank or a fourth character.
    void MakeChart(Books& b) {
        BuildDefaultChart(b);
        std::vector<std::string> codes;
        for (const TCtrlArray& a : b.CtrlArray) codes.push_back(a.Code);
        for (int i = 0, n = Below(30); i < n; ++i) {
            const std::string& top = codes[Below(static_cast<int>(codes.size()))];
            std::string sub = top.substr(0, 2) + CodeChar();
            if (sub[2] == '0')
                sub[2] = '1';
            codes.push_back(Below(2) ? sub + " " : sub + CodeChar());
        }
        // Sorted and made unique because the writer refuses a chart out of code order, and random
        // picks can repeat a code.
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        b.CtrlArray.clear();
        for (const std::string& code : codes) {
            TCtrlArray a;
            a.Code = code;
            a.Name = Text(0, 10, false, false);
            a.Memo = Text(0, 16, true, false);
            // Only codes in KisyuZanCodes get an opening balance; all others hold -1.
            a.KisyuZanF = CodeInSet(code, KisyuZanCodes) ? Yen() : -1;
            a.CnoUseSu = Below(100);
            a.TotKin[0] = {Yen(), Yen(), Yen()};
            b.CtrlArray.push_back(a);
        }
        b.CtrlCount = static_cast<int>(b.CtrlArray.size());
        // The levels are recomputed after the chart is replaced.
        RecomputeLevels(b);
    }
    // Journal and model rows take the code trimmed, without the trailing blank that some sub-codes
    // carry.
    std::string CodeOf(const Books& b) { return Trim(b.CtrlArray[Below(b.CtrlCount)].Code); }
    std::string CommaYen() { return FormatComma(Yen()); }

    TSwkMdlArray Model(const Books& b) {
        TSwkMdlArray m;
        m.KariCode = CodeOf(b);
        m.KariName = Text(0, 6, false, false);
        // One model in three has ---- as its debit amount, and one in three has an empty credit
        // amount.
        m.KariKin = Below(3) == 0 ? "----" : CommaYen();
        m.KasiCode = CodeOf(b);
        m.KasiName = Text(0, 6, false, false);
        m.KasiKin = Below(3) == 0 ? "" : CommaYen();
        m.Comnt = Text(0, 12, true, false);
        return m;
    }
    TTenantSyuArray Tenant() {
        TTenantSyuArray t;
        t.TSName = Text(1, 8, true, false);
        // The UTF-16 length is kept in step with the name.
        t.TSNameLng = Utf16Length(t.TSName);
        if (Below(2)) {
            // Half the tenants get a period such as 07月～11月. TSBgnTuki is its first two digits as
            // a number, 7 in that example.
            t.TSKikan = Digits(2) + "月～" + Digits(2) + "月";
            t.TSBgnTuki = std::stoi(t.TSKikan.substr(0, 2));
        }
        t.TSYachin = Below(4) == 0 ? "" : FormatPlain(Yen());
        t.TSSikikin = FormatPlain(Yen());
        // One mark in three is a short trimmed text, the form in which marks are read back.
        for (auto& mark : t.TSKeika) mark = Below(3) == 0 ? Text(1, 3, true) : "";
        return t;
    }
    TSwkArray Row(const Books& b, int i) {
        TSwkArray r;
        r.SerNo = std::to_string(i + 1);
        r.Fusen = Below(5) == 0 ? "x" : "";
        r.DenNo = Below(3) == 0 ? Digits(1 + Below(4)) : "";
        r.Comnt = TrimRight(Text(0, 20, true, false));
        // One row in six is a comment row that carries only its number, tag, voucher and comment.
        if (Below(6) == 0)
            return r;  // a comment row
        // Month runs from 1 to 13. The table gives the thirteenth month 31 days and February the
        // year's FebLastDay.
        const int month = 1 + Below(13);
        const int days[] = {0,  31, std::stoi(b.FebLastDay), 31, 30, 31, 30, 31, 31, 30, 31, 30,
                            31, 31};
        const int day = 1 + Below(days[month]);
        r.MonDay = (month < 10 ? "0" : "") + std::to_string(month) + "/" + (day < 10 ? "0" : "") +
                   std::to_string(day);
        // Bit 1 fills the debit side and bit 2 the credit side.
        const int sides = 1 + Below(3);  // 1 debit, 2 credit, 3 both
        if (sides & 1) {
            r.KariCode = CodeOf(b);
            r.KariName = Text(0, 8, false);
            r.KariKin = CommaYen();
        }
        if (sides & 2) {
            r.KasiCode = CodeOf(b);
            r.KasiName = Text(0, 8, false);
            r.KasiKin = CommaYen();
        }
        return r;
    }

    std::mt19937 rng_;
};

// Runs 500 rounds at the default. Each random year must round trip before its built bytes are
// damaged and checked, and faults of both kinds count toward the stop at 5.
TEST(FileRoundTripTest, RandomValidBooksReadBackTheSameAndSoDoTheirDamagedFiles) {
    testing::TempDir dir;
    RandomBooks random(7);
    DamagedYears damaged(11);
    const int rounds = FuzzRounds(2000) / 4;
    for (int round = 0; round < rounds && damaged.findings < 5; ++round) {
        const std::string year = round % 2 ? "2016" : "2015";
        const Books books = random.Make(dir.path().string(), year);
        const std::string label = "round " + std::to_string(round);
        if (std::string fault = RoundTripFault(books, dir.path().string(), year); !fault.empty()) {
            ++damaged.findings;
            ADD_FAILURE() << label << ": " << fault;
            continue;
        }
        // Damages the bytes of the books just built rather than those of a fixture.
        damaged.Check(Build(books), year, label + " damaged");
    }
    EXPECT_GT(damaged.accepted, rounds / 20);
    damaged.Record("random");
}

// A small year that writes; each case spoils one value.
Books GoodBooks(const std::string& root) {
    Books b = testing::MakeYearBooks(root);
    b.CompanyName = "港北";
    b.BlueDeduction = "65万円";
    b.DeductionAmount = 650000;
    testing::SetChart(b, {testing::Account("100", "現　金"), testing::Account("110", "普通預金"),
                          testing::Account("700", "賃貸料")});
    b.SwkMdlArray = {{"110", "普通預金", "80,000", "700", "賃貸料", "----", "家賃"}};
    b.SwkMdlCount = 1;
    TTenantSyuArray t;
    t.TSName = "佐藤";
    t.TSNameLng = 2;
    t.TSKikan = "04月～03月";
    t.TSBgnTuki = 4;
    t.TSYachin = "80000";
    b.TenantSyuArray = {t};
    b.TenantCount = 1;
    testing::SetJournal(b, {testing::Row("04/05", "110", "80,000", "700", "80,000", "4月分")});
    return b;
}

struct Spoiled {
    const char* name;
    std::function<void(Books&)> spoil;
    std::string error;
};

// The whole message is compared, so it shows the writer's own forms: amounts without separators,
// codes without blanks, and an overlong value cut to 40 characters plus an ellipsis.
const Spoiled kSpoiled[] = {
    {"comma in a name", [](Books& b) { b.CtrlArray[1].Name = "普通,預金"; },
     "Control.txt に書けません: 科目ｺｰﾄﾞ 110 の科目名: \"普通,預金\" にカンマがあります"},
    {"quote in a memo", [](Books& b) { b.CtrlArray[0].Memo = "abc\"def"; },
     "Control.txt に書けません: 科目ｺｰﾄﾞ 100 のメモ: \"abc\"def\" "
     "に対になっていない引用符があります"},
    {"line break in the company name", [](Books& b) { b.CompanyName = "港\n北"; },
     "Control.txt に書けません: 企業名: \"港\n北\" に改行があります"},
    {"16-digit opening balance", [](Books& b) { b.CtrlArray[0].KisyuZanF = 1e15L; },
     "Control.txt に書けません: 科目ｺｰﾄﾞ 100 の期首残高: \"1000000000000000\" "
     "は15桁までの円単位の金額ではありません"},
    {"yen and a half", [](Books& b) { b.CtrlArray[2].TotKin[0][1] = 2.5L; },
     "Control.txt に書けません: 科目ｺｰﾄﾞ 700 の貸方合計: \"2.5\" "
     "は15桁までの円単位の金額ではありません"},
    {"chart out of order", [](Books& b) { std::swap(b.CtrlArray[0], b.CtrlArray[1]); },
     "Control.txt に書けません: 科目ｺｰﾄﾞ 100 の並び: 科目ｺｰﾄﾞ \"100\" が前の科目ｺｰﾄﾞ \"110\" "
     "より小さく、ｺｰﾄﾞ順ではありません"},
    {"code that is none", [](Books& b) { b.CtrlArray[2].Code = "7x0 "; },
     "Control.txt に書けません: 科目ｺｰﾄﾞ 7x0 のｺｰﾄﾞ: \"7x0\" は科目ｺｰﾄﾞではありません"},
    {"quote in a model", [](Books& b) { b.SwkMdlArray[0].Comnt = "\""; },
     "Control.txt に書けません: 仕訳モデル 1 の摘要: \"\"\" に対になっていない引用符があります"},
    {"16-digit model amount", [](Books& b) { b.SwkMdlArray[0].KariKin = "1,000,000,000,000,000"; },
     "Control.txt に書けません: 仕訳モデル 1 の借方金額: \"1000000000000000\" "
     "は15桁までの円単位の金額ではありません"},
    {"rent with separators", [](Books& b) { b.TenantSyuArray[0].TSYachin = "80,000"; },
     "Control.txt に書けません: 賃借人 1 の家賃: \"80,000\" "
     "は15桁までの円単位の金額ではありません"},
    {"period without a month", [](Books& b) { b.TenantSyuArray[0].TSKikan = "4月"; },
     "Control.txt に書けません: 賃借人 1 の期間: \"4月\" "
     "は整数ではありません（期間は月の2桁で始めます）"},
    {"deduction that is none", [](Books& b) { b.BlueDeduction = "全額"; },
     "Control.txt に書けません: 青色申告控除額: \"全額\" は控除額として読めません"},
    {"odd quote in a description", [](Books& b) { b.SwkArray[0].Comnt = "abc\"def"; },
     "Siwake.txt に書けません: 連番 1 の摘要: \"abc\"def\" に対になっていない引用符があります"},
    {"comma between a description's quotes",
     [](Books& b) { b.SwkArray[0].Comnt = "修繕\"A,B\"分"; },
     "Siwake.txt に書けません: 連番 1 の摘要: \"修繕\"A,B\"分\" に引用符で囲んだカンマがあります"},
    {"odd quote in a tenant's name", [](Books& b) { b.TenantSyuArray[0].TSName = "佐藤\""; },
     "Control.txt に書けません: 賃借人 1 の氏名: \"佐藤\"\" に対になっていない引用符があります"},
    {"comma in a journal name", [](Books& b) { b.SwkArray[0].KariName = "普通,預金"; },
     "Siwake.txt に書けません: 連番 1 の借方科目名: \"普通,預金\" にカンマがあります"},
    {"line break in a voucher", [](Books& b) { b.SwkArray[0].DenNo = "1\r2"; },
     "Siwake.txt に書けません: 連番 1 の伝票: \"1\r2\" に改行があります"},
    {"100-digit amount", [](Books& b) { b.SwkArray[0].KasiKin = std::string(99, '1') + "0"; },
     "Siwake.txt に書けません: 連番 1 の貸方金額: \"" + std::string(40, '1') +
         "…\" は15桁までの円単位の金額ではありません"},
    {"decimal amount", [](Books& b) { b.SwkArray[0].KariKin = "80,000.5"; },
     "Siwake.txt に書けません: 連番 1 の借方金額: \"80000.5\" "
     "は15桁までの円単位の金額ではありません"},
    {"date of no month", [](Books& b) { b.SwkArray[0].MonDay = "00/05"; },
     "Siwake.txt に書けません: 連番 1 の月/日: 月/日 \"00/05\" は正しくありません"},
    {"journal code that is none", [](Books& b) { b.SwkArray[0].KasiCode = "1x1"; },
     "Siwake.txt に書けません: 連番 1 の貸方ｺｰﾄﾞ: \"1x1\" は科目ｺｰﾄﾞではありません"},
};

// The unspoiled books must round trip first, so that each refusal comes from its one spoil.
TEST(FileRoundTripTest, WritersRefuseWhatTheyCannotWriteFaithfully) {
    testing::TempDir dir;
    const Books good = GoodBooks(dir.path().string());
    ASSERT_EQ(RoundTripFault(good, dir.path().string(), "2016"), "");
    for (const Spoiled& c : kSpoiled) {
        SCOPED_TRACE(c.name);
        // A copy for each case, so spoils do not add up.
        Books books = good;
        c.spoil(books);
        try {
            Build(books);
            ADD_FAILURE() << "written";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// Texts with quotes, as typed into a description, a memo, a tenant's name or a
// model's description: those whose quotes pair up are written, read from the
// line the program wrote and written again to the same bytes; the others are
// refused by the writer, with the reason the fields give.
struct QuotedText {
    const char* text;
    TextFault fault;
};
// A comma between two quoted words lies outside every pair and is accepted. A comma inside a pair,
// or any lone quote, is a fault.
const QuotedText kQuotedTexts[] = {
    {"修繕\"A棟\"分", TextFault::None},
    {"\"A棟\"", TextFault::None},
    {"a\"b\"c\"d\"e", TextFault::None},
    {"\"x\",\"y\"", TextFault::None},  // the comma stands between two quoted words
    {"家賃,4月分", TextFault::None},
    {"\"\"", TextFault::None},
    {"修繕\"A,B\"分", TextFault::CommaBetweenQuotes},
    {"abc\"def", TextFault::UnpairedQuote},
    {"\"", TextFault::UnpairedQuote},
    {"a\"b,c", TextFault::UnpairedQuote},
};

// Each text goes into four fields at once. A faulty text must be refused by both writers, and a
// good one must read back unchanged in all four fields.
TEST(FileRoundTripTest, QuotedTextsInPairsReadBackAndTheOthersAreRefused) {
    testing::TempDir dir;
    const std::string root = dir.path().string();
    for (const QuotedText& c : kQuotedTexts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindQuotedFault(c.text), c.fault);
        Books books = GoodBooks(root);
        books.SwkArray[0].Comnt = c.text;
        books.CtrlArray[0].Memo = c.text;
        books.TenantSyuArray[0].TSName = c.text;
        books.TenantSyuArray[0].TSNameLng = Utf16Length(c.text);
        books.SwkMdlArray[0].Comnt = c.text;
        if (c.fault != TextFault::None) {
            EXPECT_THROW(BuildCtrlFileBytes(books), ConversionError);
            EXPECT_THROW(BuildSwkFileBytes(books), ConversionError);
            continue;
        }
        const YearBytes bytes = Build(books);
        // The text stands between quotes exactly as typed, with its own quotes not doubled.
        EXPECT_NE(bytes.swk.find(Utf8ToCp932(",\"" + std::string(c.text) + "\",")),
                  std::string::npos);
        Books read = testing::MakeYearBooks(root);
        Put(read, bytes);
        ASSERT_NO_THROW(ReadYear(read));
        EXPECT_EQ(read.SwkArray[0].Comnt, c.text);
        EXPECT_EQ(read.CtrlArray[0].Memo, c.text);
        EXPECT_EQ(read.TenantSyuArray[0].TSName, c.text);
        EXPECT_EQ(read.SwkMdlArray[0].Comnt, c.text);
        // Writing what was read gives the same bytes again.
        EXPECT_EQ(Build(read), bytes);
    }
}

TEST(FileRoundTripTest, AMarkIsReadTrimmedAsItIsWritten) {
    testing::TempDir dir;
    Books books = testing::MakeYearBooks(dir.path().string());
    // A Z line, then a tenant's G line whose mark has a blank at each end.
    testing::WriteCp932Lines(books.CtrlFile, {"Z,2,2,Y,", "G,1,\"佐藤\",\"\",1,1,\" 済 \","});
    ReadCtrlFile(books, books.CtrlFile, CtrlRecords::All);
    // The mark is read without its blanks, and the books then round trip with the trimmed mark.
    EXPECT_EQ(books.TenantSyuArray[0].TSKeika[0], "済");
    EXPECT_EQ(RoundTripFault(books, dir.path().string(), "2016"), "");
}

// Both writers check the books before the files are touched, so a refused write leaves the bytes
// that were written earlier.
TEST(FileRoundTripTest, ARefusedWriteLeavesTheFileAsItWas) {
    testing::TempDir dir;
    Books books = GoodBooks(dir.path().string());
    const YearBytes before = Build(books);
    Put(books, before);
    books.SwkArray[0].Comnt = "\"";
    books.CtrlArray[0].Name = ",";
    EXPECT_THROW(WriteSwkFile(books), ConversionError);
    EXPECT_THROW(WriteCtrlFile(books), ConversionError);
    EXPECT_EQ(testing::ReadBytes(books.SwkFile), before.swk);
    EXPECT_EQ(testing::ReadBytes(books.CtrlFile), before.ctrl);
}

}  // namespace
}  // namespace morvane
