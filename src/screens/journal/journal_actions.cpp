// The four actions: choosing one, the checks of the action button, the change of
// the journal and the list, and what the input row and the list do afterwards.

#include "core/books/text_fields.h"
#include "core/engine/swk_rows.h"
#include "screens/journal/journal_columns.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/journal_screen.h"
#include "screens/shell/dialog_messages.h"

namespace screens {

namespace {

constexpr int kMaxRows = 9999;

const char* const kActionCaptions[] = {"新 規", "訂 正", "削 除", "挿 入"};

}  // namespace

void JournalScreen::ClearInputRow(bool all) {
    for (ui::Edit* e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit13, &Edit5, &Edit6, &Edit7})
        e->SetText("");
    if (all)
        Edit8.SetText("");
}

void JournalScreen::ResetInputRow() {
    ClearInputRow(true);
    const std::string zan = morvane::Trim(Edit10.Text());
    if (zan.empty() || zan == "0")
        Edit9.SetText("");
    FocusControl(Edit10.Text().empty() && Edit9.Visible() ? Edit9 : Edit1);
}

morvane::SwkInput JournalScreen::InputRow() const {
    morvane::SwkInput in;
    in.SerNo = Edit9.Text();
    in.SerNoShown = Edit9.Visible();
    in.DenNo = Edit1.Text();
    in.MonDay = Edit2.Text();
    in.KariCode = Edit3.Text();
    in.KariName = Edit4.Text();
    in.KariKin = Edit13.Text();
    in.KasiCode = Edit5.Text();
    in.KasiName = Edit6.Text();
    in.KasiKin = Edit7.Text();
    in.Comnt = Edit8.Text();
    return in;
}

void JournalScreen::SetButtonBold(bool bold) {
    Button2.SetBold(bold);
}

void JournalScreen::ChooseAction(int tag) {
    for (ui::Edit* e : {&Edit9, &Edit1, &Edit2}) e->SetVisible(true);
    Button2.SetEnabled(true);
    SetButtonBold(false);
    Button2.SetCaption(kActionCaptions[tag - 1]);
    app_state_.SwkAction = tag;
    if (tag != 1) {
        FocusControl(Edit9);
        return;
    }
    Edit9.SetVisible(false);
    ShowLastPage();
    swk_top_row_ = StringGrid4.TopRow();
    MarkSwkRow(0);
    FocusControl(Edit1);
}

void JournalScreen::Button2Click() {
    if (!ActionChecks())
        return;
    const int action = app_state_.SwkAction;
    const int n = action == 1 ? 0 : morvane::ParseInt(Edit9.Text());
    if (action == 2 && App().dialogs().Confirm("本当に訂正していいのですか") != ui::Answer::Yes)
        return;
    if (action == 3 && App().dialogs().Confirm("本当に削除していいのですか") != ui::Answer::Yes)
        return;
    CarryOut(n);
    books_.SwkChanged = 1;
    books_.CtrlChanged = 1;
    app_state_.MotoRefresh = 1;
    WatchNegative();
    ResetInputRow();
    SetButtonBold(false);
    AfterAction(n);
}

bool JournalScreen::ActionChecks() {
    ui::Dialogs& dialogs = App().dialogs();
    const int action = app_state_.SwkAction;
    if (action != 1 && morvane::Trim(Edit9.Text()).empty()) {
        dialogs.Warning("連番が無指定です");
        FocusControl(Edit9);
        return false;
    }
    if ((action == 1 || action == 4) && books_.SwkCount >= kMaxRows) {
        dialogs.Warning(
            "このｱｸｼｮﾝを実行すると登録数が\n４桁を越えます。そのため実行で\nきません。");
        return false;
    }
    if (action != 3 && !RowChecks())
        return false;
    if (!SerNoAndAmountChecks())
        return false;
    const std::string md = morvane::Trim(Edit2.Text());
    if ((action == 1 || action == 4) && !md.empty())
        Panel3.SetCaption(md);
    return true;
}

