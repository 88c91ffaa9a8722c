/*
 * Carries out each kind of journal change on Books through the posting routines, copies the
 * affected row into a change value, and passes that value to NoteJournalChange. NoteJournalChange
 * writes the log entry for the rows and marks the rows changed. Rows that came from a model or
 * another year are logged under their transfer kind instead of New or Insert. Setting a mark is
 * the one change that skips the log: it only marks the marks changed.
 */
#include "core/engine/journal_edits.h"

#include "core/books/year_log.h"
#include "core/engine/swk_change_rows.h"

namespace morvane {

namespace {

LogKind AddedKind(RowSource source, LogKind typed) {
    switch (source) {
        case RowSource::Model:
            return LogKind::ModelTransfer;
        case RowSource::OtherYear:
            return LogKind::OtherYearTransfer;
        default:
            return typed;
    }
}

}  // namespace

void NoteJournalChange(Books& books, const SwkChange& change, LogKind kind) {
    NoteLogEntry(books, kind, LogRowsOf(books, change));
    MarkChanged(books, Changed::Rows);
}

RowAdded AppendJournalRow(Books& books, Messages& messages, const SwkInput& input,
                          RowSource source) {
    const int a = books.SwkCount;
    // The count is raised before PutSwkRow, so index a lies inside the live journal when the row
    // is written. RowAdded then copies the row as written.
    books.SwkCount = a + 1;
    PutSwkRow(books, messages, JournalAction::New, input, a);
    RowAdded change{a, books.SwkArray[a]};
    NoteJournalChange(books, change, AddedKind(source, LogKind::New));
    return change;
}

RowReplaced CorrectJournalRow(Books& books, Messages& messages, const SwkInput& input, int i) {
    // This is a copy, not a reference, because PutSwkRow overwrites row i. The old row is needed
    // for the mark put back below and for the RowReplaced change. at throws std::out_of_range for
    // an i outside the vector.
    const TSwkArray before = books.SwkArray.at(i);
    PutSwkRow(books, messages, JournalAction::Correct, input, i);
    books.SwkArray[i].Fusen = before.Fusen;
    RowReplaced change{i, before, books.SwkArray[i]};
    NoteJournalChange(books, change, LogKind::Correct);
    return change;
}

RowRemoved DeleteJournalRow(Books& books, Messages& messages, int i) {
    // The row is copied before DeleteSwkRow, because afterwards index i holds another row or none.
    RowRemoved change{i, books.SwkArray.at(i)};
    DeleteSwkRow(books, messages, i);
    NoteJournalChange(books, change, LogKind::Delete);
    return change;
}

RowAdded InsertJournalRow(Books& books, Messages& messages, const SwkInput& input, int i,
                          RowSource source) {
    InsertSwkRow(books, messages, input, i);
    RowAdded change{i, books.SwkArray[i]};
    NoteJournalChange(books, change, AddedKind(source, LogKind::Insert));
    return change;
}

void SetJournalMark(Books& books, int i, const std::string& mark) {
    books.SwkArray.at(i).Fusen = mark;
    // Only the mark field and the Marks flag change: no log entry is written and no row is
    // reposted.
    MarkChanged(books, Changed::Marks);
}

void MakeJournalChange(Books& books, Messages& messages, const SwkChange& change, LogKind kind) {
    ApplySwkChange(books, messages, change);
    NoteJournalChange(books, change, kind);
}

}  // namespace morvane
