// Controls of the journal screen as the designer placed them: captions, tags,
// limits, hints, colours and the columns of the list.

#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(211, 249, 254);
constexpr ui::Color kGroupColor = ui::Rgb(255, 255, 81);
constexpr ui::Color kSearchColor = ui::Rgb(240, 254, 209);
constexpr ui::Color kStoreColor = ui::Rgb(238, 204, 253);
constexpr ui::Color kFixedColor = ui::Rgb(254, 235, 190);

struct EntrySpec {
    ui::Edit& edit;
    int tag;
    int left, top, width;
    int maxLength;
    ui::ImeMode ime;
    const char* hint;
};

void PlaceEntry(const EntrySpec& s) {
    s.edit.SetBounds(s.left, s.top, s.width, 22);
    s.edit.SetTag(s.tag);
    s.edit.SetMaxLength(s.maxLength);
    s.edit.SetImeMode(s.ime);
    s.edit.SetHint(s.hint);
    s.edit.SetShowHint(true);
    ui::Font font = s.edit.Font();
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
    int width = 4;
    for (int w : widths) width += w + (w > 0 ? 1 : 0);
    grid.SetBounds(left, top, width, 26);
    grid.OnDrawCell = [](ui::StringGrid&, int, int, const ui::CellState&) {
        ui::CellStyle style;
        style.align = ui::Alignment::Center;
        style.background = kFixedColor;
        style.text = ui::colors::WindowText;  // never drawn as a selected cell
        return style;
    };
}

void Place(ui::Control& c, const char* caption, int left, int top, int width, int height) {
    c.SetCaption(caption);
    c.SetBounds(left, top, width, height);
}

void GiveHint(ui::Control& c, const char* hint) {
    c.SetHint(hint);
    c.SetShowHint(true);
}

}  // namespace

