#include "screens/shell/start_dialog.h"

#include <filesystem>

#include "core/books/save_year.h"
#include "core/books/text_fields.h"
#include "core/books/year_folders.h"
#include "text/utf8.h"

namespace screens {

namespace {

const char* kCannotDelete = "削除できません\n\n終了してｴｸｽﾌﾟﾛｰﾗで\n削除してください";
const char* kCloseThereFirst = "\nそちらで年次を終了してから、もう一度選んでください。";

bool ValidYearText(const std::string& t) {
    return t.size() == 4 && morvane::CheckDigitText(t) == 1 && t >= "2001" && t <= "2050";
}

}  // namespace

StartDialog::StartDialog(ui::Application& app, ProgramState& state)
    : ui::Form(app, "TForm8"),
      Panel2(Add<ui::Panel>("Panel2")),
      GroupBox1(Add<ui::GroupBox>("GroupBox1")),
      RadioButton1(GroupBox1.Add<ui::RadioButton>("RadioButton1")),
      RadioButton3(GroupBox1.Add<ui::RadioButton>("RadioButton3")),
      RadioButton4(GroupBox1.Add<ui::RadioButton>("RadioButton4")),
      RadioButton2(GroupBox1.Add<ui::RadioButton>("RadioButton2")),
      Label1(GroupBox1.Add<ui::Label>("Label1")),
      GroupBox2(Add<ui::GroupBox>("GroupBox2")),
      Label3(GroupBox2.Add<ui::Label>("Label3")),
      Label2(GroupBox2.Add<ui::Label>("Label2")),
      Edit1(GroupBox2.Add<ui::Edit>("Edit1")),
      Label4(GroupBox2.Add<ui::Label>("Label4")),
      Label6(GroupBox2.Add<ui::Label>("Label6")),
      Label5(GroupBox2.Add<ui::Label>("Label5")),
      GroupBox3(Add<ui::GroupBox>("GroupBox3")),
      StringGrid1(GroupBox3.Add<ui::StringGrid>("StringGrid1")),
      Button1(Add<ui::Button>("Button1")),
      Button2(Add<ui::Button>("Button2")),
      state_(state) {
    Layout();
    OnShow = [this](ui::Control&) { FormShow(); };
    for (ui::RadioButton* rb : {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4})
        rb->OnClick = [this](ui::Control& sender) { RadioClick(sender); };
    Edit1.OnKeyDown = [this](ui::Control&, ui::Key& key, ui::Modifiers) { Edit1KeyDown(key); };
    StringGrid1.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { StringGrid1MouseUp(m); };
    StringGrid1.OnDrawCell = [](ui::StringGrid&, int, int, const ui::CellState&) {
        ui::CellStyle style;
        style.align = ui::Alignment::Center;
        return style;
    };
    Button1.OnClick = [this](ui::Control&) { Button1Click(); };
    Button2.OnClick = [this](ui::Control&) { SetModalResult(ui::ModalResult::Cancel); };
}

void StartDialog::Layout() {
    SetCaption("青色申告（Morvane）");
    SetBounds(192, 107, 560, 372);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetCloseBoxEnabled(false);
    Panel2.SetBounds(8, 8, 544, 36);
    Panel2.SetCaption("Morvane ： Ver " MORVANE_VERSION);
    Panel2.SetBold(true);

    GroupBox1.SetBounds(8, 52, 262, 232);
    GroupBox1.SetCaption(" 何をしたいですか ");
    struct Radio {
        ui::RadioButton& rb;
        int tag;
        const char* caption;
    } radios[] = {{RadioButton1, 1, "青色申告の記帳や計算をします"},
                  {RadioButton3, 3, "登録済みの年次を削除します"},
                  {RadioButton4, 4, "印刷用のフォルダを削除します"},
                  {RadioButton2, 2, "制御ファイルの再構築をします"}};
    int top = 26;
    for (Radio& r : radios) {
        r.rb.SetBounds(12, top, 240, 22);
        r.rb.SetTag(r.tag);
        r.rb.SetCaption(r.caption);
        top += 28;
    }
    Label1.SetBounds(32, top, 220, 76);
    Label1.SetCaption(
        "制御ﾌｧｲﾙは仕訳日記帳ﾌｧｲﾙと\n整合がとれていなければなり\nません。不整合のときは再構\n築をし"
        "ます。");

    GroupBox2.SetBounds(278, 52, 274, 146);
    GroupBox2.SetCaption(" 対象年の指定 ");
    Label3.SetBounds(12, 22, 250, 18);
    Label3.SetCaption("対象年を入力してください");
    Label2.SetBounds(12, 50, 84, 18);
    Label2.SetCaption("(西暦４桁)：");
    Edit1.SetBounds(96, 46, 56, 24);
    Edit1.SetAlignment(ui::Alignment::Center);
    Edit1.SetBold(true);
    Edit1.SetImeMode(ui::ImeMode::Disable);
    Label4.SetBounds(156, 50, 18, 18);
    Label4.SetCaption("年");
    Label6.SetBounds(176, 50, 94, 18);
    Label6.SetVisible(false);
    Label5.SetBounds(12, 76, 250, 64);
    Label5.SetCaption("右の年次にない場合は直接\n入力します。\nあればその年次をクリック\nします。");

    GroupBox3.SetBounds(278, 204, 160, 160);
    GroupBox3.SetCaption(" 登録済み年次 ");
    StringGrid1.SetBounds(8, 22, 144, 130);
    StringGrid1.SetSize(4, 7);
    StringGrid1.SetFixedRows(0);
    StringGrid1.SetFixedCols(0);
    StringGrid1.SetColWidths({0, 17, 54, 64});
    StringGrid1.SetDefaultRowHeight(16);
    StringGrid1.SetScrollBars(ui::ScrollBars::Vertical);
    StringGrid1.SetParkOnExit(true);

    Button1.SetBounds(450, 230, 100, 36);
    Button1.SetCaption("Ｏ Ｋ");
    Button2.SetBounds(450, 300, 100, 36);
    Button2.SetCaption("終 了");
}

void StartDialog::ScanYears() {
    auto& app = state_.app;
    app.YearArray = morvane::ScanYearFolders(app.DataRoot);
    app.YearCount = static_cast<int>(app.YearArray.size());
    ui::UpdateBlock block(StringGrid1);
    StringGrid1.SetRowCount(1);
    StringGrid1.ClearRow(0);
    if (app.YearCount == 0)
        return;
    StringGrid1.SetRowCount(app.YearCount);
    for (int i = 0; i < app.YearCount; ++i) {
        const auto& y = app.YearArray[i];
        StringGrid1.SetRowCells(
            i, {"", "", y.Seireki.substr(1) + "年", "平成" + std::to_string(y.Wareki)});
    }
    if (app.YearCount > 6)
        StringGrid1.SetTopRow(app.YearCount - 6);
}

void StartDialog::FormShow() {
    ScanYears();
    Label6.SetVisible(false);
    StringGrid1.ParkSelection();
    if (state_.app.YearCount == 0)
        return;
    const int last = state_.app.YearCount - 1;
    StringGrid1.SetCell(1, last, "*");
    Edit1.SetText(utf8::Sub(StringGrid1.Cell(2, last), 0, 4));
    Label6.SetCaption("(" + StringGrid1.Cell(3, last) + "年)");
    Label6.SetVisible(true);
    RadioButton1.SetChecked(true);
    FocusControl(Button1);
}

int StartDialog::Choice() const {
    if (RadioButton1.Checked())
        return 0;
    if (RadioButton2.Checked())
        return 1;
    if (RadioButton3.Checked())
        return 2;
    if (RadioButton4.Checked())
        return 3;
    return -1;
}

void StartDialog::RadioClick(ui::Control& sender) {
    ui::Answer answer = ui::Answer::Yes;
    if (sender.Tag() == 2) {
        answer = App().dialogs().Confirm(
            "本当に再構築してよいのですか。\nよいのなら「はい」を押してから\n「年次」を指定してくだ"
            "さい");
    } else if (sender.Tag() == 3 || sender.Tag() == 4) {
        answer = App().dialogs().Confirm(
            "本当に削除してよいのですか。\n復元はできません。\nよいのなら「はい」を押してから\n「年"
            "次」を指定してください");
    }
    if (answer == ui::Answer::Yes)
        FocusControl(Edit1);
}

void StartDialog::ClearMarks() {
    for (int r = 0; r < StringGrid1.RowCount(); ++r) StringGrid1.SetCell(1, r, "");
}

void StartDialog::Edit1KeyDown(ui::Key& key) {
    if (key != ui::Key::Enter)
        return;
    key = ui::Key::None;
    const std::string text = morvane::Trim(Edit1.Text());
    if (!ValidYearText(text)) {
        App().dialogs().Info("入力が間違っています\n再入力してください");
        Edit1.SetText("");
        return;
    }
    Label6.SetCaption("(平成 " + std::to_string(std::stoi(text) - 1988) + "年)");
    Label6.SetVisible(true);
    ClearMarks();
    for (int r = 0; r < StringGrid1.RowCount(); ++r) {
        const std::string cell = morvane::Trim(StringGrid1.Cell(2, r));
        if (!cell.empty() && utf8::Sub(cell, 0, 4) == text) {
            StringGrid1.SetCell(1, r, "*");
            FocusControl(Button1);
            return;
        }
    }
    if (App().dialogs().Confirm("新しい年次です。処理を続けますか") == ui::Answer::Yes)
        Button1Click();
}

void StartDialog::ChooseRow(int row) {
    ClearMarks();
    StringGrid1.SetCell(1, row, "*");
    Edit1.SetText(utf8::Sub(StringGrid1.Cell(2, row), 0, 4));
    Label6.SetCaption("(" + StringGrid1.Cell(3, row) + "年)");
    Label6.SetVisible(true);
    FocusControl(Button1);
}

void StartDialog::StringGrid1MouseUp(const ui::MouseInfo& mouse) {
    if (!StringGrid1.ValidCell(2, mouse.row))
        return;
    if (morvane::Trim(StringGrid1.Cell(2, mouse.row)).empty())
        return;
    ChooseRow(mouse.row);
}

void StartDialog::Button1Click() {
    const int choice = Choice();
    if (choice < 0) {
        App().dialogs().Info("「何をしたいですか」が無指定です");
        return;
    }
    state_.app.StartChoice = choice;
    const std::string text = morvane::Trim(Edit1.Text());
    if (text.empty()) {
        App().dialogs().Info("対象年を選んでください");
        FocusControl(Edit1);
        return;
    }
    if (choice <= 1) {
        morvane::SetTargetYear(state_.books,
                               text);  // a text that is no integer stops here with an error
        if (TakeYear(text))
            SetModalResult(ui::ModalResult::Ok);
        return;
    }
    DeleteChosen(choice, text);
}

bool StartDialog::TakeYear(const std::string& text) {
    const std::string folder = (std::filesystem::path(state_.app.DataRoot) / ("Y" + text)).string();
    try {
        state_.yearLock = std::make_unique<morvane::YearLock>(folder);
        return true;
    } catch (const morvane::YearInUse& e) {
        App().dialogs().Warning(std::string(e.what()) + kCloseThereFirst);
        return false;
    }
}

bool StartDialog::DeleteYearFolders(int choice, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path yearDir = fs::path(state_.app.DataRoot) / name;
    for (const char* sub : {"ExcelInp", "ExcelOut"}) {
        const fs::path dir = yearDir / sub;
        std::error_code ec;
        if (!fs::exists(dir, ec))
            continue;
        if (choice == 3 &&
            App().dialogs().Confirm(std::string(sub) + " ﾃﾞｨﾚｸﾄﾘを削除しますか") != ui::Answer::Yes)
            continue;
        if (!morvane::DeleteFolderTree(dir.string()))
            return false;
    }
    return choice != 2 || morvane::DeleteFolderTree(yearDir.string());
}

void StartDialog::DeleteChosen(int choice, const std::string& text) {
    const std::string name = "Y" + text;
    const auto& years = state_.app.YearArray;
    bool registered = false;
    for (int i = 0; i < state_.app.YearCount; ++i)
        registered = registered || years[i].Seireki == name;
    if (!registered) {
        App().dialogs().Info("対象の年次がありません");
        return;
    }
    if (!TakeYear(text))
        return;
    const bool deleted = DeleteYearFolders(choice, name);
    state_.yearLock.reset();
    if (!deleted) {
        App().dialogs().Info(kCannotDelete);
        return;
    }
    ScanYears();
    App().ProcessEvents();
    App().dialogs().Info("削除しました。\n\n「何をしたいですか」から\n始めてください");
    for (ui::RadioButton* rb : {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4})
        rb->SetChecked(false);
    Edit1.SetText("");
}

}  // namespace screens
