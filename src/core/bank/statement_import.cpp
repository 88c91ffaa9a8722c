/*
 * Reads one statement file for a bank account, using the columns given, else those remembered for
 * the account, else the header's. It then reads the account's rules and turns each statement line
 * into a proposal.
 */
#include "core/bank/statement_import.h"

#include "core/bank/column_choices.h"
#include "core/books/text_file.h"

namespace morvane {

StatementImport ReadStatementFor(const Books& books, const std::string& dataRoot,
                                 const std::string& file, const std::string& bankCode,
                                 const std::string& rulesPath,
                                 const std::optional<ColumnMap>& columns) {
    StatementImport import;
    std::optional<ColumnMap> map = columns;
    if (!map) {
        // When nothing is remembered, map stays empty and ReadStatement falls back to the header.
        map = ColumnChoiceOf(BankColumnsPath(dataRoot), bankCode);
        import.columnsRemembered = map.has_value();
    }
    import.statement = ReadStatement(ReadFileBytes(file), map);
    import.rules = ReadBankRules(rulesPath);
    // Built only after the rules are stored in import, since Proposal::rule indexes that vector.
    const RuleMatcher rules(import.rules);
    import.proposals = ProposeRows(books, import.statement, rules, bankCode);
    return import;
}

int LinesLeftUnmatched(const StatementImport& import) {
    // Two unread lines and three unticked proposals still to complete give 5.
    int n = static_cast<int>(import.statement.unread.size());
    for (const Proposal& p : import.proposals)
        if (p.state == ProposalState::ToComplete && !p.ticked)
            ++n;
    return n;
}

}  // namespace morvane
