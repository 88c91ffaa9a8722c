#include "core/engine/code_change.h"

namespace morvane {

std::vector<ChangedSide> ChangeAccountCode(Books& books, Messages& messages,
                                           const std::string& oldCode, const std::string& newCode,
                                           const std::string& newName) {
    std::vector<ChangedSide> changed;
    // Only journal codes change here, so one index serves the whole run.
    const CodeIndex index(books);
    for (int i = 0; i < books.SwkCount; ++i) {
        TSwkArray& r = books.SwkArray[i];
        const bool kari = r.KariCode == oldCode;
        if (!kari && r.KasiCode != oldCode)
            continue;
        PostSwkRow(books, messages, Sign::Minus, Area::Period(0), Count::UseCounts, i, index);
        (kari ? r.KariCode : r.KasiCode) = newCode;
        (kari ? r.KariName : r.KasiName) = newName;
        PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::UseCounts, i, index);
        changed.push_back({i, kari ? Side::Kari : Side::Kasi});
    }
    return changed;
}

}  // namespace morvane
