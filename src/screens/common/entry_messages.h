#pragma once
// Messages of the entry rows that the journal and the model screens share.

namespace screens::msg {

inline constexpr const char* kNoAction = "アクションの指定がありません";
inline constexpr const char* kInvalidPlace = "この位置は無効です";
inline constexpr const char* kBadSerNo =
    "連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない";
inline constexpr const char* kSerNoPastEnd = "連番が登録数を越えています\n再入力してください";
inline constexpr const char* kBadAmount =
    "金額のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない";

// A text that its file could not keep as it is.
inline constexpr const char* kLineBreakInText = "改行は入力できません";
inline constexpr const char* kCommaInText = "この欄にはカンマ（,）を入力できません";
inline constexpr const char* kQuoteInText = "この欄には引用符（\"）を入力できません";
inline constexpr const char* kUnpairedQuote =
    "引用符（\"）は2つ一組で入力してください\n（閉じていない引用符があります）";
inline constexpr const char* kCommaBetweenQuotes =
    "引用符（\"）で囲んだ中にカンマ（,）は入力できません";

}  // namespace screens::msg
