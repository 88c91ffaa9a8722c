// The model input row: Enter checks the field and moves right, CTRL+← moves left.

#include <optional>

#include "core/books/account_codes.h"
#include "core/books/record_checks.h"
#include "core/books/text_fields.h"
#include "screens/common/entry_checks.h"
#include "screens/common/entry_messages.h"
#include "screens/common/entry_row.h"
#include "screens/models/mdl_grid.h"
#include "screens/models/model_registration_screen.h"

namespace screens {

namespace {

// Handles keys and Enter checks in the model input row, and moves whole models between the fields
// and the list. EnterPressed refuses input until an action is chosen. It sends the row number to
// NumberStep and each other part through EnterChecked to FieldStep, which dispatches on the
// field's tag. Code lookups fill the read-only names. An empty code clears a side, and a debit
// code starting with '-' can turn the row into a separator model. ActionCodeChecks repeats the
// code checks when the action button is clicked. kSeparatorAmountWidth is also the width
// EnterChecked gets for a placeholder amount.
constexpr std::size_t kSeparatorAmountWidth = 11;  // the "-" of a separator model's amounts

// An amount left open as the control file keeps it: "----", the separator's own.
bool IsPlaceholder(const std::string& plain) {
    // Both tests must pass: the text must be a model amount placeholder, and UnquotedFault must
    // report nothing for it. A placeholder with a fault goes on as an ordinary amount.
    return morvane::IsModelAmountPlaceholder(plain) && morvane::UnquotedFault(plain).empty();
}

// The row that only marks a boundary in the list.
morvane::TSwkMdlArray SeparatorModel() {
    // Every field is dashes: 4 for the codes, 19 for the names, kSeparatorAmountWidth (11) for the
    // amounts and 30 for the comment. Because the codes start with '-', ActionCodeChecks passes
    // over them.
    morvane::TSwkMdlArray m;
    m.KariCode = m.KasiCode = "----";
    m.KariName = m.KasiName = std::string(19, '-');
    m.KariKin = m.KasiKin = std::string(kSeparatorAmountWidth, '-');
    m.Comnt = std::string(30, '-');
    return m;
}

}  // namespace

// Delegates to the shared check, giving it the row's text fields and the application's dialogs.
bool ModelRegistrationScreen::TextFieldsKept() {
    return screens::TextFieldsKept(*this, App().dialogs(), Entry().TextFields());
}

// Builds a fresh row of pointers to the seven editable row fields, debit side first. modelNumber
// and savedDescription are outside it, so PartOf finds no part for them.
EntryRow ModelRegistrationScreen::Entry() const {
    return {&debitCode,  &debitName,    &debitAmount, &creditCode,
            &creditName, &creditAmount, &description};
}

// Reads back the tag PlaceField set. savedDescription carries the Description tag as well.
ModelField ModelRegistrationScreen::FieldOf(const ui::Control& field) {
    return static_cast<ModelField>(field.Tag());
}

// The nine edits that WireEvents hooks for focus tracking and key handling.
std::vector<ui::Edit*> ModelRegistrationScreen::InputFields() const {
    return {&modelNumber, &debitCode,    &debitName,   &debitAmount,     &creditCode,
            &creditName,  &creditAmount, &description, &savedDescription};
}

// The first callback serves CTRL+← and the second serves Enter. The cast to Edit holds because
// only the edits from InputFields get this handler.
void ModelRegistrationScreen::FieldKeyDown(ui::Control& field, ui::Key& key, ui::Modifiers mods) {
    InputKeyDown(
        key, mods, [&] { CtrlLeft(field); }, [&] { EnterPressed(static_cast<ui::Edit&>(field)); });
}

void ModelRegistrationScreen::EnterPressed(ui::Edit& field) {
    // Without a chosen action no field is checked, and the user is only told.
    if (Action() == ModelAction::None) {
        App().dialogs().Info(msg::kNoAction);
        return;
    }
    const std::optional<RowPart> part = Entry().PartOf(field);
    if (!part) {  // the number
        // The number is limited to 4 bytes here. NumberStep does the parsing and the range check.
        if (WithinByteLimit(App().dialogs(), field.Text(), 4))
            FieldStep(field, field.Text());
        return;
    }
    // A separator's amount is wider than an amount.
    const bool placeholder =
        IsAmountPart(*part) && IsPlaceholder(morvane::RightAlignPlain(field.Text(), 0));
    if (const std::optional<std::string> text = EnterChecked(
            App().dialogs(), *part, field.Text(), placeholder ? kSeparatorAmountWidth : 0))
        FieldStep(field, *text);
}

void ModelRegistrationScreen::FieldStep(ui::Edit& field, const std::string& text) {
    // Focus moves on only when an amount is accepted. The credit amount gets the debit field, so
    // an empty credit amount can take the debit amount. Enter on the read-only names just moves
    // on.
    switch (FieldOf(field)) {
        case ModelField::Number:
            return NumberStep(text);
        case ModelField::DebitAmount:
            if (AcceptModelAmount(debitAmount, text, nullptr))
                FocusControl(creditCode);
            return;
        case ModelField::CreditAmount:
            if (AcceptModelAmount(creditAmount, text, &debitAmount))
                FocusControl(description);
            return;
        case ModelField::DebitCode:
        case ModelField::CreditCode:
            return CodeStep(field);
        case ModelField::DebitName:
            return FocusControl(creditCode);
        case ModelField::CreditName:
            return FocusControl(creditAmount);
        case ModelField::Description:
            return FocusControl(actionButton);
        case ModelField::None:
            return;
    }
}

// A model may leave an amount to the journal: empty or a placeholder, as its
// file keeps them. An empty credit amount still takes the debit amount.
bool ModelRegistrationScreen::AcceptModelAmount(ui::Edit& field, const std::string& plain,
                                                const ui::Edit* debit) {
    // takesDebit is true only when a debit field is given and its trimmed text is non-empty. With
    // debit "5000" and an empty credit, AcceptAmount decides. With both empty, the credit amount
    // is kept empty. A placeholder is always kept as typed.
    const bool takesDebit = debit && !morvane::Trim(debit->Text()).empty();
    if (IsPlaceholder(plain) || (plain.empty() && !takesDebit)) {
        field.SetText(plain);
        return true;
    }
    return AcceptAmount(App().dialogs(), field, plain, debit);
}

void ModelRegistrationScreen::NumberStep(const std::string& text) {
    // CheckRowNumber tests the text against SwkMdlCount and writes the parsed row into n. On
    // refusal the field is left as typed.
    int n = 0;
    if (!CheckRowNumber(App().dialogs(), text, books_.SwkMdlCount, n))
        return;
    // The field is rewritten from the parsed value, so it shows as plain decimal digits.
    modelNumber.SetText(std::to_string(n));
    // Remembers the list's scroll position at the moment the number is confirmed.
    top_row_ = modelGrid.TopRow();
    // Insert shows nothing, because the new model goes before row n. Any other action ignores the
    // number beyond writing it back.
    switch (Action()) {
        case ModelAction::Correct:
            ShowMdlRow(n);
            FocusControl(debitCode);
            return;
        case ModelAction::Delete:
            ShowMdlRow(n);
            // The row confirmed here is the deletion range.
            sel_start_ = sel_end_ = sel_target_ = n;
            FocusControl(actionButton);
            return;
        case ModelAction::Insert:
            FocusControl(debitCode);
            return;
        default:
            return;
    }
}

void ModelRegistrationScreen::CodeStep(ui::Edit& codeField) {
    // The side is decided by the identity of the edit, not by its tag.
    const bool debit = &codeField == &debitCode;
    const morvane::CodeLookup found = morvane::LookupCodeName(books_, codeField.Text());
    ui::Dialogs& dialogs = App().dialogs();
    const std::string side = debit ? "借方" : "貸方";
    // A parent account needs confirmation and then falls through, filling the name like a posting
    // account. A refusal leaves the name and focus untouched.
    switch (found.kind) {
        case morvane::LookupKind::Parent:
            if (!ParentAccountAccepted(dialogs, found))
                return;
            [[fallthrough]];
        case morvane::LookupKind::Posting:
            (debit ? debitName : creditName).SetText(found.name);
            FocusControl(debit ? debitAmount : creditAmount);
            return;
        case morvane::LookupKind::EmptyCode:
            return EmptyCode(debit);
        case morvane::LookupKind::NoName:
            dialogs.Info(side + "科目名が空白です\n初期設定してください");
            return;
        case morvane::LookupKind::UnknownCode:
            return UnknownCode(debit, codeField.Text());
    }
}

// An empty code leaves a one-sided model; both sides empty make a comment.
void ModelRegistrationScreen::EmptyCode(bool debit) {
    // Debit empty: the debit side is cleared and the credit code is next. Credit empty with a
    // debit code present: the credit side is cleared and the description is next. Both empty:
    // after a Yes, every row field except the description is blanked, and a No changes nothing.
    if (debit) {
        Entry().ClearSide(true);
        FocusControl(creditCode);
        return;
    }
    if (!morvane::Trim(debitCode.Text()).empty()) {
        Entry().ClearSide(false);
        FocusControl(description);
        return;
    }
    if (App().dialogs().Confirm("借方ｺｰﾄﾞも空白なのでｺﾒﾝﾄになり\nます。ｺﾒﾝﾄにしていいですか") !=
        ui::Answer::Yes)
        return;
    for (ui::Edit* e : Entry().Fields())
        if (e != &description)
            e->SetText("");
    FocusControl(description);
}

void ModelRegistrationScreen::UnknownCode(bool debit, const std::string& text) {
    ui::Dialogs& dialogs = App().dialogs();
    // Only a trimmed debit code starting with '-' offers the separator. On Yes, PutModel
    // overwrites all seven fields. Any other unknown code just gets the error list.
    if (debit && morvane::Trim(text).starts_with('-')) {
        if (dialogs.Confirm("借方ｺｰﾄﾞの - は区切りです\nこれでいいですか") != ui::Answer::Yes)
            return;
        PutModel(SeparatorModel());
        FocusControl(actionButton);
        return;
    }
    dialogs.Info(std::string(debit ? "借方" : "貸方") +
                 "ｺｰﾄﾞのあやまり\n 1 入力されてない\n 2 3,4桁でない\n 3 規定の番号でない\n"
                 " 4 数字でない");
}

// The action button can be clicked with a code typed but never confirmed by
// Enter: it is checked as Enter checks it and the name follows the code. A name
// already shown for the code was accepted by Enter; a separator stays as it is.
bool ModelRegistrationScreen::ActionCodeChecks() {
    // A separator's "----" is no code.
    std::vector<CodeAndName> sides;
    // Sides whose trimmed code starts with '-' are left out. The callback returns false to refuse,
    // and here an empty code is treated like an unknown one. The refused field gets focus, and the
    // result is true only when nothing was refused.
    for (const CodeAndName& side : {CodeAndName{debitCode, debitName}, {creditCode, creditName}})
        if (!morvane::Trim(side.code.Text()).starts_with('-'))
            sides.push_back(side);
    ui::Dialogs& dialogs = App().dialogs();
    ui::Edit* refused =
        CheckTypedCodes(books_, sides, [&](ui::Edit& code, const morvane::CodeLookup& found) {
            const bool debit = &code == &debitCode;
            if (found.kind == morvane::LookupKind::UnknownCode ||
                found.kind == morvane::LookupKind::EmptyCode) {
                UnknownCode(debit, code.Text());
                return false;
            }
            return AccountAcceptedOnSide(dialogs, debit ? "借方" : "貸方", found);
        });
    if (refused)
        FocusControl(*refused);
    return refused == nullptr;
}

// The read-only names are passed over.
void ModelRegistrationScreen::CtrlLeft(const ui::Control& from) {
    // The number field has no part, so CTRL+← does nothing there. FieldLeftOf is offered
    // modelNumber only while it is visible.
    const std::optional<RowPart> part = Entry().PartOf(from);
    if (ui::Edit* to =
            part ? FieldLeftOf(Entry(), *part, modelNumber.Visible() ? &modelNumber : nullptr)
                 : nullptr)
        FocusControl(*to);
}

void ModelRegistrationScreen::PutModel(const morvane::TSwkMdlArray& m) {
    // Kari fields go to the debit side and Kasi fields to the credit side. This serves the
    // separator, ShowMdlRow and the journal row loaded at show.
    debitCode.SetText(m.KariCode);
    debitName.SetText(m.KariName);
    debitAmount.SetText(m.KariKin);
    creditCode.SetText(m.KasiCode);
    creditName.SetText(m.KasiName);
    creditAmount.SetText(m.KasiKin);
    description.SetText(m.Comnt);
}

morvane::TSwkMdlArray ModelRegistrationScreen::InputModel() const {
    // Listed in the same debit-then-credit order that PutModel reads from.
    return {debitCode.Text(),  debitName.Text(),    debitAmount.Text(), creditCode.Text(),
            creditName.Text(), creditAmount.Text(), description.Text()};
}

void ModelRegistrationScreen::ShowMdlRow(int row) {
    // Loads the list's row into the input fields without touching the row number.
    PutModel(mdl_grid::RowModel(modelGrid, row));
}

void ModelRegistrationScreen::ClearInput() {
    // Clears the number only when it is visible. The bold that OnEnter gives the action button is
    // dropped here too.
    Entry().Clear();
    if (modelNumber.Visible())
        modelNumber.SetText("");
    FocusControl(modelNumber.Visible() ? modelNumber : debitCode);
    actionButton.SetBold(false);
}

}  // namespace screens
