#pragma once
// The month box of the statement, trial-balance and monthly-list screens:
// "年次" for the whole year or "1月" to "12月" up to the end of that month.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/reports/print_file.h"

namespace morvane {

struct MonthChoice {
    std::string label;   // the box text, shown after a display and in the title line
    int periodEnd = 13;  // last month taken in; 13 for the year, closing month included

    bool WholeYear() const { return periodEnd == 13; }
    // Replaces "@" in the file name: "00" for the year, else the month as two digits.
    std::string FileKey() const;
};

// The box items in order: "年次", "1月" ... "12月".
std::vector<std::string> MonthItems();

// The choice of a box item; empty for a text that is no item.
std::optional<MonthChoice> ParseMonthChoice(std::string_view item);

// A print file of figures up to the month: "@" replaced by the month key, the
// title head followed by the month label.
PrintFile MonthPrintFile(const Books& books, std::string_view pattern, std::string_view head,
                         const MonthChoice& month);

inline MonthChoice WholeYearChoice() {
    return MonthChoice{"年次", 13};
}

}  // namespace morvane
