/*
 * Turns a RentRoll into three shapes. The first is the screen grid, whose cells hold the rent
 * received over the rent due. The second is the text table of 予定 and 入金 rows that feeds the print
 * file. The third is the tab-separated list of tenants in arrears. Each tenant and the total go
 * through RollLine, so both are formatted the same way.
 */
#include "core/reports/rent_roll_file.h"

#include <array>

#include "core/books/text_fields.h"
#include "core/reports/csv_line.h"

namespace morvane {

namespace {

constexpr const char* kTotalLabel = " * 合計 * ";

std::string MonthName(int m) {
    // 0 gives "前年", 13 gives "決算", and any other month m gives, for example, "6月".
    return m == 0 ? "前年" : m == kRentClosingMonth ? "決算" : std::to_string(m) + "月";
}

std::string CellText(Extended received, Extended due) {
    // A month with neither rent due nor rent received stays blank instead of showing "0" over "0".
    if (received == 0 && due == 0)
        return "";
    return FormatComma(received) + "\n" + FormatComma(due);
}

// The figures of one grid or file row: 前年, the thirteen months, the arrears.
struct RollLine {
    Extended opening = 0, openingPaid = 0;
    std::array<Extended, kRentClosingMonth> due{}, received{};
    Extended arrears = 0;
};

RollLine LineOf(const RentRollTenant& t) {
    // Positional initialisation that follows RollLine's field order: opening, openingPaid, due,
    // received, arrears.
    RollLine line{t.opening, t.openingPaid, {}, {}, t.arrears};
    for (int m = 1; m <= kRentClosingMonth; ++m) {
        line.due[m - 1] = t.Month(m).due;
        line.received[m - 1] = t.Month(m).received;
    }
    return line;
}

RollLine TotalLine(const RentRoll& roll) {
    // Relies on the totals that AddTotals summed when the roll was built.
    return {roll.opening, roll.openingPaid, roll.due, roll.received, roll.arrears};
}

void FillGridRow(std::vector<std::string>& row, const RollLine& line) {
    // The 前年 cell shows what was paid toward the carried arrears over the arrears carried in.
    row[kRentOpeningCol] = CellText(line.openingPaid, line.opening);
    for (int m = 1; m <= kRentClosingMonth; ++m)
        row[kRentFirstMonthCol + m - 1] = CellText(line.received[m - 1], line.due[m - 1]);
    row[kRentArrearsCol] = FormatComma(line.arrears);
}

// The 予定 line and the 入金 line of one tenant or of the total.
void AddTableRows(std::vector<std::vector<std::string>>& rows, const std::string& no,
                  const std::string& name, const RollLine& line) {
    // Each row has 18 cells, matching RentRollTableHeaders. The 予定 row ends with an empty cell,
    // because the arrears appear only on the 入金 row.
    std::vector<std::string> due = {no, name, "予定", FormatComma(line.opening)};
    for (Extended d : line.due) due.push_back(FormatComma(d));
    due.emplace_back();
    std::vector<std::string> received = {"", "", "入金", FormatComma(line.openingPaid)};
    for (Extended r : line.received) received.push_back(FormatComma(r));
    received.push_back(FormatComma(line.arrears));
    rows.push_back(std::move(due));
    rows.push_back(std::move(received));
}

}  // namespace

int RentMonthOfColumn(int col) {
    // Column 3 gives 0, columns 4 to 16 give months 1 to 13, and column 17 and the rest give -1.
    if (col == kRentOpeningCol)
        return 0;
    if (col >= kRentFirstMonthCol && col < kRentArrearsCol)
        return col - kRentFirstMonthCol + 1;
    return -1;
}

std::string RentUpToLabel(int upTo) {
    return std::to_string(upTo) + "月迄";
}

ReportGrid RentRollGrid(const RentRoll& roll) {
    ReportGrid g;
    g.headers = {"", "No", "賃借人"};
    for (int m = 0; m <= kRentClosingMonth; ++m) g.headers.push_back(MonthName(m));
    g.headers.push_back("滞納額");
    // Every column is aligned as an amount except No and 賃借人; that includes the empty column 0.
    g.amountColumns.assign(g.headers.size(), true);
    g.amountColumns[1] = g.amountColumns[2] = false;
    for (std::size_t i = 0; i < roll.tenants.size(); ++i) {
        // AddRow sizes each row to the 18 headers, so kRentArrearsCol (17) is the last valid
        // index.
        std::vector<std::string>& row = g.AddRow();
        row[1] = std::to_string(i + 1);
        row[2] = roll.tenants[i].name;
        FillGridRow(row, LineOf(roll.tenants[i]));
    }
    std::vector<std::string>& total = g.AddRow();
    total[1] = "**";
    total[2] = kTotalLabel;
    FillGridRow(total, TotalLine(roll));
    return g;
}

std::vector<std::string> RentRollTableHeaders() {
    std::vector<std::string> headers = {"No", "賃借人", "区分"};
    for (int m = 0; m <= kRentClosingMonth; ++m) headers.push_back(MonthName(m));
    headers.emplace_back("滞納額");
    return headers;
}

std::vector<std::vector<std::string>> RentRollTable(const RentRoll& roll) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < roll.tenants.size(); ++i)
        AddTableRows(rows, std::to_string(i + 1), roll.tenants[i].name, LineOf(roll.tenants[i]));
    AddTableRows(rows, "", kTotalLabel, TotalLine(roll));
    return rows;
}

PrintFile RentRollPrintFile(const Books& books, const RentRoll& roll) {
    PrintFile file;
    file.name = kRentRollFileName;
    // With upTo 6 the title reads "家賃台帳：6月迄", then five blanks, the year and "年".
    file.title = TitleText("家賃台帳：" + RentUpToLabel(roll.upTo), books.TargetYear);
    CsvLine header;
    for (const std::string& text : RentRollTableHeaders()) header.Bare(text);
    file.lines.push_back(header);
    for (const std::vector<std::string>& row : RentRollTable(roll)) {
        CsvLine line;
        // Only the tenant name is quoted. No and 区分 stay bare, and every column from 前年 on goes
        // out as an amount.
        line.Bare(row[0]).Quoted(row[1]).Bare(row[2]);
        for (std::size_t c = 3; c < row.size(); ++c) line.Amount(row[c]);
        file.lines.push_back(line);
    }
    return file;
}

std::vector<std::string> ArrearsLines(const RentRoll& roll) {
    std::vector<std::string> lines;
    for (const RentRollTenant& t : roll.tenants) {
        // Only tenants with positive arrears are listed. Their months are joined with commas, for
        // example "前年,3月,4月".
        if (t.arrears <= 0)
            continue;
        std::string months;
        for (int m : t.arrearsMonths) months += (months.empty() ? "" : ",") + MonthName(m);
        lines.push_back(t.name + "\t" + months + "\t" + FormatComma(t.arrears));
    }
    return lines;
}

}  // namespace morvane
