#include "core/engine/journal_edits.h"

namespace morvane {

void NoteJournalChange(Books& books, const SwkChange& /*change*/) {
    MarkChanged(books, Changed::Rows);
}

RowAdded AppendJournalRow(Books& books, Messages& messages, const SwkInput& input) {
    const int a = books.SwkCount;
    books.SwkCount = a + 1;
    PutSwkRow(books, messages, JournalAction::New, input, a);
    RowAdded change{a, books.SwkArray[a]};
    NoteJournalChange(books, change);
    return change;
}

RowReplaced CorrectJournalRow(Books& books, Messages& messages, const SwkInput& input, int i) {
    const TSwkArray before = books.SwkArray.at(i);
    PutSwkRow(books, messages, JournalAction::Correct, input, i);
    books.SwkArray[i].Fusen = before.Fusen;
    RowReplaced change{i, before, books.SwkArray[i]};
    NoteJournalChange(books, change);
    return change;
}

RowRemoved DeleteJournalRow(Books& books, Messages& messages, int i) {
    RowRemoved change{i, books.SwkArray.at(i)};
    DeleteSwkRow(books, messages, i);
    NoteJournalChange(books, change);
    return change;
}

RowAdded InsertJournalRow(Books& books, Messages& messages, const SwkInput& input, int i) {
    InsertSwkRow(books, messages, input, i);
    RowAdded change{i, books.SwkArray[i]};
    NoteJournalChange(books, change);
    return change;
}

void SetJournalMark(Books& books, int i, const std::string& mark) {
    books.SwkArray.at(i).Fusen = mark;
    MarkChanged(books, Changed::Marks);
}

void MakeJournalChange(Books& books, Messages& messages, const SwkChange& change) {
    ApplySwkChange(books, messages, change);
    NoteJournalChange(books, change);
}

}  // namespace morvane
