#pragma once
// Which column of a bank statement holds what, found by the header's names or
// chosen by the user for a bank account.

#include <string>
#include <vector>

namespace morvane {

// Columns are 1-based; 0 is a column the statement does not have.
struct ColumnMap {
    int headerLine = 0;  // line number of the header, 0 when the file has none
    int date = 0, text = 0, out = 0, in = 0, amount = 0, balance = 0;

    // A date, a text and either the two money columns or one signed amount.
    bool Complete() const { return date > 0 && text > 0 && ((out > 0 && in > 0) || amount > 0); }
    bool Signed() const { return amount > 0 && !(out > 0 && in > 0); }
    // How many columns have a role.
    int Found() const {
        return (date > 0) + (text > 0) + (out > 0) + (in > 0) + (amount > 0) + (balance > 0);
    }
    bool operator==(const ColumnMap&) const = default;
};

// The role a header name gives its column.
enum class ColumnRole { None, Date, Text, Out, In, Amount, Balance };
ColumnRole RoleOfHeader(const std::string& name);

// The columns named by one line's fields; incomplete when they are not a header.
ColumnMap MapOfHeader(const std::vector<std::string>& fields, int lineNumber);

}  // namespace morvane
