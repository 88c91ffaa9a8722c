// The statement's details of one tenant (決算書の明細): chosen in its box or
// with the list's actions, shown in the fields, stored with 明細を登録 under the
// tenant's name; the property list is kept on a screen of its own.

#include <algorithm>

#include "core/books/details_file.h"
#include "core/books/let_area.h"
#include "core/books/text_fields.h"
#include "screens/common/detail_checks.h"
#include "screens/common/place.h"
#include "screens/settings/property_screen.h"
#include "screens/settings/tenant_screen.h"

namespace screens {

namespace {

// A pale group color for the details section.
constexpr ui::Color kGroupColor = ui::Rgb(255, 255, 210);
constexpr int kLeft = 10;
constexpr int kRowHeight = 22;
// Passed to DetailText as the length limit of the address, both on Enter and in CheckDetail.
constexpr std::size_t kAddressLimit = 60;  // Shift-JIS bytes
// The highest month that may be given as the last month before a rent change, matching the 1～11
// asked for in CheckDetail.
constexpr int kLastChangeMonth = 11;
// Enter arrives in key presses as a carriage return.
constexpr char32_t kEnter = U'\r';

// Items of the use box: index 0 is blank, 1 is housing and 2 is everything else. ShowDetail maps
// the stored use onto these indexes.
const std::vector<std::string> kUses = {"", "住宅用", "住宅用以外"};

// A number of ㎡, shown as the details keep it ("1,200" becomes "1200㎡"); the
// reason told when it is none.
bool AreaOf(ui::Dialogs& dialogs, ui::Edit& field) {
    // A non-empty fault means the text was refused; the field is rewritten only when the text is
    // accepted.
    const morvane::LetAreaEntry entry = morvane::EnterLetArea(field.Text());
    if (!entry.fault.empty()) {
        dialogs.Info(entry.fault);
        return false;
    }
    field.SetText(entry.text);
    return true;
}

// FillPropertyChoices puts these items after a leading blank one, so item i names properties[i -
// 1].
std::string PropertyChoice(const morvane::RentalProperty& p) {
    return std::to_string(p.number) + " " + p.kind + " " + p.location;
}

}  // namespace

// Lays the section out below tenantList in three rows at y = 22, 56 and 88, then sets the form's
// height from the group, so tenantList must already be placed.
void TenantScreen::LayoutDetails() {
    const int top = tenantList.Top() + tenantList.Height() + 8;
    Place(detailGroup, " 決算書の明細（賃借人ごと） ", kLeft, top, Width() - 2 * kLeft, 124);
    detailGroup.SetColor(kGroupColor);
    int y = 22;
    Place(detailTenantLabel, "賃借人：", 10, y + 3, 54, 18);
    detailTenant.SetBounds(64, y, 176, kRowHeight);
    Place(detailState, "", 246, y + 3, 86, 18);
    Place(detailPropertyLabel, "物件：", 336, y + 3, 40, 18);
    detailProperty.SetBounds(376, y, 300, kRowHeight);
    Place(propertiesButton, "物件の一覧…", 682, y - 1, 100, 26);
    Place(detailUseLabel, "用途：", 796, y + 3, 40, 18);
    detailUse.SetBounds(836, y, 110, kRowHeight);
    for (ui::ComboBox* box : {&detailTenant, &detailProperty, &detailUse}) {
        box->SetStyle(ui::ComboStyle::DropDownList);
        box->SetColor(ui::colors::Window);
    }
    detailUse.SetItems(kUses);

    y = 56;
    Place(detailAddressLabel, "住所：", 10, y + 3, 54, 18);
    detailAddress.SetBounds(64, y, 300, kRowHeight);
    Place(contractLabel, "契約期間：", 376, y + 3, 66, 18);
    contractFrom.SetBounds(442, y, 70, kRowHeight);
    Place(contractDash, "～", 516, y + 3, 16, 18);
    contractTo.SetBounds(534, y, 70, kRowHeight);
    Place(changeLabel, "賃料の変更：", 618, y + 3, 78, 18);
    changeMonth.SetBounds(696, y, 34, kRowHeight);
    Place(rentAfterLabel, "月まで、翌月から月額", 734, y + 3, 128, 18);
    rentAfter.SetBounds(862, y, 84, kRowHeight);
    // Only the address is typed with the IME on; the dates, the month, the amount and the area are
    // typed with it off.
    for (ui::Edit* e : DetailFields()) {
        e->SetColor(ui::colors::Window);
        e->SetImeMode(e == &detailAddress ? ui::ImeMode::Hiragana : ui::ImeMode::Off);
    }
    changeMonth.SetAlignment(ui::Alignment::Right);
    rentAfter.SetAlignment(ui::Alignment::Right);

    Place(
        detailHelp,
        "契約期間は 年/月（2016/04）。年の途中で賃料が変わったときは、変わる前の最後の月と"
        "新しい月額。\n用途が空欄なら物件の用途、部屋の面積が空欄なら貸室が一つの物件の面積です。",
        10, 88, 640, 32);
    y = 88;
    Place(detailAreaLabel, "部屋の面積：", 654, y + 3, 78, 18);
    detailArea.SetBounds(732, y, 100, kRowHeight);
    Place(detailButton, "明細を登録", 846, 88, 100, 28);
    SetHeight(detailGroup.Top() + detailGroup.Height() + 10);
}

void TenantScreen::WireDetails() {
    // Only a change of tenant redisplays the details; the other fields are checked on Enter.
    detailTenant.OnChange = [this](ui::Control&) { ShowDetail(); };
    for (ui::Edit* e : DetailFields())
        e->OnKeyPress = [this](ui::Control& c, char32_t& ch) {
            DetailKeyPress(static_cast<ui::Edit&>(c), ch);
        };
    detailButton.OnClick = [this](ui::Control&) { StoreDetail(); };
    propertiesButton.OnClick = [this](ui::Control&) { OpenProperties(); };
}

std::vector<ui::Edit*> TenantScreen::DetailFields() const {
    // This order is the Enter order in DetailKeyPress: from the address through the area, then the
    // store button.
    return {&detailAddress, &contractFrom, &contractTo, &changeMonth, &rentAfter, &detailArea};
}

// The tenants by number and name, the one at index chosen (the last one past
// the end, the first one for none).
void TenantScreen::FillDetailChoices(int chosen) {
    // Item i is written as "i+1 name" and stands for TenantSyuArray[i], so a box index can be used
    // directly as a tenant index.
    std::vector<std::string> items;
    for (int i = 0; i < books_.TenantCount; ++i)
        items.push_back(std::to_string(i + 1) + " " + books_.TenantSyuArray[i].TSName);
    detailTenant.SetItems(items);
    // The index is clamped: 5 with 3 tenants chooses index 2, and -1 chooses 0. With no tenants -1
    // is passed, so nothing is chosen and the fields are disabled.
    ChooseDetailTenant(books_.TenantCount == 0 ? -1
                                               : std::clamp(chosen, 0, books_.TenantCount - 1));
}

void TenantScreen::FillPropertyChoices(int number) {
    // Item 0 is blank. It stays chosen when number is 0 or matches no property.
    std::vector<std::string> items = {""};
    int chosen = 0;
    for (const morvane::RentalProperty& p : books_.Details.properties) {
        // The index is taken before the push, so it is the position the matching item is about to
        // take.
        if (p.number == number)
            chosen = static_cast<int>(items.size());
        items.push_back(PropertyChoice(p));
    }
    detailProperty.SetItems(items);
    detailProperty.SetItemIndex(chosen);
}

void TenantScreen::ChooseDetailTenant(int index) {
    detailTenant.SetItemIndex(index);
    ShowDetail();
}

void TenantScreen::ShowDetail() {
    const int index = detailTenant.ItemIndex();
    // No tenant chosen, or no details stored under the tenant's name, gives null, and a default
    // TenantDetail is shown instead.
    const morvane::TenantDetail* detail =
        index < 0 ? nullptr : books_.Details.Tenant(books_.TenantSyuArray[index].TSName);
    const morvane::TenantDetail shown = detail ? *detail : morvane::TenantDetail{};
    detailState.SetCaption(index < 0 ? "" : detail ? "（明細あり）" : "（明細なし）");
    FillPropertyChoices(shown.property);
    // An unset use shows the blank item, Housing shows item 1 and any other use shows item 2.
    detailUse.SetItemIndex(shown.use ? (*shown.use == morvane::PropertyUse::Housing ? 1 : 2) : 0);
    detailAddress.SetText(shown.address);
    contractFrom.SetText(morvane::YearMonthText(shown.from));
    contractTo.SetText(morvane::YearMonthText(shown.to));
    // The change month and the later rent are shown only when a change month above 0 is stored;
    // otherwise both fields are blank.
    changeMonth.SetText(shown.changeMonth > 0 ? std::to_string(shown.changeMonth) : "");
    rentAfter.SetText(shown.changeMonth > 0 ? DetailYenText(shown.rentAfter) : "");
    detailArea.SetText(shown.area);
    // Every detail control is disabled when no tenant is chosen.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &detailProperty, &propertiesButton, &detailUse, &detailAddress, &contractFrom,
             &contractTo, &changeMonth, &rentAfter, &detailArea, &detailButton})
        c->SetEnabled(index >= 0);
    // The property list button is enabled again after the loop, so the list stays reachable with
    // no tenant chosen.
    propertiesButton.SetEnabled(true);
}

