/*
 * Holds each amount of the blue-return special deduction with the years it applies in. The table
 * is filtered by year to give the choices offered, to find the row of a stored choice, and to
 * build one joined text of the choices. The table is a function-local static, so the returned
 * references and pointers stay valid.
 */
#include "core/law/blue_return.h"

namespace morvane {

const std::vector<BlueDeductionRow>& BlueDeductionRows() {
    // 租税特別措置法25条の2: 10万円 (1項), 65万円 (3項), 55万円 from 2020 (令和2年分
    // 以後, 3項 as amended; 65万円 then needs e-Tax or electronic books, 4項).
    static const std::vector<BlueDeductionRow> rows = {
        {"なし", 0, 0, 0, false},
        {"10万円", 100000, 0, 0, false},
        {"55万円", 550000, 2020, 0, true},
        {"65万円", 650000, 0, 0, true},
    };
    return rows;
}

namespace {

// lastYear 0 means no end. The 55万円 row (2020, 0) applies from 2020 on, so 2019 offers only
// なし・10万円・65万円.
bool InYear(const BlueDeductionRow& row, int year) {
    return year >= row.firstYear && (row.lastYear == 0 || year <= row.lastYear);
}

}  // namespace

std::vector<std::string> BlueDeductionChoices(int year) {
    std::vector<std::string> choices;
    for (const BlueDeductionRow& row : BlueDeductionRows())
        if (InYear(row, year))
            choices.emplace_back(row.choice);
    return choices;
}

// Points into the static table. Returns null when the text is not a known choice or its row does
// not apply that year.
const BlueDeductionRow* BlueDeductionOf(std::string_view choice, int year) {
    for (const BlueDeductionRow& row : BlueDeductionRows())
        if (row.choice == choice && InYear(row, year))
            return &row;
    return nullptr;
}

std::string BlueDeductionChoiceList(int year) {
    std::string list;
    for (const std::string& choice : BlueDeductionChoices(year))
        list += (list.empty() ? "" : "・") + choice;
    return list;
}

}  // namespace morvane
