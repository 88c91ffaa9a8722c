#pragma once
// Account codes: classes, ordered search, levels and parents, descriptions,
// insertion and deletion, pick marks.

#include <string>
#include <string_view>

#include "core/books/books.h"

namespace morvane {

// 資産, 負債, 資本, 収益, 費用 or empty.
std::string AccountClassName(std::string_view code);

// The four-character stored form: a three-character code gets a trailing blank.
std::string StoredCode(std::string_view code);

struct CodeSearch {
    int result;  // 0 found, 1 greater found (FWD), 2 smaller found (REV), 3 none
    int index;
};
enum class SearchDir { Fwd, Rev };
CodeSearch FindCtrlCode(const Books& books, SearchDir dir, std::string_view code, int start);

int GetLevelAttr(const Books& books, int i);
void SetLevelAttrs(Books& books, int first, int last);
void SetParentLinks(Books& books, int first, int last);
// Both over the whole array, as every caller does after a change of codes.
void RecomputeLevels(Books& books);

// "3", "4"+code, "5"+code, "1"+code+"/"+name, "2"+code+"/"+name.
std::string LookupCodeName(const Books& books, std::string_view code);

void InsertCtrlRow(Books& books, int index);
void DeleteCtrlRow(Books& books, int index);

enum class PickMode { KamoZ, Help };
void BuildPickMarks(Books& books, PickMode mode);

// Indent of an account's code and name in the account grids.
std::string LevelIndent(int attr);

}  // namespace morvane
