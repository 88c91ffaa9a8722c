/*
 * Checks and converts the fields of the statement's details. Each function shows a message through
 * the dialogs and returns nothing when it refuses the input. An empty text becomes 0 for amounts
 * and counts.
 */
#include "screens/common/detail_checks.h"

#include "core/books/details_file.h"
#include "core/books/text_fields.h"
#include "screens/common/entry_checks.h"

namespace screens {

std::optional<std::string> DetailText(ui::Dialogs& dialogs, const std::string& text,
                                      std::size_t limit) {
    const std::string trimmed = morvane::Trim(text);
    if (!TextKept(dialogs, trimmed, FieldWriting::Quoted) ||
        !WithinByteLimit(dialogs, trimmed, limit))
        return std::nullopt;
    return trimmed;
}

std::optional<morvane::DetailYen> DetailYenOf(ui::Dialogs& dialogs, const std::string& item,
                                              const std::string& text) {
    // The text goes through RightAlignPlain after trimming, as amounts do in EnterChecked, so
    // commas typed into the amount do not count as digits.
    const std::string plain = morvane::RightAlignPlain(morvane::Trim(text), 0);
    if (plain.empty())
        return 0;
    const morvane::DigitText kind = morvane::CheckDigitText(plain);
    // At most kDetailYenDigits digits pass. For the 12 the message names, the largest is
    // 999999999999, which std::stoll holds.
    if ((kind != morvane::DigitText::Number && kind != morvane::DigitText::AllZeros) ||
        plain.size() > static_cast<std::size_t>(morvane::kDetailYenDigits)) {
        dialogs.Info(item + "は12桁までの金額（数字）で入力してください");
        return std::nullopt;
    }
    return std::stoll(plain);
}

std::optional<int> DetailCountOf(ui::Dialogs& dialogs, const std::string& item,
                                 const std::string& text, int high) {
    const std::string plain = morvane::Trim(text);
    if (plain.empty())
        return 0;
    const morvane::DigitText kind = morvane::CheckDigitText(plain);
    if ((kind != morvane::DigitText::Number && kind != morvane::DigitText::AllZeros) ||
        plain.size() > 4 || std::stoi(plain) > high) {
        dialogs.Info(item + "は0から" + std::to_string(high) + "までの数字で入力してください");
        return std::nullopt;
    }
    return std::stoi(plain);
}

std::optional<morvane::YearMonth> DetailMonthOf(ui::Dialogs& dialogs, const std::string& item,
                                                const std::string& text) {
    std::string typed = morvane::Trim(text);
    // "2016/4" is taken as "2016/04".
    if (typed.size() == 6 && typed[4] == '/')
        typed.insert(5, "0");
    if (const auto ym = morvane::ParseYearMonthText(typed))
        return ym;
    dialogs.Info(item + "は 年/月（2016/04）で入力してください");
    return std::nullopt;
}

std::string DetailYenText(morvane::DetailYen yen) {
    // Formats the amount with thousands commas, so 1234567 shows as "1,234,567".
    return morvane::RightAlignComma(std::to_string(yen), 0);
}

}  // namespace screens
