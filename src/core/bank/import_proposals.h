#pragma once
// One proposed journal row per statement line: the bank account on the side the
// money moves, the counter account from the first rule that matches, the
// description, and whether the line is booked.

#include <string>
#include <vector>

#include "core/bank/bank_rules.h"
#include "core/bank/statement_reader.h"
#include "core/books/books.h"

namespace morvane {

enum class ProposalState {
    Matched,      // a rule gave the counter account
    ToComplete,   // the counter account is still to be given
    InJournal,    // the journal already has this row
    OutsideYear,  // dated in another year: never booked
};

struct Proposal {
    StatementLine line;
    ProposalState state = ProposalState::ToComplete;
    int rule = -1;  // the rule that matched
    std::string kariCode, kariName, kasiCode, kasiName;
    std::string comnt;  // as it will be stored
    bool cut = false;   // the description was longer than the field
    std::string lost;   // characters of the description CP932 cannot hold, stored as "?"
    bool ticked = false;

    bool MoneyIn() const { return line.in > 0; }
    long long Amount() const { return MoneyIn() ? line.in : line.out; }
};

// Proposals for every line of the statement; bankCode is the bank account.
std::vector<Proposal> ProposeRows(const Books& books, const Statement& statement,
                                  const RuleMatcher& rules, const std::string& bankCode);

// Sets the counter account of a proposal (code and its name from the chart),
// on the side opposite the bank; the name is empty for a code not in the chart.
void SetCounterCode(const Books& books, Proposal& p, const std::string& code);

// The counter account of a proposal (the side that is not the bank's).
const std::string& CounterCode(const Proposal& p);

// Sets the description from a text, made safe and cut to the field; a character
// the journal file cannot hold becomes "?" and is listed in lost.
void SetDescription(Proposal& p, const std::string& text);

// The name of an account code as the journal shows it, empty when not in the chart.
std::string AccountName(const Books& books, const std::string& code);

}  // namespace morvane
