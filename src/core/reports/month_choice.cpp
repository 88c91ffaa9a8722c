/*
 * Turns a month box item into a MonthChoice and gives the month's file key and print file.
 */
#include "core/reports/month_choice.h"

namespace morvane {

std::string MonthChoice::FileKey() const {
    if (WholeYear())
        return "00";
    // Two digits, so 4 gives "04" and 12 gives "12".
    return std::string(1, static_cast<char>('0' + periodEnd / 10)) +
           static_cast<char>('0' + periodEnd % 10);
}

std::vector<std::string> MonthItems() {
    std::vector<std::string> items{"年次"};
    for (int m = 1; m <= 12; ++m) items.push_back(std::to_string(m) + "月");
    return items;
}

std::optional<MonthChoice> ParseMonthChoice(std::string_view item) {
    const std::vector<std::string> items = MonthItems();
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i] == item)
            return MonthChoice{items[i], i == 0 ? 13 : i};
    return std::nullopt;
}

PrintFile MonthPrintFile(const Books& books, std::string_view pattern, std::string_view head,
                         const MonthChoice& month) {
    PrintFile file;
    file.name = PrintFileName(pattern, month.FileKey());
    file.title = TitleText(std::string(head) + month.label, books.TargetYear);
    return file;
}

}  // namespace morvane
