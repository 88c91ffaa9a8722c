#pragma once
// The rent roll as its grid shows it, as "011 家賃台帳.txt" holds it and as the
// list of tenants in arrears tells it.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/reports/print_file.h"
#include "core/reports/rent_roll.h"
#include "core/reports/report_grid.h"

namespace morvane {

inline constexpr const char* kRentRollFileName = "011 家賃台帳.txt";

// Grid columns: 1 No, 2 賃借人, 3 前年, 4.. the months 1 to 12, 16 決算, 17 滞納額.
inline constexpr int kRentOpeningCol = 3;
inline constexpr int kRentFirstMonthCol = 4;
inline constexpr int kRentArrearsCol = kRentFirstMonthCol + kRentClosingMonth;

// The month of a grid column: 0 for 前年, 1..13, -1 for the others.
int RentMonthOfColumn(int col);

// "6月迄" as the title and the screen name the month chosen.
std::string RentUpToLabel(int upTo);

// Each cell the rent received over the rent due (two lines); one row per tenant of the roll, then
// the total row.
ReportGrid RentRollGrid(const RentRoll& roll);

// The roll as a table of texts ("#,0"), for the print file and the printed
// pages: per tenant a row of the rent due (予定) and one of the rent received
// (入金) with the arrears; the total the same way. Columns: No, 賃借人, 区分,
// 前年, the months 1 to 12, 決算, 滞納額.
std::vector<std::string> RentRollTableHeaders();
std::vector<std::vector<std::string>> RentRollTable(const RentRoll& roll);

// The table's rows with the amounts plain: per tenant a line of the rent due (予定) and one of the
// rent received (入金) with the arrears; the total the same way.
PrintFile RentRollPrintFile(const Books& books, const RentRoll& roll);

// One line per tenant in arrears: name, the months short ("前年" for the year
// before), the amount; tab between them.
std::vector<std::string> ArrearsLines(const RentRoll& roll);

}  // namespace morvane
