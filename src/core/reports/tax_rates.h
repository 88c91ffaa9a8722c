#pragma once
// The consumption-tax rates of each year: the built-in rows and the user's own
// rate file in the data root, whose rows for a year replace the built-in ones.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/law/consumption_tax.h"

namespace morvane {

// The user's rate file, beside the year folders.
inline constexpr std::string_view kTaxRateFileName = "消費税率.txt";

// One period of a year at one set of rates. Rates are in tenths of a percent
// (63 stands for 6.3 %); the deemed purchase ratio is in percent.
struct TaxRateRow {
    bool rateChangesAfter = false;  // "C": a further period of the same year follows
    int year = 0;
    int firstMonth = 1;
    int lastMonth = 13;  // 13 is the closing-adjustment month
    int firstDay = 1;    // of firstMonth: a period that begins at a registration day
    int total = 0;
    int national = 0;
    int local = 0;
    int deemedRatio = 0;
    std::string text;  // the row as written
};

// "L,2016,01-13, 8.0, 6.3, 1.7, 50," as a row; the reason when it is no row.
struct ParsedRateRow {
    std::optional<TaxRateRow> row;
    std::string error;
};
ParsedRateRow ParseTaxRateRow(std::string_view text);

struct TaxRateTable {
    std::vector<TaxRateRow> rows;
    std::vector<int> userYears;  // years whose rows come from the user's file
    // The built-in last row, which every later year without rows of its own takes.
    std::optional<TaxRateRow> openEnded;
};

// The built-in rows with the user's years put in their place. No file: the
// built-in rows alone. A malformed row or a year whose periods do not run from
// month 01 to 13 in order throws ConversionError naming the file and the line;
// the file cannot be read: IoError.
TaxRateTable LoadTaxRateTable(const std::string& dataRoot);
TaxRateTable BuiltInTaxRateTable();

// The rows of the year in table order: one, or two when the rate changed in
// the year; a year after the built-in ones takes the last built-in row. Empty
// when the table has none.
std::vector<TaxRateRow> TaxRateRowsOf(const TaxRateTable& table, std::string_view year);

// "標準税率 8.0％（国税 6.3％・地方 1.7％）　みなし仕入率 50％" and whether the row
// came from the user's file.
std::string TaxRateDescription(const TaxRateRow& row, bool fromUserFile);

}  // namespace morvane
