#pragma once
// Exact code look-up for runs over the whole journal. FindCtrlCode scans the
// chart linearly; a recount of a full year would scan it tens of thousands of
// times, so the run builds this index once.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/books/books.h"

namespace morvane {

class CodeIndex {
  public:
    // Covers the first CtrlCount accounts, as FindCtrlCode does. Valid as long
    // as the codes of books.CtrlArray do not change.
    explicit CodeIndex(const Books& books);

    // Index of the account with exactly this code, or -1. Same answer as
    // FindCtrlCode (Fwd, code, -1) with CodeFound::Exact, even for an unsorted chart.
    int Find(std::string_view code) const;

  private:
    void Enter(const std::string& storedCode, int i);

    // The forward scan finds account i by its code exactly when every account
    // before i has a smaller code; only those accounts are entered. Codes of
    // three or four digits go to a table by their number, anything else to a map.
    std::vector<int> byNumber_;
    std::unordered_map<std::string, int> others_;
};

}  // namespace morvane
