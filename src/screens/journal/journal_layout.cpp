// Controls of the journal screen as the designer placed them: captions, tags,
// limits, hints, colours and the columns of the list.

#include "screens/journal/journal_columns.h"

#include "screens/common/place.h"
#include "screens/common/undo_buttons.h"
#include "screens/journal/journal_screen.h"
#include "screens/journal/search_target.h"

namespace screens {

namespace {

// The form background; the other four colour the group boxes, the search group, the month/day
// store and the caption cells.
constexpr ui::Color kFormColor = ui::Rgb(211, 249, 254);
constexpr ui::Color kGroupColor = ui::Rgb(255, 255, 81);
constexpr ui::Color kSearchColor = ui::Rgb(240, 254, 209);
constexpr ui::Color kStoreColor = ui::Rgb(238, 204, 253);
constexpr ui::Color kFixedColor = ui::Rgb(254, 235, 190);

// One edit of the input row: its field tag, position and width, byte limit, input mode and hint.
// The height is always 22.
struct EntrySpec {
    ui::Edit& edit;
    JournalField field;
    int left, top, width;
    int maxLength;
    ui::ImeMode ime;
    const char* hint;
};

void PlaceEntry(const EntrySpec& s) {
    s.edit.SetBounds(s.left, s.top, s.width, 22);
    // FieldOf reads this tag back to tell the fields apart in the Enter and lookup handlers.
    s.edit.SetTag(static_cast<int>(s.field));
    s.edit.SetMaxLength(s.maxLength);
    s.edit.SetImeMode(s.ime);
    s.edit.SetHint(s.hint);
    s.edit.SetShowHint(true);
    ui::Font font = s.edit.Font();
    // Fields in Hiragana mode, the names and descriptions, get a proportional font. The others get
    // a fixed one so that digits line up.
    const bool name = s.ime == ui::ImeMode::Hiragana;
    font.family = name ? ui::FontFamily::Proportional : ui::FontFamily::Fixed;
    s.edit.SetFont(font);
}

// A one-row grid that only carries captions.
void CaptionGrid(ui::StringGrid& grid, const std::vector<std::string>& captions,
                 const std::vector<int>& widths, int left, int top) {
    grid.SetSize(static_cast<int>(captions.size()), 1);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    grid.SetColWidths(widths);
    grid.SetDefaultRowHeight(22);
    grid.SetRowCells(0, captions);
    grid.SetScrollBars(ui::ScrollBars::None);
    grid.SetTabStop(false);
    grid.SetColor(kFixedColor);
    grid.SetFixedColor(kFixedColor);
    // Four pixels of frame plus each column's width and its one-pixel line; zero-width columns add
    // nothing. E.g. {336} gives 341, and the first caption grid gives 4 + 416 = 420, ending at 430
    // just left of the description captions at 432.
    int width = 4;
    for (int w : widths) width += w + (w > 0 ? 1 : 0);
    grid.SetBounds(left, top, width, 26);
    // Every caption cell is drawn centred on the fixed colour, whatever its state.
    grid.OnDrawCell = [](ui::StringGrid&, int, int, const ui::CellState&) {
        ui::CellStyle style;
        style.align = ui::Alignment::Center;
        style.background = kFixedColor;
        style.text = ui::colors::WindowText;  // never drawn as a selected cell
        return style;
    };
}

void GiveHint(ui::Control& c, const char* hint) {
    c.SetHint(hint);
    c.SetShowHint(true);
}

}  // namespace

void JournalScreen::LayoutInputRow() {
    SetColor(kFormColor);
    SetCloseBoxEnabled(false);
    Place(inputRowLabel, "入力欄", 10, 4, 60, 16);
    // The first column has width 0 and an empty caption, so it takes no room.
    CaptionGrid(fieldCaptionGrid, {"", "連番", "伝票", "月/日", "ｺｰﾄﾞ", "科　目", "金　額"},
                {0, 40, 40, 50, 40, 140, 100}, 10, 76);
    CaptionGrid(descriptionCaptionGrid, {"摘　　　要"}, {336}, 432, 76);
    CaptionGrid(sideCaptionGrid, {"上段：借方 / 下段：貸方"}, {180}, 780, 76);
    using ui::ImeMode;
    // Debit fields sit at top 104 and credit fields at 128 in the same columns (145, 186, 327),
    // matching the upper/lower caption. Serial, voucher and month/day sit side by side, each left
    // edge 41 past the last.
    const EntrySpec specs[] = {
        {serialNumber, JournalField::SerialNumber, 12, 104, 41, 4, ImeMode::Off, "半角数字4桁まで"},
        {voucherNumber, JournalField::VoucherNumber, 53, 104, 41, 4, ImeMode::Off,
         "半角英数4桁まで"},
        {monthDay, JournalField::MonthDay, 94, 104, 51, 5, ImeMode::Off,
         "半角5桁まで。月数字/日数字"},
        {debitCode, JournalField::DebitCode, 145, 104, 41, 4, ImeMode::Off, "半角英数3～4桁"},
        {debitName, JournalField::DebitName, 186, 104, 141, 20, ImeMode::Hiragana, "入力不可"},
        {debitAmount, JournalField::DebitAmount, 327, 104, 101, 0, ImeMode::Off,
         "数字部分10桁まで"},
        {creditCode, JournalField::CreditCode, 145, 128, 41, 4, ImeMode::Off, "半角英数3～4桁"},
        {creditName, JournalField::CreditName, 186, 128, 141, 20, ImeMode::Hiragana, "入力不可"},
        {creditAmount, JournalField::CreditAmount, 327, 128, 101, 0, ImeMode::Off,
         "数字部分10桁まで"},
        {description, JournalField::Description, 432, 128, 340, 40, ImeMode::Hiragana,
         "全角、半角。半角40桁相当まで"},
        {savedDescription, JournalField::None, 432, 152, 340, 40, ImeMode::Hiragana,
         "摘要欄の保存域"},
    };
    // Sets bounds, tag, limit, input mode, hint and font for each spec.
    for (const EntrySpec& s : specs) PlaceEntry(s);
    // The names are filled by the code lookups, so they can't be typed into and Tab skips them.
    for (ui::Edit* e : {&debitName, &creditName}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    debitAmount.SetAlignment(ui::Alignment::Right);
    creditAmount.SetAlignment(ui::Alignment::Right);
    // Sits under the month/day field. Its caption is the text that "d" brings back in
    // MonthDayStep.
    Place(monthDayStore, "", 94, 128, 51, 22);
    monthDayStore.SetColor(kStoreColor);
    GiveHint(monthDayStore, "月/日 保存域");
    // Arrow buttons beside the description (↓) and the saved description (↑).
    Place(saveDescriptionButton, "↓", 776, 128, 22, 22);
    GiveHint(saveDescriptionButton, "左の摘要を下に移す");
    Place(restoreDescriptionButton, "↑", 776, 152, 22, 22);
    GiveHint(restoreDescriptionButton, "左の保存した摘要を上に移す");
    for (ui::Button* b : {&saveDescriptionButton, &restoreDescriptionButton})
        b->SetStyle(ui::ButtonStyle::Speed);
    // An opaque yellow label. The number beside it is read-only and right-aligned.
    Place(transferLeftLabel, " 転送残 ", 12, 156, 50, 16);
    transferLeftLabel.SetTransparent(false);
    transferLeftLabel.SetColor(ui::colors::Yellow);
    transferLeft.SetBounds(64, 152, 40, 22);
    transferLeft.SetReadOnly(true);
    transferLeft.SetTabStop(false);
    transferLeft.SetAlignment(ui::Alignment::Right);
}

void JournalScreen::LayoutInputButtons() {
    Place(actionGroup, "入力欄のアクション （ はじめに指定 ）", 10, 22, 300, 48);
    actionGroup.SetColor(kGroupColor);
    struct Choice {
        ui::RadioButton& rb;
        const char* caption;
        JournalAction action;
        int width;
    } choices[] = {{newAction, "新規", JournalAction::New, 60},
                   {correctAction, "訂正", JournalAction::Correct, 60},
                   {deleteAction, "削除", JournalAction::Delete, 60},
                   {insertAction, "前に挿入", JournalAction::Insert, 84}};
    // Each radio button carries its JournalAction in its tag. Left edges step by 66 whatever the
    // width: 10, 76, 142, 208, and the widest ends at 292 inside the 300-wide group.
    int left = 10;
    for (Choice& c : choices) {
        Place(c.rb, c.caption, left, 20, c.width, 20);
        c.rb.SetTag(static_cast<int>(c.action));
        left += 66;
    }
    Place(actionButton, "アクション", 320, 30, 90, 32);
    // Starts disabled.
    actionButton.SetEnabled(false);
    Place(clearInputButton, "入力欄クリアー", 416, 30, 110, 32);
    PlaceUndoButtons(undoButton, redoButton, 250, 156, 84, 26);
    Place(accountHelpPanel, "科目ヘルプ", 532, 30, 80, 32);
    Place(examplesPanel, "仕訳の例", 616, 30, 80, 32);
    Place(modelGroup, " 仕訳モデル ", 702, 16, 132, 54);
    modelGroup.SetColor(kGroupColor);
    Place(showModelsButton, "表示", 8, 20, 56, 26);
    GiveHint(showModelsButton, "仕訳モデルを見ます");
    Place(registerModelButton, "登録", 68, 20, 56, 26);
    GiveHint(registerModelButton, "仕訳モデルを登録します");
    Place(otherYearButton, "他年次の仕訳\n日記帳を表示", 842, 20, 140, 48);
    otherYearButton.SetStyle(ui::ButtonStyle::Bit);
    Place(bankImportButton, "銀行明細の取込", 842, 188, 140, 28);
    GiveHint(bankImportButton, "銀行の明細ﾌｧｲﾙから仕訳を登録します");
    Place(menuButton, "メニューへ", 842, 120, 140, 28);
    Place(ledgerButton, "勘定元帳へ", 842, 152, 140, 28);
    GiveHint(ledgerButton, "勘定科目元帳の画面へ");
    Place(keyHelpLabel, "入力欄ﾌｫｰｶｽ\n 右へ：Enter\n 左へ：CTRL+←", 120, 152, 120, 48);
    examplesPanel.SetColor(ui::colors::Yellow);
    // A screen that comes later.
    otherYearButton.SetEnabled(false);
}

void JournalScreen::LayoutList() {
    Place(listLabel, "登録済一覧", 10, 206, 80, 16);
    ui::StringGrid& g = journalList;
    // The list's column count and the row count used when the journal is empty.
    g.SetSize(journal_list::kColumns, journal_list::kEmptyRows);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetDefaultRowHeight(18);
    g.SetRowHeight(0, 22);
    // Sixteen widths; columns 1, 6, 10 and 14 have width 0 and empty headers, so they take no
    // room.
    g.SetColWidths({15, 0, 15, 39, 39, 45, 0, 34, 135, 81, 0, 34, 135, 81, 0, 284});
    g.SetRowCells(0, {"＊", "", "付", "連番", "伝票", "月/日", "", "ｺｰﾄﾞ", "借方科目", "借方金額",
                      "", "ｺｰﾄﾞ", "貸方科目", "貸方金額", "", "摘   　要"});
    g.SetScrollBars(ui::ScrollBars::Vertical);
    g.SetFixedColor(kFixedColor);
    g.SetParkOnExit(true);
    // 17 journal rows in view: frame, header, 17 rows of 18 plus their lines.
    g.SetBounds(10, 226, 976, 4 + 23 + 17 * 19 + 6);
    // Each cell's look comes from DrawListCell.
    g.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState& state) {
        return DrawListCell(col, row, state);
    };
}

void JournalScreen::LayoutListTools() {
    static const char* const kMonths[] = {"１月", "２月", "３月", "４月", "５月", "６月",
                                          "７月", "８月", "９月", "10月", "11月", "12月"};
    for (int m = 0; m < 12; ++m) {
        // Each month button's tag is its month, 1 to 12. Left edges run 100 + 42 × m, so the last
        // ends at 602, before the "先頭" button at 616.
        ui::Button& b = *monthButtons[m];
        Place(b, kMonths[m], 100 + 42 * m, 202, 40, 22);
        b.SetTag(m + 1);
        b.SetStyle(ui::ButtonStyle::Speed);
        GiveHint(b, "指定の月を表示");
    }
    Place(firstPageButton, "先頭", 616, 202, 44, 22);
    Place(lastPageButton, "末尾", 662, 202, 44, 22);
    Place(pageBackButton, "＜", 716, 202, 30, 22);
    Place(pageForwardButton, "＞", 748, 202, 30, 22);
    for (ui::Button* b : {&firstPageButton, &lastPageButton, &pageBackButton, &pageForwardButton})
        b->SetStyle(ui::ButtonStyle::Speed);
    // Holds the bulk-change codes.
    Place(codeChangeGroup, " 科目ｺｰﾄﾞの一括変更 ", 560, 572, 250, 70);
    codeChangeGroup.SetColor(kGroupColor);
    Place(oldCodeLabel, "前", 10, 30, 16, 16);
    oldCode.SetBounds(28, 26, 50, 22);
    Place(arrowLabel, "→", 82, 30, 16, 16);
    Place(newCodeLabel, "後", 100, 30, 16, 16);
    newCode.SetBounds(118, 26, 50, 22);
    // The tags make FieldStep and LookupAccount treat these as the bulk-change codes.
    oldCode.SetTag(static_cast<int>(JournalField::OldCode));
    GiveHint(oldCode, "変更前の科目ｺｰﾄﾞ");
    newCode.SetTag(static_cast<int>(JournalField::NewCode));
    GiveHint(newCode, "変更後の科目ｺｰﾄﾞ");
    Place(changeCodeButton, "変更", 178, 24, 60, 28);
    GiveHint(changeCodeButton, "一括変更を開始");
    Place(printGroup, " 印刷用 ", 820, 572, 120, 70);
    printGroup.SetColor(kGroupColor);
    Place(csvButton, "ＣＳＶ出力", 10, 16, 100, 24);
    Place(pdfButton, "ＰＤＦ出力", 10, 42, 100, 24);
    for (ui::Button* b : {&csvButton, &pdfButton}) b->SetStyle(ui::ButtonStyle::Speed);
    GiveHint(pdfButton, "仕訳日記帳をＰＤＦで保存して表示");
    // Starts disabled.
    pdfButton.SetEnabled(false);
    Place(balanceHelpLabel, " 残高表示：ｺｰﾄﾞか科目をCTRL+ﾏｳｽ左 ", 10, 650, 300, 16);
    Place(rangeSearchButton, "条件検索", 440, 646, 110, 26);
    GiveHint(rangeSearchButton, "日付・金額・摘要の範囲で仕訳を探します");
    Place(historyButton, "修正履歴", 560, 646, 110, 26);
    GiveHint(historyButton, "仕訳の訂正・削除の履歴を見ます");
    Place(filedButton, "申告済みにする", 680, 646, 120, 26);
    GiveHint(filedButton, "申告の後：以後の仕訳の変更には理由を記録します");
    // Left empty here; ShowFiled writes the filed date into it.
    Place(filedLabel, "", 808, 650, 180, 16);
    filedLabel.SetBold(true);
}

void JournalScreen::LayoutSearch() {
    Place(searchGroup, " 検索 ", 10, 572, 540, 70);
    searchGroup.SetColor(kSearchColor);
    // Places the five search choices.
    PlaceSearchChoices(
        {searchVoucher, searchMarkOrMonth, searchCode, searchAmount, searchDescription});
    GiveHint(searchAmount, "ｶﾝﾏはなくてもよい");
    GiveHint(searchDescription, "部分文字列でもよい");
    Place(searchHintPanel, "", 10, 42, 110, 22);
    searchHintPanel.SetColor(ui::colors::Yellow);
    searchText.SetBounds(124, 42, 300, 22);
    searchText.SetDropDownCount(15);
    searchText.SetAutoComplete(false);
    Place(searchButton, "検索", 430, 38, 60, 28);
}

}  // namespace screens
