/*
 * Modal dialog asking for one amount of the tax return. Ask sets the line's caption and rounding,
 * clears the last entry and runs the form modally. The OnShow handler empties the edit and focuses
 * it. Enter reads the text with rounding 0 only to check and reformat it. 戻る reads it again with
 * the line's rounding and ends the modal run with that entry.
 */
#include "screens/reports/tax_amount_prompt.h"

#include "screens/reports/report_layout.h"

namespace screens {

namespace {

constexpr ui::Color kPromptColor = ui::Rgb(255, 250, 220);
// "999,999,999,999,999": the fifteen digits the return takes, with separators.
constexpr int kMaxLength = 19;

}  // namespace

TaxAmountPrompt::TaxAmountPrompt(ui::Application& app)
    : ui::Form(app, "taxAmountPrompt"),
      introLabel(Add<ui::Label>("introLabel")),
      lineLabel(Add<ui::Label>("lineLabel")),
      actionLabel(Add<ui::Label>("actionLabel")),
      emptyLabel(Add<ui::Label>("emptyLabel")),
      amountEdit(Add<ui::Edit>("amountEdit")),
      backButton(Add<ui::Button>("backButton")) {
    SetCaption("消費税金額入力 ： Morvane");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetCloseBoxEnabled(false);
    SetBounds(520, 300, 360, 220);
    SetColor(kPromptColor);
    Place(introLabel, "下の枠内に", 20, 14, 300, 18);
    Place(lineLabel, "", 36, 36, 300, 18);
    lineLabel.SetBold(true);
    Place(actionLabel, "を入力して「戻る」を押してください。", 20, 58, 320, 18);
    Place(emptyLabel, "入力する金額がない場合は,空白のまま\n「Enterｷｰ」を押してください。", 20, 82,
          320, 36);
    amountEdit.SetBounds(40, 130, 160, 24);
    amountEdit.SetAlignment(ui::Alignment::Right);
    amountEdit.SetMaxLength(kMaxLength);
    amountEdit.SetFocusHighlight(true);
    Place(backButton, "戻る", 230, 128, 90, 30);
    amountEdit.OnKeyDown = [this](ui::Control&, ui::Key& key, ui::Modifiers) {
        OnAmountKeyDown(key);
    };
    backButton.OnClick = [this](ui::Control&) { OnBackClick(); };
    OnShow = [this](ui::Control&) {
        amountEdit.SetText("");
        FocusControl(amountEdit);
    };
}

morvane::TaxPromptEntry TaxAmountPrompt::Ask(const morvane::TaxPrompt& prompt) {
    lineLabel.SetCaption(prompt.label);
    rounding_ = prompt.rounding;
    // Cleared so that an entry from an earlier line is never returned.
    entry_ = {};
    ShowModal();
    return entry_;
}

void TaxAmountPrompt::OnAmountKeyDown(ui::Key& key) {
    if (key != ui::Key::Enter)
        return;
    key = ui::Key::None;
    // Rounding 0 here: Enter only validates and formats, and the line's rounding is applied when
    // 戻る takes the text.
    const morvane::TaxPromptEntry shown = morvane::ReadTaxPromptText(amountEdit.Text(), 0);
    switch (shown.kind) {
        case morvane::TaxPromptEntry::Kind::Empty:
            // An empty edit on Enter is taken at once as the empty entry, as emptyLabel tells the
            // user.
            OnBackClick();
            break;
        case morvane::TaxPromptEntry::Kind::NotDigits:
            App().dialogs().Info(std::string(morvane::kTaxNotDigits));
            break;
        case morvane::TaxPromptEntry::Kind::Amount:
            // The typed text is replaced by the formatted one, and focus moves to 戻る for the
            // confirming press.
            amountEdit.SetText(shown.text);
            FocusControl(backButton);
            break;
    }
}

// A text that is no amount is not taken: the prompt stays for a correction.
void TaxAmountPrompt::OnBackClick() {
    const morvane::TaxPromptEntry entry = morvane::ReadTaxPromptText(amountEdit.Text(), rounding_);
    // Empty and Amount both pass. An Empty entry_ is what Ask returns for "nothing entered".
    if (entry.kind == morvane::TaxPromptEntry::Kind::NotDigits) {
        App().dialogs().Info(std::string(morvane::kTaxNotDigits));
        FocusControl(amountEdit);
        return;
    }
    entry_ = entry;
    SetModalResult(ui::ModalResult::Ok);
}

}  // namespace screens
