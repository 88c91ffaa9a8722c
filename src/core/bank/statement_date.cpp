/*
 * Reads a statement's date field into a year, month and day, or into a reason for refusing it. The
 * text is normalised and an era prefix is cut off. The rest is split into digit runs. A lone
 * eight-digit run reads as YYYYMMDD; otherwise three numbers are needed, led by a four-digit year
 * or an era year. Every date passes Checked before it is returned.
 */
#include "core/bank/statement_date.h"

#include <cstdio>
#include <vector>

#include "core/books/era.h"
#include "core/books/match_text.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

// text is what the field starts with; era is the name handed to WesternYear and used in the
// refusal.
struct EraPrefix {
    const char* text;
    const char* era;
};
// After case folding the letters are lower case.
constexpr EraPrefix kEraPrefixes[] = {{"令和", "令和"}, {"平成", "平成"}, {"昭和", "昭和"},
                                      {"r", "令和"},    {"h", "平成"},    {"s", "昭和"}};

// On a match i is moved past the separator's bytes, so the multibyte 年, 月 and 日 are skipped whole.
bool IsSeparator(std::string_view s, std::size_t& i) {
    for (std::string_view sep : {"/", "-", ".", "年", "月", "日", " "}) {
        if (s.substr(i, sep.size()) == sep) {
            i += sep.size();
            return true;
        }
    }
    return false;
}

// The numbers of the text in order ("元" is 1); false for anything but digits,
// separators and 元.
bool Numbers(std::string_view s, std::vector<std::string>& out) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] >= '0' && s[i] <= '9') {
            std::size_t j = i;
            while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
            out.emplace_back(s.substr(i, j - i));
            i = j;
        } else if (s.substr(i, 3) == "元") {
            out.emplace_back("1");
            i += 3;
        } else if (!IsSeparator(s, i)) {
            return false;
        }
    }
    return true;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Checked tests the month range first, so kDays is never indexed outside 0..11; 2000 is a leap
    // year, 1900 is not.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<StatementDate> Checked(int year, int month, int day) {
    if (year < 1900 || year > 2999 || month < 1 || month > 12 || day < 1 ||
        day > DaysIn(year, month))
        return std::nullopt;
    return StatementDate{year, month, day};
}

int Number(const std::string& digits) {
    // A run longer than four digits gives -1 before std::stoi could overflow, and -1 then fails
    // every range check.
    return digits.size() > 4 ? -1 : std::stoi(digits);
}

constexpr const char* kUnreadable = "日付を読めません";

DateReading Refused(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

DateReading Reading(std::optional<StatementDate> date) {
    return date ? DateReading{date, {}} : Refused(kUnreadable);
}

// The year of an era's number; a number past the era's end is refused by name.
DateReading YearOfEra(const char* era, const std::string& digits, int& year) {
    const int number = Number(digits);
    // Also catches the -1 of an overlong run; an era year has at most two digits.
    if (number < 1 || digits.size() > 2)
        return Refused(kUnreadable);
    year = WesternYear(era, number);
    if (year == 0)
        return Refused(std::string(era) + "は" + std::to_string(EraLastNumber(era)) + "年までです");
    // An empty refusal means the year was set.
    return {};
}

}  // namespace

std::optional<StatementDate> ParseStatementDate(std::string_view text) {
    return ReadStatementDate(text).date;
}

DateReading ReadStatementDate(std::string_view text) {
    std::string s = Trim(CompatibilityForm(Trim(text)));
    const char* era = nullptr;
    for (const EraPrefix& p : kEraPrefixes) {
        const std::string_view prefix = p.text;
        if (s.starts_with(prefix)) {
            era = p.era;
            s.erase(0, prefix.size());
            break;
        }
    }
    std::vector<std::string> numbers;
    if (s.empty() || !Numbers(s, numbers))
        return Refused(kUnreadable);
    // Only without an era: 20160425 is cut into 2016, 04 and 25.
    if (era == nullptr && numbers.size() == 1 && numbers[0].size() == 8) {
        const std::string& d = numbers[0];
        return Reading(Checked(std::stoi(d.substr(0, 4)), std::stoi(d.substr(4, 2)),
                               std::stoi(d.substr(6, 2))));
    }
    // 2016/4 has two numbers and is refused.
    if (numbers.size() != 3)
        return Refused(kUnreadable);
    int year = Number(numbers[0]);
    if (era != nullptr) {
        if (DateReading refused = YearOfEra(era, numbers[0], year); !refused.refusal.empty())
            return refused;
    } else if (numbers[0].size() != 4) {
        return Refused(kUnreadable);  // a two-digit year without an era would be a guess
    }
    return Reading(Checked(year, Number(numbers[1]), Number(numbers[2])));
}

std::string MonDayText(const StatementDate& date) {
    char text[8];
    // Taking each part mod 100 keeps it to two digits, so "MM/DD" and its terminator fit in eight
    // bytes: 4 and 25 give "04/25".
    std::snprintf(text, sizeof text, "%02d/%02d", date.month % 100, date.day % 100);
    return text;
}

}  // namespace morvane
