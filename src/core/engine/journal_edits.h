#pragma once
// The ways the journal of the open year is changed: a row added, corrected,
// deleted or inserted from the input row, a code changed over many rows, a step
// taken back or done again, rows booked from elsewhere. Each is carried out
// through the posting routines and told through NoteJournalChange, the one
// place every change of the journal passes.

#include <string>

#include "core/books/books.h"
#include "core/books/journal_log.h"
#include "core/books/messages.h"
#include "core/engine/swk_history.h"
#include "core/engine/swk_rows.h"

namespace morvane {

// Where the row of the input came from: typed, or loaded by a transfer.
enum class RowSource { Typed, Model, OtherYear };

// Marks the year changed (rows and totals), keeps the change in the journal's
// history as an entry of the kind, and announces it.
void NoteJournalChange(Books& books, const SwkChange& change, LogKind kind);

// The row of the input appended at the end.
RowAdded AppendJournalRow(Books& books, Messages& messages, const SwkInput& input,
                          RowSource source = RowSource::Typed);
// Row i corrected to the input; its sticky mark stays.
RowReplaced CorrectJournalRow(Books& books, Messages& messages, const SwkInput& input, int i);
// Row i removed.
RowRemoved DeleteJournalRow(Books& books, Messages& messages, int i);
// The input's row put in before row i.
RowAdded InsertJournalRow(Books& books, Messages& messages, const SwkInput& input, int i,
                          RowSource source = RowSource::Typed);

// The sticky mark of row i ("", "v", "x"); the totals do not move.
void SetJournalMark(Books& books, int i, const std::string& mark);

// A change carried out as a whole: a code swap, a step undone or redone.
void MakeJournalChange(Books& books, Messages& messages, const SwkChange& change, LogKind kind);

}  // namespace morvane
