#pragma once
// Messages of the journal screen that more than one handler shows.

#include "screens/common/entry_messages.h"

namespace screens::msg {

inline constexpr const char* kNoMonthDay =
    "月日の指定がなくていいのですか\n月日がないとｺﾒﾝﾄ行になります";
inline constexpr const char* kBadMonthDay = "月/日のあやまり";
inline constexpr const char* kBothCodesEmpty = "借方ｺｰﾄﾞも空白です\n確認してください";
inline constexpr const char* kSameCode = "同じ科目ｺｰﾄﾞです\n処理していいですか。";
inline constexpr const char* kNotDigits = "数字ではありません";
inline constexpr const char* kPastRowLimit =
    "このｱｸｼｮﾝを実行すると登録数が\n４桁を越えます。そのため実行で\nきません。";

}  // namespace screens::msg
