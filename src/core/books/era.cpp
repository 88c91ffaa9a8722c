/*
 * Converts between Western years and the era years of kEras, which is ordered newest first, so a
 * forward scan for the first era starting no later than the year finds the one in force.
 */
#include "core/books/era.h"

namespace morvane {

namespace {

struct Era {
    int firstYear;
    const char* name;
    int lastNumber;  // 0 for the era in force
};

// 元号法による改元: 平成は1989年1月8日から、令和は2019年5月1日から。
// 年分の書類は改元の年を新しい元号の元年と書く。昭和は64年、平成は31年まで。
constexpr Era kEras[] = {{2019, "令和", 0}, {1989, "平成", 31}, {1926, "昭和", 64}};

}  // namespace

EraOfYear EraOf(int year) {
    for (const Era& era : kEras) {
        if (year < era.firstYear)
            continue;
        // 2019 gives 2019 − 2019 + 1 = 1, written 元; 2016 under 平成 gives 28.
        const int number = year - era.firstYear + 1;
        return {era.name, number == 1 ? std::string("元") : std::to_string(number)};
    }
    return {"", std::to_string(year)};
}

std::string EraYear(int year) {
    const EraOfYear era = EraOf(year);
    return era.name + era.number;
}

int WesternYear(std::string_view eraName, int number) {
    for (const Era& era : kEras)
        if (eraName == era.name)
            return era.lastNumber > 0 && number > era.lastNumber ? 0 : era.firstYear + number - 1;
    return 0;
}

int EraLastNumber(std::string_view eraName) {
    for (const Era& era : kEras)
        if (eraName == era.name)
            return era.lastNumber;
    return 0;
}

std::string EraYearText(int year) {
    return EraYear(year) + "年";
}

}  // namespace morvane
