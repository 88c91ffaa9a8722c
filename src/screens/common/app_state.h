#pragma once
// The state of the program that the screens share beyond the open year: the
// data root and its years, the start-up choice, the journal's action and the
// rows handed over to its input row.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/records.h"

namespace screens {

struct AppState {
    std::string DataRoot;
    std::vector<morvane::TYearArray> YearArray;
    int YearCount = 0;
    int StartChoice = 0;  // 1 = rebuild the control file

    int YearOpen = 0;
    int SwkScreenReset = 0;
    int MotoReset = 1;
    int LargeScreen = 0;

    // Journal screen state that the year reset touches.
    morvane::JournalAction SwkAction = morvane::JournalAction::None;
    int SwkFindRow = 0;
    int MdlAction = 0;

    // Transfer into the journal's input row.
    int TensoKind = 0;
    int TensoZan = 0;
    int TensoMdlPos = 0;
    std::vector<morvane::TSwkArray> TensoArray;
    int TensoPos = 0;
    int SwkFieldNo = 0;
    int MdlFieldNo = 0;

    int ReportMonth = 13;
};

// Puts the screens' per-year state back before a year is opened.
void ResetYearState(AppState& app);

}  // namespace screens