// Enter checks the field and moves on; after the last one, the button.
void TenantScreen::DetailKeyPress(ui::Edit& field, char32_t& ch) {
    // Other keys pass through untouched; Enter is swallowed by setting ch to 0.
    if (ch != kEnter)
        return;
    ch = 0;
    ui::Dialogs& dialogs = App().dialogs();
    bool kept = true;
    // Each field runs its own check, and the check shows its reason in a dialog. The last branch
    // is reached only by rentAfter: an amount that parses is rewritten in DetailYenText form, or
    // cleared when the field holds only spaces; an amount that fails to parse leaves kept false.
    if (&field == &detailAddress)
        kept = DetailText(dialogs, field.Text(), kAddressLimit).has_value();
    else if (&field == &contractFrom || &field == &contractTo)
        kept = DetailMonthOf(dialogs, "契約期間", field.Text()).has_value();
    else if (&field == &detailArea)
        kept = AreaOf(dialogs, field);
    else if (&field == &changeMonth)
        kept = DetailCountOf(dialogs, "賃料の変わる前の月", field.Text(), kLastChangeMonth)
                   .has_value();
    else if (const auto yen = DetailYenOf(dialogs, "変更後の月額", field.Text()))
        field.SetText(morvane::Trim(field.Text()).empty() ? "" : DetailYenText(*yen));
    else
        kept = false;
    // A refused value leaves the focus in its field.
    if (!kept)
        return;
    const std::vector<ui::Edit*> fields = DetailFields();
    const auto at = std::find(fields.begin(), fields.end(), &field);
    // After the area, the last field, the focus moves to the store button.
    if (at + 1 != fields.end())
        FocusControl(**(at + 1));
    else
        FocusControl(detailButton);
}

