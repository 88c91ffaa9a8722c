/*
 * Reads consumption-tax rate rows from CSV text: the built-in rows, and the user's rate file in
 * the data root. The user file's rows replace every built-in row of the years it names. Each row
 * is parsed and checked field by field. The user's rows are also checked per year, so that one or
 * two periods run in order from month 01 to 13 and the last is an "L" row. Failures throw
 * ConversionError with the file and line. Lookup by year stops at a year's "L" row. A year after
 * the built-in table borrows the last built-in row.
 */
#include "core/reports/tax_rates.h"

#include <algorithm>
#include <filesystem>

#include "core/books/errors.h"
#include "core/books/file_system.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"

namespace morvane {

namespace {

// Kind, year, months, total, national and local rates, and deemed purchase ratio.
constexpr int kFieldCount = 7;

bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "6.3" as 63: one or two digits, a point, exactly one decimal digit.
std::optional<int> Tenths(std::string_view s) {
    const std::size_t point = s.find('.');
    // "6.3" and "10.0" are accepted. ".5", "8", "6.30" and "100.0" are refused.
    if (point == std::string_view::npos || point == 0 || point > 2 || s.size() != point + 2)
        return std::nullopt;
    const std::string_view whole = s.substr(0, point);
    const std::string_view tenth = s.substr(point + 1);
    if (!AllDigits(whole) || !AllDigits(tenth))
        return std::nullopt;
    // "6.3" gives 6 × 10 + 3 = 63.
    return ParseInt(whole) * 10 + ParseInt(tenth);
}

// "04-13": the first and the last journal month.
bool ReadMonths(std::string_view s, TaxRateRow& row) {
    if (s.size() != 5 || s[2] != '-' || !AllDigits(s.substr(0, 2)) || !AllDigits(s.substr(3, 2)))
        return false;
    row.firstMonth = ParseInt(s.substr(0, 2));
    row.lastMonth = ParseInt(s.substr(3, 2));
    // The month range must not run backwards and must end by 13. For example, "04-13" gives months
    // 4 to 13, and "09-04" is refused.
    return row.firstMonth >= 1 && row.firstMonth <= row.lastMonth && row.lastMonth <= 13;
}

ParsedRateRow Refused(std::string why) {
    return ParsedRateRow{std::nullopt, std::move(why)};
}

std::string FormatTenths(int tenths) {
    // 63 gives "6.3", and 100 gives "10.0".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Rows as the table holds them: throws on a built-in row that does not parse.
TaxRateRow BuiltIn(const std::string& text) {
    ParsedRateRow parsed = ParseTaxRateRow(text);
    // A built-in row that does not parse throws with the row and the reason.
    if (!parsed.row)
        throw ConversionError("税率表の行が正しくありません: " + text + " (" + parsed.error + ")");
    return *parsed.row;
}

[[noreturn]] void FailAt(const std::string& path, int lineNo, const std::string& why) {
    throw ConversionError(path + " の " + std::to_string(lineNo) + " 行目: " + why);
}

// The periods of one year of the user's file, as they are read.
struct YearInFile {
    int year = 0;
    int nextMonth = 1;  // the first month the next period must start with
    // Set after the year's "L" row; no further row of the year may follow.
    bool closed = false;
    int periods = 0;
};

// Years are kept in the order they first appear, so the most recent one is always the last entry.
void CheckPeriod(std::vector<YearInFile>& years, const TaxRateRow& row, const std::string& path,
                 int lineNo) {
    auto it = std::find_if(years.begin(), years.end(),
                           [&](const YearInFile& y) { return y.year == row.year; });
    if (it == years.end()) {
        years.push_back(YearInFile{row.year});
        it = years.end() - 1;
    }
    if (it->closed)
        FailAt(path, lineNo, std::to_string(row.year) + " 年の行は \"L\" の行で終わっています");
    // Only the year most recently begun may take more rows, so all rows of a year must be written
    // together.
    if (&*it != &years.back())
        FailAt(path, lineNo, std::to_string(row.year) + " 年の行が続けて書かれていません");
    // A "C" row for 01-09 sets the next start to 10, so the year's next row must read "10-…".
    if (row.firstMonth != it->nextMonth)
        FailAt(path, lineNo,
               "期間は " + std::string(it->nextMonth < 10 ? "0" : "") +
                   std::to_string(it->nextMonth) + " 月から始めてください");
    if (++it->periods > 2)
        FailAt(path, lineNo, "一年の税率の期間は二つまでです");
    it->nextMonth = row.lastMonth + 1;
    // A "C" row that reaches 13 or an "L" row that stops short is refused, so every year ends with
    // an "L" row at month 13.
    it->closed = !row.rateChangesAfter;
    if (it->closed && row.lastMonth != 13)
        FailAt(path, lineNo, "\"L\" の行の期間は 13 月で終えてください");
    if (!it->closed && row.lastMonth == 13)
        FailAt(path, lineNo, "\"C\" の行の後に同じ年の \"L\" の行が要ります");
}

std::vector<TaxRateRow> ReadUserRows(const std::string& path) {
    std::vector<TaxRateRow> rows;
    std::vector<YearInFile> years;
    int lastLine = 0;
    ForEachTextLine(path, [&](const std::string& line, int lineNo) {
        // Kept so that a year still open at the end of the file can be reported at the last line
        // read.
        lastLine = lineNo;
        const std::string text = Trim(line);
        // Blank lines and lines starting with "#" are skipped.
        if (text.empty() || text[0] == '#')
            return;
        ParsedRateRow parsed = ParseTaxRateRow(text);
        if (!parsed.row)
            FailAt(path, lineNo, parsed.error + ": " + text);
        CheckPeriod(years, *parsed.row, path, lineNo);
        rows.push_back(*parsed.row);
    });
    // A year whose last row was a "C" never got its "L" row.
    for (const YearInFile& y : years)
        if (!y.closed)
            FailAt(path, lastLine, std::to_string(y.year) + " 年の \"L\" の行がありません");
    return rows;
}

}  // namespace

ParsedRateRow ParseTaxRateRow(std::string_view text) {
    std::vector<std::string> fields = SplitCsvFields(text);
    for (std::string& f : fields) f = Trim(f);
    while (fields.size() > kFieldCount && fields.back().empty()) fields.pop_back();
    if (fields.size() != kFieldCount)
        return Refused("項目の数が 7 つではありません");
    TaxRateRow row;
    row.text = std::string(text);
    if (fields[0] != "L" && fields[0] != "C")
        return Refused("1 番目の項目は L か C です");
    row.rateChangesAfter = fields[0] == "C";
    if (fields[1].size() != 4 || !AllDigits(fields[1]))
        return Refused("2 番目の項目は西暦 4 桁です");
    row.year = ParseInt(fields[1]);
    if (!ReadMonths(fields[2], row))
        return Refused("3 番目の項目は 01-13 のような月の範囲です");
    const std::optional<int> total = Tenths(fields[3]);
    const std::optional<int> national = Tenths(fields[4]);
    const std::optional<int> local = Tenths(fields[5]);
    if (!total || !national || !local)
        return Refused("税率は 8.0 のように小数 1 桁で書いてください");
    // The national rate must be nonzero, and the total must be exactly the sum: 8.0 = 6.3 + 1.7
    // checks as 80 = 63 + 17.
    if (*national == 0 || *total != *national + *local)
        return Refused("税率が 国税 ＋ 地方消費税 になっていません");
    row.total = *total;
    row.national = *national;
    row.local = *local;
    // The ratio must have one to three digits and be at most 100.
    if (fields[6].size() > 3 || !AllDigits(fields[6]) || ParseInt(fields[6]) > 100)
        return Refused("7 番目の項目はみなし仕入率 0 から 100 です");
    row.deemedRatio = ParseInt(fields[6]);
    return ParsedRateRow{std::move(row), {}};
}

TaxRateTable BuiltInTaxRateTable() {
    TaxRateTable table;
    for (const std::string& text : BuiltInTaxRateTexts()) table.rows.push_back(BuiltIn(text));
    // The last built-in row serves every later year that has no rows of its own.
    table.openEnded = table.rows.back();
    return table;
}

TaxRateTable LoadTaxRateTable(const std::string& dataRoot) {
    TaxRateTable table = BuiltInTaxRateTable();
    const std::string path = (std::filesystem::path(dataRoot) / kTaxRateFileName).string();
    // With no file, the table is the built-in one with no user years.
    if (LookAtFile(path, SystemFiles()).kind == FileKind::Absent)
        return table;
    const std::vector<TaxRateRow> user = ReadUserRows(path);
    for (const TaxRateRow& row : user)
        if (std::find(table.userYears.begin(), table.userYears.end(), row.year) ==
            table.userYears.end())
            table.userYears.push_back(row.year);
    // All built-in rows of a year the user file names are removed, even a period the file does not
    // repeat.
    std::erase_if(table.rows, [&](const TaxRateRow& row) {
        return std::find(table.userYears.begin(), table.userYears.end(), row.year) !=
               table.userYears.end();
    });
    table.rows.insert(table.rows.end(), user.begin(), user.end());
    // The stable sort orders rows by year but keeps file order within a year, so a "C" row stays
    // ahead of its "L" row.
    std::stable_sort(table.rows.begin(), table.rows.end(),
                     [](const TaxRateRow& a, const TaxRateRow& b) { return a.year < b.year; });
    return table;
}

std::vector<TaxRateRow> TaxRateRowsOf(const TaxRateTable& table, std::string_view year) {
    std::vector<TaxRateRow> rows;
    if (year.size() != 4 || !AllDigits(year))
        return rows;
    const int y = ParseInt(year);
    for (const TaxRateRow& row : table.rows) {
        if (row.year != y)
            continue;
        rows.push_back(row);
        // The year's "L" row ends the lookup.
        if (!row.rateChangesAfter)
            break;
    }
    // After the built-in years the last rates go on (消費税法29条 sets no end).
    if (rows.empty() && table.openEnded && y > table.openEnded->year) {
        TaxRateRow row = *table.openEnded;
        row.year = y;
        const std::string old = std::to_string(table.openEnded->year);
        // The row's text shows the asked-for year in place of the built-in one, at its first
        // occurrence.
        row.text.replace(row.text.find(old), old.size(), year);
        rows.push_back(row);
    }
    return rows;
}

std::string TaxRateDescription(const TaxRateRow& row, bool fromUserFile) {
    std::string text = "税率 " + FormatTenths(row.total) + "％（国 " + FormatTenths(row.national) +
                       "％・地方 " + FormatTenths(row.local) + "％）　みなし仕入率 " +
                       std::to_string(row.deemedRatio) + "％";
    if (fromUserFile)
        text += "　［" + std::string(kTaxRateFileName) + "］";
    return text;
}

}  // namespace morvane
