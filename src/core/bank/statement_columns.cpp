#include "core/bank/statement_columns.h"

#include <string_view>

#include "core/books/match_text.h"
#include "text/utf8.h"

namespace morvane {

namespace {

struct RoleNames {
    ColumnRole role;
    std::vector<std::string_view> names;
    bool whole;  // the name must be the whole header, not a part of it
};

// Tried in order: 入出金 before the money in and out, the plain 金額 only as a
// whole name.
const std::vector<RoleNames>& Roles() {
    static const std::vector<RoleNames> roles = {
        {ColumnRole::Date, {"日付", "年月日", "取引日", "お取引日"}, false},
        {ColumnRole::Text, {"摘要", "お取り扱い内容", "お取扱い内容", "取引内容", "詳細"}, false},
        {ColumnRole::Balance, {"残高"}, false},
        {ColumnRole::Amount, {"入出金"}, false},
        {ColumnRole::Amount, {"金額", "取引金額"}, true},
    };
    return roles;
}

// What is left of a money header once the words of the amount are taken off:
// お預け入れ金額 and 預かり金額 leave 預入 and 預, お引き出し leaves 引出.
const std::vector<RoleNames>& MoneyStems() {
    static const std::vector<RoleNames> stems = {
        {ColumnRole::In, {"預入", "預", "入", "受入", "受取", "受"}, true},
        {ColumnRole::Out, {"支払", "引出", "出", "払出"}, true},
    };
    return stems;
}

// Hiragana and katakana, the middle dot kept.
bool IsKana(char32_t ch) {
    return ch >= 0x3041 && ch <= 0x30FF && ch != 0x30FB;
}

void EraseAll(std::string& s, std::string_view word) {
    for (std::size_t at = s.find(word); at != std::string::npos; at = s.find(word, at))
        s.erase(at, word.size());
}

// The key without kana (endings, the polite お), without 金額, 金, 額 and (円).
std::string MoneyStem(std::string_view key) {
    std::string stem;
    for (std::size_t i = 0; i < key.size();) {
        const std::size_t start = i;
        if (!IsKana(utf8::DecodeAt(key, i)))
            stem.append(key.substr(start, i - start));
    }
    for (std::string_view word : {"(円)", "円", "金額", "金", "額"}) EraseAll(stem, word);
    return stem;
}

ColumnRole FirstRole(const std::vector<RoleNames>& table, const std::string& key) {
    for (const RoleNames& r : table) {
        for (std::string_view n : r.names) {
            const std::string wanted = MatchKey(n);
            if (r.whole ? key == wanted : key.find(wanted) != std::string::npos)
                return r.role;
        }
    }
    return ColumnRole::None;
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
    const ColumnRole role = FirstRole(Roles(), key);
    return role != ColumnRole::None ? role : FirstRole(MoneyStems(), MoneyStem(key));
}

ColumnMap MapOfHeader(const std::vector<std::string>& fields, int lineNumber) {
    ColumnMap map;
    map.headerLine = lineNumber;
    for (std::size_t i = 0; i < fields.size(); ++i)
        Assign(map, RoleOfHeader(fields[i]), static_cast<int>(i) + 1);
    return map;
}

}  // namespace morvane
