/*
 * Message texts for the settings screens: company fields that are too long, empty input, no action
 * chosen, confirming a correction, deletion or overwrite, the account list saved, and a tenant
 * number out of range.
 */
#pragma once
// The settings screens' messages.

namespace screens::settings_msg {

inline constexpr const char* kCompanyTooLong = "全角相当文字が15字を越えています";
inline constexpr const char* kNameEmpty = "空白です。入力してください";
inline constexpr const char* kNoAccountAction = "ｱｸｼｮﾝが無指定です。指定してください";
inline constexpr const char* kReallyCorrect = "本当に訂正していいのですか";
inline constexpr const char* kReallyDelete = "本当に削除していいのですか";
inline constexpr const char* kListExists = "すでに保存されています。\n上書きしてもよいですか。";
inline constexpr const char* kListSaved = "勘定科目一覧の保存が終わりました";
inline constexpr const char* kNoTenantAction = "アクションの指定がありません";
inline constexpr const char* kTenantNumberTooHigh =
    "連番が登録数を越えています\n再入力してください";

}  // namespace screens::settings_msg
