#pragma once
// The ways the journal of the open year is changed: a row added, corrected,
// deleted or inserted from the input row, a code changed over many rows, a step
// taken back or done again, rows booked from elsewhere. Each is carried out
// through the posting routines and told through NoteJournalChange, the one
// place every change of the journal passes.

#include <string>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/engine/swk_history.h"
#include "core/engine/swk_rows.h"

namespace morvane {

// Marks the year changed (rows and totals) and announces it.
void NoteJournalChange(Books& books, const SwkChange& change);

// The row of the input appended at the end.
RowAdded AppendJournalRow(Books& books, Messages& messages, const SwkInput& input);
// Row i corrected to the input; its sticky mark stays.
RowReplaced CorrectJournalRow(Books& books, Messages& messages, const SwkInput& input, int i);
// Row i removed.
RowRemoved DeleteJournalRow(Books& books, Messages& messages, int i);
// The input's row put in before row i.
RowAdded InsertJournalRow(Books& books, Messages& messages, const SwkInput& input, int i);

// The sticky mark of row i ("", "v", "x"); the totals do not move.
void SetJournalMark(Books& books, int i, const std::string& mark);

// A change carried out as a whole: a code swap, a step undone or redone.
void MakeJournalChange(Books& books, Messages& messages, const SwkChange& change);

}  // namespace morvane
