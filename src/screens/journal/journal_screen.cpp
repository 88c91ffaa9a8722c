#include "screens/journal/journal_screen.h"

#include "screens/journal/journal_columns.h"

namespace screens {

namespace {

template <class T>
T& Make(ui::Container& parent, const char* name) {
    return parent.Add<T>(name);
}

}  // namespace

JournalScreen::JournalScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "TForm3"),
      Label1(Make<ui::Label>(*this, "Label1")),
      StringGrid2(Make<ui::StringGrid>(*this, "StringGrid2")),
      StringGrid1(Make<ui::StringGrid>(*this, "StringGrid1")),
      StringGrid5(Make<ui::StringGrid>(*this, "StringGrid5")),
      Edit9(Make<ui::Edit>(*this, "Edit9")),
      Edit1(Make<ui::Edit>(*this, "Edit1")),
      Edit2(Make<ui::Edit>(*this, "Edit2")),
      Edit3(Make<ui::Edit>(*this, "Edit3")),
      Edit4(Make<ui::Edit>(*this, "Edit4")),
      Edit13(Make<ui::Edit>(*this, "Edit13")),
      Edit5(Make<ui::Edit>(*this, "Edit5")),
      Edit6(Make<ui::Edit>(*this, "Edit6")),
      Edit7(Make<ui::Edit>(*this, "Edit7")),
      Edit8(Make<ui::Edit>(*this, "Edit8")),
      Edit14(Make<ui::Edit>(*this, "Edit14")),
      Panel3(Make<ui::Panel>(*this, "Panel3")),
      SpeedButton3(Make<ui::Button>(*this, "SpeedButton3")),
      SpeedButton8(Make<ui::Button>(*this, "SpeedButton8")),
      GroupBox1(Make<ui::GroupBox>(*this, "GroupBox1")),
      RadioButton1(Make<ui::RadioButton>(GroupBox1, "RadioButton1")),
      RadioButton2(Make<ui::RadioButton>(GroupBox1, "RadioButton2")),
      RadioButton3(Make<ui::RadioButton>(GroupBox1, "RadioButton3")),
      RadioButton4(Make<ui::RadioButton>(GroupBox1, "RadioButton4")),
      Button2(Make<ui::Button>(*this, "Button2")),
      Button3(Make<ui::Button>(*this, "Button3")),
      Label3(Make<ui::Label>(*this, "Label3")),
      Edit10(Make<ui::Edit>(*this, "Edit10")),
      Panel4(Make<ui::Panel>(*this, "Panel4")),
      Panel5(Make<ui::Panel>(*this, "Panel5")),
      GroupBox3(Make<ui::GroupBox>(*this, "GroupBox3")),
      Button11(Make<ui::Button>(GroupBox3, "Button11")),
      Button10(Make<ui::Button>(GroupBox3, "Button10")),
      BitBtn1(Make<ui::Button>(*this, "BitBtn1")),
      Button1(Make<ui::Button>(*this, "Button1")),
      Button5(Make<ui::Button>(*this, "Button5")),
      Label4(Make<ui::Label>(*this, "Label4")),
      Label2(Make<ui::Label>(*this, "Label2")),
      StringGrid4(Make<ui::StringGrid>(*this, "StringGrid4")),
      MonthButtons{
          &Make<ui::Button>(*this, "SpeedButton1"),  &Make<ui::Button>(*this, "SpeedButton9"),
          &Make<ui::Button>(*this, "SpeedButton10"), &Make<ui::Button>(*this, "SpeedButton11"),
          &Make<ui::Button>(*this, "SpeedButton12"), &Make<ui::Button>(*this, "SpeedButton13"),
          &Make<ui::Button>(*this, "SpeedButton14"), &Make<ui::Button>(*this, "SpeedButton15"),
          &Make<ui::Button>(*this, "SpeedButton16"), &Make<ui::Button>(*this, "SpeedButton17"),
          &Make<ui::Button>(*this, "SpeedButton18"), &Make<ui::Button>(*this, "SpeedButton19")},
      SpeedButton4(Make<ui::Button>(*this, "SpeedButton4")),
      SpeedButton5(Make<ui::Button>(*this, "SpeedButton5")),
      SpeedButton6(Make<ui::Button>(*this, "SpeedButton6")),
      SpeedButton7(Make<ui::Button>(*this, "SpeedButton7")),
      Label9(Make<ui::Label>(*this, "Label9")),
      GroupBox2(Make<ui::GroupBox>(*this, "GroupBox2")),
      RadioButton10(Make<ui::RadioButton>(GroupBox2, "RadioButton10")),
      RadioButton5(Make<ui::RadioButton>(GroupBox2, "RadioButton5")),
      RadioButton9(Make<ui::RadioButton>(GroupBox2, "RadioButton9")),
      RadioButton7(Make<ui::RadioButton>(GroupBox2, "RadioButton7")),
      RadioButton8(Make<ui::RadioButton>(GroupBox2, "RadioButton8")),
      Panel1(Make<ui::Panel>(GroupBox2, "Panel1")),
      ComboBox1(Make<ui::ComboBox>(GroupBox2, "ComboBox1")),
      Button7(Make<ui::Button>(GroupBox2, "Button7")),
      GroupBox5(Make<ui::GroupBox>(*this, "GroupBox5")),
      Label5(Make<ui::Label>(GroupBox5, "Label5")),
      Edit11(Make<ui::Edit>(GroupBox5, "Edit11")),
      Label6(Make<ui::Label>(GroupBox5, "Label6")),
      Label7(Make<ui::Label>(GroupBox5, "Label7")),
      Edit12(Make<ui::Edit>(GroupBox5, "Edit12")),
      Button4(Make<ui::Button>(GroupBox5, "Button4")),
      GroupBox4(Make<ui::GroupBox>(*this, "GroupBox4")),
      SpeedButton2(Make<ui::Button>(GroupBox4, "SpeedButton2")),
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
    swk_mark_row_ = 0;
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
    if (books_.SwkCount > journal_list::kPageRows)
        StringGrid4.SetTopRow(books_.SwkCount - 16);
}

}  // namespace screens
