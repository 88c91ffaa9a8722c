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

}  // namespace screens::msg
