// arrears, and the month of the rent roll's export.

#include <iostream>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/open_year.h"
#include "core/books/text_fields.h"
#include "core/reports/rent_carry.h"
#include "core/reports/rent_roll_file.h"

namespace cli {

int RentRollMonth(const morvane::Books& books, std::optional<int> month) {
    // An explicit month wins. Otherwise today's month is used when today falls in the books' year,
    // and 12 is used when it does not. With today at "2025/03/14", a 2025 year takes characters 5
    // and 6, "03", and a 2024 year gets 12.
    if (month)
        return *month;
    const std::string today = TodayText();  // yyyy/MM/dd
    if (today.substr(0, 4) == books.TargetYear)
        return morvane::ParseInt(today.substr(5, 2));
    return 12;
}

int ListArrears(const std::string& dataRoot, const std::string& year, std::optional<int> month,
                std::ostream& out) {
    // Messages go to stderr, so stdout holds only the arrears lines.
    PrintingMessages messages(std::cerr);
    morvane::Books books;
    OpenRegisteredYear(books, dataRoot, year, YearUse::Read, messages);
    const morvane::RentRoll roll =
        morvane::RentRollOnDisk(dataRoot, books, RentRollMonth(books, month));
    const std::vector<std::string> lines = morvane::ArrearsLines(roll);
    for (const std::string& line : lines) out << line << '\n';
    // The exit code is 1 when any arrears line was printed and 0 when none was.
    return lines.empty() ? 0 : 1;
}

}  // namespace cli
