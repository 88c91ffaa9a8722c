// The tenant input row: Enter checks No, name, period, rent and deposit and
// moves right; the mark fields take Enter, → and Delete; CTRL+← moves left.

#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "screens/common/entry_checks.h"
#include "screens/settings/settings_messages.h"
#include "screens/settings/tenant_screen.h"

namespace screens {

namespace {

// Positions in the input row (tags less one).
constexpr int kNumber = 0, kName = 1, kPeriod = 2, kRent = 3, kDeposit = 4, kFirstMark = 5;
// Limits are indexed by input position and cover only kNumber through kDeposit, so WithinLimit
// must not be reached for a mark field. InputKeyPress returns for marks before it calls
// WithinLimit. Lengths are counted by Cp932Length, so the name allows 20 units and rent or deposit
// allows 7.
constexpr std::size_t kLimits[] = {2, 20, 12, 7, 7};

}  // namespace

// Returns the five fixed edits followed by every mark edit, in screen order. LayoutInput tags
// entry i with i + 1, so FieldIndex of fields[i] is i. InputKeyDown steps back one field by
// indexing this same vector.
std::vector<ui::Edit*> TenantScreen::InputFields() const {
    std::vector<ui::Edit*> fields = {&number, &tenantName, &period, &rent, &deposit};
    fields.insert(fields.end(), marks.begin(), marks.end());
    return fields;
}

// Depends on the tags set in LayoutInput: number has tag 1 and maps to kNumber, and the first mark
// has tag 6 and maps to kFirstMark.
int TenantScreen::FieldIndex(const ui::Control& field) const {
    return field.Tag() - 1;
}

// Shows one dialog that names the item and then lists the possible mistakes. Focus is left for the
// caller to move.
void TenantScreen::ItemError(const char* item) {
    App().dialogs().Info(std::string(item) +
                         "のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない\n 4 "
                         "指定の形式でない");
}

// Compares the Cp932Length of text against kLimits[index]. For example, rent text of 8 units
// against the limit of 7 shows the over-limit message with "7" and returns false.
bool TenantScreen::WithinLimit(int index, const std::string& text) {
    const std::size_t limit = kLimits[index];
    if (morvane::Cp932Length(text) <= limit)
        return true;
    App().dialogs().Info("半角相当の" + std::to_string(limit) + "桁を越えています");
    return false;
}

// Acts only on Enter, and zeroes ch so the edit does not take the key. Name and mark text must
// pass TextKept first. Marks then just move focus, whether or not an action is chosen. All other
// fields need a chosen action. They are length-checked and then dispatched by position.
void TenantScreen::InputKeyPress(ui::Edit& field, char32_t& ch) {
    if (ch != U'\r')
        return;
    ch = 0;
    const int index = FieldIndex(field);
    if ((index == kName || index >= kFirstMark) &&
        !TextKept(App().dialogs(), morvane::Trim(field.Text()), FieldWriting::Quoted))
        return;
    if (index >= kFirstMark)
        return FocusAfterMark(field);
    if (action_ == TenantAction::None) {
        App().dialogs().Info(settings_msg::kNoTenantAction);
        return;
    }
    std::string text = morvane::Trim(field.Text());
    // Rent and deposit are converted before the length check, so the limit applies to the
    // converted text.
    if (index == kRent || index == kDeposit)
        text = morvane::TenantAmountText(text);
    if (!WithinLimit(index, text))
        return;
    switch (index) {
        case kNumber:
            return NumberEntered(text);
        case kName:
            return FocusControl(period);
        case kPeriod:
            return PeriodEntered(text);
        default:
            return AmountEntered(field, text);
    }
}

// Needs a DigitText::Number no higher than TenantCount. Insert leaves the fields alone and moves
// to the name. Correct and Delete load row n into the fields, and Delete then waits on the action
// button.
void TenantScreen::NumberEntered(const std::string& text) {
    if (morvane::CheckDigitText(text) != morvane::DigitText::Number) {
        ItemError("連番");
        return;
    }
    const int n = morvane::ParseInt(text);
    if (n > books_.TenantCount) {
        App().dialogs().Info(settings_msg::kTenantNumberTooHigh);
        return;
    }
    // Saved so AfterAction can put the list back at the same scroll position.
    top_row_ = tenantList.TopRow();
    if (action_ == TenantAction::Insert)
        return FocusControl(tenantName);
    ShowTenant(n);
    FocusControl(action_ == TenantAction::Delete ? static_cast<ui::Control&>(actionButton)
                                                 : tenantName);
}

// On success the typed text is replaced by its normalised form before focus moves on to rent.
void TenantScreen::PeriodEntered(const std::string& text) {
    const auto normal = morvane::NormaliseTenantPeriod(text, books_.FebLastDay);
    if (!normal) {
        ItemError("契約期間");
        return;
    }
    period.SetText(*normal);
    FocusControl(rent);
}

// Accepts digits or all zeros, and redisplays the value right-aligned with commas. Focus goes from
// rent to deposit, or from deposit to the first mark.
void TenantScreen::AmountEntered(ui::Edit& field, const std::string& text) {
    const morvane::DigitText d = morvane::CheckDigitText(text);
    if (d != morvane::DigitText::Number && d != morvane::DigitText::AllZeros) {
        ItemError("賃貸料(月額)か敷金");
        return;
    }
    field.SetText(morvane::RightAlignComma(text, 0));
    FocusControl(&field == &rent ? deposit : *marks[0]);
}

// With 13 marks, the last mark's next index is 5 + 13 = 18, which fails the test, so focus passes
// to the action button.
void TenantScreen::FocusAfterMark(ui::Edit& field) {
    const int next = FieldIndex(field) + 1;
    if (next < kFirstMark + static_cast<int>(marks.size()))
        FocusControl(*marks[next - kFirstMark]);
    else
        FocusControl(actionButton);
}

// Acts on key-up, and only while the mark has focus. → with no modifier writes "--" and Delete
// empties the mark. Either key then moves on as Enter does.
void TenantScreen::MarkKeyUp(ui::Edit& field, ui::Key key, ui::Modifiers mods) {
    if (!field.Focused())
        return;
    if (key == ui::Key::Right && mods.Empty()) {
        field.SetText("--");
        FocusAfterMark(field);
    } else if (key == ui::Key::Delete) {
        field.SetText("");
        FocusAfterMark(field);
    }
}

// Only CTRL+← is consumed. Number has no field before it. While number is hidden, which happens
// under New, the name is the first field shown, so focus stays put. Any other field hands focus to
// the previous entry of InputFields.
void TenantScreen::InputKeyDown(ui::Edit& field, ui::Key& key, ui::Modifiers mods) {
    if (key != ui::Key::Left || mods != ui::Ctrl)
        return;
    key = ui::Key::None;
    const int index = FieldIndex(field);
    if (index == kNumber || (index == kName && !number.Visible()))
        return;
    FocusControl(*InputFields()[index - 1]);
}

// n is 1-based and must be at most TenantCount. Row n - 1 is split into the fields, and the
// details box is moved to the same tenant.
void TenantScreen::ShowTenant(int n) {
    const morvane::TenantFields f = morvane::TenantFieldsOf(books_.TenantSyuArray[n - 1]);
    tenantName.SetText(f.name);
    period.SetText(f.period);
    rent.SetText(f.rent);
    deposit.SetText(f.deposit);
    for (std::size_t k = 0; k < marks.size(); ++k) marks[k]->SetText(f.marks[k]);
    ChooseDetailTenant(n - 1);
}

// Gathers the shown texts in TenantFields order; the number field is not part of the record.
morvane::TenantFields TenantScreen::Fields() const {
    morvane::TenantFields f{tenantName.Text(), period.Text(), rent.Text(), deposit.Text(), {}};
    for (std::size_t k = 0; k < marks.size(); ++k) f.marks[k] = marks[k]->Text();
    return f;
}

// Empties every field from the name onward. The number is cleared and focused only while visible;
// otherwise focus goes to the name.
void TenantScreen::ClearInput() {
    std::vector<ui::Edit*> fields = InputFields();
    for (std::size_t i = kName; i < fields.size(); ++i) fields[i]->SetText("");
    if (number.Visible()) {
        number.SetText("");
        FocusControl(number);
    } else {
        FocusControl(tenantName);
    }
}

}  // namespace screens
