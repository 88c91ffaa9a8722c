#pragma once
// The demo year grown to the largest journal: every row repeated in place until
// there are `rows`. Repeating a row next to itself keeps the dates in order and
// the compound groups balanced.

#include <vector>

#include "core/books/books.h"
#include "core/books/ctrl_file.h"
#include "core/books/swk_file.h"
#include "core/engine/recount.h"

namespace bench {

inline void RepeatRowsTo(morvane::Books& b, int count) {
    std::vector<morvane::TSwkArray> rows;
    const int times = count / b.SwkCount + 1;
    for (const auto& r : b.SwkArray)
        for (int k = 0; k < times && static_cast<int>(rows.size()) < count; ++k) rows.push_back(r);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].SerNo = std::to_string(i + 1);
    b.SwkArray = rows;
    b.SwkCount = static_cast<int>(rows.size());
}

// The year grown to 9,999 rows and written with its totals.
inline void GrowTo9999(morvane::Books& b) {
    RepeatRowsTo(b, 9999);
    morvane::WriteSwkFile(b);
    morvane::SilentMessages silent;
    morvane::RecountTotals(b, silent, morvane::RecountMode::AfterCarryOver);
    morvane::WriteCtrlFile(b);
}

}  // namespace bench
