#pragma once
// The blue-return statement's law as data: the special deduction's amounts by
// year (租税特別措置法25条の2), the business-scale guideline (所得税基本通達26-9)
// and what it opens.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// One amount of 青色申告特別控除 and the years it exists in (lastYear 0: no end).
struct BlueDeductionRow {
    std::string_view choice;  // as the settings offer it and Control.txt keeps it: "55万円"
    std::int64_t amount;
    int firstYear;
    int lastYear;
    bool needsBusinessScale;
};

// なし, 10万円, 55万円 (2020 on, when 65万円 came to need e-Tax or electronic
// books) and 65万円, in amount order.
const std::vector<BlueDeductionRow>& BlueDeductionRows();

// The choices of a year, in amount order.
std::vector<std::string> BlueDeductionChoices(int year);

// The row of a stored choice in a year; none when the law has no such amount then.
const BlueDeductionRow* BlueDeductionOf(std::string_view choice, int year);

// The choices of a year as one text: "なし・10万円・55万円・65万円".
std::string BlueDeductionChoiceList(int year);

// Below business scale the deduction is at most this (租税特別措置法25条の2第1項).
inline constexpr std::int64_t kSmallScaleDeduction = 100000;

// 5棟10室 (所得税基本通達26-9), counted in tenths of a room: a room 10, an
// independent house 20, a lot of land or parking 2 (five lots make a room).
inline constexpr int kBusinessScaleTenths = 100;
inline constexpr int kRoomTenths = 10;
inline constexpr int kHouseTenths = 20;
inline constexpr int kLotTenths = 2;
// The same scale opens 青色事業専従者給与 to real-estate income (所得税法57条1項:
// only a 事業 may pay it); below it the wages are no expense.

}  // namespace morvane
