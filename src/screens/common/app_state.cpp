/*
 * Resets the journal's per-year search, action and transfer state.
 */
#include "screens/common/app_state.h"

namespace screens {

void ResetYearState(AppState& app) {
    app.SwkFindRow = 0;
    app.SwkAction = morvane::JournalAction::None;
    app.TensoZan = 0;
    app.MdlAction = 0;
}

}  // namespace screens
