#include "screens/reports/ledger_screen.h"

#include "core/reports/ledger.h"
#include "screens/reports/report_layout.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(232, 248, 236);

}  // namespace

LedgerScreen::LedgerScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "TForm5"),
      Label1(Add<ui::Label>("Label1")),
      Label2(Add<ui::Label>("Label2")),
      ComboBox1(Add<ui::ComboBox>("ComboBox1")),
      Button3(Add<ui::Button>("Button3")),
      Button2(Add<ui::Button>("Button2")),
      LabeledEdit1(Add<ui::Edit>("LabeledEdit1")),
      LabeledEdit2(Add<ui::Edit>("LabeledEdit2")),
      Label3(Add<ui::Label>("Label3")),
      StringGrid1(Add<ui::StringGrid>("StringGrid1")),
      SpeedButton3(Add<ui::Button>("SpeedButton3")),
      SpeedButton2(Add<ui::Button>("SpeedButton2")),
      Button1(Add<ui::Button>("Button1")),
      Button6(Add<ui::Button>("Button6")),
      GroupBox1(Add<ui::GroupBox>("GroupBox1")),
      RadioButton1(GroupBox1.Add<ui::RadioButton>("RadioButton1")),
      RadioButton2(GroupBox1.Add<ui::RadioButton>("RadioButton2")),
      Button4(GroupBox1.Add<ui::Button>("Button4")),
      state_(state),
      view_(StringGrid1) {
    Layout();
    LayoutBottom();
    Wire();
    view_.Show(morvane::EmptyMotoGrid());
}

void LedgerScreen::Layout() {
    using namespace reports;
    SetColor(kFormColor);
    SetBorderStyle(ui::BorderStyle::Single);
    SetCloseBoxEnabled(false);
    Heading(Label1, "勘　定　元　帳", 380, 8, 240);
    Place(Label2, "元帳一覧：", 16, 52, 80, 20);
    ComboBox1.SetBounds(96, 48, 280, 24);
    ComboBox1.SetDropDownCount(15);
    ComboBox1.SetAutoComplete(false);
    Place(Button3, "表 示", 388, 45, 90, 30);
    Place(Button2, "中 止", 484, 45, 90, 30);
    Button3.SetEnabled(false);
    Button2.SetEnabled(false);
    struct Labelled {
        ui::Edit& edit;
        const char* label;
        int left, width;
    } edits[] = {{LabeledEdit1, "コード：", 640, 60}, {LabeledEdit2, "科目名：", 766, 150}};
    for (Labelled& e : edits) {
        e.edit.SetBounds(e.left, 48, e.width, 24);
        e.edit.SetLabelCaption(e.label);
        e.edit.SetLabelPosition(ui::LabelPosition::Left);
        e.edit.SetReadOnly(true);
        e.edit.SetTabStop(false);
    }
    Place(Label3, "科目名", 16, 86, 700, 22);
    Label3.SetBold(true);
    PlaceGrid(StringGrid1,
              {26, 0, {0, 38, 39, 45, 185, 284, 96, 96, 96}, ui::ScrollBars::Vertical, 25}, 16,
              112);
}

void LedgerScreen::LayoutBottom() {
    using namespace reports;
    const int top = StringGrid1.Top() + StringGrid1.Height() + 8;
    for (ui::Button* b : {&SpeedButton3, &SpeedButton2}) b->SetStyle(ui::ButtonStyle::Speed);
    Place(SpeedButton3, "先頭", 16, top, 50, 26);
    Place(SpeedButton2, "末尾", 70, top, 50, 26);
    Place(GroupBox1, " 印刷用 ", 390, top - 2, 300, 58);
    GroupBox1.SetColor(kGroupColor);
    Place(RadioButton1, "個別", 12, 26, 60, 20);
    Place(RadioButton2, "すべて", 76, 26, 70, 20);
    Place(Button4, "ＣＳＶ出力", 160, 18, 124, 32);
    Place(Button1, "メニューへ", 710, top + 14, 96, 34);
    Place(Button6, "仕訳日記帳へ", 814, top + 14, 112, 34);
    SetWidth(2 * StringGrid1.Left() + StringGrid1.Width());
    SetHeight(top + 64);
}

void LedgerScreen::Wire() {
    OnShow = [this](ui::Control&) { FormShow(); };
    ComboBox1.OnChange = [this](ui::Control&) { ComboBox1Change(); };
    Button3.OnClick = [this](ui::Control&) { Button3Click(); };
    Button2.OnClick = [this](ui::Control&) {
        App().dialogs().Info("中止します");
        EndSequence();
    };
    Button4.OnClick = [this](ui::Control&) { Button4Click(); };
    SpeedButton3.OnClick = [this](ui::Control&) { StringGrid1.ScrollToFirst(); };
    SpeedButton2.OnClick = [this](ui::Control&) { StringGrid1.ScrollToLast(); };
    Button1.OnClick = [this](ui::Control&) {
        if (ShowMenu)
            ShowMenu();
        Hide();
    };
    Button6.OnClick = [this](ui::Control&) {
        if (ShowJournal)
            ShowJournal();
        Hide();
    };
}

void LedgerScreen::FormShow() {
    morvane::AppState& app = state_.app;
    SetLeft(app.LargeScreen ? 25 : 10);
    SetTop(30);
    SetCaption("勘定元帳：" + state_.books.YearTitle);
    list_ = morvane::BuildCnoNameArray(state_.books);
    ComboBox1.SetItems(list_.items);
    if (app.MotoReset) {
        // A new year: nothing of the last one stays, a running sequence included.
        EndSequence();
        all_index_ = -1;
        app.MotoReset = 0;
    }
    if (app.MotoRefresh) {
        ClearChoice();
        FocusControl(ComboBox1);
    }
    StringGrid1.ParkSelection();
}

// The edits, the box text, the name and the grid are emptied.
void LedgerScreen::ClearChoice() {
    LabeledEdit1.SetText("");
    LabeledEdit2.SetText("");
    ComboBox1.SetItemIndex(-1);  // empties the text without a change event
    Label3.SetCaption("科目名");
    view_.Show(morvane::EmptyMotoGrid());
}

}  // namespace screens
