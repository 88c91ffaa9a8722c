#pragma once
// A statement file read for one bank account: the columns remembered for the
// account (or found by the header), the lines, and a proposal for each line.

#include <optional>
#include <string>
#include <vector>

#include "core/bank/bank_rules.h"
#include "core/bank/import_proposals.h"
#include "core/bank/statement_reader.h"
#include "core/books/books.h"

namespace morvane {

struct StatementImport {
    Statement statement;
    bool columnsRemembered = false;  // the account's columns came from the data root
    std::vector<BankRule> rules;     // as read; Proposal::rule indexes them
    std::vector<Proposal> proposals;
};

// columns: the user's choice for this reading; none = the account's remembered
// map, else the header's. Throws IoError for a file or rules file that cannot be read.
StatementImport ReadStatementFor(const Books& books, const std::string& dataRoot,
                                 const std::string& file, const std::string& bankCode,
                                 const std::string& rulesPath,
                                 const std::optional<ColumnMap>& columns = std::nullopt);

// The number of lines not booked for want of a rule or a code: proposals still
// to complete and lines that could not be read.
int LinesLeftUnmatched(const StatementImport& import);

}  // namespace morvane
