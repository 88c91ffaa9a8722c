// Controls of the settings screen as the designer placed them.

#include "screens/settings/settings_screen.h"

#include "screens/common/place.h"

namespace screens {

namespace {

// kFormColor is the form's own background, set in LayoutCompany. kGroupColor fills the company,
// deduction, tax, tenant, details and chart groups, but not the action and input groups.
constexpr ui::Color kFormColor = ui::Rgb(211, 249, 254);
constexpr ui::Color kGroupColor = ui::Rgb(255, 255, 81);
// The resting color of deductionBox; settings_screen.cpp keeps its own copy of this value and
// restores it when the box loses focus.
constexpr ui::Color kCream = ui::Rgb(255, 251, 240);
// Shared by the company edits and the chart's input edits, so both columns of fields have the same
// height.
constexpr int kFieldHeight = 22;
// These size the account grid in LayoutChart so that exactly kGridRowsInView data rows of
// kRowHeight fit under a kHeaderHeight header.
constexpr int kGridRowsInView = 24;
constexpr int kHeaderHeight = 22;
constexpr int kRowHeight = 17;

// The font is read, changed and written back, so only the family changes and size, style and color
// stay as the control had them.
void SetFamily(ui::Control& c, ui::FontFamily family) {
    ui::Font font = c.Font();
    font.family = family;
    c.SetFont(font);
}

}  // namespace

void SettingsScreen::LayoutCompany() {
    SetColor(kFormColor);
    Place(companyGroup, "　企業情報　", 8, 8, 340, 262);
    companyGroup.SetColor(kGroupColor);
    companyGroup.SetHint("各項目：全角15字相当まで\n ﾌｫｰｶｽ下へ … Enter\n ﾌｫｰｶｽ上へ … CTRL+↑");
    companyGroup.SetShowHint(true);
    // Each company edit is paired with its label and IME mode so one loop can set them all; the
    // order of the array sets both the vertical order and each edit's tag.
    const struct {
        ui::Edit& edit;
        const char* label;
        ui::ImeMode ime;
    } fields[] = {{companyName, "企業名：", ui::ImeMode::Hiragana},
                  {address1, "住所１ ：", ui::ImeMode::Hiragana},
                  {address2, "住所２ ：", ui::ImeMode::Hiragana},
                  {address3, "住所３ ：", ui::ImeMode::Hiragana},
                  {phone, "電　話 ：", ui::ImeMode::Off},
                  {fax, "ＦＡＸ  ：", ui::ImeMode::Off},
                  {owner, "オーナー ：", ui::ImeMode::Hiragana}};
    // Tags run from 1 in array order, so companyName is 1 and owner is 7. The top of each edit is
    // 24 + (tag - 1) * 33: phone (tag 5) sits at 156 and owner at 222, whose bottom at 244 still
    // fits inside the 262-high group.
    int tag = 1;
    for (const auto& f : fields) {
        f.edit.SetBounds(92, 24 + (tag - 1) * 33, 236, kFieldHeight);
        f.edit.SetLabelCaption(f.label);
        f.edit.SetLabelPosition(ui::LabelPosition::Left);
        f.edit.SetImeMode(f.ime);
        f.edit.SetTag(tag++);
        f.edit.SetColor(ui::colors::Window);
        SetFamily(f.edit, ui::FontFamily::Proportional);
    }
}

void SettingsScreen::LayoutSettings() {
    // Each group starts 6 below the bottom of the one above it: 276 + 52 + 6 = 334 for tax, 334 +
    // 84 + 6 = 424 for tenants and 424 + 60 + 6 = 490 for details.
    Place(deductionGroup, " 青色申告控除額 ", 8, 276, 340, 52);
    deductionGroup.SetColor(kGroupColor);
    Place(deductionLabel, "控除額：", 14, 24, 60, 18);
    deductionBox.SetBounds(80, 20, 110, 24);
    deductionBox.SetStyle(ui::ComboStyle::DropDownList);  // items: those of the open year
    deductionBox.SetColor(kCream);

    Place(taxGroup, " 消費税 ", 8, 334, 340, 84);
    taxGroup.SetColor(kGroupColor);
    Place(yearLabel, "対象年：", 14, 24, 60, 18);
    // Both panels start with no caption; ShowCompanyToSettings writes the year and tax mode into
    // them from the books.
    Place(yearPanel, "", 80, 20, 70, 24);
    Place(taxModePanel, "", 170, 20, 100, 24);
    Place(taxLabel, "消費税：", 14, 56, 60, 18);
    Place(exemptTax, "免税", 80, 54, 70, 22);
    Place(simplifiedTax, "簡易課税", 170, 54, 100, 22);

    Place(tenantGroup, " 賃借人設定 ", 8, 424, 180, 60);
    tenantGroup.SetColor(kGroupColor);
    Place(tenantButton, "設 定", 30, 22, 110, 28);
    Place(detailsGroup, " 決算書の明細 ", 8, 490, 180, 60);
    detailsGroup.SetColor(kGroupColor);
    detailsGroup.SetHint(
        "フリガナ・職業、依頼税理士等、特殊事情、\n地代家賃・借入金利子・税理士報酬の内訳");
    detailsGroup.SetShowHint(true);
    Place(detailsButton, "設 定", 30, 22, 110, 28);
    // The menu button is placed to the right of the tenant and details groups, which end at x =
    // 188.
    Place(menuButton, "メニューへ", 214, 440, 120, 36);
}

void SettingsScreen::LayoutChart() {
    Place(accountGroup, "　勘定科目と期首残高　", 356, 8, 640, 580);
    accountGroup.SetColor(kGroupColor);
    Place(instructionPanel, "", 8, 20, 480, 42);
    Place(instructionLabel,
          "下の登録一覧の目的のｺｰﾄﾞをﾏｳｽ(左か右)で\nｸﾘｯｸするか,右の入力欄に入力してください。", 8,
          4, 460, 34);
    Place(listLabel, "勘定科目一覧", 8, 70, 100, 18);
    // The three navigation buttons get the Speed style before they are placed.
    for (ui::Button* b : {&firstRowButton, &lastRowButton, &candidatesButton})
        b->SetStyle(ui::ButtonStyle::Speed);
    Place(firstRowButton, "先頭", 120, 66, 50, 24);
    Place(lastRowButton, "末尾", 174, 66, 50, 24);
    Place(candidatesButton, "科目候補", 400, 66, 88, 24);
    // One call places both undo and redo from a single origin and size.
    PlaceUndoButtons(undoButton, redoButton, 236, 66, 74, 24);

    // The six widths match the six header captions set at the end of this method. Column 1 is 0
    // wide and takes no room; the grid's Left-key handler in settings_screen.cpp moves the cursor
    // out of it to the code column.
    const std::vector<int> widths = {35, 0, 42, 141, 80, 150};
    // The grid starts with one header row and one data row; FillCtrlGrid later sets the real row
    // count, never below 2.
    accountGrid.SetSize(6, 2);
    accountGrid.SetFixedRows(1);
    accountGrid.SetFixedCols(1);
    accountGrid.SetColWidths(widths);
    accountGrid.SetDefaultRowHeight(kRowHeight);
    accountGrid.SetRowHeight(0, kHeaderHeight);
    accountGrid.SetScrollBars(ui::ScrollBars::Vertical);
    accountGrid.SetParkOnExit(true);
    accountGrid.SetSkipHiddenColumns(false);
    // The width adds both frames, the vertical scroll bar and each column plus one grid line. The
    // widths sum to 448, so the total is 448 + 6 * line + 2 * kGridFrame + kScrollBarThickness.
    const int line = accountGrid.GridLineWidth();
    int width = 2 * ui::kGridFrame + ui::kScrollBarThickness;
    for (int w : widths) width += w + line;
    // The header plus kGridRowsInView data rows, each followed by a grid line: 2 * kGridFrame + 22
    // + line + 24 * (17 + line), so 24 whole rows show with no partly shown row.
    const int height =
        2 * ui::kGridFrame + kHeaderHeight + line + kGridRowsInView * (kRowHeight + line);
    accountGrid.SetBounds(8, 94, width, height);
    accountGrid.SetRowCells(0, {"区分", "", "ｺｰﾄﾞ", "科　　　目", "期首残高", "メモ(参考)"});
}

// Must run after LayoutChart, because it reads the grid's left edge and width and then resizes
// accountGroup around the grid.
void SettingsScreen::LayoutInput() {
    const int left = accountGrid.Left() + accountGrid.Width() + 10;
    Place(actionGroup, " アクション ", left, 20, 140, 130);
    Place(newAction, "新規に登録", 10, 22, 120, 22);
    Place(correctAction, "登録内容の訂正", 10, 50, 124, 22);
    Place(correctNote, "(コード以外の)", 28, 72, 100, 16);
    Place(deleteAction, "登録から削除", 10, 96, 120, 22);
    // The tags hold the AccountAction values, so the shared click handler in WireEvents can cast a
    // tag straight back to its action.
    newAction.SetTag(static_cast<int>(AccountAction::New));
    correctAction.SetTag(static_cast<int>(AccountAction::Correct));
    deleteAction.SetTag(static_cast<int>(AccountAction::Delete));

    Place(inputGroup, " 入力欄 ", left, 160, 140, 250);
    inputGroup.SetHint("ﾌｫｰｶｽ下へ … Enter\nﾌｫｰｶｽ上へ … CTRL+↑");
    inputGroup.SetShowHint(true);
    const struct {
        ui::Label& label;
        const char* caption;
        ui::Edit& edit;
        AccountField field;
        ui::ImeMode ime;
        int width;
    } inputs[] = {
        {codeLabel, "コード", code, AccountField::Code, ui::ImeMode::Off, 60},
        {nameLabel, "科目名", name, AccountField::Name, ui::ImeMode::Hiragana, 124},
        {openingLabel, " 期首残高", opening, AccountField::Opening, ui::ImeMode::Off, 100},
        {memoLabel, "メモ(参考)", memo, AccountField::Memo, ui::ImeMode::Hiragana, 124},
    };
    // Each field takes 56 pixels: the label at top and the edit at top + 18. Code sits at 24, name
    // at 80, opening at 136 and memo at 192, and the memo edit ends at 232, inside the 250-high
    // group.
    int top = 24;
    for (const auto& in : inputs) {
        Place(in.label, in.caption, 8, top, 100, 16);
        in.edit.SetBounds(8, top + 18, in.width, kFieldHeight);
        in.edit.SetTag(static_cast<int>(in.field));
        in.edit.SetImeMode(in.ime);
        in.edit.SetColor(ui::colors::Window);
        // Fields typed with the IME off (code and opening balance) get the fixed-width font; the
        // name and memo get the proportional one.
        SetFamily(in.edit, in.ime == ui::ImeMode::Off ? ui::FontFamily::Fixed
                                                      : ui::FontFamily::Proportional);
        top += 56;
    }
    code.SetHint("数字部分10桁まで");
    code.SetShowHint(true);
    opening.SetAlignment(ui::Alignment::Right);

    Place(actionButton, "アクション", left, 420, 140, 32);
    actionButton.SetEnabled(false);
    Place(cancelButton, "キャンセル", left, 458, 140, 28);
    Place(saveArrow, "↓↓↓", left + 50, 496, 60, 18);
    Place(saveListButton, "勘定科目一覧の保存", left, 518, 140, 32);
    // Replaces the 640x580 size set in LayoutChart. The width of left + 150 covers the 140-wide
    // right column plus a margin of 10, and the height ends 10 below the grid. The constructor
    // then sizes the form from these values.
    accountGroup.SetWidth(left + 150);
    accountGroup.SetHeight(accountGrid.Top() + accountGrid.Height() + 10);
}

}  // namespace screens