// Every field checked again, the focus on the first one refused.
bool TenantScreen::CheckDetail(morvane::TenantDetail& detail) {
    // The fields are checked in screen order, and the first one refused gets the focus. The detail
    // is written only once every check has passed.
    ui::Dialogs& dialogs = App().dialogs();
    const auto refuse = [this](ui::Control& field) {
        FocusControl(field);
        return false;
    };
    const auto address = DetailText(dialogs, detailAddress.Text(), kAddressLimit);
    if (!address)
        return refuse(detailAddress);
    const auto from = DetailMonthOf(dialogs, "契約期間", contractFrom.Text());
    if (!from)
        return refuse(contractFrom);
    const auto to = DetailMonthOf(dialogs, "契約期間", contractTo.Text());
    if (!to)
        return refuse(contractTo);
    // Compared only when both years are nonzero: a start of 2016/04 with an end of 2016/03 is
    // refused at the end field.
    if (from->year != 0 && to->year != 0 &&
        std::pair(to->year, to->month) < std::pair(from->year, from->month)) {
        dialogs.Info("契約期間の終わりが始めより前です");
        return refuse(contractTo);
    }
    const auto month =
        DetailCountOf(dialogs, "賃料の変わる前の月", changeMonth.Text(), kLastChangeMonth);
    if (!month)
        return refuse(changeMonth);
    const auto after = DetailYenOf(dialogs, "変更後の月額", rentAfter.Text());
    if (!after)
        return refuse(rentAfter);
    // The change month and the new amount must come together: month 0 with an amount typed is
    // refused at the month, and month 5 with no amount is refused at the amount.
    const bool afterTyped = !morvane::Trim(rentAfter.Text()).empty();
    if (*month == 0 && afterTyped) {
        dialogs.Info("賃料の変わる前の最後の月（1～11）を入力してください");
        return refuse(changeMonth);
    }
    if (*month > 0 && !afterTyped) {
        dialogs.Info("変更後の月額を入力してください");
        return refuse(rentAfter);
    }
    // AreaOf also rewrites the field in its kept form, so detail.area takes the rewritten text.
    if (!AreaOf(dialogs, detailArea))
        return refuse(detailArea);
    // Item 0 (blank) stores 0; item k stores the number of properties[k - 1].
    const int property = detailProperty.ItemIndex();
    detail.property =
        property <= 0 ? 0
                      : books_.Details.properties[static_cast<std::size_t>(property - 1)].number;
    detail.address = *address;
    detail.from = *from;
    detail.to = *to;
    detail.changeMonth = *month;
    detail.rentAfter = *after;
    detail.use = morvane::PropertyUseFromName(detailUse.Text());
    detail.area = detailArea.Text();
    return true;
}