// What the row holds must make a dated row or a comment row.
bool JournalScreen::RowChecks() {
    ui::Dialogs& dialogs = App().dialogs();
    const std::string md = morvane::Trim(Edit2.Text()), dc = morvane::Trim(Edit3.Text()),
                      dk = morvane::Trim(Edit13.Text()), cc = morvane::Trim(Edit5.Text()),
                      ck = morvane::Trim(Edit7.Text());
    if (dc == "----" || cc == "----") {
        dialogs.Info("区切線です。登録できません\n「入力欄ｸﾘｱｰ」してください");
        FocusControl(Button3);
        return false;
    }
    if (md.empty()) {
        if (dc.empty() && cc.empty() && dk.empty() && ck.empty())
            return true;
        dialogs.Warning(
            "月/日がないのでｺﾒﾝﾄ行です。\nｺﾒﾝﾄは摘要以外は無記入で\nす。確認してください。");
        FocusControl(Edit2);
        return false;
    }
    const bool nothing = dc.empty() && cc.empty() && dk.empty() && ck.empty();
    if (nothing || dc.empty() != dk.empty() || cc.empty() != ck.empty()) {
        dialogs.Warning("借方か貸方の入力にｴﾗｰが\nあります。確認してください。");
        FocusControl(Edit3);
        return false;
    }
    if (morvane::CheckMonthDay(md, books_.FebLastDay) != 1) {
        dialogs.Info("月/日のあやまり\n  月/日を再入力しEnterｷｰで\n  入力を終えます。");
        FocusControl(Edit2);
        return false;
    }
    return true;
}

// The button can be clicked without Enter in the fields: the sequence number and
// the amounts are checked again here.
bool JournalScreen::SerNoAndAmountChecks() {
    int n = 0;
    if (app_state_.SwkAction != 1 && !CheckSerNo(morvane::Trim(Edit9.Text()), n)) {
        FocusControl(Edit9);
        return false;
    }
    for (ui::Edit* e : {&Edit13, &Edit7}) {
        if (morvane::CheckDigitText(morvane::RightAlignPlain(e->Text(), 0)) == 3) {
            App().dialogs().Info(msg::kBadAmount);
            FocusControl(*e);
            return false;
        }
    }
    // Amounts are kept "#,0" even when typed without Enter.
    for (ui::Edit* e : {&Edit13, &Edit7}) {
        const std::string plain = morvane::RightAlignPlain(e->Text(), 0);
        if (!plain.empty())
            e->SetText(morvane::RightAlignComma(plain, 0));
    }
    return true;
}

void JournalScreen::CarryOut(int n) {
    DialogMessages messages(App().dialogs());
    const morvane::SwkInput input = InputRow();
    switch (app_state_.SwkAction) {
        case 1: {
            const int a = books_.SwkCount;
            books_.SwkCount = a + 1;
            morvane::PutSwkRow(books_, messages, 1, input, a);
            ListPutRow(a + 1);
            break;
        }
        case 2: {
            // A correction changes the content, not the row's sticky mark.
            const std::string fusen = books_.SwkArray[n - 1].Fusen;
            morvane::PutSwkRow(books_, messages, 2, input, n - 1);
            books_.SwkArray[n - 1].Fusen = fusen;
            ListPutRow(n);
            break;
        }
        case 3:
            morvane::DeleteSwkRow(books_, messages, n - 1);
            ListDeleteRow(n);
            break;
        default:
            morvane::InsertSwkRow(books_, messages, input, n - 1);
            ListInsertRow(n);
            break;
    }
}

// Any account of the row that runs into the red somewhere shows the balance box.
void JournalScreen::WatchNegative() {
    const std::string count = std::to_string(books_.SwkCount);
    const std::string kari = morvane::Trim(Edit3.Text()), kasi = morvane::Trim(Edit5.Text());
    if (!kari.empty())
        ZanCheck(false, count, kari, Edit4.Text());
    if (!kasi.empty())
        ZanCheck(false, count, kasi, Edit6.Text());
}

void JournalScreen::AfterAction(int n) {
    const int action = app_state_.SwkAction;
    if (action == 2) {
        StringGrid4.SetTopRow(swk_top_row_);
        return;
    }
    if (action == 3) {
        LoadNextTenso();
        return;
    }
    const int r = action == 1 ? books_.SwkCount : n + 1;
    StringGrid4.SetTopRow(swk_top_row_);
    MarkSwkRow(r);
    if (r - swk_top_row_ + 1 > journal_list::kPageRows) {
        swk_top_row_ += 1;
        StringGrid4.SetTopRow(swk_top_row_);
    }
    if (action == 4)
        Edit9.SetText(std::to_string(r));
    LoadNextTenso();
}

void JournalScreen::Button3Click() {
    ResetInputRow();
    if (!Edit10.Text().empty())
        LoadNextTenso();
    else
        SetButtonBold(false);
}

void JournalScreen::FocusAfterRefusal() {
    const int action = app_state_.SwkAction;
    if (action == 1)
        FocusControl(Edit1);
    else if (action != 0)
        FocusControl(Edit9);
}

}  // namespace screens
