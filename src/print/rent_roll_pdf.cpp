/*
 * Lays the rent roll out as one archive table section. Column widths come from the report's own
 * header list, and each row of the report's table becomes a row of the section, titled with the
 * company name and the up-to label.
 */
#include "print/rent_roll_pdf.h"

#include "core/reports/rent_roll_file.h"

namespace morvane::print {

namespace {

constexpr double kNoWidth = 16;
constexpr double kKindWidth = 22;
constexpr double kAmountWidth = 28;

std::vector<Column> RollColumns() {
    const std::vector<std::string> headers = RentRollTableHeaders();
    // Every header after the third is an amount column, so with 15 headers that is 12 × 28 = 336
    // points; the second column then takes what is left of kBodyWidth.
    const double amounts = static_cast<double>(headers.size() - 3) * kAmountWidth;
    std::vector<Column> columns = {{headers[0], kNoWidth, Align::Right},
                                   {headers[1], kBodyWidth - kNoWidth - kKindWidth - amounts},
                                   {headers[2], kKindWidth, Align::Centre}};
    for (std::size_t c = 3; c < headers.size(); ++c)
        columns.push_back({headers[c], kAmountWidth, Align::Right});
    return Fitting(std::move(columns));
}

}  // namespace

TableSection RentRollSection(const Books& books, const RentRoll& roll) {
    TableSection section{books.CompanyName + "　" + RentUpToLabel(roll.upTo), RollColumns(), {}};
    for (std::vector<std::string>& cells : RentRollTable(roll))
        section.rows.push_back({std::move(cells)});
    return section;
}

}  // namespace morvane::print
