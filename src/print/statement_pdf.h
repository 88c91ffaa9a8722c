#pragma once
// 所得税青色申告決算書（不動産所得用）as a PDF of its four pages: the figures of the
// year from the report builders, laid out in the order and with the line numbers
// of the official pages so that each can be transcribed line by line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/books/progress.h"
#include "core/reports/depreciation_report.h"
#include "core/reports/income_form.h"
#include "core/reports/rent_roll.h"
#include "core/reports/report_grid.h"

namespace morvane::print {

// The figures of the four pages, each from the builder the screens use.
struct StatementSheets {
    ReportGrid soneki;                          // 損益計算書 of the whole year
    ReportGrid taisyaku;                        // 貸借対照表, opening and closing
    std::optional<IncomeForm> income;           // 収入の内訳; none without tenants or journal
    std::vector<DepreciationRow> depreciation;  // the register's rows and the total row
    std::vector<std::string> warnings;          // shown on page 1 in red
    std::vector<std::string> registerFindings;  // shown on page 3 in red
    std::optional<RentRoll> rentRoll;           // 家賃台帳 after the four pages, when asked
};

// None when the user stopped the income breakdown at a deposit question.
std::optional<StatementSheets> CollectStatement(const Books& books, Messages& messages);

std::string RenderStatement(const Books& books, const StatementSheets& sheets,
                            std::string_view printDate);

// Collects, renders and writes "010 青色申告決算書.pdf"; returns its path, or none
// as CollectStatement or when the progress asked to stop (nothing is written
// then). A rent roll given is kept with it as archive pages. Throws IoError.
std::optional<std::string> WriteStatementPdf(const Books& books, Messages& messages,
                                             const std::string& folder, std::string_view printDate,
                                             Progress* progress = nullptr,
                                             std::optional<RentRoll> rentRoll = std::nullopt);

}  // namespace morvane::print
