// 銀行明細の取込: the controls, where they sit, and what each event does.

#include "screens/journal/bank_import_screen.h"

#include "core/bank/proposal_rows.h"
#include "screens/common/entry_row.h"
#include "screens/common/place.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(211, 249, 254);
// Field numbers the account help reads: the counter account goes in as the
// journal's debit code does, the description as its description.
constexpr int kCounterFieldNo = kDebitCodeNo;

}  // namespace

// The help is shared with other screens. booked_ receives the rows added when a booking succeeds.
BankImportScreen::BankImportScreen(ui::Application& app, ProgramState& state, AccountHelp& help,
                                   std::function<void(morvane::RowsAdded)> booked)
    : ui::Form(app, "bankImport"),
      accountLabel(Add<ui::Label>("accountLabel")),
      accountCode(Add<ui::Edit>("accountCode")),
      accountName(Add<ui::Edit>("accountName")),
      fileLabel(Add<ui::Label>("fileLabel")),
      fileName(Add<ui::Edit>("fileName")),
      browseButton(Add<ui::Button>("browseButton")),
      readButton(Add<ui::Button>("readButton")),
      columnGroup(Add<ui::GroupBox>("columnGroup")),
      headerLineLabel(columnGroup.Add<ui::Label>("headerLineLabel")),
      headerLine(columnGroup.Add<ui::Edit>("headerLine")),
      dateColumnLabel(columnGroup.Add<ui::Label>("dateColumnLabel")),
      dateColumn(columnGroup.Add<ui::Edit>("dateColumn")),
      textColumnLabel(columnGroup.Add<ui::Label>("textColumnLabel")),
      textColumn(columnGroup.Add<ui::Edit>("textColumn")),
      outColumnLabel(columnGroup.Add<ui::Label>("outColumnLabel")),
      outColumn(columnGroup.Add<ui::Edit>("outColumn")),
      inColumnLabel(columnGroup.Add<ui::Label>("inColumnLabel")),
      inColumn(columnGroup.Add<ui::Edit>("inColumn")),
      amountColumnLabel(columnGroup.Add<ui::Label>("amountColumnLabel")),
      amountColumn(columnGroup.Add<ui::Edit>("amountColumn")),
      rereadButton(columnGroup.Add<ui::Button>("rereadButton")),
      headerNamesLabel(Add<ui::Label>("headerNamesLabel")),
      proposalGrid(Add<ui::StringGrid>("proposalGrid")),
      summaryLabel(Add<ui::Label>("summaryLabel")),
      selectedLabel(Add<ui::Label>("selectedLabel")),
      counterLabel(Add<ui::Label>("counterLabel")),
      counterCode(Add<ui::Edit>("counterCode")),
      counterName(Add<ui::Edit>("counterName")),
      descriptionLabel(Add<ui::Label>("descriptionLabel")),
      description(Add<ui::Edit>("description")),
      applyButton(Add<ui::Button>("applyButton")),
      accountHelpPanel(Add<ui::Panel>("accountHelpPanel")),
      unreadLabel(Add<ui::Label>("unreadLabel")),
      unreadList(Add<ui::Memo>("unreadList")),
      bookButton(Add<ui::Button>("bookButton")),
      closeButton(Add<ui::Button>("closeButton")),
      state_(state),
      books_(state.books),
      help_(help),
      booked_(std::move(booked)) {
    SetCaption("銀行明細の取込：" + books_.YearTitle);
    SetColor(kFormColor);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(20, 40, 1110, 640);
    LayoutTop();
    LayoutColumns();
    LayoutGrid();
    LayoutBottom();
    WireEvents();
    // With no statement read, the grid gets a header and one blank row, and the summary is empty.
    FillGrid();
}

BankImportScreen::~BankImportScreen() {
    // Forgetting first means the help never keeps a pointer to this screen. MdlFieldNo, which this
    // screen's fields set on entry, goes back to 0.
    help_.Forget(*this);
    state_.app.MdlFieldNo = 0;
}

