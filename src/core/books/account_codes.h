#pragma once
// Account codes: classes, ordered search, levels and parents, descriptions,
// insertion and deletion, pick marks.

#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"

namespace morvane {

// 資産, 負債, 資本, 収益, 費用 or empty.
std::string AccountClassName(std::string_view code);

// The four-character stored form: a three-character code gets a trailing blank.
std::string StoredCode(std::string_view code);

enum class CodeFound {
    Exact,
    NextGreater,  // searching forward: the first greater code
    NextSmaller,  // searching backward: the first smaller code
    None,
};
struct CodeSearch {
    CodeFound result;
    int index;  // -1 with CodeFound::None
};
enum class SearchDir { Fwd, Rev };
CodeSearch FindCtrlCode(const Books& books, SearchDir dir, std::string_view code, int start);

int GetLevelAttr(const Books& books, int i);
void SetLevelAttrs(Books& books, int first, int last);
void SetParentLinks(Books& books, int first, int last);
// Both over the whole array, as every caller does after a change of codes.
void RecomputeLevels(Books& books);

enum class LookupKind {
    Posting,      // an account that rows post to
    Parent,       // an account with children
    EmptyCode,    // no code given
    UnknownCode,  // too short or not in the chart
    NoName,       // in the chart without a name
};
struct CodeLookup {
    LookupKind kind;
    std::string code;  // the stored form; empty with EmptyCode
    std::string name;  // trimmed; only for Posting and Parent
    bool operator==(const CodeLookup&) const = default;
};
CodeLookup LookupCodeName(const Books& books, std::string_view code);

void InsertCtrlRow(Books& books, int index);
void DeleteCtrlRow(Books& books, int index);

enum class PickMode { KamoZ, Help };
// "*" for an account in use, "" otherwise: one mark per account of the pick list.
std::vector<std::string> BuildPickMarks(const Books& books, PickMode mode);

// Indent of an account's code and name in the account grids.
std::string LevelIndent(int attr);

}  // namespace morvane
