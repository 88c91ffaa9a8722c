/*
 * Edits the books' list of rented properties through a RecordTable. Records gives the table a row
 * reader plus Put and Remove, and each of these returns an empty string on success or a message
 * for the table to show. Put works out the property number, rejects a number over the limit or one
 * already used, and passes the 貸付面積 text through EnterLetArea. When a property is renumbered, Put
 * moves its tenants to the new number. Remove refuses while any tenant still points at the
 * property. Every accepted change marks the Details part of the books changed.
 */
#include "screens/settings/property_screen.h"

#include <algorithm>

#include "core/books/details_file.h"
#include "core/books/let_area.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(211, 249, 254);
constexpr int kLeft = 10;

// The fixed kinds become the picks of a PickOrText column, so a kind that is not in the list can
// still be typed.
std::vector<std::string> PropertyKinds() {
    return {std::begin(morvane::kPropertyKinds), std::end(morvane::kPropertyKinds)};
}

// The column order is also the index order that RowOf writes and Put reads: 0 number, 1 kind, 2
// use, 3 location, 4 area, 5 buildings, 6 rooms.
std::vector<TableColumn> PropertyColumns() {
    return {
        {"propertyNumber", "番号", 40, ColumnKind::Count, morvane::kPropertyNumberLimit, {}},
        {"propertyKind", "貸家・貸地\n等の別", 96, ColumnKind::PickOrText, 20, PropertyKinds()},
        {"propertyUse", "用途", 96, ColumnKind::Pick, 0, {"住宅用", "住宅用以外"}},
        {"propertyLocation", "所在地", 280, ColumnKind::Text, 60, {}},
        {"propertyArea", "貸付面積", 90, ColumnKind::Text, 20, {}},
        {"propertyBuildings", "棟数", 48, ColumnKind::Count, morvane::kPropertyCountLimit, {}},
        {"propertyRooms", "室数\n(区画)", 48, ColumnKind::Count, morvane::kPropertyCountLimit, {}},
    };
}

std::vector<std::string> RowOf(const morvane::RentalProperty& p) {
    return {std::to_string(p.number),
            p.kind,
            morvane::PropertyUseName(p.use),
            p.location,
            p.area,
            std::to_string(p.buildings),
            std::to_string(p.rooms)};
}

}  // namespace

PropertyScreen::PropertyScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "properties"),
      listLabel(Add<ui::Label>("listLabel")),
      help(Add<ui::Label>("help")),
      closeButton(Add<ui::Button>("closeButton")),
      properties(*this, *this, "property", PropertyColumns(), Records()),
      books_(state.books) {
    SetCaption("物件の一覧：" + books_.YearTitle);
    SetColor(kFormColor);
    SetCloseBoxEnabled(false);
    listLabel.SetCaption("賃貸している物件（決算書の「不動産所得の収入の内訳」）：");
    listLabel.SetBounds(kLeft, 8, 420, 18);
    // The table is laid out first because its Bottom and Right place the help text and the close
    // button and set the form's size.
    properties.Layout(kLeft, 30, 8);
    help.SetCaption(
        "一覧の行をクリックすると下の欄に出ます。番号が空欄なら次の番号になります。\n"
        "賃借人がどの物件かは賃借人設定の「決算書の明細」で選びます。");
    help.SetBounds(kLeft, properties.Bottom() + 8, 620, 34);
    closeButton.SetCaption("閉じる");
    closeButton.SetBounds(properties.Right() - 90, properties.Bottom() + 10, 90, 30);
    closeButton.OnClick = [this](ui::Control&) { Close(); };
    SetWidth(properties.Right() + kLeft);
    SetHeight(closeButton.Top() + closeButton.Height() + 10);
    // Each time the form is shown, the table is refilled from the books' current list.
    OnShow = [this](ui::Control&) {
        SetLeft(120);
        SetTop(160);
        properties.Fill();
        FocusControl(*properties.fields.front());
    };
}

TableRecords PropertyScreen::Records() {
    return {
        [this] {
            std::vector<std::vector<std::string>> rows;
            for (const morvane::RentalProperty& p : books_.Details.properties)
                rows.push_back(RowOf(p));
            return rows;
        },
        [this](int index, const std::vector<std::string>& values) { return Put(index, values); },
        [this](int index) { return Remove(index); }};
}

// A new property without a number takes the next one; a number is never taken
// twice, and a property renumbered takes its tenants along.
std::string PropertyScreen::Put(int index, const std::vector<std::string>& values) {
    morvane::StatementDetails& details = books_.Details;
    std::vector<morvane::RentalProperty>& list = details.properties;
    // An index one past the end is a new row. With 3 properties, index 3 appends and indexes 0 to
    // 2 replace.
    const bool adding = index == static_cast<int>(list.size());
    int number = std::stoi(values[0]);
    // A number of 0 gives a new row the next free number and lets an existing row keep its own.
    if (number == 0)
        number = adding ? morvane::NextPropertyNumber(details) : list[index].number;
    if (number > morvane::kPropertyNumberLimit)
        return "物件番号は" + std::to_string(morvane::kPropertyNumberLimit) + "までです";
    // The row being edited is skipped, so saving a row again with its own number is not taken as a
    // duplicate.
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (i != index && list[i].number == number)
            return "物件番号 " + std::to_string(number) + " はすでにあります";
    const morvane::LetAreaEntry area = morvane::EnterLetArea(values[4]);
    if (!area.fault.empty())
        return area.fault;
    const morvane::RentalProperty property{number,
                                           values[1],
                                           *morvane::PropertyUseFromName(values[2]),
                                           values[3],
                                           area.text,
                                           std::stoi(values[5]),
                                           std::stoi(values[6])};
    if (adding) {
        list.push_back(property);
    } else {
        // Tenants are matched on the old number, which is still in list[index] until the next line
        // replaces it. Renumbering 2 to 5 moves every tenant on 2 to 5.
        for (morvane::TenantDetail& t : details.tenants)
            if (t.property == list[index].number)
                t.property = number;
        list[index] = property;
    }
    morvane::MarkChanged(books_, morvane::Changed::Details);
    return {};
}

std::string PropertyScreen::Remove(int index) {
    morvane::StatementDetails& details = books_.Details;
    const int number = details.properties[index].number;
    // Only the first tenant found on this property is named in the refusal.
    for (const morvane::TenantDetail& t : details.tenants)
        if (t.property == number)
            return "物件 " + std::to_string(number) + " は賃借人「" + t.tenant +
                   "」の物件です\n先に賃借人の物件を変えてください";
    details.properties.erase(details.properties.begin() + index);
    morvane::MarkChanged(books_, morvane::Changed::Details);
    return {};
}

}  // namespace screens
