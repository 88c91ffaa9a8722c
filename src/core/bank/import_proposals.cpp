/*
 * Turns each statement line into a proposed journal row, and holds the chart lookups the import
 * uses. ProposeRows puts the bank account on the debit side for money in and on the credit side
 * for money out. It takes the counter account and description from the first matching rule and
 * cleans the description through SetDescription. The journal's existing bank-side rows are counted
 * first by date, side and amount, so each statement line can use up one of them and be marked as
 * already booked.
 */
#include "core/bank/import_proposals.h"

#include <map>
#include <tuple>

#include "core/bank/import_description.h"
#include "core/books/account_codes.h"
#include "core/books/encoding.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

// A journal row's money on the bank's side: date, side, amount.
using RowKey = std::tuple<std::string, bool, long long>;

long long AmountOf(const std::string& kin) {
    const std::string plain = RightAlignPlain(kin, 0);
    // A kin text that is not a number counts as 0.
    return CheckDigitText(plain) == DigitText::Number ? std::stoll(plain) : 0;
}

// How many rows of the journal hold each amount on the bank account's sides.
std::map<RowKey, int> BankRows(const Books& books, const std::string& bankCode) {
    std::map<RowKey, int> rows;
    for (int i = 0; i < books.SwkCount; ++i) {
        const TSwkArray& r = books.SwkArray[i];
        if (r.MonDay.empty())
            continue;
        // The bool is true for the debit side, which ProposeRows keys as money in; a row with the
        // bank on both sides counts on each.
        if (Trim(r.KariCode) == bankCode)
            ++rows[{r.MonDay, true, AmountOf(r.KariKin)}];
        if (Trim(r.KasiCode) == bankCode)
            ++rows[{r.MonDay, false, AmountOf(r.KasiKin)}];
    }
    return rows;
}

int TargetYearOf(const Books& books) {
    return CheckDigitText(books.TargetYear) == DigitText::Number ? ParseInt(books.TargetYear) : 0;
}

}  // namespace

std::string AccountName(const Books& books, const std::string& code) {
    const CodeLookup found = LookupCodeName(books, code);
    // Only a Posting or Parent lookup yields a name; any other kind gives an empty one.
    const bool named = found.kind == LookupKind::Posting || found.kind == LookupKind::Parent;
    return named ? found.name : std::string();
}

const std::string& CounterCode(const Proposal& p) {
    // Money in puts the bank on the debit side, so the counter account is the credit one.
    return p.MoneyIn() ? p.kasiCode : p.kariCode;
}

void SetCounterCode(const Books& books, Proposal& p, const std::string& code) {
    const std::string c = Trim(code);
    (p.MoneyIn() ? p.kasiCode : p.kariCode) = c;
    (p.MoneyIn() ? p.kasiName : p.kariName) = AccountName(books, c);
}

void SetDescription(Proposal& p, const std::string& text) {
    // The text is made safe first, then cut to kComntBytes, and only then checked against CP932,
    // so lost names only characters that survive the cut.
    const FittedText fitted = FitBytes(SafeOutsideText(text));
    p.lost = CharactersOutsideCp932(fitted.text);
    p.comnt = p.lost.empty() ? fitted.text : AsCp932Keeps(fitted.text);
    p.cut = fitted.cut;
}

std::vector<Proposal> ProposeRows(const Books& books, const Statement& statement,
                                  const RuleMatcher& rules, const std::string& bankCode) {
    const std::string bank = Trim(bankCode);
    const std::string bankName = AccountName(books, bank);
    const int year = TargetYearOf(books);
    std::map<RowKey, int> journal = BankRows(books, bank);
    std::vector<Proposal> out;
    out.reserve(statement.lines.size());
    for (const StatementLine& line : statement.lines) {
        Proposal p;
        p.line = line;
        (p.MoneyIn() ? p.kariCode : p.kasiCode) = bank;
        (p.MoneyIn() ? p.kariName : p.kasiName) = bankName;
        p.rule = rules.Match(line.text, p.MoneyIn());
        std::string text = line.text;
        if (p.rule >= 0) {
            const BankRule& r = rules.Rule(p.rule);
            SetCounterCode(books, p, r.code);
            text = FillPattern(r.pattern, line.date.month, line.text, r.tenant);
        }
        SetDescription(p, text);
        // The key matches the one BankRows builds, and operator[] adds a zero count when the key
        // is absent. Holding a reference lets each line use up one journal row: two equal lines
        // against one journal row give InJournal and then a fresh proposal.
        int& same = journal[{MonDayText(line.date), p.MoneyIn(), p.Amount()}];
        // The year is tested first, so a line of another year uses up no journal row.
        if (line.date.year != year) {
            p.state = ProposalState::OutsideYear;
        } else if (same > 0) {
            --same;  // each journal row stands for one statement line
            p.state = ProposalState::InJournal;
        } else {
            // A rule whose code is not in the chart leaves the line ToComplete.
            p.state = p.rule >= 0 && !AccountName(books, CounterCode(p)).empty()
                          ? ProposalState::Matched
                          : ProposalState::ToComplete;
        }
        // Only Matched lines start ticked.
        p.ticked = p.state == ProposalState::Matched;
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace morvane
