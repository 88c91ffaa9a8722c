#pragma once
// The amounts a bank statement writes: 12,000 / "12,000" / 12,000円 / ￥12,000 /
// -5,400 / ▲5,400 / full-width digits.

#include <string_view>

namespace morvane {

struct StatementAmount {
    enum class Kind { Empty, Value, Unreadable };
    Kind kind = Kind::Empty;
    long long value = 0;  // whole yen, negative for a minus sign
};

StatementAmount ParseStatementAmount(std::string_view text);

}  // namespace morvane
