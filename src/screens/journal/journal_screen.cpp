#include "screens/journal/journal_screen.h"

#include "screens/journal/journal_columns.h"

namespace screens {

JournalScreen::JournalScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "TForm3"),
      Label1(Add<ui::Label>("Label1")),
      StringGrid2(Add<ui::StringGrid>("StringGrid2")),
      StringGrid1(Add<ui::StringGrid>("StringGrid1")),
      StringGrid5(Add<ui::StringGrid>("StringGrid5")),
      Edit9(Add<ui::Edit>("Edit9")),
      Edit1(Add<ui::Edit>("Edit1")),
      Edit2(Add<ui::Edit>("Edit2")),
      Edit3(Add<ui::Edit>("Edit3")),
      Edit4(Add<ui::Edit>("Edit4")),
      Edit13(Add<ui::Edit>("Edit13")),
      Edit5(Add<ui::Edit>("Edit5")),
      Edit6(Add<ui::Edit>("Edit6")),
      Edit7(Add<ui::Edit>("Edit7")),
      Edit8(Add<ui::Edit>("Edit8")),
      Edit14(Add<ui::Edit>("Edit14")),
      Panel3(Add<ui::Panel>("Panel3")),
      SpeedButton3(Add<ui::Button>("SpeedButton3")),
      SpeedButton8(Add<ui::Button>("SpeedButton8")),
      GroupBox1(Add<ui::GroupBox>("GroupBox1")),
      RadioButton1(GroupBox1.Add<ui::RadioButton>("RadioButton1")),
      RadioButton2(GroupBox1.Add<ui::RadioButton>("RadioButton2")),
      RadioButton3(GroupBox1.Add<ui::RadioButton>("RadioButton3")),
      RadioButton4(GroupBox1.Add<ui::RadioButton>("RadioButton4")),
      Button2(Add<ui::Button>("Button2")),
      Button3(Add<ui::Button>("Button3")),
      Label3(Add<ui::Label>("Label3")),
      Edit10(Add<ui::Edit>("Edit10")),
      Panel4(Add<ui::Panel>("Panel4")),
      Panel5(Add<ui::Panel>("Panel5")),
      GroupBox3(Add<ui::GroupBox>("GroupBox3")),
      Button11(GroupBox3.Add<ui::Button>("Button11")),
      Button10(GroupBox3.Add<ui::Button>("Button10")),
      BitBtn1(Add<ui::Button>("BitBtn1")),
      Button1(Add<ui::Button>("Button1")),
      Button5(Add<ui::Button>("Button5")),
      Label4(Add<ui::Label>("Label4")),
      Label2(Add<ui::Label>("Label2")),
      StringGrid4(Add<ui::StringGrid>("StringGrid4")),
      MonthButtons{&Add<ui::Button>("SpeedButton1"),  &Add<ui::Button>("SpeedButton9"),
                   &Add<ui::Button>("SpeedButton10"), &Add<ui::Button>("SpeedButton11"),
                   &Add<ui::Button>("SpeedButton12"), &Add<ui::Button>("SpeedButton13"),
                   &Add<ui::Button>("SpeedButton14"), &Add<ui::Button>("SpeedButton15"),
                   &Add<ui::Button>("SpeedButton16"), &Add<ui::Button>("SpeedButton17"),
                   &Add<ui::Button>("SpeedButton18"), &Add<ui::Button>("SpeedButton19")},
      SpeedButton4(Add<ui::Button>("SpeedButton4")),
      SpeedButton5(Add<ui::Button>("SpeedButton5")),
      SpeedButton6(Add<ui::Button>("SpeedButton6")),
      SpeedButton7(Add<ui::Button>("SpeedButton7")),
      Label9(Add<ui::Label>("Label9")),
      GroupBox2(Add<ui::GroupBox>("GroupBox2")),
      RadioButton10(GroupBox2.Add<ui::RadioButton>("RadioButton10")),
      RadioButton5(GroupBox2.Add<ui::RadioButton>("RadioButton5")),
      RadioButton9(GroupBox2.Add<ui::RadioButton>("RadioButton9")),
      RadioButton7(GroupBox2.Add<ui::RadioButton>("RadioButton7")),
      RadioButton8(GroupBox2.Add<ui::RadioButton>("RadioButton8")),
      Panel1(GroupBox2.Add<ui::Panel>("Panel1")),
      ComboBox1(GroupBox2.Add<ui::ComboBox>("ComboBox1")),
      Button7(GroupBox2.Add<ui::Button>("Button7")),
      GroupBox5(Add<ui::GroupBox>("GroupBox5")),
      Label5(GroupBox5.Add<ui::Label>("Label5")),
      Edit11(GroupBox5.Add<ui::Edit>("Edit11")),
      Label6(GroupBox5.Add<ui::Label>("Label6")),
      Label7(GroupBox5.Add<ui::Label>("Label7")),
      Edit12(GroupBox5.Add<ui::Edit>("Edit12")),
      Button4(GroupBox5.Add<ui::Button>("Button4")),
      GroupBox4(Add<ui::GroupBox>("GroupBox4")),
      SpeedButton2(GroupBox4.Add<ui::Button>("SpeedButton2")),
      state_(state),
      books_(state.books),
      app_state_(state.app) {
    LayoutInputRow();
    LayoutInputButtons();
    LayoutList();
    LayoutListTools();
    LayoutSearch();
    WireEvents();
    WireListEvents();
    app_state_.SwkFieldNo = 0;
}

