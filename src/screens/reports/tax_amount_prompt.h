#pragma once
// 消費税金額入力: asks for one amount of the tax return that the books do not
// hold. Modal; Enter checks and formats, 戻る takes the amount, rounded down to
// hundreds where the line says so.

#include "core/reports/tax_return.h"
#include "ui/ui.h"

namespace screens {

class TaxAmountPrompt : public ui::Form {
  public:
    explicit TaxAmountPrompt(ui::Application& app);

    // Shows the prompt for the line and waits; the entry taken (Empty when
    // nothing was entered).
    morvane::TaxPromptEntry Ask(const morvane::TaxPrompt& prompt);

    ui::Label& introLabel;   // 下の枠内に
    ui::Label& lineLabel;    // the line asked for
    ui::Label& actionLabel;  // を入力して「戻る」を押してください。
    ui::Label& emptyLabel;   // 入力する金額がない場合は ..
    ui::Edit& amountEdit;
    ui::Button& backButton;  // 戻る

  private:
    void OnAmountKeyDown(ui::Key& key);
    void OnBackClick();

    int rounding_ = 0;
    morvane::TaxPromptEntry entry_;
};

}  // namespace screens
