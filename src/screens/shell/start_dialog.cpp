/*
 * Holds the start dialog, where a task and a four-digit year are chosen before any books are
 * opened. ScanYears fills state_.app.YearArray and the grid from the year folders. A year can be
 * picked in three ways: by clicking a row, by typing it and pressing Enter, or by typing it and
 * pressing OK. Each way leaves at most one row marked with "*" in column 1. Proceed stores the
 * task in StartChoice. Bookkeeping and rebuild lock the year folder and close the dialog with Ok,
 * while the two delete tasks run inside the dialog and then rescan.
 */
#include "screens/shell/start_dialog.h"

#include "core/books/era.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"
#include "core/books/year_folders.h"
#include "screens/shell/generation_dialog.h"
#include "text/utf8.h"

namespace screens {

namespace {

const char* kCannotDelete = "削除できません\n\n終了してｴｸｽﾌﾟﾛｰﾗで\n削除してください";
const char* kNewYear = "新しい年次です。処理を続けますか";
const char* kCloseThereFirst = "\nそちらで年次を終了してから、もう一度選んでください。";

// The text is exactly four digits, so comparing strings gives the same result as comparing
// numbers: "2000" fails and "2050" passes.
bool ValidYearText(const std::string& t) {
    return t.size() == 4 && morvane::CheckDigitText(t) == morvane::DigitText::Number &&
           t >= "2001" && t <= "2050";
}

}  // namespace

StartDialog::StartDialog(ui::Application& app, ProgramState& state)
    : ui::Form(app, "startup"),
      versionPanel(Add<ui::Panel>("versionPanel")),
      taskBox(Add<ui::GroupBox>("taskBox")),
      bookkeepingRadio(taskBox.Add<ui::RadioButton>("bookkeepingRadio")),
      deleteYearRadio(taskBox.Add<ui::RadioButton>("deleteYearRadio")),
      deletePrintFoldersRadio(taskBox.Add<ui::RadioButton>("deletePrintFoldersRadio")),
      rebuildRadio(taskBox.Add<ui::RadioButton>("rebuildRadio")),
      rebuildNote(taskBox.Add<ui::Label>("rebuildNote")),
      yearBox(Add<ui::GroupBox>("yearBox")),
      instructionLabel(yearBox.Add<ui::Label>("instructionLabel")),
      westernYearLabel(yearBox.Add<ui::Label>("westernYearLabel")),
      yearEdit(yearBox.Add<ui::Edit>("yearEdit")),
      yearUnitLabel(yearBox.Add<ui::Label>("yearUnitLabel")),
      eraYearLabel(yearBox.Add<ui::Label>("eraYearLabel")),
      yearHint(yearBox.Add<ui::Label>("yearHint")),
      registeredBox(Add<ui::GroupBox>("registeredBox")),
      yearGrid(registeredBox.Add<ui::StringGrid>("yearGrid")),
      okButton(Add<ui::Button>("okButton")),
      quitButton(Add<ui::Button>("quitButton")),
      backupsButton(Add<ui::Button>("backupsButton")),
      state_(state) {
    Layout();
    OnShow = [this](ui::Control&) { FormShow(); };
    for (ui::RadioButton* rb :
         {&bookkeepingRadio, &rebuildRadio, &deleteYearRadio, &deletePrintFoldersRadio})
        rb->OnClick = [this](ui::Control& sender) { OnTaskClick(sender); };
    yearEdit.OnKeyDown = [this](ui::Control&, ui::Key& key, ui::Modifiers) { OnYearKeyDown(key); };
    yearEdit.OnChange = [this](ui::Control&) { OnYearChange(); };
    yearGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { OnYearGridMouseUp(m); };
    // Every cell is centred; the callback ignores which cell it is drawing.
    yearGrid.OnDrawCell = [](ui::StringGrid&, int, int, const ui::CellState&) {
        ui::CellStyle style;
        style.align = ui::Alignment::Center;
        return style;
    };
    // False makes Proceed ask about an unlisted year itself.
    okButton.OnClick = [this](ui::Control&) { Proceed(false); };
    quitButton.OnClick = [this](ui::Control&) { SetModalResult(ui::ModalResult::Cancel); };
    backupsButton.OnClick = [this](ui::Control&) { OnBackupsClick(); };
}

void StartDialog::Layout() {
    SetCaption("青色申告（Morvane）");
    SetBounds(192, 107, 560, 372);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetCloseBoxEnabled(false);
    versionPanel.SetBounds(8, 8, 544, 36);
    versionPanel.SetCaption("Morvane ： Ver " MORVANE_VERSION);
    versionPanel.SetBold(true);

    taskBox.SetBounds(8, 52, 262, 232);
    taskBox.SetCaption(" 何をしたいですか ");
    struct Radio {
        ui::RadioButton& rb;
        const char* caption;
    } radios[] = {{bookkeepingRadio, "青色申告の記帳や計算をします"},
                  {deleteYearRadio, "登録済みの年次を削除します"},
                  {deletePrintFoldersRadio, "印刷用のフォルダを削除します"},
                  {rebuildRadio, "制御ファイルの再構築をします"}};
    // The radios are placed 28 pixels apart starting at 26, which leaves top at 26 + 4 × 28 = 138,
    // where the rebuild note starts.
    int top = 26;
    for (Radio& r : radios) {
        r.rb.SetBounds(12, top, 240, 22);
        r.rb.SetCaption(r.caption);
        top += 28;
    }
    rebuildNote.SetBounds(32, top, 220, 76);
    rebuildNote.SetCaption(
        "制御ﾌｧｲﾙは仕訳日記帳ﾌｧｲﾙと\n整合がとれていなければなり\nません。不整合のときは再構\n築をし"
        "ます。");

    yearBox.SetBounds(278, 52, 274, 146);
    yearBox.SetCaption(" 対象年の指定 ");
    instructionLabel.SetBounds(12, 22, 250, 18);
    instructionLabel.SetCaption("対象年を入力してください");
    westernYearLabel.SetBounds(12, 50, 84, 18);
    westernYearLabel.SetCaption("(西暦４桁)：");
    yearEdit.SetBounds(96, 46, 56, 24);
    yearEdit.SetAlignment(ui::Alignment::Center);
    yearEdit.SetBold(true);
    yearEdit.SetImeMode(ui::ImeMode::Disable);
    yearUnitLabel.SetBounds(156, 50, 18, 18);
    yearUnitLabel.SetCaption("年");
    eraYearLabel.SetBounds(176, 50, 94, 18);
    eraYearLabel.SetVisible(false);
    yearHint.SetBounds(12, 76, 250, 64);
    yearHint.SetCaption(
        "右の年次にない場合は直接\n入力します。\nあればその年次をクリック\nします。");

    registeredBox.SetBounds(278, 204, 160, 160);
    registeredBox.SetCaption(" 登録済み年次 ");
    yearGrid.SetBounds(8, 22, 144, 130);
    yearGrid.SetSize(4, 7);
    yearGrid.SetFixedRows(0);
    yearGrid.SetFixedCols(0);
    // Column 0 has zero width and cannot be seen. Column 1 holds the "*" mark, column 2 the
    // western year and column 3 the era year.
    yearGrid.SetColWidths({0, 17, 54, 64});
    yearGrid.SetDefaultRowHeight(16);
    yearGrid.SetScrollBars(ui::ScrollBars::Vertical);
    yearGrid.SetParkOnExit(true);

    okButton.SetBounds(450, 230, 100, 36);
    okButton.SetCaption("Ｏ Ｋ");
    quitButton.SetBounds(450, 300, 100, 36);
    quitButton.SetCaption("終 了");
    backupsButton.SetBounds(8, 296, 262, 30);
    backupsButton.SetCaption("バックアップ世代から復元");
}

void StartDialog::ScanYears() {
    auto& app = state_.app;
    app.YearArray = morvane::ScanYearFolders(app.DataRoot);
    app.YearCount = static_cast<int>(app.YearArray.size());
    ui::UpdateBlock block(yearGrid);
    // The grid is first reset to one blank row, so an empty scan leaves a single empty row rather
    // than old entries.
    yearGrid.SetRowCount(1);
    yearGrid.ClearRow(0);
    if (app.YearCount == 0)
        return;
    yearGrid.SetRowCount(app.YearCount);
    for (int i = 0; i < app.YearCount; ++i) {
        const auto& y = app.YearArray[i];
        // The first character of Seireki is dropped, so "Y2023" becomes "2023年" in column 2 and
        // that year's era form in column 3.
        yearGrid.SetRowCells(i, {"", "", y.Seireki.substr(1) + "年",
                                 morvane::EraYear(std::stoi(y.Seireki.substr(1)))});
    }
    // With more than six years the grid scrolls to the last six: for 10 years the top row is 4,
    // showing rows 4 to 9.
    if (app.YearCount > 6)
        yearGrid.SetTopRow(app.YearCount - 6);
}

// Runs on every showing, so years deleted or added since then are listed. The last row is marked
// and fills the year field, bookkeeping is preselected and OK gets focus. With no years, the field
// and radios are left as they were.
void StartDialog::FormShow() {
    ScanYears();
    eraYearLabel.SetVisible(false);
    yearGrid.ParkSelection();
    if (state_.app.YearCount == 0)
        return;
    const int last = state_.app.YearCount - 1;
    yearGrid.SetCell(1, last, "*");
    // The first four characters of "2023年" are "2023", which is what the field accepts.
    yearEdit.SetText(utf8::Sub(yearGrid.Cell(2, last), 0, 4));
    eraYearLabel.SetCaption("(" + yearGrid.Cell(3, last) + "年)");
    eraYearLabel.SetVisible(true);
    bookkeepingRadio.SetChecked(true);
    FocusControl(okButton);
}

// Returns nullopt when no radio is checked, which is the state after a deletion clears them all.
std::optional<StartDialog::Task> StartDialog::ChosenTask() const {
    if (bookkeepingRadio.Checked())
        return kBookkeeping;
    if (rebuildRadio.Checked())
        return kRebuild;
    if (deleteYearRadio.Checked())
        return kDeleteYear;
    if (deletePrintFoldersRadio.Checked())
        return kDeletePrintFolders;
    return std::nullopt;
}

void StartDialog::OnTaskClick(ui::Control& sender) {
    // Bookkeeping asks no question, so the answer stays Yes and focus goes straight to the year
    // field. A No to either question leaves the focus where it is.
    ui::Answer answer = ui::Answer::Yes;
    if (&sender == &rebuildRadio) {
        answer = App().dialogs().Confirm(
            "本当に再構築してよいのですか。\nよいのなら「はい」を押してから\n「年次」を指定してくだ"
            "さい");
    } else if (&sender == &deleteYearRadio || &sender == &deletePrintFoldersRadio) {
        MarkFieldYear();  // the question is seen with the year it is about
        answer = App().dialogs().Confirm(
            "本当に削除してよいのですか。\n復元はできません。\nよいのなら「はい」を押してから\n「年"
            "次」を指定してください");
    }
    if (answer == ui::Answer::Yes)
        FocusControl(yearEdit);
}

void StartDialog::ClearMarks() {
    for (int r = 0; r < yearGrid.RowCount(); ++r) yearGrid.SetCell(1, r, "");
}

void StartDialog::OnYearKeyDown(ui::Key& key) {
    if (key != ui::Key::Enter)
        return;
    // The key is swallowed so the edit does not act on Enter itself.
    key = ui::Key::None;
    const std::string text = morvane::Trim(yearEdit.Text());
    if (!AcceptYearText(text))
        return;
    ShowEraOf(text);
    // A listed year only needs OK. An unlisted one is asked about here, and Proceed(true) keeps it
    // from being asked a second time.
    if (MarkFieldYear() >= 0) {
        FocusControl(okButton);
        return;
    }
    if (App().dialogs().Confirm(kNewYear) == ui::Answer::Yes)
        Proceed(true);
}

// The era of a year being typed follows the text; an unfinished one shows none.
void StartDialog::OnYearChange() {
    const std::string text = morvane::Trim(yearEdit.Text());
    if (ValidYearText(text))
        ShowEraOf(text);
    else
        eraYearLabel.SetVisible(false);
}

void StartDialog::ShowEraOf(const std::string& text) {
    const morvane::EraOfYear era = morvane::EraOf(std::stoi(text));
    eraYearLabel.SetCaption("(" + era.name + " " + era.number + "年)");
    eraYearLabel.SetVisible(true);
}

// Matches on the first four characters of column 2. Blank cells are skipped, so the empty row left
// by an empty scan never matches.
int StartDialog::ListedRow(const std::string& text) const {
    for (int r = 0; r < yearGrid.RowCount(); ++r) {
        const std::string cell = morvane::Trim(yearGrid.Cell(2, r));
        if (!cell.empty() && utf8::Sub(cell, 0, 4) == text)
            return r;
    }
    return -1;
}

// Clears every mark first, so at most one row carries "*". It scrolls only when the row lies
// outside the rows currently in view.
int StartDialog::MarkFieldYear() {
    ClearMarks();
    const int row = ListedRow(morvane::Trim(yearEdit.Text()));
    if (row < 0)
        return row;
    yearGrid.SetCell(1, row, "*");
    const int top = yearGrid.TopRow();
    if (row < top || row >= top + yearGrid.RowsThatFit())
        yearGrid.SetTopRow(row);
    return row;
}

void StartDialog::ChooseRow(int row) {
    ClearMarks();
    yearGrid.SetCell(1, row, "*");
    yearEdit.SetText(utf8::Sub(yearGrid.Cell(2, row), 0, 4));
    eraYearLabel.SetCaption("(" + yearGrid.Cell(3, row) + "年)");
    eraYearLabel.SetVisible(true);
    FocusControl(okButton);
}

// Clicks on rows with no year are ignored.
void StartDialog::OnYearGridMouseUp(const ui::MouseInfo& mouse) {
    if (!yearGrid.ValidCell(2, mouse.row))
        return;
    if (morvane::Trim(yearGrid.Cell(2, mouse.row)).empty())
        return;
    ChooseRow(mouse.row);
}

void StartDialog::Proceed(bool newYearConfirmed) {
    const std::optional<Task> task = ChosenTask();
    if (!task) {
        App().dialogs().Info("「何をしたいですか」が無指定です");
        return;
    }
    // StartChoice is written before the year is checked, so a rejected year still leaves the task
    // recorded.
    state_.app.StartChoice = *task;
    const std::string text = morvane::Trim(yearEdit.Text());
    if (text.empty()) {
        App().dialogs().Info("対象年を選んでください");
        FocusControl(yearEdit);
        return;
    }
    if (*task == kBookkeeping || *task == kRebuild) {
        // OK checks the year as Enter does: a year the list would never show is
        // never opened, so no folder is made for it.
        if (!AcceptYearText(text))
            return;
        if (!newYearConfirmed && ListedRow(text) < 0 &&
            App().dialogs().Confirm(kNewYear) != ui::Answer::Yes)
            return;
        morvane::SetTargetYear(state_.books, text);
        // If another process holds the year, TakeYear has already said so and the dialog stays
        // open.
        if (TakeYear(text))
            SetModalResult(ui::ModalResult::Ok);
        return;
    }
    DeleteChosen(*task, text);
}

// The generations of the year in the year field, for a registered year.
void StartDialog::OnBackupsClick() {
    const std::string text = morvane::Trim(yearEdit.Text());
    if (text.empty()) {
        App().dialogs().Info("対象年を選んでください");
        FocusControl(yearEdit);
        return;
    }
    if (!AcceptYearText(text))
        return;
    bool registered = false;
    for (const morvane::TYearArray& y : state_.app.YearArray)
        registered = registered || y.Seireki == "Y" + text;
    if (!registered) {
        App().dialogs().Info(text + "年は登録されていません");
        return;
    }
    morvane::Books books;
    morvane::SetYearPaths(books, state_.app.DataRoot, text);
    GenerationDialog dialog(App(), books);
    dialog.ShowModal();
}

bool StartDialog::AcceptYearText(const std::string& text) {
    if (ValidYearText(text))
        return true;
    App().dialogs().Info("入力が間違っています\n再入力してください");
    yearEdit.SetText("");
    FocusControl(yearEdit);
    return false;
}

// The lock is kept in state_.yearLock, replacing any earlier one. Leftovers in the folder are
// removed only after the lock is held. Only YearInUse is caught here.
bool StartDialog::TakeYear(const std::string& text) {
    const std::string folder = state_.app.DataRoot + "/Y" + text;
    try {
        state_.yearLock = std::make_unique<morvane::YearLock>(folder);
        morvane::RemoveYearLeftovers(folder);
        return true;
    } catch (const morvane::YearInUse& e) {
        App().dialogs().Warning(std::string(e.what()) + kCloseThereFirst);
        return false;
    }
}

// ExcelInp and ExcelOut are handled first, and each only if present. For print folders, each one
// is asked about and a No skips it. Any failed delete stops the work with false. Only kDeleteYear
// goes on to remove the whole year folder. For example, with print folders, ExcelInp absent and a
// Yes for ExcelOut, only ExcelOut is removed and the result is true.
bool StartDialog::DeleteYearFolders(Task task, const std::string& name) {
    const std::string yearDir = state_.app.DataRoot + "/" + name;
    for (const char* sub : {"ExcelInp", "ExcelOut"}) {
        const std::string dir = yearDir + "/" + sub;
        if (!morvane::FolderPresent(dir))
            continue;
        if (task == kDeletePrintFolders &&
            App().dialogs().Confirm(std::string(sub) + " ﾃﾞｨﾚｸﾄﾘを削除しますか") != ui::Answer::Yes)
            continue;
        if (!morvane::DeleteFolderTree(dir))
            return false;
    }
    return task != kDeleteYear || morvane::DeleteFolderTree(yearDir);
}

// The year must be in the scanned list, and the lock is held while deleting. Once the lock is
// taken, it is released on every path out.
void StartDialog::DeleteChosen(Task task, const std::string& text) {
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
    // The year was filled in for the user: its books go only once it is named.
    if (task == kDeleteYear &&
        App().dialogs().Confirm(text + "年の帳簿を削除します。元に戻せません。よろしいですか",
                                ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes) {
        state_.yearLock.reset();
        return;
    }
    const bool deleted = DeleteYearFolders(task, name);
    // The lock is dropped before either outcome is reported.
    state_.yearLock.reset();
    if (!deleted) {
        App().dialogs().Info(kCannotDelete);
        return;
    }
    ScanYears();
    // Lets the rescanned grid repaint before the message box appears.
    App().ProcessEvents();
    App().dialogs().Info("削除しました。\n\n「何をしたいですか」から\n始めてください");
    // All radios and the field are cleared, so ChosenTask returns nullopt until a new task is
    // picked.
    for (ui::RadioButton* rb :
         {&bookkeepingRadio, &rebuildRadio, &deleteYearRadio, &deletePrintFoldersRadio})
        rb->SetChecked(false);
    yearEdit.SetText("");
}

}  // namespace screens
