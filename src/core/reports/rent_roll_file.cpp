#include "core/reports/rent_roll_file.h"

#include <array>

#include "core/books/text_fields.h"
#include "core/reports/csv_line.h"

namespace morvane {

namespace {

constexpr const char* kTotalLabel = " * 合計 * ";

std::string MonthName(int m) {
    return m == 0 ? "前年" : m == kRentClosingMonth ? "決算" : std::to_string(m) + "月";
}

std::string CellText(Extended received, Extended due) {
    if (received == 0 && due == 0)
        return "";
    return FormatComma(received) + "/" + FormatComma(due);
}

// The figures of one grid or file row: 前年, the thirteen months, the arrears.
struct RollLine {
    Extended opening = 0, openingPaid = 0;
    std::array<Extended, kRentClosingMonth> due{}, received{};
    Extended arrears = 0;
};

RollLine LineOf(const RentRollTenant& t) {
    RollLine line{t.opening, t.openingPaid, {}, {}, t.arrears};
    for (int m = 1; m <= kRentClosingMonth; ++m) {
        line.due[m - 1] = t.Month(m).due;
        line.received[m - 1] = t.Month(m).received;
    }
    return line;
}

RollLine TotalLine(const RentRoll& roll) {
    return {roll.opening, roll.openingPaid, roll.due, roll.received, roll.arrears};
}

void FillGridRow(std::vector<std::string>& row, const RollLine& line) {
    row[kRentOpeningCol] = CellText(line.openingPaid, line.opening);
    for (int m = 1; m <= kRentClosingMonth; ++m)
        row[kRentFirstMonthCol + m - 1] = CellText(line.received[m - 1], line.due[m - 1]);
    row[kRentArrearsCol] = FormatComma(line.arrears);
}

void AddFileLines(PrintFile& file, const std::string& no, const std::string& name,
                  const RollLine& line) {
    CsvLine due;
    due.Bare(no).Quoted(name).Bare("予定").Bare(FormatPlain(line.opening));
    for (Extended d : line.due) due.Bare(FormatPlain(d));
    due.Empty();
    CsvLine received;
    received.Empty().Quoted("").Bare("入金").Bare(FormatPlain(line.openingPaid));
    for (Extended r : line.received) received.Bare(FormatPlain(r));
    received.Bare(FormatPlain(line.arrears));
    file.lines.push_back(due);
    file.lines.push_back(received);
}

}  // namespace

int RentMonthOfColumn(int col) {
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
    g.amountColumns.assign(g.headers.size(), true);
    g.amountColumns[1] = g.amountColumns[2] = false;
    for (std::size_t i = 0; i < roll.tenants.size(); ++i) {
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

PrintFile RentRollPrintFile(const Books& books, const RentRoll& roll) {
    PrintFile file;
    file.name = kRentRollFileName;
    file.title = TitleText("家賃台帳：" + RentUpToLabel(roll.upTo), books.TargetYear);
    CsvLine header;
    header.Bare("No").Bare("賃借人").Bare("区分");
    for (int m = 0; m <= kRentClosingMonth; ++m) header.Bare(MonthName(m));
    header.Bare("滞納額");
    file.lines.push_back(header);
    for (std::size_t i = 0; i < roll.tenants.size(); ++i)
        AddFileLines(file, std::to_string(i + 1), roll.tenants[i].name, LineOf(roll.tenants[i]));
    AddFileLines(file, "", kTotalLabel, TotalLine(roll));
    return file;
}

std::vector<std::string> ArrearsLines(const RentRoll& roll) {
    std::vector<std::string> lines;
    for (const RentRollTenant& t : roll.tenants) {
        if (t.arrears <= 0)
            continue;
        std::string months;
        for (int m : t.arrearsMonths) months += (months.empty() ? "" : ",") + MonthName(m);
        lines.push_back(t.name + "\t" + months + "\t" + FormatComma(t.arrears));
    }
    return lines;
}

}  // namespace morvane
