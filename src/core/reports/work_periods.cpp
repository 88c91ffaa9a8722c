#include "core/reports/work_periods.h"

#include <cstdlib>

#include "core/books/text_fields.h"
#include "core/engine/code_index.h"

namespace morvane {

void ClearWorkPeriods(Books& books, int first, int last) {
    for (TCtrlArray& a : books.CtrlArray)
        for (int p = first; p <= last; ++p) a.TotKin[p] = {};
}

void PostRowsUpTo(Books& books, Messages& messages, int lastMonth, Area area) {
    const CodeIndex index(books);
    for (int i = 0; i < books.SwkCount; ++i) {
        const std::string monDay = Trim(books.SwkArray[i].MonDay);
        if (monDay.empty())
            continue;
        if (std::atoi(monDay.substr(0, 2).c_str()) > lastMonth)
            break;
        PostSwkRow(books, messages, Sign::Plus, area, Count::N, i, index);
    }
}

}  // namespace morvane
