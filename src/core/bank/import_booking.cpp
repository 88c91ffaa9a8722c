/*
 * Books ticked proposals into the journal in two passes. The first pass checks each ticked
 * proposal for the target year, for two accounts of the chart and for a writable description, and
 * returns the first failing index with the journal untouched. The row limit is checked next. Only
 * then are rows inserted, in date order, each at the place DateOrderPlace gives, through
 * InsertWholeRow. The rows added go to NoteJournalChange as one step.
 */
#include "core/bank/import_booking.h"

#include <algorithm>

#include "core/bank/statement_date.h"
#include "core/books/record_checks.h"
#include "core/books/text_fields.h"
#include "core/engine/checks.h"
#include "core/engine/journal_edits.h"
#include "core/engine/swk_rows.h"

namespace morvane {

namespace {

// A target year that is not a number gives 0, so a proposal of any real year is refused as
// OutsideYear.
int TargetYear(const Books& books) {
    return CheckDigitText(books.TargetYear) == DigitText::Number ? ParseInt(books.TargetYear) : 0;
}

bool CodeInChart(const Books& books, const std::string& code) {
    return !AccountName(books, code).empty();
}

// The proposals to book, by date and then as the statement lists them.
std::vector<const Proposal*> TickedByDate(const std::vector<Proposal>& proposals) {
    std::vector<const Proposal*> ticked;
    for (const Proposal& p : proposals)
        if (p.ticked)
            ticked.push_back(&p);
    // stable_sort keeps statement order among lines of the same date.
    std::stable_sort(ticked.begin(), ticked.end(), [](const Proposal* a, const Proposal* b) {
        return a->line.date < b->line.date;
    });
    return ticked;
}

Booking Refused(BookingOutcome outcome, int index) {
    Booking b;
    b.outcome = outcome;
    b.firstRefused = index;
    return b;
}

}  // namespace

TSwkArray ProposedRow(const Proposal& p) {
    TSwkArray row;
    const std::string amount = RightAlignComma(std::to_string(p.Amount()), 0);
    row.MonDay = MonDayText(p.line.date);
    row.KariCode = p.kariCode;
    row.KariName = p.kariName;
    row.KariKin = amount;
    row.KasiCode = p.kasiCode;
    row.KasiName = p.kasiName;
    row.KasiKin = amount;
    row.Comnt = p.comnt;
    return row;
}

Booking BookProposals(Books& books, Messages& messages, const std::vector<Proposal>& proposals) {
    const int year = TargetYear(books);
    int count = 0;
    for (std::size_t i = 0; i < proposals.size(); ++i) {
        const Proposal& p = proposals[i];
        if (!p.ticked)
            continue;
        ++count;
        // The checks run in this order for each ticked proposal, so firstRefused is the first
        // ticked index that fails any of them.
        if (p.line.date.year != year)
            return Refused(BookingOutcome::OutsideYear, static_cast<int>(i));
        if (!CodeInChart(books, p.kariCode) || !CodeInChart(books, p.kasiCode))
            return Refused(BookingOutcome::CodeMissing, static_cast<int>(i));
        // A bank's text may hold a lone quote: the save would refuse it later.
        if (FindQuotedFault(p.comnt) != TextFault::None)
            return Refused(BookingOutcome::TextUnwritable, static_cast<int>(i));
    }
    if (count == 0)
        return {};
    // For example, 9,990 rows and 10 ticked make 10,000, which is above kMaxSwkRows: refused with
    // no index, and nothing booked.
    if (books.SwkCount + count > kMaxSwkRows)
        return Refused(BookingOutcome::TooManyRows, -1);
    Booking booking;
    booking.outcome = BookingOutcome::Booked;
    for (const Proposal* p : TickedByDate(proposals)) {
        TSwkArray row = ProposedRow(*p);
        const int place = DateOrderPlace(books, row.MonDay);
        // A negative place puts the row at the end.
        const int at = place < 0 ? books.SwkCount : place;
        // SerNo is the 1-based position: a row inserted at 0 gets "1".
        row.SerNo = std::to_string(at + 1);
        // Each insert shifts the rows after it. The proposals come sorted by date, so later ones
        // see earlier ones in place, and same-date rows keep statement order.
        InsertWholeRow(books, messages, row, at);
        booking.step.rows.push_back({at, row});
    }
    NoteJournalChange(books, booking.step, LogKind::BankImport);
    return booking;
}

}  // namespace morvane
