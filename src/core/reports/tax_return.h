#pragma once
// The consumption-tax return under the simplified method (消費税申告書): lines
// (1) to (26) worked out in whole yen with exact integer arithmetic, the
// amounts the books do not hold asked for one by one, and
// "005 消費税申告書.txt".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/books/records.h"
#include "core/law/consumption_tax.h"
#include "core/reports/print_file.h"
#include "core/reports/tax_rates.h"

namespace morvane {

using TaxYen = std::int64_t;

inline constexpr int kTaxLineCount = 26;
inline constexpr int kTaxNationalLines = 16;  // (1)..(16) in the first grid, the rest in the second
inline constexpr int kTaxSalesLine = 15;

inline constexpr std::string_view kTaxNoJournal =
    "仕訳日記帳が記帳されていません。\nメニューに戻ってください";
inline constexpr std::string_view kTaxNoRate =
    "処理中の年次の税率がありません。\nメニューに戻ってください";
inline constexpr std::string_view kTaxNotDigits = "数字を入力してください";

// The amounts of lines 1..26 (index 0 unused) and which of them show a figure:
// a line that stays empty counts 0.
struct TaxLines {
    std::array<TaxYen, kTaxLineCount + 1> amount{};
    std::array<bool, kTaxLineCount + 1> shown{};
    // (2) + (3) − (7) before (8) or (9) is taken from it, and its local tax
    // before the cut to 100 yen: a year of two rates adds these and cuts once.
    TaxYen difference = 0;
    TaxYen localOfDifference = 0;
    // The taxable sales with tax, as the books hold them or as entered at the
    // line (15) question; (15) itself shows them without tax.
    TaxYen salesWithTax = 0;
    // The first day of the taxable period: January 1 unless the registration
    // as an invoice issuer made the landlord taxable later in the year.
    int periodFirstMonth = 1;
    int periodFirstDay = 1;

    void Set(int line, TaxYen value) {
        amount[line] = value;
        shown[line] = true;
    }
    TaxYen operator[](int line) const { return amount[line]; }
};

// The text of line n: "(１) 課税標準額" ..
const std::string& TaxLineLabel(int line);
// The amount as shown: "#,0", or empty for a line left empty.
std::string TaxAmountText(const TaxLines& lines, int line);

// The revenue of the rate row's period less the exempt rent of housing and
// land (TaxableSalesBreakdown): the taxable sales the line (15) question offers.
TaxYen TaxableSales(const Books& books, const TaxRateRow& rate);

// The question about line (15), with the amount as shown.
std::string TaxSalesQuestion(const std::string& shownAmount);

// The heading of a calculation: "(8％)", "(改正前 5％)", "(改正後 8％)".
std::string TaxHeading(const TaxRateRow& rate, bool singlePeriod, int tag);

// What the amount prompt asks: the line, its label, the rounding.
struct TaxPrompt {
    int line = 0;
    std::string label;  // "(10)中間納付税額"
    int rounding = 0;   // 0 or 100
};

// The prompt of a line the books do not hold (3, 5, 6, 10, 15, 16, 21);
// none for any other line.
std::optional<TaxPrompt> TaxPromptFor(int line);

// The prompt's text read at 戻る (or at Enter for the check).
struct TaxPromptEntry {
    enum class Kind { Empty, NotDigits, Amount } kind = Kind::Empty;
    TaxYen value = 0;
    std::string text;  // "#,0" of the value taken
};
// Trimmed, "," removed; more than 15 digits is no amount either. The value is
// rounded down to a multiple of `rounding` when it is 100.
TaxPromptEntry ReadTaxPromptText(std::string_view text, int rounding);

// One calculation of one rate period. Line (15) is decided first (the computed
// sales or the prompt's entry); then every computed line is worked out as soon
// as the entries it needs are in, and the next prompt is asked.
class TaxCalculation {
  public:
    TaxCalculation(const TaxRateRow& rate, const TaxPromptEntry& sales);

    // The prompt to show now; none when the calculation is complete.
    std::optional<TaxPrompt> NextPrompt() const;
    // The entry of the prompt asked now: shown as entered, then the lines that
    // follow from it are computed.
    void Enter(const TaxPromptEntry& entry);

    bool Done() const { return !NextPrompt(); }
    const TaxLines& Lines() const { return lines_; }

  private:
    void ComputeUpToNextPrompt();

    TaxRateRow rate_;
    TaxLines lines_;
    std::size_t step_ = 0;  // the prompts answered so far
};

// The sales entry of the amount computed from the books ("はい" at line (15)).
TaxPromptEntry TaxSalesEntry(TaxYen sales);

// A whole calculation with the entries given: line -> entry (lines 3, 5, 6,
// 10, 15, 16, 21). A line not given has no amount; line (15) not given takes
// `sales`.
TaxLines ComputeTaxReturn(const TaxRateRow& rate, TaxYen sales,
                          const std::vector<std::pair<int, TaxPromptEntry>>& entries);

// The return of a year of two rates, every line shown: each entered and
// computed line of (1)..(7) the sum of the two periods; (8)/(9) from the sum of
// both periods' differences and (19)/(20) from the sum of their local tax, each
// cut to 100 yen once, as 付表4-1 and 5-1 add the rates before rounding; the
// lines after them worked out from those as in one period.
TaxLines CombinedTaxLines(const TaxLines& first, const TaxLines& second);

// The rows of the two grids: the heading row, then the line texts and amounts.
std::string TaxNationalHeading(TaxMethod method = TaxMethod::Simplified);
std::string TaxLocalHeading();

PrintFile TaxReturnPrintFile(const Books& books, const TaxLines& lines,
                             TaxMethod method = TaxMethod::Simplified);

// 740 租税公課 / 410 未払金 for the amount of line (26), description 消費税;
// none when line (26) is empty.
std::optional<TSwkArray> TaxJournalRow(const TaxLines& lines);

}  // namespace morvane
