#include "core/engine/journal_search.h"

#include <algorithm>

#include "core/books/text_fields.h"

namespace morvane {

namespace {

// Byte length of the first n characters of a UTF-8 text.
std::size_t PrefixBytes(std::string_view s, int n) {
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

}  // namespace

bool HasFusen(const TSwkArray& row) {
    return row.Fusen == "v" || row.Fusen == "x";
}

bool SwkRowMatches(const TSwkArray& row, SwkFindKind kind, std::string_view target) {
    if (kind == SwkFindKind::Fusen)
        return HasFusen(row);
    if (target.empty())
        return false;
    switch (kind) {
        case SwkFindKind::Den:
            return row.DenNo == target;
        case SwkFindKind::Month:
            return row.MonDay.size() >= 2 && std::string_view(row.MonDay).substr(0, 2) == target;
        case SwkFindKind::Code:
            return row.KariCode == target || row.KasiCode == target;
        case SwkFindKind::Kin:
            return Trim(row.KariKin) == target || Trim(row.KasiKin) == target;
        case SwkFindKind::Text:
            return Trim(row.Comnt).find(target) != std::string::npos;
        case SwkFindKind::Fusen:
            break;
    }
    return false;
}

int FindSwkRow(const Books& books, SwkFindKind kind, std::string_view target, int from) {
    for (int r = std::max(from, 1); r <= books.SwkCount; ++r)
        if (SwkRowMatches(books.SwkArray[r - 1], kind, target))
            return r;
    return 0;
}

CodeKey SplitCodeKey(std::string_view key) {
    const std::size_t cut = PrefixBytes(key, 4);
    return CodeKey{Trim(key.substr(0, cut)), Trim(key.substr(cut))};
}

}  // namespace morvane
