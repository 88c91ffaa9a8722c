#pragma once
// Finding journal rows: the journal screen's search by voucher, mark, month,
// account code, amount or description. Rows are 1-based, as in the list.

#include <string>
#include <string_view>

#include "core/books/books.h"

namespace morvane {

enum class SwkFindKind {
    Den,    // DenNo equal to the target
    Fusen,  // any mark, "v" or "x"
    Month,  // first two characters of MonDay equal to the target
    Code,   // KariCode or KasiCode equal to the target
    Kin,    // trimmed KariKin or KasiKin equal to the target ("#,0")
    Text,   // the target is a part of the trimmed Comnt
};

// A row carries a sticky mark: the user's "v" or the compound check's "x".
bool HasFusen(const TSwkArray& row);

// An empty target matches nothing (only the mark search takes no target).
bool SwkRowMatches(const TSwkArray& row, SwkFindKind kind, std::string_view target);

// First matching row from `from` to SwkCount, 0 when none.
int FindSwkRow(const Books& books, SwkFindKind kind, std::string_view target, int from);

// The code and the name of a code-choice text such as "1011 みなと銀行（別口）":
// the first four characters trimmed, the rest trimmed.
struct CodeKey {
    std::string code;
    std::string name;
};
CodeKey SplitCodeKey(std::string_view key);

}  // namespace morvane
