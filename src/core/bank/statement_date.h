#pragma once
// The dates a bank statement writes: 2016/04/25, 2016-4-25, 20160425,
// 2016年4月25日, and the era forms H28.4.25, R6.1.5, 平成28年4月25日, 令和元年5月1日.

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

struct StatementDate {
    int year = 0, month = 0, day = 0;
    bool operator==(const StatementDate&) const = default;
    auto operator<=>(const StatementDate&) const = default;
};

// The date of a statement field, or nothing when it is not a real date in one
// of the forms.
std::optional<StatementDate> ParseStatementDate(std::string_view text);

// The date, or why it is refused: "昭和は64年までです" for a year past its era's
// end, "日付を読めません" otherwise.
struct DateReading {
    std::optional<StatementDate> date;
    std::string refusal;
};
DateReading ReadStatementDate(std::string_view text);

// "MM/DD" as the journal stores it.
std::string MonDayText(const StatementDate& date);

}  // namespace morvane
