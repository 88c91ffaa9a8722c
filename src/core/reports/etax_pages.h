#pragma once
// The four pages of 青色申告決算書（不動産所得用）as the e-Tax form KOA220 (version
// 8.0) lays them out: each box by its element name, from the same figures as
// the screens and the PDF.

#include <optional>
#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/engine/statements.h"
#include "core/reports/etax_taxpayer.h"
#include "core/reports/income_form.h"
#include "core/reports/xml_element.h"

namespace morvane {

struct EtaxSources {
    const Books& books;
    const EtaxTaxpayer& taxpayer;
    StmtWork soneki{};         // ComputeProfitAndLoss of the whole year
    StatementFigures figures;  // ComputeStatements of the whole year
    std::optional<IncomeForm> income;
};

// Rows a page of the form holds.
inline constexpr std::size_t kIncomeRowsPerPage = 15;
inline constexpr std::size_t kAssetRowsPerPage = 13;
inline constexpr std::size_t kRentPayeeRows = 2;
inline constexpr std::size_t kInterestPayeeRows = 3;
inline constexpr std::size_t kFeePayeeRows = 2;

// The name of the chart's level-1 line with this code, trimmed; empty without one.
std::string ChartLineName(const Books& books, std::string_view code);

// What page 2's 貸付面積 boxes do not hold as the rows have it: an area that is no
// number of ㎡ (left out), one rounded to the box's two decimals, a row left
// without one because the property has several rooms.
std::vector<std::string> IncomeAreaNotes(const IncomeForm& form);

XmlElement ProfitLossPage(const EtaxSources& s);            // KOA220-1
std::vector<XmlElement> IncomePages(const EtaxSources& s);  // KOA220-2, none without a form
// KOA220-3; what did not fit the form's rows is told in omitted.
std::vector<XmlElement> DepreciationPages(const EtaxSources& s, std::vector<std::string>& omitted);
XmlElement BalanceSheetPage(const EtaxSources& s);  // KOA220-4

// The first row of each page of rows; the last page may hold fewer.
template <class Row>
std::vector<std::vector<Row>> SplitPages(const std::vector<Row>& rows, std::size_t perPage) {
    std::vector<std::vector<Row>> pages;
    for (std::size_t i = 0; i < rows.size(); i += perPage)
        pages.emplace_back(rows.begin() + i, rows.begin() + std::min(rows.size(), i + perPage));
    return pages;
}

}  // namespace morvane
