#pragma once
// The column map the user confirmed for each bank account, kept in the data
// root: one CP932 line per account, "code,header,date,text,out,in,amount,balance"
// (line and column numbers, 0 for none).

#include <map>
#include <optional>
#include <string>

#include "core/bank/statement_columns.h"

namespace morvane {

inline constexpr const char* kBankColumnsFile = "BankColumns.txt";

std::string BankColumnsPath(const std::string& dataRoot);

// Every account's map; a missing file holds none. Throws IoError naming the
// line that cannot be read.
std::map<std::string, ColumnMap> ReadColumnChoices(const std::string& path);

// The map remembered for one account.
std::optional<ColumnMap> ColumnChoiceOf(const std::string& path, const std::string& code);

// Remembers (or replaces) the map of one account, the others kept.
void RememberColumnChoice(const std::string& path, const std::string& code, const ColumnMap& map);

}  // namespace morvane
