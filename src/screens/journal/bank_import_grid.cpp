// 銀行明細の取込: one grid row per statement line, its colour by state, and the
// tick that says whether the line is booked.

#include "core/bank/proposal_rows.h"
#include "core/bank/statement_date.h"
#include "screens/journal/bank_import_screen.h"

namespace screens {

namespace {

constexpr ui::Color kMatchedColor = ui::Rgb(225, 250, 225);
constexpr ui::Color kToCompleteColor = ui::Rgb(255, 255, 190);
constexpr ui::Color kInJournalColor = ui::Rgb(225, 225, 235);
constexpr ui::Color kOutsideColor = ui::Rgb(240, 240, 240);
constexpr ui::Color kGreyText = ui::Rgb(120, 120, 120);
constexpr ui::Color kCutText = ui::Rgb(200, 0, 0);

// Out-of-year lines, and any state not listed, get the grey background.
ui::Color StateColor(morvane::ProposalState state) {
    switch (state) {
        case morvane::ProposalState::Matched:
            return kMatchedColor;
        case morvane::ProposalState::ToComplete:
            return kToCompleteColor;
        case morvane::ProposalState::InJournal:
            return kInJournalColor;
        default:
            return kOutsideColor;
    }
}

}  // namespace

void BankImportScreen::FillGrid() {
    ui::StringGrid& g = proposalGrid;
    ui::UpdateBlock block(g);
    const int n = import_ ? static_cast<int>(import_->proposals.size()) : 0;
    // There is always a header plus at least one row: 0 proposals give 2 rows, and 12 give 13. Row
    // 1 is cleared so that an empty reading shows no old line.
    g.SetRowCount(std::max(n, 1) + 1);
    g.ClearRow(1);
    for (int i = 0; i < n; ++i) PutRow(i);
    g.SetTopRow(1);
    std::vector<std::string> unread;
    // Each unread line shows its number, the reason and the content, for example "7 行目: reason:
    // content".
    if (import_)
        for (const morvane::UnreadLine& u : import_->statement.unread)
            unread.push_back(std::to_string(u.lineNumber) + " 行目: " + u.reason + ": " +
                             u.content);
    unreadList.SetLines(unread);
    ShowSummary();
}

void BankImportScreen::PutRow(int index) {
    // Grid rows are proposal index + 1, because row 0 is the header.
    proposalGrid.SetRowCells(index + 1, morvane::ProposalCells(import_->proposals[index]));
}

void BankImportScreen::ShowSummary() {
    summaryLabel.SetCaption(
        import_ ? morvane::ProposalSummary(import_->proposals,
                                           static_cast<int>(import_->statement.unread.size()))
                : "");
}

ui::CellStyle BankImportScreen::DrawCell(int col, int row) const {
    ui::CellStyle style;
    // Header cells are only centred.
    if (row == 0) {
        style.align = ui::Alignment::Center;
        return style;
    }
    const bool money = col == morvane::kIn || col == morvane::kOut;
    const bool centred = col == morvane::kTick || col == morvane::kLineNo ||
                         col == morvane::kDate || col == morvane::kKariCode ||
                         col == morvane::kKasiCode || col == morvane::kState;
    style.align =
        money ? ui::Alignment::Right : (centred ? ui::Alignment::Center : ui::Alignment::Left);
    // The blank row of an empty grid keeps just the alignment, with no state colour.
    if (!import_ || row > static_cast<int>(import_->proposals.size()))
        return style;
    const morvane::Proposal& p = import_->proposals[row - 1];
    style.background = StateColor(p.state);
    style.text = ui::colors::WindowText;  // readable on the selected cell too
    if (p.state == morvane::ProposalState::OutsideYear)
        style.text = kGreyText;
    if (col == morvane::kComnt && p.cut)
        style.text = kCutText;
    if (col == morvane::kTick)
        style.bold = true;
    // The line chosen for editing is marked by a bold line number.
    if (row - 1 == selected_ && col == morvane::kLineNo)
        style.bold = true;
    return style;
}

void BankImportScreen::OnGridMouseUp(const ui::MouseInfo& mouse) {
    // The header and the blank row of an empty grid ignore clicks.
    if (!import_ || mouse.row < 1 || mouse.row > static_cast<int>(import_->proposals.size()))
        return;
    if (mouse.col == morvane::kTick)
        ToggleTick(mouse.row - 1);
    else
        SelectLine(mouse.row - 1);
}

void BankImportScreen::OnGridKeyDown(ui::Key& key) {
    const int row = proposalGrid.Row();
    if (!import_ || row < 1 || row > static_cast<int>(import_->proposals.size()))
        return;
    // Setting the key to None stops the grid from also acting on Space or Enter.
    if (key == ui::Key::Space) {
        key = ui::Key::None;
        ToggleTick(row - 1);
    } else if (key == ui::Key::Enter) {
        key = ui::Key::None;
        SelectLine(row - 1);
    }
}

void BankImportScreen::ToggleTick(int index) {
    morvane::Proposal& p = import_->proposals[index];
    if (p.state == morvane::ProposalState::OutsideYear) {
        App().dialogs().Info("会計年度の外の日付です。登録できません");
        return;
    }
    // Unticking is always allowed. Ticking needs both the debit and the credit name; a line
    // without them is selected instead so that its counter account can be entered.
    if (!p.ticked && (p.kariName.empty() || p.kasiName.empty())) {
        App().dialogs().Info("相手科目がありません。\n行を選んで相手科目を入れてください");
        SelectLine(index);
        return;
    }
    p.ticked = !p.ticked;
    PutRow(index);
    ShowSummary();
}

void BankImportScreen::SelectLine(int index) {
    selected_ = index;
    const morvane::Proposal& p = import_->proposals[index];
    // The amount is taken from the grid cell, so it reads as the grid shows it.
    selectedLabel.SetCaption(
        std::to_string(p.line.lineNumber) + " 行目　" + morvane::MonDayText(p.line.date) + "　" +
        p.line.text + "　" + (p.MoneyIn() ? "入金 " : "出金 ") +
        proposalGrid.Cell(p.MoneyIn() ? morvane::kIn : morvane::kOut, index + 1));
    const std::string& code = morvane::CounterCode(p);
    counterCode.SetText(code);
    counterName.SetText(morvane::AccountName(books_, code));
    description.SetText(p.comnt);
    // The grid cursor follows the chosen line before the focus moves to the counter code.
    proposalGrid.SetRow(index + 1);
    FocusControl(counterCode);
}

}  // namespace screens
