#pragma once
// Messages of the journal screen that more than one handler shows.

namespace screens::msg {

inline constexpr const char* kNoAction = "アクションの指定がありません";
inline constexpr const char* kInvalidPlace = "この位置は無効です";
inline constexpr const char* kBadSerNo =
    "連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない";
inline constexpr const char* kSerNoPastEnd = "連番が登録数を越えています\n再入力してください";
inline constexpr const char* kNoMonthDay =
    "月日の指定がなくていいのですか\n月日がないとｺﾒﾝﾄ行になります";
inline constexpr const char* kBadMonthDay = "月/日のあやまり";
inline constexpr const char* kBadAmount =
    "金額のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない";
inline constexpr const char* kBothCodesEmpty = "借方ｺｰﾄﾞも空白です\n確認してください";
inline constexpr const char* kSameCode = "同じ科目ｺｰﾄﾞです\n処理していいですか。";
inline constexpr const char* kNotDigits = "数字ではありません";

}  // namespace screens::msg
