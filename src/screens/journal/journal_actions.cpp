// The four actions: choosing one, the checks of the action button, the change of
// the journal and the list, and what the input row and the list do afterwards.

#include <algorithm>

#include "core/bank/import_booking.h"
#include "core/books/text_fields.h"
#include "core/engine/checks.h"
#include "core/engine/journal_edits.h"
#include "core/engine/swk_rows.h"
#include "screens/common/dialog_messages.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"

namespace screens {

namespace {

// kMaxRows: Upper bound on journal rows that ActionChecks enforces for New and Insert.
constexpr int kMaxRows = morvane::kMaxSwkRows;

const char* ActionCaption(JournalAction action) {
    // The default branch covers Insert and every other value, None included, which all get the
    // insert caption.
    switch (action) {
        case JournalAction::New:
            return "新 規";
        case JournalAction::Correct:
            return "訂 正";
        case JournalAction::Delete:
            return "削 除";
        default:
            return "挿 入";
    }
}

}  // namespace

void JournalScreen::ClearInputRow(bool all) {
    for (ui::Edit* e : {&voucherNumber, &monthDay, &debitCode, &debitName, &debitAmount,
                        &creditCode, &creditName, &creditAmount})
        e->SetText("");
    // The description is cleared only when all is true; the code, amount, voucher and month/day
    // fields are always cleared.
    if (all)
        description.SetText("");
}

void JournalScreen::ResetInputRow() {
    ClearInputRow(true);
    const std::string zan = morvane::Trim(transferLeft.Text());
    // With no transfer left, or a remainder of "0", the sequence number is cleared; otherwise it
    // is kept for the next row of the transfer.
    if (zan.empty() || zan == "0")
        serialNumber.SetText("");
    // The raw transferLeft text is tested here, not the trimmed one, so a remainder made only of
    // spaces sends focus to the voucher field.
    FocusControl(transferLeft.Text().empty() && serialNumber.Visible() ? serialNumber
                                                                       : voucherNumber);
}

// The field texts go to the core untrimmed; SerNoShown tells it whether the sequence number field
// was on screen, which it is not in New.
morvane::SwkInput JournalScreen::InputRow() const {
    morvane::SwkInput in;
    in.SerNo = serialNumber.Text();
    in.SerNoShown = serialNumber.Visible();
    in.DenNo = voucherNumber.Text();
    in.MonDay = monthDay.Text();
    in.KariCode = debitCode.Text();
    in.KariName = debitName.Text();
    in.KariKin = debitAmount.Text();
    in.KasiCode = creditCode.Text();
    in.KasiName = creditName.Text();
    in.KasiKin = creditAmount.Text();
    in.Comnt = description.Text();
    return in;
}

void JournalScreen::SetButtonBold(bool bold) {
    actionButton.SetBold(bold);
}

void JournalScreen::ChooseAction(JournalAction action) {
    // All three fields are shown first, so switching from New to another action brings the hidden
    // sequence number field back.
    for (ui::Edit* e : {&serialNumber, &voucherNumber, &monthDay}) e->SetVisible(true);
    actionButton.SetEnabled(true);
    SetButtonBold(false);
    actionButton.SetCaption(ActionCaption(action));
    app_state_.SwkAction = action;
    // Correct, Delete and Insert need a row number first, so focus goes to the sequence number
    // field.
    if (action != JournalAction::New) {
        FocusControl(serialNumber);
        return;
    }
    // New appends at the end, so it hides the sequence number field, jumps to the last page and
    // remembers that top row for AfterAction.
    serialNumber.SetVisible(false);
    ShowLastPage();
    swk_top_row_ = journalList.TopRow();
    MarkSwkRow(0);
    FocusControl(voucherNumber);
}

void JournalScreen::OnActionClick() {
    if (!ActionChecks())
        return;
    JournalAction action = app_state_.SwkAction;
    int n = action == JournalAction::New ? 0 : morvane::ParseInt(serialNumber.Text());
    if (action == JournalAction::New) {
        // The screen's action stays New while this local copy becomes Insert; AfterAction compares
        // the two to tell that the row went to its date's place.
        if (const int place = PlaceByDate(); place > 0) {
            action = JournalAction::Insert;
            n = place;
        }
    }
    if (action == JournalAction::Correct &&
        App().dialogs().Confirm("本当に訂正していいのですか") != ui::Answer::Yes)
        return;
    if (action == JournalAction::Delete) {
        BringRowIntoView(n);  // the question shows the row it is about
        if (App().dialogs().Confirm("本当に削除していいのですか") != ui::Answer::Yes)
            return;
    }
    // If WithReason returns false, the input row, the bold state and the list are left untouched,
    // so the user can try again.
    if (!WithReason([&] { CarryOut(action, n); }))
        return;
    // This must run before ResetInputRow, because WatchNegative reads the code and name fields
    // that the reset empties.
    WatchNegative();
    ResetInputRow();
    SetButtonBold(false);
    AfterAction(action, n);
}

// A new row dated before the last dated row would stop the next save at the
// date-order check: it may go to its date's place at once. The sequence number
// to insert before, or 0 to append.
int JournalScreen::PlaceByDate() {
    const std::string md = morvane::Trim(monthDay.Text());
    if (md.empty())
        return 0;
    const int place = morvane::DateOrderPlace(books_, md);
    // A negative place means the date is not before the last dated row, so the row is appended
    // without asking.
    if (place < 0)
        return 0;
    const std::string question =
        "月/日が最後の行の月/日より前です。\n日付順の位置に挿入しますか\n"
        "（「いいえ」なら最後に追加します）";
    // The place is turned into a 1-based sequence number: a place of 4 inserts before row 5.
    // Answering No returns 0, and the row is appended.
    return App().dialogs().Confirm(question) == ui::Answer::Yes ? place + 1 : 0;
}

bool JournalScreen::ActionChecks() {
    ui::Dialogs& dialogs = App().dialogs();
    const JournalAction action = app_state_.SwkAction;
    // Every action except New works on an existing row, so an empty sequence number is refused
    // first.
    if (action != JournalAction::New && morvane::Trim(serialNumber.Text()).empty()) {
        dialogs.Warning("連番が無指定です");
        FocusControl(serialNumber);
        return false;
    }
    const bool adds = action == JournalAction::New || action == JournalAction::Insert;
    // Only New and Insert add a row; when the count has already reached kMaxRows they are refused
    // before any check of the row's content.
    if (adds && books_.SwkCount >= kMaxRows) {
        dialogs.Warning(msg::kPastRowLimit);
        return false;
    }
    // Delete skips the content checks; the sequence number and amount checks below apply to every
    // action.
    if (action != JournalAction::Delete &&
        (!RowChecks() || !TextFieldsKept() || !ActionCodeChecks()))
        return false;
    if (!SerNoAndAmountChecks())
        return false;
    const std::string md = morvane::Trim(monthDay.Text());
    // The last month/day of an added row is remembered in monthDayStore; a comment row without a
    // date leaves the remembered value as it was.
    if (adds && !md.empty())
        monthDayStore.SetCaption(md);
    return true;
}

// What the row holds must make a dated row or a comment row.
bool JournalScreen::RowChecks() {
    ui::Dialogs& dialogs = App().dialogs();
    const std::string md = morvane::Trim(monthDay.Text()), dc = morvane::Trim(debitCode.Text()),
                      dk = morvane::Trim(debitAmount.Text()), cc = morvane::Trim(creditCode.Text()),
                      ck = morvane::Trim(creditAmount.Text());
    // "----" in either code field marks a separator line, which cannot be booked; focus goes to
    // the clear button.
    if (dc == "----" || cc == "----") {
        dialogs.Info("区切線です。登録できません\n「入力欄ｸﾘｱｰ」してください");
        FocusControl(clearInputButton);
        return false;
    }
    // Without a month/day the row is a comment row, valid only when both codes and both amounts
    // are empty.
    if (md.empty()) {
        if (dc.empty() && cc.empty() && dk.empty() && ck.empty())
            return true;
        dialogs.Warning(
            "月/日がないのでｺﾒﾝﾄ行です。\nｺﾒﾝﾄは摘要以外は無記入で\nす。確認してください。");
        FocusControl(monthDay);
        return false;
    }
    const bool nothing = dc.empty() && cc.empty() && dk.empty() && ck.empty();
    // Each side needs its code and its amount together, while one whole side may be empty: a debit
    // code with no debit amount fails, and so does a dated row with nothing on either side.
    if (nothing || dc.empty() != dk.empty() || cc.empty() != ck.empty()) {
        dialogs.Warning("借方か貸方の入力にｴﾗｰが\nあります。確認してください。");
        FocusControl(debitCode);
        return false;
    }
    // The year's last day of February is passed in, so 02/29 is judged against the year of the
    // books.
    if (morvane::CheckMonthDay(md, books_.FebLastDay) != morvane::MonthDay::MmDd) {
        dialogs.Info("月/日のあやまり\n  月/日を再入力しEnterｷｰで\n  入力を終えます。");
        FocusControl(monthDay);
        return false;
    }
    return true;
}

// The button can be clicked without Enter in the fields: the sequence number and
// the amounts are checked again here.
bool JournalScreen::SerNoAndAmountChecks() {
    int n = 0;
    if (app_state_.SwkAction != JournalAction::New &&
        !CheckSerNo(morvane::Trim(serialNumber.Text()), n)) {
        FocusControl(serialNumber);
        return false;
    }
    for (ui::Edit* e : {&debitAmount, &creditAmount}) {
        if (morvane::CheckDigitText(morvane::RightAlignPlain(e->Text(), 0)) ==
            morvane::DigitText::NotDigits) {
            App().dialogs().Info(msg::kBadAmount);
            FocusControl(*e);
            return false;
        }
    }
    // Amounts are kept "#,0" even when typed without Enter.
    for (ui::Edit* e : {&debitAmount, &creditAmount}) {
        const std::string plain = morvane::RightAlignPlain(e->Text(), 0);
        // An empty amount stays empty instead of being written as a formatted zero.
        if (!plain.empty())
            e->SetText(morvane::RightAlignComma(plain, 0));
    }
    return true;
}

// n is the 1-based sequence number from the input row, and the core calls take the 0-based index n
// - 1; after an append the new row is row SwkCount.
void JournalScreen::CarryOut(JournalAction action, int n) {
    DialogMessages messages(App().dialogs());
    const morvane::SwkInput input = InputRow();
    switch (action) {
        case JournalAction::New:
            RecordChange(morvane::AppendJournalRow(books_, messages, input, InputSource()));
            ListPutRow(books_.SwkCount);
            break;
        case JournalAction::Correct:
            RecordChange(morvane::CorrectJournalRow(books_, messages, input, n - 1));
            ListPutRow(n);
            break;
        case JournalAction::Delete:
            RecordChange(morvane::DeleteJournalRow(books_, messages, n - 1));
            ListDeleteRow(n);
            break;
        default:
            RecordChange(morvane::InsertJournalRow(books_, messages, input, n - 1, InputSource()));
            ListInsertRow(n);
            break;
    }
}

// Any account of the row that runs into the red somewhere shows the balance box.
void JournalScreen::WatchNegative() {
    // The count is taken after the change, so each account's balance is run through the end of the
    // journal, and the box appears only if it goes negative.
    const std::string count = std::to_string(books_.SwkCount);
    const std::string kari = morvane::Trim(debitCode.Text()),
                      kasi = morvane::Trim(creditCode.Text());
    if (!kari.empty())
        ZanCheck(false, count, kari, debitName.Text());
    if (!kasi.empty())
        ZanCheck(false, count, kasi, creditName.Text());
}

void JournalScreen::AfterAction(JournalAction action, int n) {
    // Correct leaves the list where it was before the change, restoring the saved top row.
    if (action == JournalAction::Correct) {
        journalList.SetTopRow(swk_top_row_);
        return;
    }
    if (action == JournalAction::Delete) {
        LoadNextTenso();
        return;
    }
    if (action != app_state_.SwkAction) {
        // 新規 put the row at its date's place: show it there, stay in 新規.
        MarkSwkRow(n);
        // The row is centred on the page: with 20 page rows and n = 50 the top row is 40; std::max
        // keeps the top at row 1 for rows near the start.
        swk_top_row_ = std::max(1, n - PageRows() / 2);
        journalList.SetTopRow(swk_top_row_);
        LoadNextTenso();
        return;
    }
    // After New the marked row is the one just appended. After Insert at n, the old row n is now n
    // + 1, so it is marked; the new sequence number places the next insert after the one just
    // made.
    const int r = action == JournalAction::New ? books_.SwkCount : n + 1;
    journalList.SetTopRow(swk_top_row_);
    MarkSwkRow(r);
    // If the marked row falls below the page, the list scrolls by one row: with top 1, 20 page
    // rows and r = 21, the top becomes 2.
    if (r - swk_top_row_ + 1 > PageRows()) {
        swk_top_row_ += 1;
        journalList.SetTopRow(swk_top_row_);
    }
    if (action == JournalAction::Insert)
        serialNumber.SetText(std::to_string(r));
    LoadNextTenso();
}

void JournalScreen::OnClearInputClick() {
    ResetInputRow();
    // While a transfer remains, its next row is loaded; otherwise only the button's bold is
    // cleared.
    if (!transferLeft.Text().empty())
        LoadNextTenso();
    else
        SetButtonBold(false);
}

void JournalScreen::FocusAfterRefusal() {
    const JournalAction action = app_state_.SwkAction;
    // With no action chosen, focus is left where it is.
    if (action == JournalAction::New)
        FocusControl(voucherNumber);
    else if (action != JournalAction::None)
        FocusControl(serialNumber);
}

}  // namespace screens
