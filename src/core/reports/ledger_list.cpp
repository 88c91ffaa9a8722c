/*
 * Builds the ledger's account list and an account's display name. BuildCnoNameArray walks the
 * chart in order and keeps accounts with use or an opening balance; a level-one account (attr 11
 * or 12) starts a family. MotoFullName searches backwards from the account for its parents.
 */
#include "core/reports/ledger_list.h"

#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "core/reports/account_rows.h"

namespace morvane {

namespace {

bool IsLevelOneAttr(int attr) {
    return attr == 11 || attr == 12;
}

// Exact backward search from `before` - 1; none when there is nothing before.
int FindBefore(const Books& books, std::string_view code, int before) {
    if (before <= 0)
        return -1;
    const CodeSearch s = FindCtrlCode(books, SearchDir::Rev, code, before - 1);
    return s.result == CodeFound::Exact ? s.index : -1;
}

}  // namespace

LedgerList BuildCnoNameArray(const Books& books) {
    LedgerList list;
    std::string family;
    for (int i = 0; i < books.CtrlCount; ++i) {
        const TCtrlArray& a = books.CtrlArray[i];
        if (!HasUseOrOpening(a))
            continue;
        list.items.push_back(AccountLabel(a));
        // Oyacno carries the code of the latest level-one entry; it is empty before any.
        TCnoNameArray e{family, Trim(a.Code), a.Name, 0};
        if (IsLevelOneAttr(a.Attr)) {
            family = e.Oyacno = e.cno;
        } else if (!list.entries.empty()) {
            // Counts on from the previous entry. For 710, 711, 712 the counts are 0, 1, 2.
            e.cnocnt = list.entries.back().cnocnt + 1;
        } else {
            e.cnocnt = 1;
        }
        list.entries.push_back(e);
    }
    // The all-in-turn item is added only when there is some account.
    if (!list.entries.empty())
        list.items.insert(list.items.begin(), std::string(kMotoAllItem));
    return list;
}

std::string MotoFullName(const Books& books, std::string_view code) {
    const CodeSearch found = FindCtrlCode(books, SearchDir::Fwd, Trim(code), -1);
    if (found.result != CodeFound::Exact)
        return "";
    const TCtrlArray& a = books.CtrlArray[found.index];
    std::string result = a.Name;
    if (IsLevelOneAttr(a.Attr))
        return result;
    const std::string c = Trim(a.Code);
    int pos = found.index;
    // Attr 32 needs a parent found before it by its first three characters. Without that parent,
    // only the own name is returned.
    if (a.Attr == 32) {
        const int parent = FindBefore(books, c.substr(0, 3), pos);
        if (parent < 0)
            return result;
        result = books.CtrlArray[parent].Name + ">" + result;
        pos = parent;
    }
    // The top account is the first two characters plus "0", found before pos; for 712 that is 710.
    // Without it the name is empty.
    const int top = FindBefore(books, c.substr(0, 2) + "0", pos);
    if (top < 0)
        return "";
    return books.CtrlArray[top].Name + "＞" + result;
}

}  // namespace morvane