// Stored under the tenant's name; details left all empty are removed.
void TenantScreen::StoreDetail() {
    // The index comes from the tenant box, whose items follow TenantSyuArray.
    const int index = detailTenant.ItemIndex();
    if (index < 0) {
        App().dialogs().Info("明細を登録する賃借人を選んでください");
        return;
    }
    const std::string& name = books_.TenantSyuArray[index].TSName;
    if (name.empty()) {
        App().dialogs().Info("名前のない賃借人には明細を登録できません");
        return;
    }
    morvane::TenantDetail detail;
    detail.tenant = name;
    if (!CheckDetail(detail))
        return;
    std::vector<morvane::TenantDetail>& details = books_.Details.tenants;
    const auto at =
        std::find_if(details.begin(), details.end(),
                     [&name](const morvane::TenantDetail& t) { return t.tenant == name; });
    // A detail equal to a default one that carries only the tenant's name counts as empty.
    morvane::TenantDetail blank;
    blank.tenant = name;
    const bool empty = detail == blank;
    // A new empty detail stores nothing; a new detail is appended; an empty detail removes the
    // stored one; an unchanged detail only redisplays. Only the first three of these that store or
    // remove something mark the details as changed.
    if (at == details.end()) {
        if (empty)
            return ShowDetail();
        details.push_back(detail);
    } else if (empty) {
        details.erase(at);
    } else if (*at == detail) {
        return ShowDetail();
    } else {
        *at = detail;
    }
    morvane::MarkChanged(books_, morvane::Changed::Details);
    ShowDetail();
    FocusControl(detailTenant);
}

void TenantScreen::OpenProperties() {
    // The chosen property's number is read before the list opens, because the property screen can
    // renumber or remove properties.
    const int shown = detailProperty.ItemIndex();
    int number =
        shown <= 0 ? 0 : books_.Details.properties[static_cast<std::size_t>(shown - 1)].number;
    {
        // The property screen lives only within this block and is destroyed once ShowModal
        // returns.
        PropertyScreen properties(App(), state_);
        properties.ShowModal();
    }
    // The property chosen stays chosen; one renumbered or removed there gives way to
    // the one the tenant's stored details name (renumbered with it).
    if (!books_.Details.Property(number)) {
        const int index = detailTenant.ItemIndex();
        const morvane::TenantDetail* stored =
            index < 0 ? nullptr : books_.Details.Tenant(books_.TenantSyuArray[index].TSName);
        number = stored ? stored->property : 0;
    }
    // A number that no longer matches any property falls back to the blank item.
    FillPropertyChoices(number);
}

}  // namespace screens
