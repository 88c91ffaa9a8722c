#pragma once
// The consumption-tax return as an e-Tax file (.xtx) in the procedure
// 消費税及び地方消費税申告（簡易課税・個人）(RSH0030): IT部, the return
// (SHA020, 第一表 and 第二表) and 付表4-3 with 付表5-3 under the simplified
// method, or 付表6 under the 2割特例. The forms have columns for 6.24 % and
// 7.8 % only: years of the 10 % rate alone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/reports/tax_method.h"
#include "core/reports/tax_return.h"

namespace morvane {

inline constexpr std::string_view kEtaxTaxReturnName = "005 消費税申告書.xtx";
inline constexpr std::string_view kEtaxTaxNotTenPercent =
    "e-Tax の消費税申告データは税率10％だけの年分（2020年以降）で作ります";
inline constexpr std::string_view kEtaxTaxThreeTenthsUnknown =
    "3割特例の e-Tax の様式の版がまだ公表されていません。\n"
    "e-Tax のデータは作れません。ＣＳＶ出力の金額を e-Taxソフトに入力してください";
inline constexpr std::string_view kEtaxTaxNoRegistration =
    "e-Tax のデータには提出先の税務署番号と利用者識別番号が要ります。\n"
    "設定の「決算書の明細」で入力してください";

// The return worked out for the year: the rate row as the method uses it and
// the lines of the one period.
struct EtaxTaxInput {
    TaxRateRow rate;
    TaxMethod method = TaxMethod::Simplified;
    TaxLines lines;
};

// Why the year's return cannot be written by the method (kEtaxTaxNotTenPercent,
// kEtaxTaxThreeTenthsUnknown, kEtaxTaxNoRegistration); none when it can.
std::optional<std::string_view> EtaxTaxRefusal(const Books& books,
                                               const std::vector<TaxRateRow>& rates,
                                               TaxMethod method = TaxMethod::Simplified);

// The document; made is "yyyy/MM/dd" (ConversionError otherwise).
std::string BuildEtaxTaxReturn(const Books& books, const EtaxTaxInput& input,
                               std::string_view made);

// Writes the document into the folder; its path. Throws IoError.
std::string WriteEtaxTaxReturn(const Books& books, const EtaxTaxInput& input,
                               const std::string& folder, std::string_view made);

}  // namespace morvane
