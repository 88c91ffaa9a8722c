#include "core/bank/statement_columns.h"

#include <string_view>

#include "core/bank/match_text.h"

namespace morvane {

namespace {

struct RoleNames {
    ColumnRole role;
    std::vector<std::string_view> names;
    bool whole;  // the name must be the whole header, not a part of it
};

// Tried in order: 入出金 before 出金 and 入金, the plain 金額 only as a whole name.
const std::vector<RoleNames>& Roles() {
    static const std::vector<RoleNames> roles = {
        {ColumnRole::Date, {"日付", "年月日", "取引日", "お取引日"}, false},
        {ColumnRole::Text, {"摘要", "お取り扱い内容", "お取扱い内容", "取引内容", "詳細"}, false},
        {ColumnRole::Balance, {"残高"}, false},
        {ColumnRole::Amount, {"入出金"}, false},
        {ColumnRole::Amount, {"金額", "取引金額"}, true},
        {ColumnRole::Out, {"支払", "お支払", "お引出し", "お引出", "引出", "出金", "払出"}, false},
        {ColumnRole::In, {"預入", "お預入れ", "お預入", "入金", "受入"}, false},
    };
    return roles;
}

void Assign(ColumnMap& map, ColumnRole role, int column) {
    int* slot = nullptr;
    switch (role) {
        case ColumnRole::Date:
            slot = &map.date;
            break;
        case ColumnRole::Text:
            slot = &map.text;
            break;
        case ColumnRole::Out:
            slot = &map.out;
            break;
        case ColumnRole::In:
            slot = &map.in;
            break;
        case ColumnRole::Amount:
            slot = &map.amount;
            break;
        case ColumnRole::Balance:
            slot = &map.balance;
            break;
        case ColumnRole::None:
            return;
    }
    if (*slot == 0)
        *slot = column;
}

}  // namespace

ColumnRole RoleOfHeader(const std::string& name) {
    const std::string key = MatchKey(name);
    if (key.empty())
        return ColumnRole::None;
    for (const RoleNames& r : Roles()) {
        for (std::string_view n : r.names) {
            const std::string wanted = MatchKey(n);
            if (r.whole ? key == wanted : key.find(wanted) != std::string::npos)
                return r.role;
        }
    }
    return ColumnRole::None;
}

ColumnMap MapOfHeader(const std::vector<std::string>& fields, int lineNumber) {
    ColumnMap map;
    map.headerLine = lineNumber;
    for (std::size_t i = 0; i < fields.size(); ++i)
        Assign(map, RoleOfHeader(fields[i]), static_cast<int>(i) + 1);
    return map;
}

}  // namespace morvane
