// Controls of the model registration as the designer placed them.

#include "screens/models/mdl_grid.h"

#include "screens/common/place.h"
#include "screens/models/model_registration_screen.h"

namespace screens {

namespace {

// Places and styles the screen's controls at fixed pixel positions: the action group and buttons
// across the top, the caption grid and the input edits below them, and the model list, whose size
// sets the form's size. Each input edit gets its ModelField tag here, which FieldOf and HelpField
// read back. Each radio button gets the ModelAction tag that ChooseAction receives. The three
// colors are for the form, the action group and the caption cells.
constexpr ui::Color kFormColor = ui::Rgb(211, 249, 254);
constexpr ui::Color kGroupColor = ui::Rgb(255, 255, 81);
constexpr ui::Color kFixedColor = ui::Rgb(254, 235, 190);

void GiveHint(ui::Control& c, const char* hint) {
    c.SetHint(hint);
    c.SetShowHint(true);
}

// One input edit's placement. An empty hint means none is set.
struct FieldSpec {
    ui::Edit& edit;
    ModelField field;
    int left, top, width, maxLength;
    ui::ImeMode ime;
    const char* hint;
};

void PlaceField(const FieldSpec& s) {
    // Every input edit is 22 pixels high, matching the caption grid's row height.
    s.edit.SetBounds(s.left, s.top, s.width, 22);
    s.edit.SetTag(static_cast<int>(s.field));
    s.edit.SetMaxLength(s.maxLength);
    s.edit.SetImeMode(s.ime);
    if (*s.hint)
        GiveHint(s.edit, s.hint);
    ui::Font font = s.edit.Font();
    // Edits with the Hiragana IME get a proportional font, and all the others get a fixed-pitch
    // one.
    font.family =
        s.ime == ui::ImeMode::Hiragana ? ui::FontFamily::Proportional : ui::FontFamily::Fixed;
    s.edit.SetFont(font);
}

}  // namespace

void ModelRegistrationScreen::LayoutActions() {
    SetColor(kFormColor);
    // With the close box off, the form is left through backButton, which ends it with ModalResult
    // Ok.
    SetCloseBoxEnabled(false);
    Place(actionGroup, " 仕訳モデルに対するアクション ", 10, 4, 600, 48);
    actionGroup.SetColor(kGroupColor);
    struct Choice {
        ui::RadioButton& rb;
        const char* caption;
        ModelAction action;
        int width;
    } choices[] = {{newAction, "新規", ModelAction::New, 54},
                   {correctAction, "訂正", ModelAction::Correct, 54},
                   {deleteAction, "削除", ModelAction::Delete, 54},
                   {insertAction, "前に挿入", ModelAction::Insert, 80},
                   {moveAction, "移動", ModelAction::Move, 54},
                   {moveToEndAction, "末尾に移動", ModelAction::MoveToEnd, 92},
                   {copyAction, "複写", ModelAction::Copy, 54},
                   {copyToEndAction, "末尾に複写", ModelAction::CopyToEnd, 92}};
    // Each button starts 2 pixels after the previous one: 8, 64, 120, 176, 258 and so on.
    int left = 8;
    for (Choice& c : choices) {
        Place(c.rb, c.caption, left, 20, c.width, 20);
        c.rb.SetTag(static_cast<int>(c.action));
        left += c.width + 2;
    }
    Place(actionButton, "アクション", 620, 14, 96, 32);
    // Starts disabled.
    actionButton.SetEnabled(false);
    Place(clearInputButton, "入力欄クリアー", 722, 14, 110, 32);
    Place(accountHelpPanel, "科目ヘルプ", 838, 14, 80, 32);
    accountHelpPanel.SetColor(ui::colors::Yellow);
    Place(backButton, "戻る", 924, 14, 70, 32);
}

void ModelRegistrationScreen::LayoutInputRow() {
    Place(inputRowLabel, "仕訳モデル入力欄", 10, 60, 140, 16);
    ui::StringGrid& g = captionGrid;
    // Each caption column is one pixel narrower than the edit under it. The widths add up to 834,
    // the middle term of the grid's width below.
    const std::vector<int> widths = {36, 36, 137, 84, 36, 137, 84, 284};
    g.SetSize(8, 1);
    g.SetFixedCols(0);
    g.SetFixedRows(0);
    g.SetColWidths(widths);
    g.SetDefaultRowHeight(22);
    g.SetRowCells(
        0, {"連番", "ｺｰﾄﾞ", "借方科目", "借方金額", "ｺｰﾄﾞ", "貸方科目", "貸方金額", "摘　　　要"});
    g.SetScrollBars(ui::ScrollBars::None);
    g.SetTabStop(false);
    g.SetColor(kFixedColor);
    g.SetFixedColor(kFixedColor);
    g.SetBounds(10, 78, 4 + 834 + 8, 26);
    // Every caption cell is drawn centred on the fixed color, whatever its state.
    g.OnDrawCell = [](ui::StringGrid&, int, int, const ui::CellState&) {
        ui::CellStyle style;
        style.align = ui::Alignment::Center;
        style.background = kFixedColor;
        style.text = ui::colors::WindowText;
        return style;
    };
    using ui::ImeMode;
    const int top = 106;
    // savedDescription sits 24 pixels below description and shares its tag.
    const FieldSpec specs[] = {
        {modelNumber, ModelField::Number, 12, top, 37, 0, ImeMode::Off, "半角数字3桁まで"},
        {debitCode, ModelField::DebitCode, 49, top, 37, 4, ImeMode::Off, "半角英数3桁 か ---"},
        {debitName, ModelField::DebitName, 86, top, 138, 20, ImeMode::Hiragana, "入力不可"},
        {debitAmount, ModelField::DebitAmount, 224, top, 85, 0, ImeMode::Off, ""},
        {creditCode, ModelField::CreditCode, 309, top, 37, 4, ImeMode::Off, "半角英数3桁"},
        {creditName, ModelField::CreditName, 346, top, 138, 20, ImeMode::Hiragana, "入力不可"},
        {creditAmount, ModelField::CreditAmount, 484, top, 85, 0, ImeMode::Off, "数字部分10桁まで"},
        {description, ModelField::Description, 569, top, 285, 40, ImeMode::Hiragana,
         "全角、半角。半角40桁相当まで"},
        {savedDescription, ModelField::Description, 569, top + 24, 285, 40, ImeMode::Hiragana,
         "全角、半角。半角40桁相当まで"},
    };
    for (const FieldSpec& s : specs) PlaceField(s);
    // The names are filled only by code lookups, so they are read-only and skipped by Tab.
    for (ui::Edit* e : {&debitName, &creditName}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    debitAmount.SetAlignment(ui::Alignment::Right);
    creditAmount.SetAlignment(ui::Alignment::Right);
    Place(saveDescriptionButton, "↓", 858, top, 22, 22);
    GiveHint(saveDescriptionButton, "左の摘要を下に移す");
    Place(restoreDescriptionButton, "↑", 858, top + 24, 22, 22);
    GiveHint(restoreDescriptionButton, "左の保存した摘要を上に移す");
    for (ui::Button* b : {&saveDescriptionButton, &restoreDescriptionButton})
        b->SetStyle(ui::ButtonStyle::Speed);
}

void ModelRegistrationScreen::LayoutList() {
    Place(listLabel, "登録した仕訳モデル", 10, 166, 140, 16);
    Place(firstPageButton, "先頭", 160, 162, 44, 22);
    Place(lastPageButton, "末尾", 206, 162, 44, 22);
    PlaceUndoButtons(undoButton, redoButton, 270, 160, 74, 24);
    for (ui::Button* b : {&firstPageButton, &lastPageButton}) b->SetStyle(ui::ButtonStyle::Speed);
    mdl_grid::Layout(modelGrid, kFixedColor);
    // 18 models in view.
    modelGrid.SetBounds(10, 186, 4 + 855 + 9 + ui::kScrollBarThickness, 4 + 23 + 18 * 19 + 2);
    // The form keeps the grid's left margin on both sides and is at least 984 wide. With the grid
    // at 10 and narrower than 984, the width is 20 + 984 = 1004.
    SetWidth(2 * modelGrid.Left() + std::max(modelGrid.Width(), 984));
    SetHeight(modelGrid.Top() + modelGrid.Height() + 10);
}

}  // namespace screens
