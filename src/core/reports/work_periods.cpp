/*
 * Copies the chart and posts the dated journal rows up to a month into one TotKin area, so the
 * books' own chart is never changed.
 */
#include "core/reports/work_periods.h"

#include <algorithm>
#include <cstdlib>

#include "core/books/text_fields.h"
#include "core/engine/code_index.h"

namespace morvane {

std::vector<TCtrlArray> SumRowsUpTo(const Books& books, Messages& messages, int lastMonth,
                                    Area area) {
    // CtrlCount is clamped to 0..CtrlArray's size, so the copy never reads past the array.
    const auto end = books.CtrlArray.begin() +
                     std::clamp(books.CtrlCount, 0, static_cast<int>(books.CtrlArray.size()));
    std::vector<TCtrlArray> chart(books.CtrlArray.begin(), end);
    for (TCtrlArray& a : chart)
        std::fill(a.TotKin.begin() + 1, a.TotKin.end(), TotKinTable::value_type{});
    const CodeIndex index(books);
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& row = books.SwkArray[i];
        const std::string monDay = Trim(row.MonDay);
        if (monDay.empty())
            continue;
        // Break, not continue: a later row with an earlier month is never posted.
        if (std::atoi(monDay.substr(0, 2).c_str()) > lastMonth)
            break;
        PostSwkRow(chart, messages, Sign::Plus, area, Count::TotalsOnly, row, index);
    }
    return chart;
}

}  // namespace morvane
