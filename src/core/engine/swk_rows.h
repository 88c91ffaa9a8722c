#pragma once
// Storing, inserting and deleting journal rows with their postings, so that
// the year totals stay in step with SwkArray. The caller sets SwkChanged and
// CtrlChanged.

#include <string>

#include "core/books/books.h"
#include "core/books/messages.h"

namespace morvane {

// The fields of the journal screen's input row.
struct SwkInput {
    std::string SerNo;        // 連番 field
    bool SerNoShown = false;  // whether the 連番 field is on screen
    std::string DenNo;
    std::string MonDay;
    std::string KariCode;
    std::string KariName;
    std::string KariKin;
    std::string KasiCode;
    std::string KasiName;
    std::string KasiKin;
    std::string Comnt;
};

// Stores the input into row i and posts it. With JournalAction::Correct the
// row's present content is unposted first. A new row: raise SwkCount by one,
// then call with the old count as i.
void PutSwkRow(Books& books, Messages& messages, JournalAction action, const SwkInput& input,
               int i);

// Makes room at i (later rows move up one place, renumbered) and stores the
// input there.
void InsertSwkRow(Books& books, Messages& messages, const SwkInput& input, int i);

// Makes room at i and stores the row exactly as given (its sticky mark and
// number included), then posts it.
void InsertWholeRow(Books& books, Messages& messages, const TSwkArray& row, int i);

// Unposts row i, stores the row exactly as given and posts it.
void ReplaceWholeRow(Books& books, Messages& messages, const TSwkArray& row, int i);

// Unposts row i and removes it (later rows move down one place, renumbered).
void DeleteSwkRow(Books& books, Messages& messages, int i);

}  // namespace morvane
