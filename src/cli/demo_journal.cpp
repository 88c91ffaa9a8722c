/*
 * Generates a demo year's journal rows in memory. Per-month helpers push rows into a shared
 * Builder, which stamps each row with its current month and keeps the row's day beside it.
 * DemoJournal sets the month, adds a header comment and runs the rent, loan and expense helpers.
 * It then flushes: the month's rows are stably sorted by day and appended to the output. Closing
 * runs last with month 13, so its rows follow all twelve months. Every row then gets a one-based
 * serial number, and a few dated rows get a tag.
 */
#include "cli/demo_journal.h"

#include <algorithm>

#include "core/books/text_fields.h"

namespace cli {

namespace {

// Collects one month's rows, each with its day. month must be set before rows are added, because
// Add reads it when it builds the date.
struct Builder {
    const NameOf& nameOf;
    int month = 1;
    std::vector<std::pair<int, morvane::TSwkArray>> rows;  // day, row

    // Zero-pads to two digits: 3 gives "03" and 12 gives "12". Values of 100 and above are not
    // cut.
    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    // A row with either side possibly empty (a part of a compound group).
    void Add(int day, const std::string& den, const std::string& kari, long long kariKin,
             const std::string& kasi, long long kasiKin, const std::string& comnt) {
        morvane::TSwkArray r;
        r.DenNo = den;
        // With month 3 and day 10 this gives "03/10". Closing's month 13 gives "13/31".
        r.MonDay = Two(month) + "/" + Two(day);
        // A side is filled only when its code is given, and its name then comes from nameOf. An
        // empty code leaves that side's code, name and amount at their defaults.
        if (!kari.empty()) {
            r.KariCode = kari;
            r.KariName = nameOf(kari);
            r.KariKin = morvane::FormatComma(kariKin);
        }
        if (!kasi.empty()) {
            r.KasiCode = kasi;
            r.KasiName = nameOf(kasi);
            r.KasiKin = morvane::FormatComma(kasiKin);
        }
        r.Comnt = comnt;
        rows.emplace_back(day, std::move(r));
    }
    // A one-line entry with the same amount on both sides.
    void Simple(int day, const std::string& den, const std::string& kari, const std::string& kasi,
                long long amount, const std::string& comnt) {
        Add(day, den, kari, amount, kasi, amount, comnt);
    }
    // Comment rows carry day 0 and no date, so the stable sort in flush puts them ahead of every
    // dated row of the month.
    void Comment(const std::string& text) {
        morvane::TSwkArray r;
        r.Comnt = text;
        rows.emplace_back(0, std::move(r));
    }
};

// The suzuki rows appear only from April onward, and only when suzuki is true.
void RentAndFees(Builder& b, int m, bool suzuki) {
    const std::string mm = std::to_string(m) + "月分";
    // Only the month's first row carries a slip number: R plus the zero-padded month, e.g. R05 in
    // May.
    b.Simple(1, "R" + Builder::Two(m), "111", "701", 80000, "佐藤　一郎 家賃 " + mm);
    if (suzuki && m >= 4)
        b.Simple(1, "", "111", "702", 75000, "鈴木　花子 家賃 " + mm);
    b.Simple(3, "", "100", "702", 120000, "田中商店 家賃 " + mm);
    b.Simple(3, "", "100", "720", 10000, "田中商店 駐車場代");
    b.Simple(4, "", "111", "720", 5000, "佐藤　一郎 共益費");
    b.Simple(4, "", "111", "720", 8000, "佐藤　一郎 駐車場代");
    if (suzuki && m >= 4)
        b.Simple(4, "", "111", "720", 5000, "鈴木　花子 共益費");
    // These day-2 rows are added after the day-3 and day-4 rows; the day sort moves them between
    // day 1 and day 3.
    if (suzuki && m == 4) {
        b.Simple(2, "R99", "111", "710", 150000, "鈴木　花子 礼金");
        b.Simple(2, "", "111", "420", 150000, "鈴木　花子 敷金預り");
    }
}

void LoanAndBank(Builder& b, int m) {
    // Interest falls by 60 a month: month 1 gives 20940 and month 12 gives 20280.
    const long long interest = 21000 - m * 60;
    b.Simple(5, "", "111", "100", 120000, "現金預け入れ");
    b.Simple(8, "", "1121", "111", 80000, "返済用口座へ振替");
    // The repayment is one compound entry: principal and interest against the bank.
    b.Add(10, "L" + Builder::Two(m), "401", 50000, "", 0, "ローン返済 元金");
    b.Add(10, "", "780", interest, "", 0, "ローン返済 利息");
    // The credit is the sum of the two debits above, so the three-row group balances: in month 3
    // it is 50000 + 20820 = 70820.
    b.Add(10, "", "", 0, "1121", 50000 + interest, "さくら信金 引落");
}

void Expenses(Builder& b, int m) {
    // Amounts vary with the month. Electricity cycles with m % 3 (month 4 gives 9200) and water
    // with m % 2 (month 3 gives 5300).
    b.Simple(15, "", "810", "111", 8000 + (m % 3) * 1200, "共用部電気代");
    b.Simple(16, "", "810", "111", 4500 + (m % 2) * 800, "共用部水道代");
    b.Simple(18, "", "820", "100", 2200 + m * 30, "清掃用品");
    b.Simple(20, "", "830", "111", m >= 4 ? 14250 : 10250, "管理会社手数料");
    b.Simple(25, "", "820", "100", 1800, "電球交換");
    b.Simple(27, "", "330", "111", 100000, "生活費");
    b.Simple(28, "", "840", "100", 3300, "インターネット");
    // Repairs fall in months 3, 7 and 11; month 7 costs 52000.
    if (m % 4 == 3)
        b.Simple(12, "", "760", "111", 45000 + m * 1000, "給湯器修理");
    if (m == 4)
        b.Simple(22, "", "750", "111", 96000, "火災保険料 1年分");
    // Four instalments: April is term 1, July term 2, December term 3 and February term 4. Each
    // puts a T slip number on its first row.
    if (m == 4 || m == 7 || m == 12 || m == 2) {
        const std::string term = std::to_string(m == 4 ? 1 : m == 7 ? 2 : m == 12 ? 3 : 4);
        b.Simple(26, "T" + term, "7411", "111", 42000, "固定資産税 ひまわり荘 第" + term + "期");
        b.Simple(26, "", "7412", "111", 38000, "固定資産税 つばき荘 第" + term + "期");
    }
    if (m == 6)
        b.Simple(19, "", "742", "100", 400, "収入印紙");
    b.Simple(21, "", "850", "100", 1500 + (m % 2) * 330, "振込手数料ほか");
    b.Simple(6, "", "820", "100", 800, "ゴミ袋");
    b.Simple(13, "", "860", "111", 1000, "町内会費");
}

// Month 13 dates the closing rows 13/31, so they come after December. Each depreciation row gets
// its own slip, K1, K2, ..., in the order given.
void Closing(Builder& b, const std::vector<DemoDepreciation>& depreciation) {
    b.month = 13;
    b.Comment("決算整理");
    int slip = 0;
    for (const DemoDepreciation& d : depreciation)
        b.Simple(31, "K" + std::to_string(++slip), "770", d.creditCode, d.amount, d.comment);
}

}  // namespace

std::vector<morvane::TSwkArray> DemoJournal(int year, const NameOf& nameOf,
                                            const std::vector<DemoDepreciation>& depreciation) {
    Builder b{nameOf, 1, {}};
    std::vector<morvane::TSwkArray> out;
    // Sorting one month at a time keeps the months in order. stable_sort keeps same-day rows in
    // the order they were added, which holds compound groups together.
    auto flush = [&] {
        std::stable_sort(b.rows.begin(), b.rows.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto& [day, row] : b.rows) out.push_back(std::move(row));
        b.rows.clear();
    };
    for (int m = 1; m <= 12; ++m) {
        b.month = m;
        b.Comment("【" + std::to_string(year) + "年" + std::to_string(m) + "月】");
        RentAndFees(b, m, year >= kDemoMoveInYear);
        LoanAndBank(b, m);
        Expenses(b, m);
        flush();
    }
    Closing(b, depreciation);
    flush();
    // Serial numbers are one-based over the whole year, header comment rows included.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].SerNo = std::to_string(i + 1);
        // Tags positions 17, 62, 107, ... (SerNo 18, 63, 108) unless that row is an undated
        // comment.
        if (i % 45 == 17 && !out[i].MonDay.empty())
            out[i].Fusen = "v";
    }
    return out;
}

}  // namespace cli