void JournalScreen::LayoutInputRow() {
    SetColor(kFormColor);
    SetBorderStyle(ui::BorderStyle::Single);
    SetCloseBoxEnabled(false);
    Place(Label1, "入力欄", 10, 4, 60, 16);
    CaptionGrid(StringGrid2, {"", "連番", "伝票", "月/日", "ｺｰﾄﾞ", "科　目", "金　額"},
                {0, 40, 40, 50, 40, 140, 100}, 10, 76);
    CaptionGrid(StringGrid5, {"摘　　　要"}, {336}, 432, 76);
    CaptionGrid(StringGrid1, {"上段：借方 / 下段：貸方"}, {180}, 780, 76);
    using ui::ImeMode;
    const EntrySpec specs[] = {
        {Edit9, 19, 12, 104, 41, 4, ImeMode::Off, "半角数字4桁まで"},
        {Edit1, 11, 53, 104, 41, 4, ImeMode::Off, "半角英数4桁まで"},
        {Edit2, 12, 94, 104, 51, 5, ImeMode::Off, "半角5桁まで。月数字/日数字"},
        {Edit3, 13, 145, 104, 41, 4, ImeMode::Off, "半角英数3～4桁"},
        {Edit4, 14, 186, 104, 141, 20, ImeMode::Hiragana, "入力不可"},
        {Edit13, 20, 327, 104, 101, 0, ImeMode::Off, "数字部分10桁まで"},
        {Edit5, 15, 145, 128, 41, 4, ImeMode::Off, "半角英数3～4桁"},
        {Edit6, 16, 186, 128, 141, 20, ImeMode::Hiragana, "入力不可"},
        {Edit7, 17, 327, 128, 101, 0, ImeMode::Off, "数字部分10桁まで"},
        {Edit8, 18, 432, 128, 340, 40, ImeMode::Hiragana, "全角、半角。半角40桁相当まで"},
        {Edit14, 0, 432, 152, 340, 40, ImeMode::Hiragana, "摘要欄の保存域"},
    };
    for (const EntrySpec& s : specs) PlaceEntry(s);
    for (ui::Edit* e : {&Edit4, &Edit6}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    Edit13.SetAlignment(ui::Alignment::Right);
    Edit7.SetAlignment(ui::Alignment::Right);
    Place(Panel3, "", 94, 128, 51, 22);
    Panel3.SetColor(kStoreColor);
    GiveHint(Panel3, "月/日 保存域");
    Place(SpeedButton3, "↓", 776, 128, 22, 22);
    GiveHint(SpeedButton3, "左の摘要を下に移す");
    Place(SpeedButton8, "↑", 776, 152, 22, 22);
    GiveHint(SpeedButton8, "左の保存した摘要を上に移す");
    for (ui::Button* b : {&SpeedButton3, &SpeedButton8}) b->SetStyle(ui::ButtonStyle::Speed);
    Place(Label3, " 転送残 ", 12, 156, 50, 16);
    Label3.SetTransparent(false);
    Label3.SetColor(ui::colors::Yellow);
    Edit10.SetBounds(64, 152, 40, 22);
    Edit10.SetReadOnly(true);
    Edit10.SetTabStop(false);
    Edit10.SetAlignment(ui::Alignment::Right);
}

void JournalScreen::LayoutInputButtons() {
    Place(GroupBox1, "入力欄のアクション （ はじめに指定 ）", 10, 22, 300, 48);
    GroupBox1.SetColor(kGroupColor);
    int left = 10, tag = 1;
    for (ui::RadioButton* rb : {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4}) {
        static const char* const kCaptions[] = {"新規", "訂正", "削除", "前に挿入"};
        Place(*rb, kCaptions[tag - 1], left, 20, tag == 4 ? 84 : 60, 20);
        rb->SetTag(tag++);
        left += 66;
    }
    Place(Button2, "アクション", 320, 30, 90, 32);
    Button2.SetEnabled(false);
    Place(Button3, "入力欄クリアー", 416, 30, 110, 32);
    Place(Panel4, "科目ヘルプ", 532, 30, 80, 32);
    Place(Panel5, "仕訳の例", 616, 30, 80, 32);
    Place(GroupBox3, " 仕訳モデル ", 702, 16, 132, 54);
    GroupBox3.SetColor(kGroupColor);
    Place(Button11, "表示", 8, 20, 56, 26);
    GiveHint(Button11, "仕訳モデルを見ます");
    Place(Button10, "登録", 68, 20, 56, 26);
    GiveHint(Button10, "仕訳モデルを登録します");
    Place(BitBtn1, "他年次の仕訳\n日記帳を表示", 842, 20, 140, 48);
    BitBtn1.SetStyle(ui::ButtonStyle::Bit);
    Place(Button1, "メニューへ", 842, 120, 140, 28);
    Place(Button5, "勘定元帳へ", 842, 152, 140, 28);
    GiveHint(Button5, "勘定科目元帳の画面へ");
    Place(Label4, "入力欄ﾌｫｰｶｽ\n 右へ：Enter\n 左へ：CTRL+←", 120, 152, 120, 48);
    // Screens that come later.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Panel4), static_cast<ui::Control*>(&Panel5),
          static_cast<ui::Control*>(&Button11), static_cast<ui::Control*>(&Button10),
          static_cast<ui::Control*>(&BitBtn1)})
        c->SetEnabled(false);
}

void JournalScreen::LayoutList() {
    Place(Label2, "登録済一覧", 10, 206, 80, 16);
    ui::StringGrid& g = StringGrid4;
    g.SetSize(journal_list::kColumns, journal_list::kEmptyRows);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetDefaultRowHeight(18);
    g.SetRowHeight(0, 22);
    g.SetColWidths({15, 0, 15, 39, 39, 45, 0, 34, 135, 81, 0, 34, 135, 81, 0, 284});
    g.SetRowCells(0, {"＊", "", "付", "連番", "伝票", "月/日", "", "ｺｰﾄﾞ", "借方科目", "借方金額",
                      "", "ｺｰﾄﾞ", "貸方科目", "貸方金額", "", "摘   　要"});
    g.SetScrollBars(ui::ScrollBars::Vertical);
    g.SetFixedColor(kFixedColor);
    g.SetParkOnExit(true);
    // 17 journal rows in view: frame, header, 17 rows of 18 plus their lines.
    g.SetBounds(10, 226, 976, 4 + 23 + 17 * 19 + 6);
    g.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState& state) {
        return DrawListCell(col, row, state);
    };
}

