// 銀行明細の取込: a line completed by hand, the ticked rows booked, and the
// rules offered for the lines completed by hand.

#include "core/bank/bank_rules.h"
#include "core/bank/import_booking.h"
#include "core/bank/import_description.h"
#include "core/bank/proposal_rows.h"
#include "core/books/account_codes.h"
#include "core/books/text_fields.h"
#include "screens/common/dialog_messages.h"
#include "screens/common/entry_row.h"
#include "screens/journal/bank_import_screen.h"
#include "screens/journal/journal_messages.h"
#include "screens/journal/reason_prompt.h"

namespace screens {

namespace {

// Names the side of the counter account in the acceptance question: 貸方 for a line with money
// coming in, 借方 otherwise.
const char* SideWord(const morvane::Proposal& p) {
    return p.MoneyIn() ? "貸方" : "借方";
}

// The ticked lines whose descriptions lose characters, told before booking.
std::string LostCharacterNotes(const std::vector<morvane::Proposal>& proposals) {
    // Each note starts with a line break so that it follows the confirmation question on its own
    // line. With no ticked line losing characters, the result is empty and the question stands
    // alone.
    std::string notes;
    for (const morvane::Proposal& p : proposals)
        if (p.ticked && !p.lost.empty())
            notes += "\n" + morvane::LostCharactersNote(p);
    return notes;
}

}  // namespace

// On failure, CounterAccepted has already put the focus back on the code.
void BankImportScreen::OnCounterCodeEnter() {
    if (CounterAccepted())
        FocusControl(description);
}

// The counter account typed for the selected line, checked as the journal's
// code fields check it.
bool BankImportScreen::CounterAccepted() {
    // A fresh reading sets selected_ to -1, so a line must be chosen first.
    if (!import_ || selected_ < 0) {
        App().dialogs().Info("明細の行を選んでください");
        return false;
    }
    const morvane::Proposal& p = import_->proposals[selected_];
    const morvane::CodeLookup found = morvane::LookupCodeName(books_, counterCode.Text());
    // A name already shown for the code was accepted before (parent question included).
    const bool confirmed = !found.name.empty() && morvane::Trim(counterName.Text()) == found.name;
    // An empty answer means the code was refused, either unknown or declined on the side question.
    const std::optional<std::string> name =
        confirmed ? found.name : AcceptedSideName(App().dialogs(), SideWord(p), found);
    if (!name) {
        FocusControl(counterCode);
        return false;
    }
    // Writing the name back lets a later check count the code as confirmed without asking again.
    counterName.SetText(*name);
    return true;
}

void BankImportScreen::OnApplyClick() {
    // This also covers the case with no statement or no selected line, before import_ is indexed.
    if (!CounterAccepted())
        return;
    morvane::Proposal& p = import_->proposals[selected_];
    if (p.state == morvane::ProposalState::OutsideYear) {
        App().dialogs().Info("会計年度の外の日付です。登録できません");
        return;
    }
    if (!WithinByteLimit(App().dialogs(), description.Text(), morvane::kComntBytes)) {
        FocusControl(description);
        return;
    }
    morvane::SetCounterCode(books_, p, counterCode.Text());
    morvane::SetDescription(p, description.Text());
    // Only a line still to be completed is recorded as done by hand and ticked. Editing a matched
    // line leaves its tick alone and never makes it a rule candidate.
    if (p.state == morvane::ProposalState::ToComplete) {
        by_hand_[selected_] = true;
        p.ticked = true;
    }
    PutRow(selected_);
    ShowSummary();
    FocusControl(proposalGrid);
}

void BankImportScreen::OnBookClick() {
    ui::Dialogs& dialogs = App().dialogs();
    if (!import_ || import_->proposals.empty()) {
        dialogs.Info("明細を読み込んでください");
        return;
    }
    int ticked = 0;
    for (const morvane::Proposal& p : import_->proposals) ticked += p.ticked ? 1 : 0;
    if (ticked == 0) {
        dialogs.Info("登録する行がありません");
        return;
    }
    // The column question comes before the booking question and is asked even if the user then
    // declines to book.
    OfferToRememberColumns();
    if (dialogs.Confirm(std::to_string(ticked) + " 行を仕訳日記帳に登録しますか" +
                        LostCharacterNotes(import_->proposals)) != ui::Answer::Yes)
        return;
    DialogMessages messages(dialogs);
    morvane::Booking booking;
    // When this returns false, nothing is booked and no dialog follows here.
    if (!MadeWithReason(App(), books_, [&] {
            booking = morvane::BookProposals(books_, messages, import_->proposals);
        }))
        return;
    switch (booking.outcome) {
        case morvane::BookingOutcome::Booked:
            break;
        case morvane::BookingOutcome::TooManyRows:
            dialogs.Warning(msg::kPastRowLimit);
            return;
        // Any other outcome refuses the whole booking. firstRefused indexes the proposals, and the
        // message gives that line's number in the statement file.
        default: {
            const morvane::Proposal& p = import_->proposals[booking.firstRefused];
            const char* why = booking.outcome == morvane::BookingOutcome::TextUnwritable
                                  ? "の摘要は引用符（\"）が対になっていないか、引用符で囲んだ中に"
                                    "カンマがあるので"
                                  : "は";
            dialogs.Info(std::to_string(p.line.lineNumber) + " 行目" + why +
                         "登録できません。何も登録しませんでした");
            return;
        }
    }
    booked_(std::move(booking.step));
    std::vector<int> byHand;
    // A line completed by hand but unticked afterwards is not offered as a rule.
    for (int i = 0; i < static_cast<int>(by_hand_.size()); ++i)
        if (by_hand_[i] && import_->proposals[i].ticked)
            byHand.push_back(i);
    OfferRules(byHand);
    SetModalResult(ui::ModalResult::Ok);
}

// The names {借主} may stand for: the tenants of the year, and the tenant of the
// rule that matched the line.
std::vector<std::string> BankImportScreen::TenantNames(const morvane::Proposal& p) const {
    std::vector<std::string> names;
    // Blank tenant names are skipped. The matched rule's tenant is appended even if it is already
    // among the year's tenants.
    for (int i = 0; i < books_.TenantCount; ++i)
        if (const std::string name = morvane::Trim(books_.TenantSyuArray[i].TSName); !name.empty())
            names.push_back(name);
    if (p.rule >= 0 && !import_->rules[p.rule].tenant.empty())
        names.push_back(import_->rules[p.rule].tenant);
    return names;
}

// A line completed by hand may become a rule, so that the next statement
// matches it; its description kept as a pattern, so that next month's reads right.
void BankImportScreen::OfferRules(const std::vector<int>& byHand) {
    const std::string path = morvane::BankRulesPath(state_.app.DataRoot);
    // Each line is asked about on its own. A refusal skips just that line, and each accepted rule
    // is appended to the file at once.
    for (int i : byHand) {
        const morvane::Proposal& p = import_->proposals[i];
        const std::string text = morvane::WithoutControls(p.line.text);
        const std::string code = morvane::CounterCode(p);
        const morvane::DescriptionPattern pattern =
            morvane::PatternOfDescription(p.comnt, p.line.date.month, text, TenantNames(p));
        const std::string question = "「" + text + "」を規則に記憶しますか\n次からは相手科目 " +
                                     code + " " + morvane::AccountName(books_, code) + "、摘要「" +
                                     pattern.pattern + "」にします";
        if (App().dialogs().Confirm(question) != ui::Answer::Yes)
            continue;
        morvane::BankRule rule;
        rule.text = text;
        rule.way = p.MoneyIn() ? morvane::MoneyWay::In : morvane::MoneyWay::Out;
        rule.code = code;
        rule.pattern = pattern.pattern;
        rule.tenant = pattern.tenant;
        morvane::AppendBankRule(path, rule);
    }
}

}  // namespace screens