void JournalScreen::WireEvents() {
    OnShow = [this](ui::Control&) { FormShow(); };
    for (ui::Edit* e : EntryFields()) {
        e->OnEnter = [this](ui::Control& c) { EntryEnter(c); };
        e->OnExit = [this](ui::Control&) { EntryExit(); };
        e->OnKeyDown = [this](ui::Control& c, ui::Key& k, ui::Modifiers m) {
            EntryKeyDown(c, k, m);
        };
    }
    for (ui::RadioButton* rb : {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4})
        rb->OnClick = [this](ui::Control& c) { ChooseAction(c.Tag()); };
    Button2.OnClick = [this](ui::Control&) { Button2Click(); };
    Button2.OnEnter = [this](ui::Control&) { SetButtonBold(true); };
    Button3.OnClick = [this](ui::Control&) { Button3Click(); };
    Panel3.OnMouseUp = [this](ui::Control&, const ui::MouseInfo&) {
        if (Panel3.Caption().empty() || (app_state_.SwkAction != 1 && app_state_.SwkAction != 4))
            return;
        Edit2.SetText(Panel3.Caption());
        FocusControl(Edit3);
    };
    SpeedButton3.OnClick = [this](ui::Control&) { Edit14.SetText(Edit8.Text()); };
    SpeedButton8.OnClick = [this](ui::Control&) { Edit8.SetText(Edit14.Text()); };
    Button1.OnClick = [this](ui::Control&) {
        if (ShowMenu)
            ShowMenu();
        Hide();
    };
    Button5.OnClick = [this](ui::Control&) {
        if (ShowLedger)
            ShowLedger();
        Hide();
    };
    Edit11.OnChange = [this](ui::Control&) { old_code_accepted_ = false; };
    Edit12.OnChange = [this](ui::Control&) { new_code_accepted_ = false; };
    Button4.OnClick = [this](ui::Control&) { Button4Click(); };
    SpeedButton2.OnClick = [this](ui::Control&) { SpeedButton2Click(); };
}

void JournalScreen::WireListEvents() {
    StringGrid4.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { StringGrid4MouseUp(m); };
    for (ui::StringGrid* g : {&StringGrid4, &StringGrid1, &StringGrid2, &StringGrid5})
        g->OnMouseWheel = [this](ui::Control&, int notches, ui::Modifiers, bool& handled) {
            ListWheel(notches, handled);
        };
    for (ui::Button* b : MonthButtons) b->OnClick = [this](ui::Control& c) { MonthButtonClick(c); };
    SpeedButton4.OnClick = [this](ui::Control&) { StringGrid4.SetTopRow(1); };
    SpeedButton5.OnClick = [this](ui::Control&) { ShowLastPage(); };
    SpeedButton6.OnClick = [this](ui::Control&) { PageBack(); };
    SpeedButton7.OnClick = [this](ui::Control&) { PageForward(); };
    for (ui::RadioButton* rb :
         {&RadioButton10, &RadioButton5, &RadioButton9, &RadioButton7, &RadioButton8})
        rb->OnClick = [this](ui::Control& c) { ChooseSearch(c.Tag()); };
    ComboBox1.OnKeyPress = [this](ui::Control&, char32_t&) { app_state_.SwkFindRow = 0; };
    ComboBox1.OnKeyDown = [this](ui::Control&, ui::Key& k, ui::Modifiers) { ComboBox1KeyDown(k); };
    Button7.OnClick = [this](ui::Control&) { Button7Click(); };
}

void JournalScreen::FormShow() {
    SetLeft(app_state_.LargeScreen ? 25 : 10);
    SetTop(30);
    SetCaption("仕訳日記帳：" + books_.YearTitle);
    SetHeight(Label9.Top() + Label9.Height() + GroupBox1.Top());
    SetWidth(2 * StringGrid4.Left() + StringGrid4.Width());
    StringGrid4.ParkSelection();
    if (app_state_.SwkScreenReset) {
        ResetScreen();
        return;
    }
    FocusControl(app_state_.SwkAction == 1 ? Edit1 : Edit9);
}

// A year was opened or switched: nothing of the last year's input stays.
void JournalScreen::ResetScreen() {
    Button2.SetCaption("アクション");
    Button2.SetEnabled(false);
    for (ui::RadioButton* rb :
         {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton10, &RadioButton5,
          &RadioButton9, &RadioButton7, &RadioButton8})
        rb->SetChecked(false);
    ComboBox1.ClearItems();
    ComboBox1.SetText("");
    Panel1.SetCaption("");
    ClearInputRow(true);
    Panel3.SetCaption("");
    for (ui::Edit* e : {&Edit14, &Edit10, &Edit11, &Edit12}) e->SetText("");
    Edit9.SetVisible(true);
    Edit9.SetText("");
    FocusControl(Edit9);
    app_state_.SwkScreenReset = 0;
}

void JournalScreen::YearOpened() {
    // The mark of a row of the year before means nothing in this one.
    MarkSwkRow(0);
    FillSwkList();
    ShowLastPage();
}

}  // namespace screens
