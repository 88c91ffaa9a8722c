/*
 * Stores, inserts, replaces and deletes SwkArray rows while keeping the year totals in step. Old
 * content is unposted with PostSwkRow(Minus) and new content posted with Plus. SwkCount is the row
 * count, and the array is resized to exactly that count after each insert and delete. Later rows
 * are shifted with CopySwkRow.
 */
#include "core/engine/swk_rows.h"

#include <string>

#include "core/books/swk_file.h"
#include "core/books/text_fields.h"
#include "core/engine/posting.h"

namespace morvane {

namespace {

// The serial number comes from the screen only when its field is shown; otherwise it is i + 1, so
// index 4 gets "5". Both amounts are trimmed.
TSwkArray RowFromInput(const SwkInput& in, int i) {
    TSwkArray r;
    r.SerNo = in.SerNoShown ? in.SerNo : std::to_string(i + 1);
    r.DenNo = in.DenNo;
    r.MonDay = in.MonDay;
    r.KariCode = in.KariCode;
    r.KariName = in.KariName;
    r.KariKin = Trim(in.KariKin);
    r.KasiCode = in.KasiCode;
    r.KasiName = in.KasiName;
    r.KasiKin = Trim(in.KasiKin);
    r.Comnt = in.Comnt;
    return r;
}

void FitArrayToCount(Books& books) {
    books.SwkArray.resize(books.SwkCount);
}

// Later rows move up one place, renumbered.
void MakeRoom(Books& books, int i) {
    // The count is raised first so the array has the extra slot. Copying runs downward from the
    // end, so no row is overwritten before it has moved. Slot i keeps a copy of the old row i
    // until the caller stores into it.
    books.SwkCount += 1;
    FitArrayToCount(books);
    for (int r = books.SwkCount - 1; r > i; --r) CopySwkRow(books, r - 1, r);
}

}  // namespace

void PutSwkRow(Books& books, Messages& messages, JournalAction action, const SwkInput& input,
               int i) {
    // A new row whose caller has already raised SwkCount may not have its slot yet, and at(i)
    // would throw.
    if (static_cast<int>(books.SwkArray.size()) < books.SwkCount)
        FitArrayToCount(books);
    // Only a correction unposts first; an insert treats slot i as holding nothing posted.
    if (action == JournalAction::Correct)
        PostSwkRow(books, messages, Sign::Minus, Area::Period(0), Count::UseCounts, i);
    books.SwkArray.at(i) = RowFromInput(input, i);
    PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::UseCounts, i);
}

void InsertSwkRow(Books& books, Messages& messages, const SwkInput& input, int i) {
    MakeRoom(books, i);
    PutSwkRow(books, messages, JournalAction::Insert, input, i);
}

void InsertWholeRow(Books& books, Messages& messages, const TSwkArray& row, int i) {
    MakeRoom(books, i);
    books.SwkArray.at(i) = row;
    PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::UseCounts, i);
}

void ReplaceWholeRow(Books& books, Messages& messages, const TSwkArray& row, int i) {
    PostSwkRow(books, messages, Sign::Minus, Area::Period(0), Count::UseCounts, i);
    books.SwkArray.at(i) = row;
    PostSwkRow(books, messages, Sign::Plus, Area::Period(0), Count::UseCounts, i);
}

void DeleteSwkRow(Books& books, Messages& messages, int i) {
    // Unposting comes before the shift, which overwrites row i with row i + 1. The copy moves
    // upward from i so each later row moves down exactly once.
    PostSwkRow(books, messages, Sign::Minus, Area::Period(0), Count::UseCounts, i);
    for (int r = i; r < books.SwkCount - 1; ++r) CopySwkRow(books, r + 1, r);
    books.SwkCount -= 1;
    FitArrayToCount(books);
}

}  // namespace morvane
