// What the screen works out for the input row: the statutory life picked from
// the list, the simplified life of a second-hand asset and the book value of a
// private home when its letting begins.

#include <algorithm>
#include <optional>

#include "core/books/asset_file.h"
#include "core/books/text_fields.h"
#include "core/engine/depreciation.h"
#include "core/engine/private_use.h"
#include "core/engine/statutory_lives.h"
#include "screens/reports/depreciation_screen.h"

namespace screens {

namespace {

bool AllDigits(const std::string& s, std::size_t most) {
    return !s.empty() && s.size() <= most &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "10" or "10/3" (years, or years and months 0–11) as months; none otherwise.
std::optional<int> MonthsOfPeriod(const std::string& typed) {
    const std::string text = morvane::Trim(typed);
    const auto slash = text.find('/');
    const std::string years = text.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "0" : text.substr(slash + 1);
    if (!AllDigits(years, 2) || !AllDigits(rest, 2) || std::stoi(rest) > 11)
        return std::nullopt;
    return std::stoi(years) * 12 + std::stoi(rest);
}

std::string PeriodText(int months) {
    return std::to_string(months / 12) + "年" +
           (months % 12 ? std::to_string(months % 12) + "か月" : std::string());
}

std::string Yen(morvane::AssetYen amount) {
    return morvane::RightAlignComma(std::to_string(amount), 0) + "円";
}

}  // namespace

void DepreciationScreen::LifeChosen() {
    const int index = lifeChoice.ItemIndex();
    if (index < 0)
        return;
    // The focus stays: the arrow keys walk the list, each item filling the row.
    second_hand_.reset();
    life.SetText(std::to_string(morvane::StatutoryLives()[static_cast<std::size_t>(index)].life));
    CheckLife();
}

// The elapsed years (or years/months) replace the statutory life by the simplified
// one. The elapsed time stays in view, so a second Enter (or the action's check)
// starts again from the statutory life, never from the life already shortened.
bool DepreciationScreen::CheckElapsed() {
    const bool shortenedShown =
        second_hand_ && morvane::Trim(life.Text()) == std::to_string(second_hand_->shortened);
    if (morvane::Trim(elapsed.Text()).empty()) {
        if (shortenedShown)
            life.SetText(std::to_string(second_hand_->statutory));
        second_hand_.reset();
        return shortenedShown ? CheckLife() : true;
    }
    const std::optional<int> months = MonthsOfPeriod(elapsed.Text());
    if (!months) {
        ItemError("経過年数(年 か 年/月)");
        return false;
    }
    if (!CheckLife())
        return false;
    const int statutory = shortenedShown ? second_hand_->statutory : std::stoi(life.Text());
    const int shortened = morvane::SecondHandLifeFromMonths(statutory, *months);
    life.SetText(std::to_string(shortened));
    second_hand_ = SecondHandLife{statutory, shortened};
    return CheckLife();
}

// From the cost and the statutory life of the input row and the years of private
// use: the value at which depreciation goes on, put in as the opening book value.
void DepreciationScreen::PrivateUseClick() {
    const morvane::FixedAsset typed = Asset();
    // A pooled or small asset has no life: asking for one would be wrong.
    if (Pooled()) {
        App().dialogs().Info("償却方法が" + method.Text() +
                             "の資産は耐用年数で償却しないので、この計算はしません\n"
                             "定額法・旧定額法の資産に使ってください");
        return;
    }
    if (typed.cost <= 0 || morvane::StraightLineRate(typed.life) == 0) {
        App().dialogs().Info("取得価額と法定の耐用年数を入力欄に入れてください");
        return;
    }
    const std::optional<int> months = MonthsOfPeriod(privatePeriod.Text());
    if (!months) {
        ItemError("自己使用の期間(年 か 年/月)");
        return FocusControl(privatePeriod);
    }
    const int longLife = morvane::PrivateUseLife(typed.life);
    int oldRate = morvane::ParseRateText(morvane::Trim(privateRate.Text()));
    if (morvane::Trim(privateRate.Text()).empty())
        oldRate = morvane::PrivateUseRate(longLife);
    if (oldRate <= 0) {
        App().dialogs().Info(std::to_string(longLife) + "年の旧定額法の償却率を入れてください");
        return FocusControl(privateRate);
    }
    privateRate.SetText(morvane::RateText(oldRate));
    const morvane::PrivateUseValue value = morvane::BookValueWhenLet(typed.cost, oldRate, *months);
    openingBook.SetText(morvane::RightAlignComma(std::to_string(value.bookValue), 0));
    privateResult.SetCaption("自己使用 " + PeriodText(*months) + "（" +
                             std::to_string(value.years) + "年）× " + std::to_string(longLife) +
                             "年の旧定額法 " + morvane::RateText(oldRate) + "：減価の額 " +
                             Yen(value.decline) + "\n貸付開始時の未償却残高 " +
                             Yen(value.bookValue) + "（期首未償却残高へ）");
}

void DepreciationScreen::ClearWorkings() {
    lifeChoice.SetItemIndex(-1);
    privatePeriod.SetText("");
    privateRate.SetText("");
    privateResult.SetCaption("");
}

}  // namespace screens
