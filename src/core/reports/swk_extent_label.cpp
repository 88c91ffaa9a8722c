/*
 * Turns the journal's last filled date into a sentence, or says there are no entries.
 */
#include "core/reports/swk_extent_label.h"

namespace morvane {

std::string SwkFilledLabel(const SwkExtent& extent) {
    if (extent.lastDate.empty())
        return "仕訳日記帳の記入はありません";
    return "仕訳日記帳の記入は " + extent.lastDate + " までです";
}

}  // namespace morvane