// Journal field numbers map onto this screen: 3 to the counter code, 4 to its name and 8 to the
// description. The help's writes to credit or code-change numbers get nullptr and are skipped.
ui::Edit* BankImportScreen::HelpField(int fieldNo) {
    if (fieldNo == kCounterFieldNo)
        return &counterCode;
    if (fieldNo == kDebitNameNo)
        return &counterName;
    if (fieldNo == kDescriptionNo)
        return &description;
    return nullptr;
}

void BankImportScreen::LayoutTop() {
    Place(accountLabel, "口座ｺｰﾄﾞ", 10, 14, 60, 16);
    accountCode.SetBounds(72, 10, 44, 22);
    // Account codes are at most four characters, typed without the input method.
    accountCode.SetMaxLength(4);
    accountCode.SetImeMode(ui::ImeMode::Off);
    accountName.SetBounds(118, 10, 130, 22);
    accountName.SetReadOnly(true);
    accountName.SetTabStop(false);
    Place(fileLabel, "明細ﾌｧｲﾙ", 262, 14, 60, 16);
    fileName.SetBounds(324, 10, 500, 22);
    fileName.SetImeMode(ui::ImeMode::Off);
    Place(browseButton, "参 照", 830, 9, 60, 24);
    Place(readButton, "読 込", 896, 9, 70, 24);
}

void BankImportScreen::LayoutColumns() {
    Place(columnGroup, "列の対応（左から何列目か、0 はなし）", 10, 40, 760, 50);
    struct Column {
        ui::Label& label;
        ui::Edit& edit;
        const char* caption;
    };
    const Column columns[] = {
        {headerLineLabel, headerLine, "見出し行"}, {dateColumnLabel, dateColumn, "日付"},
        {textColumnLabel, textColumn, "摘要"},     {outColumnLabel, outColumn, "出金"},
        {inColumnLabel, inColumn, "入金"},         {amountColumnLabel, amountColumn, "金額±"}};
    // Each label-and-edit pair takes 100 pixels from left 10, so the sixth edit ends at 604 and
    // the reread button starts at 618.
    int left = 10;
    for (const Column& c : columns) {
        Place(c.label, c.caption, left, 22, 56, 16);
        c.label.SetAlignment(ui::Alignment::Right);
        c.edit.SetBounds(left + 60, 19, 34, 22);
        c.edit.SetMaxLength(3);
        c.edit.SetImeMode(ui::ImeMode::Off);
        left += 100;
    }
    Place(rereadButton, "この対応で読み直す", 618, 17, 132, 26);
    Place(headerNamesLabel, "", 10, 94, 1086, 16);
}

void BankImportScreen::LayoutGrid() {
    ui::StringGrid& g = proposalGrid;
    g.SetBounds(10, 114, 1086, 346);
    g.SetSize(morvane::kProposalColumns, 2);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // The twelve widths add up to 1070 of the grid's 1086 pixels.
    g.SetColWidths({34, 34, 78, 170, 76, 76, 38, 92, 38, 92, 290, 52});
    g.SetDefaultRowHeight(20);
    g.SetScrollBars(ui::ScrollBars::Vertical);
    g.SetRowCells(0, morvane::ProposalHeaders());
    g.OnDrawCell = [this](ui::StringGrid&, int col, int row, const ui::CellState&) {
        return DrawCell(col, row);
    };
}

