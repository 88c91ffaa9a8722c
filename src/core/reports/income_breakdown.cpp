/*
 * Works out each tenant's rent income for the period and lays it out as a grid and a print file.
 * TenantIncomes walks the journal in date order up to the chosen month and gives each row to the
 * first tenant whose name key begins its description. AddSide adds the debit and credit sides by
 * account class: 42 to deposits received or paid back, 70, 71 and 72 to rent, key money and other
 * income. BuildIncomeBreakdown puts those figures into the rows laid out by IncomeStartGrid and
 * fills its extra last row with the totals. IncomeBreakdownPrintFile turns the grid into CSV
 * lines.
 */
#include "core/reports/income_breakdown.h"

#include <array>
#include <vector>

#include "core/books/account_codes.h"
#include "core/books/match_text.h"
#include "core/books/text_fields.h"
#include "core/engine/amounts.h"
#include "core/reports/csv_line.h"

namespace morvane {

namespace {

// Ten fixed headers plus twelve month headers: 10 + 12 = 22.
constexpr int kColumns = 22;
// The 前年 column and the twelve months, 13 in all, take TSKeika[0..12].
constexpr int kFirstMarkCol = 9;
constexpr const char* kTotalLabel = " * 合計 * ";

std::string RentHeader(const MonthChoice& month) {
    if (month.WholeYear())
        return "賃貸料\n\r(年額)";
    return "賃貸料\n\r(" + month.label + "迄)";
}

std::vector<std::string> Headers(const MonthChoice& month) {
    std::vector<std::string> h = {"",
                                  "No",
                                  "賃借人",
                                  "本年中の\n\r契約期間",
                                  "賃貸料\n\r(月額)",
                                  RentHeader(month),
                                  "礼　金\n\r更新料",
                                  "名義書換\n\rその他",
                                  "保証金\n\r敷 金",
                                  "前\n\r年"};
    for (int m = 1; m <= 12; ++m) h.push_back(std::to_string(m) + "\n\r月");
    return h;
}

std::string CommaOrEmpty(const std::string& plain) {
    // Reformats the amount with thousands separators; an empty field stays empty rather than
    // becoming 0.
    return plain.empty() ? "" : FormatComma(ParseAmount(plain));
}

// An empty agreed deposit is no agreement: nothing to compare, nothing held by default.
std::optional<Extended> AgreedDeposit(const TTenantSyuArray& t) {
    if (Trim(t.TSSikikin).empty())
        return std::nullopt;
    return ParseAmount(Trim(t.TSSikikin));
}

std::string DepositQuestion(const TSwkArray& row) {
    return "敷金が " + Trim(row.SerNo) + " 仕訳日記帳の金額と\n一致しません。\n" +
           "仕訳日記帳を優先して続行しますか";
}

enum class Side { Debit, Credit };

// Adds one side of a row; false when the user stops at a deposit difference.
// The kind a text names (礼金 0, 権利金 1, 更新料 2), or -1 when it names none or
// several, as the account 礼金･権利金･更新料 does.
int KindNamed(const std::string& text) {
    // Starts at -1 for none. The first word found sets its index, and any further word sets -2,
    // which then stays, so "礼金・更新料" ends as -2 and is returned as -1.
    int kind = -1;
    for (int k = 0; const char* word : {"礼金", "権利金", "更新料"}) {
        if (text.find(word) != std::string::npos)
            kind = kind == -1 ? k : -2;
        ++k;
    }
    return kind < 0 ? -1 : kind;
}

// 礼金･権利金･更新料 apart, as page 2 of the statement has them: by the word in
// the description, else in the account's name; 礼金 when neither says.
Extended& KeyMoneyKind(const Books& books, const TSwkArray& row, const std::string& code,
                       TenantIncome& s) {
    // The description decides first; the account name is used only when the description names no
    // kind or several. If neither names one, the amount goes to 礼金.
    int kind = KindNamed(row.Comnt);
    if (kind < 0)
        kind = KindNamed(LookupCodeName(books, code).name);
    return kind == 1 ? s.kenrikin : kind == 2 ? s.renewal : s.reikin;
}

bool AddSide(const Books& books, Messages& messages, const TSwkArray& row, int t, Side side,
             std::vector<TenantIncome>& sums) {
    const std::string& code = side == Side::Debit ? row.KariCode : row.KasiCode;
    const int cls = LeadingTwoDigits(code);
    // An empty code, or one whose first two characters are not digits (class 0), is outside these
    // classes and is skipped.
    if (Trim(code).empty() || (cls != 42 && !IsRevenueClass(cls)))
        return true;
    if (t < 0)
        return true;
    const Extended amount = AmountOrZero(side == Side::Debit ? row.KariKin : row.KasiKin);
    TenantIncome& s = sums[t];
    if (cls == 42) {
        const std::optional<Extended> agreed = AgreedDeposit(books.TenantSyuArray[t]);
        // The user is asked only when an agreed deposit exists and differs from the row's amount.
        // Declining stops the whole breakdown, because TenantIncomes then returns none.
        if (agreed && amount != *agreed && !messages.Confirm(DepositQuestion(row))) {
            messages.Info(std::string(kIncomeStopped));
            return false;
        }
        (side == Side::Credit ? s.depositIn : s.depositOut) += amount;
        return true;
    }
    // Income is credited, so a debit reduces it: rent credited 100000 and debited 20000 nets
    // 80000.
    const Extended signedAmount = side == Side::Credit ? amount : -amount;
    (cls == 70 ? s.rent : cls == 71 ? s.keyMoney : s.other) += signedAmount;
    if (cls == 71)
        KeyMoneyKind(books, row, code, s) += signedAmount;
    return true;
}

Extended DepositHeld(const TTenantSyuArray& t, const TenantIncome& s, int periodEnd) {
    // -1 means no start month; a tenancy that begins after the period holds no deposit yet.
    if (t.TSBgnTuki == -1 || t.TSBgnTuki > periodEnd)
        return 0;
    // Any repayment in the period counts as the whole deposit returned.
    if (s.depositOut != 0)
        return 0;
    if (s.depositIn != 0)
        return s.depositIn;
    // With no deposit movement in the journal, the agreed deposit is taken as held: agreed 200000
    // with a start in month 4 and a period to 12 gives 200000.
    return AgreedDeposit(t).value_or(0);
}

void ShowFigures(ReportGrid& g, int row, const std::array<Extended, 4>& figures) {
    // The figures go in the order rent, key money, other, deposit held, into four adjacent
    // columns.
    for (int i = 0; i < 4; ++i) g.rows[row][kIncomeFirstAmountCol + i] = FormatComma(figures[i]);
}

}  // namespace

TenantMatcher::TenantMatcher(const Books& books) {
    for (int i = 0; i < books.TenantCount; ++i)
        keys_.push_back(MatchKey(books.TenantSyuArray[i].TSName));
}

TenantMatcher::TenantMatcher(const std::vector<std::string>& names) {
    for (const std::string& name : names) keys_.push_back(MatchKey(name));
}

int TenantMatcher::TenantOf(std::string_view description) const {
    if (keys_.empty())
        return -1;
    const std::string key = MatchKey(description);
    // The first tenant whose non-empty key prefixes the description's key wins. With keys "A" and
    // "AB" in that order, "AB rent" goes to A, so tenant order matters.
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (!keys_[i].empty() && key.starts_with(keys_[i]))
            return static_cast<int>(i);
    return -1;
}

int LeadingTwoDigits(const std::string& text) {
    // Fewer than two characters or a non-digit gives 0, which is no class the callers act on.
    if (text.size() < 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return 0;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

bool IsRevenueClass(int cls) {
    return cls == 70 || cls == 71 || cls == 72;
}

ReportGrid IncomeStartGrid(const Books& books, const MonthChoice& month) {
    ReportGrid g;
    g.headers = Headers(month);
    g.amountColumns.assign(kColumns, false);
    for (int c = 4; c <= kIncomeLastAmountCol; ++c) g.amountColumns[c] = true;
    for (int i = 0; i < books.TenantCount; ++i) {
        const TTenantSyuArray& t = books.TenantSyuArray[i];
        std::vector<std::string>& row = g.AddRow();
        row[1] = std::to_string(i + 1);
        row[2] = t.TSName;
        row[3] = t.TSKikan;
        row[4] = CommaOrEmpty(Trim(t.TSYachin));
        for (int k = 0; k < 13; ++k) row[kFirstMarkCol + k] = t.TSKeika[k];
    }
    // The extra row is left blank here and becomes the total row in BuildIncomeBreakdown.
    g.AddRow();
    return g;
}

std::optional<std::vector<TenantIncome>> TenantIncomes(const Books& books, Messages& messages,
                                                       const MonthChoice& month) {
    if (books.SwkCount == 0) {
        messages.Info(std::string(kIncomeNoJournal));
        return std::nullopt;
    }
    if (books.TenantCount == 0) {
        messages.Info(std::string(kIncomeNoTenants));
        return std::nullopt;
    }
    std::vector<TenantIncome> sums(books.TenantCount);
    const TenantMatcher matcher(books);
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& row = books.SwkArray[i];
        // Rows without a date are skipped and do not end the walk.
        if (row.MonDay.empty())
            continue;
        // The walk relies on the date order of the journal.
        if (LeadingTwoDigits(row.MonDay) > month.periodEnd)
            break;
        const int t = matcher.TenantOf(row.Comnt);
        if (t < 0)
            continue;
        // The debit side is added before the credit side; either one can stop the walk at a
        // deposit question.
        if (!AddSide(books, messages, row, t, Side::Debit, sums) ||
            !AddSide(books, messages, row, t, Side::Credit, sums))
            return std::nullopt;
    }
    // Runs after the walk because the deposit held depends on the period's total received and paid
    // back.
    for (int i = 0; i < books.TenantCount; ++i)
        sums[i].depositHeld = DepositHeld(books.TenantSyuArray[i], sums[i], month.periodEnd);
    return sums;
}

std::optional<ReportGrid> BuildIncomeBreakdown(const Books& books, Messages& messages,
                                               const MonthChoice& month) {
    const std::optional<std::vector<TenantIncome>> sums = TenantIncomes(books, messages, month);
    if (!sums)
        return std::nullopt;
    ReportGrid g = IncomeStartGrid(books, month);
    std::array<Extended, 4> total{};
    for (int i = 0; i < books.TenantCount; ++i) {
        const TenantIncome& s = (*sums)[i];
        const std::array<Extended, 4> figures = {s.rent, s.keyMoney, s.other, s.depositHeld};
        // Grid row i is tenant i, since IncomeStartGrid adds tenants in order before the total
        // row.
        ShowFigures(g, i, figures);
        for (int k = 0; k < 4; ++k) total[k] += figures[k];
    }
    std::vector<std::string>& last = g.rows.back();
    last[1] = "**";
    last[3] = kTotalLabel;
    // The total row is row TenantCount, the blank row IncomeStartGrid added last.
    ShowFigures(g, books.TenantCount, total);
    return g;
}

PrintFile IncomeBreakdownPrintFile(const Books& books, const ReportGrid& grid,
                                   const MonthChoice& month) {
    PrintFile file;
    file.name = PrintFileName("006 収入内訳@.txt", month.FileKey());
    file.title = TitleText("収入内訳：" + month.label, books.TargetYear, 3);
    // A period ending in month 12 is headed as a year even when the choice is not the whole year.
    const std::string rentHead =
        month.WholeYear() || month.periodEnd == 12 ? "(年額)" : "(" + month.label + "迄)";
    file.lines.push_back(",,本年中の収入金額,,,,(期末残高),");
    file.lines.push_back("賃借人,,賃貸料,賃貸料,礼 金,名義書換,保証金,");
    file.lines.push_back(",,(月額)," + rentHead + ",更新料,その他,敷 金,");
    for (int row = 1; row < grid.RowCount(); ++row) {
        CsvLine line;
        // Each line quotes the tenant and contract period, then carries the amount columns as
        // amounts.
        line.Quoted(grid.Cell(2, row)).Quoted(grid.Cell(3, row));
        for (int col = 4; col <= kIncomeLastAmountCol; ++col) line.Amount(grid.Cell(col, row));
        file.lines.push_back(line);
    }
    return file;
}

}  // namespace morvane