void JournalScreen::LayoutListTools() {
    static const char* const kMonths[] = {"１月", "２月", "３月", "４月", "５月", "６月",
                                          "７月", "８月", "９月", "10月", "11月", "12月"};
    for (int m = 0; m < 12; ++m) {
        ui::Button& b = *MonthButtons[m];
        Place(b, kMonths[m], 100 + 42 * m, 202, 40, 22);
        b.SetTag(m + 1);
        b.SetStyle(ui::ButtonStyle::Speed);
        GiveHint(b, "指定の月を表示");
    }
    Place(SpeedButton4, "先頭", 616, 202, 44, 22);
    Place(SpeedButton5, "末尾", 662, 202, 44, 22);
    Place(SpeedButton6, "＜", 716, 202, 30, 22);
    Place(SpeedButton7, "＞", 748, 202, 30, 22);
    for (ui::Button* b : {&SpeedButton4, &SpeedButton5, &SpeedButton6, &SpeedButton7})
        b->SetStyle(ui::ButtonStyle::Speed);
    Place(GroupBox5, " 科目ｺｰﾄﾞの一括変更 ", 560, 572, 250, 70);
    GroupBox5.SetColor(kGroupColor);
    Place(Label5, "前", 10, 30, 16, 16);
    Edit11.SetBounds(28, 26, 50, 22);
    Place(Label6, "→", 82, 30, 16, 16);
    Place(Label7, "後", 100, 30, 16, 16);
    Edit12.SetBounds(118, 26, 50, 22);
    Edit11.SetTag(21);
    GiveHint(Edit11, "変更前の科目ｺｰﾄﾞ");
    Edit12.SetTag(22);
    GiveHint(Edit12, "変更後の科目ｺｰﾄﾞ");
    Place(Button4, "変更", 178, 24, 60, 28);
    GiveHint(Button4, "一括変更を開始");
    Place(GroupBox4, " 印刷用 ", 820, 572, 120, 70);
    GroupBox4.SetColor(kGroupColor);
    Place(SpeedButton2, "ＣＳＶ出力", 10, 26, 100, 28);
    SpeedButton2.SetStyle(ui::ButtonStyle::Speed);
    Place(Label9, " 残高表示：ｺｰﾄﾞか科目をCTRL+ﾏｳｽ左 ", 10, 650, 300, 16);
}

void JournalScreen::LayoutSearch() {
    Place(GroupBox2, " 検索 ", 10, 572, 540, 70);
    GroupBox2.SetColor(kSearchColor);
    struct Choice {
        ui::RadioButton& rb;
        const char* caption;
        int tag;
        int left, width;
    } choices[] = {{RadioButton10, "伝票", 10, 10, 52},
                   {RadioButton5, "付箋/月", 5, 64, 72},
                   {RadioButton9, "借(貸)方ｺｰﾄﾞ", 9, 138, 104},
                   {RadioButton7, "借(貸)金額", 7, 244, 88},
                   {RadioButton8, "摘要", 8, 334, 52}};
    for (Choice& c : choices) {
        Place(c.rb, c.caption, c.left, 18, c.width, 20);
        c.rb.SetTag(c.tag);
    }
    GiveHint(RadioButton7, "ｶﾝﾏはなくてもよい");
    GiveHint(RadioButton8, "部分文字列でもよい");
    Place(Panel1, "", 10, 42, 110, 22);
    Panel1.SetColor(ui::colors::Yellow);
    ComboBox1.SetBounds(124, 42, 300, 22);
    ComboBox1.SetDropDownCount(15);
    ComboBox1.SetAutoComplete(false);
    Place(Button7, "検索", 430, 38, 60, 28);
}

}  // namespace screens