void BankImportScreen::LayoutBottom() {
    Place(summaryLabel, "", 10, 466, 700, 16);
    Place(selectedLabel, "行を選び、相手科目を入れて「反映」します", 10, 490, 560, 16);
    Place(counterLabel, "相手科目", 10, 514, 56, 16);
    counterCode.SetBounds(68, 510, 44, 22);
    counterCode.SetMaxLength(4);
    counterCode.SetImeMode(ui::ImeMode::Off);
    // The tag holds the field number plus 10, and OnEnter takes the 10 away again. Here 13 gives
    // 3, and the description's 18 gives 8.
    counterCode.SetTag(kCounterFieldNo + 10);
    counterName.SetBounds(114, 510, 130, 22);
    // The name is filled only by the code check, line selection or the help, never by typing.
    counterName.SetReadOnly(true);
    counterName.SetTabStop(false);
    Place(descriptionLabel, "摘要", 254, 514, 32, 16);
    description.SetBounds(288, 510, 340, 22);
    // The 40-character limit is separate from the byte limit that OnApplyClick checks against
    // kComntBytes.
    description.SetMaxLength(40);
    description.SetImeMode(ui::ImeMode::Hiragana);
    description.SetTag(kDescriptionNo + 10);
    Place(applyButton, "反 映", 634, 509, 60, 24);
    Place(accountHelpPanel, "科目ヘルプ", 700, 509, 80, 24);
    accountHelpPanel.SetColor(ui::colors::Yellow);
    Place(unreadLabel, "読めない行", 10, 542, 80, 16);
    unreadList.SetBounds(10, 560, 770, 64);
    unreadList.SetReadOnly(true);
    unreadList.SetScrollBars(ui::ScrollBars::Vertical);
    Place(bookButton, "登 録", 880, 580, 100, 34);
    Place(closeButton, "閉じる", 990, 580, 100, 34);
    closeButton.SetModalResult(ui::ModalResult::Cancel);
}

void BankImportScreen::WireEvents() {
    browseButton.OnClick = [this](ui::Control&) { OnBrowseClick(); };
    readButton.OnClick = [this](ui::Control&) { OnReadClick(false); };
    rereadButton.OnClick = [this](ui::Control&) { OnReadClick(true); };
    accountCode.OnKeyDown = [this](ui::Control&, ui::Key& key, ui::Modifiers) {
        if (key != ui::Key::Enter)
            return;
        key = ui::Key::None;
        // The focus moves on only when the account code is accepted. On failure, AccountChecked
        // has already refocused the code.
        if (AccountChecked())
            FocusControl(fileName);
    };
    fileName.OnKeyDown = [this](ui::Control&, ui::Key& key, ui::Modifiers) {
        if (key != ui::Key::Enter)
            return;
        key = ui::Key::None;
        // Enter in the file name reads with the remembered or header-found columns, never the
        // typed ones.
        OnReadClick(false);
    };
    // The counter side and the description move as the journal's input row does.
    counterCode.OnKeyDown = [this](ui::Control&, ui::Key& key, ui::Modifiers mods) {
        // The counter code passes an empty first action. The description's first action returns to
        // the counter code, and its second applies the line.
        InputKeyDown(
            key, mods, [] {}, [this] { OnCounterCodeEnter(); });
    };
    description.OnKeyDown = [this](ui::Control&, ui::Key& key, ui::Modifiers mods) {
        InputKeyDown(
            key, mods, [this] { FocusControl(counterCode); }, [this] { OnApplyClick(); });
    };
    for (ui::Edit* e : {&counterCode, &description}) {
        e->OnEnter = [this](ui::Control& c) { state_.app.MdlFieldNo = c.Tag() - 10; };
    }
    applyButton.OnClick = [this](ui::Control&) { OnApplyClick(); };
    accountHelpPanel.OnClick = [this](ui::Control&) {
        // The field number is set to the counter code's before opening, even if focus was on the
        // description. This way a help that was hidden takes the debit destination.
        state_.app.MdlFieldNo = kCounterFieldNo;
        help_.Open(*this);
    };
    proposalGrid.OnMouseUp = [this](ui::Control&, const ui::MouseInfo& m) { OnGridMouseUp(m); };
    proposalGrid.OnKeyDown = [this](ui::Control&, ui::Key& key, ui::Modifiers) {
        OnGridKeyDown(key);
    };
    bookButton.OnClick = [this](ui::Control&) { OnBookClick(); };
}

}  // namespace screens
