/*
 * Works out the consumption-tax return in whole yen. TaxCalculation holds one rate period's
 * TaxLines and a step count, and computes each derived line as soon as the entries it needs are
 * in, in the fixed order of kPrompts. ComputeTaxReturn drives it with entries given up front.
 * CombinedTaxLines adds two periods and reworks the lines that round. The rest turns TaxLines into
 * labels, amount texts, the print file and the journal row of line (26); a line never set stays 0
 * and unshown.
 */
#include "core/reports/tax_return.h"

#include <cmath>

#include "core/books/text_fields.h"
#include "core/engine/stmt_work.h"
#include "core/reports/csv_line.h"
#include "core/reports/tax_method.h"
#include "core/reports/taxable_sales.h"

namespace morvane {

namespace {

// GCC's 128-bit integer, which MulDiv needs because a product of two int64 amounts can exceed 64
// bits; __extension__ keeps pedantic builds quiet.
__extension__ typedef __int128 Wide;

// 15 digits stay far below the int64 limit of about 9.2e18, so std::stoll in ReadTaxPromptText
// cannot overflow.
constexpr int kMaxPromptDigits = 15;

// Index = line.
const std::array<std::string, kTaxLineCount + 1> kLabels = {
    "",
    "(１) 課税標準額",
    "(２) 消費税額",
    "(３) 貸倒回収に係る消費税額",
    "(４) 控除対象仕入税額",
    "(５) 返還等対価に係る税額",
    "(６) 貸倒れに係る税額",
    "(７) 控除税額小計",
    "(８) 控除不足還付税額",
    "(９) 差引税額",
    "(10) 中間納付税額",
    "(11) 納付税額",
    "(12) 中間納付還付税額",
    "(13) 既確定税額",
    "(14) 差引納付税額",
    "(15) この課税期間の課税売上高",
    "(16) 基準期間の課税売上高",
    "(17) 控除不足還付税額",
    "(18) 差引税額",
    "(19) 還付額",
    "(20) 納税額",
    "(21) 中間納付譲渡割額",
    "(22) 納付譲渡割額",
    "(23) 中間納付還付譲渡割額",
    "(24) 既確定譲渡割額",
    "(25) 差引納付譲渡割額",
    "(26) 消費税,地方消費税の合計",
};

// The prompts in the order they are asked.
const std::array<TaxPrompt, 6> kPrompts = {{
    {3, "(3)貸倒回収に係る消費税額", 0},
    {5, "(5)返還等対価に係る税額", 0},
    {6, "(6)貸倒れに係る税額", 0},
    {10, "(10)中間納付税額", 100},
    {16, "(16)基準期間の課税売上高", 0},
    {21, "(21)中間納付譲渡割額", 100},
}};

// Line (15) is kept apart from kPrompts because the constructor settles it before any prompt;
// TaxPromptFor still returns it.
const TaxPrompt kSalesPrompt = {kTaxSalesLine, "(15)この課税期間の課税売上高", 0};

// a × b ÷ c truncated toward zero, without overflow on the way.
TaxYen MulDiv(TaxYen a, TaxYen b, TaxYen c) {
    // The product is formed in 128 bits and the division truncates toward zero; e.g.
    // MulDiv(1,100,000, 1000, 1100) = 1,000,000.
    return static_cast<TaxYen>(static_cast<Wide>(a) * b / c);
}

// Toward zero to a multiple of unit.
TaxYen Cut(TaxYen value, TaxYen unit) {
    // Integer division truncates toward zero, so Cut(12,345, 100) = 12,300 and Cut(-150, 100) =
    // -100.
    return value / unit * unit;
}

// (8) or (9) from the difference (2) + (3) − (7).
void SetDifference(TaxLines& l) {
    // A non-negative difference is tax due, cut to 100 yen into (9); a negative one is a refund
    // put uncut into (8). Only one of the two is shown.
    if (l.difference >= 0)
        l.Set(9, Cut(l.difference, 100));
    else
        l.Set(8, -l.difference);
}

// (11) or (12): (9) less the interim payment (10).
void SetPayment(TaxLines& l) {
    // When (8) was filled instead, (9) is unshown and reads 0, so the whole interim payment
    // becomes (12).
    const TaxYen i = l[9] - l[10];
    if (i >= 0)
        l.Set(11, Cut(i, 100));
    else
        l.Set(12, Cut(-i, 100));
}

// (22) or (23) and the total (26).
void SetLocalPayment(TaxLines& l) {
    const TaxYen u = l[20] - l[21];
    if (u >= 0)
        l.Set(22, Cut(u, 100));
    else
        l.Set(23, Cut(-u, 100));
    // (26) is the payments less every refund line, so it is negative when refunds exceed payments;
    // unshown lines add 0.
    l.Set(26, l[11] + l[22] - l[8] - l[12] - l[19] - l[23]);
}

}  // namespace

const std::string& TaxLineLabel(int line) {
    return kLabels.at(line);
}

std::string TaxAmountText(const TaxLines& lines, int line) {
    // at() rejects a line outside 0..26 before amount is indexed.
    if (!lines.shown.at(line))
        return "";
    return FormatComma(static_cast<long double>(lines.amount[line]));
}

TaxYen TaxableSales(const Books& books, const TaxRateRow& rate) {
    return TaxableSalesBreakdown(books, rate.firstMonth, rate.lastMonth, rate.firstDay).taxable;
}

std::string TaxSalesQuestion(const std::string& shownAmount) {
    return "(15) この課税期間の課税売上高\n\n   【 " + shownAmount + "円 】" + "\n\n" +
           " が計算の基礎になります。この金額で計算しますか？" + "\n" +
           " （帳簿の税込みの金額です。申告書の(15)には" + "\n" +
           " 　消費税分を除いた税抜きの金額が入ります）" + "\n\n" +
           " 　この金額で計算するとき...「はい」" + "\n" +
           " 　金額を変更するとき.........「いいえ」" + "\n" +
           " 　計算をやめるとき..............「キャンセル」";
}

std::string TaxHeading(const TaxRateRow& rate, bool singlePeriod, int tag) {
    // rate.total is in tenths of a percent: 80 gives "(8％)" for one period, "(改正前 8％)" for tag 1
    // and "(改正後 8％)" for any other tag.
    const std::string percent = std::to_string(rate.total / 10) + "％)";
    if (singlePeriod)
        return "(" + percent;
    return (tag == 1 ? "(改正前 " : "(改正後 ") + percent;
}

std::optional<TaxPrompt> TaxPromptFor(int line) {
    if (line == kTaxSalesLine)
        return kSalesPrompt;
    for (const TaxPrompt& prompt : kPrompts)
        if (prompt.line == line)
            return prompt;
    return std::nullopt;
}

TaxPromptEntry ReadTaxPromptText(std::string_view text, int rounding) {
    std::string plain;
    for (char c : Trim(text))
        if (c != ',')
            plain += c;
    TaxPromptEntry entry;
    if (plain.empty())
        return entry;
    // Commas are gone before the check, so "1,234,567" passes; with rounding 100 it becomes
    // 1,234,500, shown as "1,234,500".
    if (CheckDigitText(plain) == DigitText::NotDigits || plain.size() > kMaxPromptDigits) {
        entry.kind = TaxPromptEntry::Kind::NotDigits;
        return entry;
    }
    entry.kind = TaxPromptEntry::Kind::Amount;
    entry.value = std::stoll(plain);
    if (rounding == 100)
        entry.value = Cut(entry.value, 100);
    entry.text = FormatComma(static_cast<long double>(entry.value));
    return entry;
}

TaxPromptEntry TaxSalesEntry(TaxYen sales) {
    return TaxPromptEntry{TaxPromptEntry::Kind::Amount, sales,
                          FormatComma(static_cast<long double>(sales))};
}

TaxCalculation::TaxCalculation(const TaxRateRow& rate, const TaxPromptEntry& sales) : rate_(rate) {
    lines_.periodFirstMonth = rate.firstMonth;
    lines_.periodFirstDay = rate.firstDay;
    // (15) is without tax (消費税法28条: the consideration excludes the tax).
    if (sales.kind == TaxPromptEntry::Kind::Amount) {
        lines_.salesWithTax = sales.value;
        // (15) is the amount without tax: with total 100, sales of 1,100,000 give 1,000,000.
        // Without an amount, (15) stays unshown and (1) and (2) come out 0.
        lines_.Set(kTaxSalesLine, MulDiv(sales.value, 1000, 1000 + rate.total));
    }
    // step_ is 0 here, so (1) and (2) exist before the first prompt is shown.
    ComputeUpToNextPrompt();
}

std::optional<TaxPrompt> TaxCalculation::NextPrompt() const {
    if (step_ >= kPrompts.size())
        return std::nullopt;
    return kPrompts[step_];
}

void TaxCalculation::Enter(const TaxPromptEntry& entry) {
    const std::optional<TaxPrompt> prompt = NextPrompt();
    if (!prompt)
        return;
    // Any other Kind still advances the step, leaving the line unshown and counted as 0.
    if (entry.kind == TaxPromptEntry::Kind::Amount)
        lines_.Set(prompt->line, entry.value);
    ++step_;
    ComputeUpToNextPrompt();
}

// Lines (1) and (2) before the first prompt, then what each entry completes.
void TaxCalculation::ComputeUpToNextPrompt() {
    TaxLines& l = lines_;
    const TaxRateRow& r = rate_;
    // step_ counts the answered prompts, so each case runs right after the entry completing its
    // inputs; step 1, after (3), adds nothing because (4) also needs (5).
    switch (step_) {
        case 0:
            // With national 78, a (15) of 1,000,999 gives (1) = 1,000,000 and (2) = 78,000.
            l.Set(1, Cut(l[15], 1000));
            l.Set(2, MulDiv(l[1], r.national, 1000));
            break;
        case 2:  // after (5)
            // E.g. deemedRatio 40 with (2) 78,000 and no (3) or (5) gives (4) = 31,200.
            l.Set(4, MulDiv(l[2] + l[3] - l[5], r.deemedRatio, 100));
            break;
        case 3: {  // after (6)
            l.Set(7, l[4] + l[5] + l[6]);
            // The uncut difference and its local share are kept for CombinedTaxLines; e.g. 46,800
            // × 22 ÷ 78 = 13,200.
            l.difference = l[2] + l[3] - l[7];
            l.localOfDifference = MulDiv(l.difference, r.local, r.national);
            SetDifference(l);
            break;
        }
        case 4:  // after (10)
            SetPayment(l);
            break;
        case 5:  // after (16)
            // (17) copies (8) only when a refund was shown; (18) is set even when (9) is empty,
            // then reading 0.
            if (l.shown[8])
                l.Set(17, l[8]);
            l.Set(18, l[9]);
            if (const TaxYen refund = MulDiv(l[17], r.local, r.national); refund > 0)
                l.Set(19, refund);
            l.Set(20, Cut(MulDiv(l[18], r.local, r.national), 100));
            break;
        case 6:  // after (21)
            SetLocalPayment(l);
            break;
        default:
            break;
    }
}

TaxLines ComputeTaxReturn(const TaxRateRow& rate, TaxYen sales,
                          const std::vector<std::pair<int, TaxPromptEntry>>& entries) {
    // The first entry for a line wins; a later duplicate is ignored.
    auto entryOf = [&](int line) -> std::optional<TaxPromptEntry> {
        for (const auto& [l, e] : entries)
            if (l == line)
                return e;
        return std::nullopt;
    };
    // An entry for (15) overrides the computed sales.
    TaxCalculation calc(rate, entryOf(kTaxSalesLine).value_or(TaxSalesEntry(sales)));
    while (const std::optional<TaxPrompt> prompt = calc.NextPrompt())
        calc.Enter(entryOf(prompt->line).value_or(TaxPromptEntry{}));
    return calc.Lines();
}

TaxLines CombinedTaxLines(const TaxLines& first, const TaxLines& second) {
    TaxLines sum;
    // Every line starts at 0 and shown, so the combined return shows all 26 lines.
    for (int line = 1; line <= kTaxLineCount; ++line) sum.Set(line, 0);
    // Only the entered lines and those computed before any cut to 100 are added; (8), (9) and the
    // later lines are rebuilt from the sums.
    for (int line : {1, 2, 3, 4, 5, 6, 7, 10, 13, 15, 16, 21})
        sum.Set(line, first[line] + second[line]);
    sum.salesWithTax = first.salesWithTax + second.salesWithTax;
    sum.periodFirstMonth = first.periodFirstMonth;
    sum.periodFirstDay = first.periodFirstDay;
    sum.difference = first.difference + second.difference;
    // Local shares of 1,250 and 2,380 sum to 3,630 and cut to 3,600, where cutting each would give
    // 3,500.
    sum.localOfDifference = first.localOfDifference + second.localOfDifference;
    SetDifference(sum);
    SetPayment(sum);
    sum.Set(17, sum[8]);
    sum.Set(18, sum[9]);
    // The local tax of both rates added, then cut once; a refund when negative.
    if (sum.localOfDifference >= 0)
        sum.Set(20, Cut(sum.localOfDifference, 100));
    else
        sum.Set(19, -sum.localOfDifference);
    // (19) or (20) is settled first because SetLocalPayment reads both for (26).
    SetLocalPayment(sum);
    return sum;
}

std::string TaxNationalHeading(TaxMethod method) {
    if (method == TaxMethod::TwoTenths)
        return " *** 消費税の税額の計算（2割特例・付表6） ***";
    if (method == TaxMethod::ThreeTenths)
        return " *** 消費税の税額の計算（3割特例） ***";
    return " *** 消費税の税額の計算 ***";
}

std::string TaxLocalHeading() {
    return " *** 地方消費税の税額の計算 ***";
}

PrintFile TaxReturnPrintFile(const Books& books, const TaxLines& lines, TaxMethod method) {
    PrintFile file;
    file.name = "005 消費税申告書.txt";
    file.title = TitleText("消費税申告書：", books.TargetYear, 0);
    auto row = [&](const std::string& text, const std::string& amount) {
        file.lines.push_back(CsvLine().Quoted(Trim(text)).Amount(amount));
    };
    if (const std::string period = TaxPeriodText(lines, ParseInt(books.TargetYear));
        !period.empty())
        row(period, "");
    row(TaxNationalHeading(method), "");
    for (int line = 1; line <= kTaxNationalLines; ++line)
        row(TaxLineLabel(line), TaxAmountText(lines, line));
    row(TaxLocalHeading(), "");
    for (int line = kTaxNationalLines + 1; line <= kTaxLineCount; ++line)
        row(TaxLineLabel(line), TaxAmountText(lines, line));
    return file;
}

std::optional<TSwkArray> TaxJournalRow(const TaxLines& lines) {
    // The amount is (26) as formatted, empty when (26) is unshown; a negative (26) is carried as
    // that text.
    const std::string amount = Trim(TaxAmountText(lines, kTaxLineCount));
    if (amount.empty())
        return std::nullopt;
    TSwkArray row;
    row.KariCode = "740";
    row.KariName = "租税公課";
    row.KariKin = amount;
    row.KasiCode = "410";
    row.KasiName = "未払金";
    row.KasiKin = amount;
    row.Comnt = "消費税";
    return row;
}

}  // namespace morvane
