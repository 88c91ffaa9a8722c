#pragma once
// Booking the ticked proposals into the journal: each row at its date's place
// (after the last row of the same or an earlier date), posted through the same
// routines as the journal's actions, all or nothing, as one undo step.

#include <string>
#include <vector>

#include "core/bank/import_proposals.h"
#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/engine/swk_history.h"

namespace morvane {

inline constexpr int kMaxSwkRows = 9999;

enum class BookingOutcome {
    Booked,
    NothingTicked,
    TooManyRows,     // the journal would pass kMaxSwkRows: nothing booked
    CodeMissing,     // a ticked row lacks an account of the chart: nothing booked
    OutsideYear,     // a ticked row is dated in another year: nothing booked
    TextUnwritable,  // a ticked row's description could not be saved as it is: nothing booked
};

struct Booking {
    BookingOutcome outcome = BookingOutcome::NothingTicked;
    int firstRefused = -1;  // index of the proposal refused
    RowsAdded step;         // the rows as they went in, for the undo history
};

// The journal row a proposal books (its SerNo is set where it goes in).
TSwkArray ProposedRow(const Proposal& p);

// Checks every ticked proposal, then books them all; sets SwkChanged and
// CtrlChanged when rows went in.
Booking BookProposals(Books& books, Messages& messages, const std::vector<Proposal>& proposals);

}  // namespace morvane
