/*
 * Keeps the chart of accounts in books.CtrlArray, whose first CtrlCount rows are in ascending code
 * order. Searches stop at the first code past the key, relying on that order. Each row's level
 * attribute comes from its code and the next row's code, and SetParentLinks reads Attr, so
 * attributes must be set before links, as RecomputeLevels does.
 */
#include "core/books/account_codes.h"

#include "core/books/code_sets.h"
#include "core/books/swk_file.h"
#include "core/books/text_fields.h"

namespace morvane {

std::string AccountClassName(std::string_view code) {
    // Prefixes outside the ranges, such as 73 or 87, give an empty name.
    const int p = CodePrefix(code);
    if (p >= 10 && p <= 33)
        return "資産";
    if (p >= 40 && p <= 61)
        return "負債";
    if (p == 62)
        return "資本";
    if (p >= 70 && p <= 72)
        return "収益";
    if ((p >= 74 && p <= 86) || p == 89)
        return "費用";
    return "";
}

std::string StoredCode(std::string_view code) {
    std::string c(code);
    // "101" becomes "101 ", matching the stored four-character form; other lengths are kept as
    // given.
    if (c.size() == 3)
        c += ' ';
    return c;
}

CodeSearch FindCtrlCode(const Books& books, SearchDir dir, std::string_view code, int start) {
    const std::string key = StoredCode(code);
    const auto& arr = books.CtrlArray;
    const int n = books.CtrlCount;
    if (dir == SearchDir::Fwd) {
        // Forward returns the first row from start with a code at or above the key, backward the
        // first at or below; a negative start covers the whole array.
        for (int i = start < 0 ? 0 : start; i < n; ++i) {
            int c = arr[i].Code.compare(key);
            if (c >= 0)
                return {c == 0 ? CodeFound::Exact : CodeFound::NextGreater, i};
        }
    } else {
        for (int i = start < 0 ? n - 1 : start; i >= 0; --i) {
            int c = arr[i].Code.compare(key);
            if (c <= 0)
                return {c == 0 ? CodeFound::Exact : CodeFound::NextSmaller, i};
        }
    }
    return {CodeFound::None, -1};
}

int GetLevelAttr(const Books& books, int i) {
    const std::string c = Trim(books.CtrlArray[i].Code);
    const std::string n = i + 1 < books.CtrlCount ? Trim(books.CtrlArray[i + 1].Code) : "";
    // A three-character code ending in 0 is 12 when the next code is deeper, as "100" before
    // "101", else 11.
    if (c.size() == 3 && c[2] == '0')
        return n.empty() || (n.size() == 3 && n[2] == '0') ? 11 : 12;
    if (c.size() == 3)
        return n.size() == 4 && n.compare(0, 3, c) == 0 ? 22 : 21;
    const std::string parent = c.substr(0, 3);
    // A longer code is 32 only when its three-character parent exists at or before it, searching
    // back from i.
    if (c[2] == '0' || FindCtrlCode(books, SearchDir::Rev, parent, i).result != CodeFound::Exact)
        return 31;
    return 32;
}

namespace {

int LastIndex(const Books& books, int last) {
    return last < 0 ? books.CtrlCount - 1 : last;
}

}  // namespace

void SetLevelAttrs(Books& books, int first, int last) {
    for (int i = first; i <= LastIndex(books, last); ++i)
        books.CtrlArray[i].Attr = GetLevelAttr(books, i);
}

void SetParentLinks(Books& books, int first, int last) {
    // p1 holds the latest 12 row and p2 the latest 22 row met in the walk.
    int p1 = 0, p2 = 0;
    // A parent always comes before its child: posting walks the links upwards
    // and stops only at -1, so a link to itself or further on would never end.
    auto parent = [](int p, int i) { return p < i ? p : -1; };
    for (int i = first; i <= LastIndex(books, last); ++i) {
        TCtrlArray& a = books.CtrlArray[i];
        switch (a.Attr) {
            case 12:
                p1 = i;
                [[fallthrough]];
            case 11:
                a.TotLvl = -1;
                break;
            case 22:
                a.TotLvl = parent(p1, i);
                p2 = i;
                break;
            case 32:
                a.TotLvl = parent(p2, i);
                break;
            default:
                a.TotLvl = parent(p1, i);
                break;  // 21 and 31
        }
    }
}

void RecomputeLevels(Books& books) {
    SetLevelAttrs(books, 0, -1);
    SetParentLinks(books, 0, -1);
}

CodeLookup LookupCodeName(const Books& books, std::string_view code) {
    // A code shorter than three characters is unknown even when a stored code matches.
    if (code.empty())
        return {LookupKind::EmptyCode, "", ""};
    const CodeSearch s = FindCtrlCode(books, SearchDir::Fwd, code, -1);
    if (code.size() < 3 || s.result != CodeFound::Exact)
        return {LookupKind::UnknownCode, StoredCode(code), ""};
    const TCtrlArray& a = books.CtrlArray[s.index];
    if (a.Name.empty())
        return {LookupKind::NoName, a.Code, ""};
    const LookupKind kind = a.Attr == 12 || a.Attr == 22 ? LookupKind::Parent : LookupKind::Posting;
    return {kind, a.Code, Trim(a.Name)};
}

void InsertCtrlRow(Books& books, int index) {
    books.CtrlCount += 1;
    books.CtrlArray.resize(books.CtrlCount);
    // Rows from index on move one place up; row index keeps its old content until overwritten.
    for (int i = books.CtrlCount - 1; i > index; --i) CopyCtrlRow(books, i - 1, i);
}

void DeleteCtrlRow(Books& books, int index) {
    for (int i = index; i < books.CtrlCount - 1; ++i) CopyCtrlRow(books, i + 1, i);
    books.CtrlCount -= 1;
    books.CtrlArray.resize(books.CtrlCount);
}

std::vector<std::string> BuildPickMarks(const Books& books, PickMode mode) {
    std::vector<std::string> marks;
    for (int i = 0; i < books.CtrlCount; ++i) {
        const TCtrlArray& a = books.CtrlArray[i];
        // Total lines never get a mark, and in Help mode unnamed accounts are skipped too, so the
        // marks align with the list's rows.
        if (CodeInSet(a.Code, TotalLineCodes))
            continue;
        if (mode == PickMode::Help && a.Name.empty())
            continue;
        marks.push_back(a.CnoUseSu != 0 ? "*" : "");
    }
    return marks;
}

std::string LevelIndent(int attr) {
    // Level 21, 22 and 31 rows get one space, 32 rows two, top rows none.
    if (attr == 21 || attr == 22 || attr == 31)
        return " ";
    if (attr == 32)
        return "  ";
    return "";
}

}  // namespace morvane
