#pragma once
// Finding journal rows: the journal screen's search by voucher, mark, month,
// account code, amount or description. Rows are 1-based, as in the list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The search the law asks of 優良な電子帳簿 (電子帳簿保存法施行規則5条5項): a date
// range, an amount range and a text, each optional, any of them combined. A row
// passes when it passes every condition given.
struct SwkFilter {
    std::string fromMonDay, toMonDay;         // MM/DD, both included; a dated row only
    std::optional<long long> minKin, maxKin;  // yen; the debit or the credit amount
    std::string text;  // a part of the description or of either account's name

    bool Empty() const;
};

bool SwkRowPasses(const TSwkArray& row, const SwkFilter& filter);

// The rows that pass, 0-based, in journal order.
std::vector<int> FilterSwkRows(const Books& books, const SwkFilter& filter);

// The code and the name of a code-choice text such as "1011 みなと銀行（別口）":
// the first four characters trimmed, the rest trimmed.
struct CodeKey {
    std::string code;
    std::string name;
};
CodeKey SplitCodeKey(std::string_view key);

}  // namespace morvane
