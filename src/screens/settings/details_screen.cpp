/*
 * Edits the statement details kept in books_.Details: owner and tax-accountant fields, the notes,
 * the land-loan interest, the e-Tax registration and three payee tables. Each field is checked and
 * written back when it is left or Enter is pressed. A failed check keeps the focus on that field,
 * and every accepted change calls MarkChanged with Changed::Details. FormShow fills the fields
 * while loading_ is set, so the store handlers ignore the values being placed. CloseClick stores
 * the text fields and the notes once more before the screen closes.
 */
#include "screens/settings/details_screen.h"

#include <algorithm>

#include "core/books/tax_offices.h"
#include "core/books/text_fields.h"
#include "screens/common/detail_checks.h"
#include "screens/common/entry_checks.h"
#include "screens/common/place.h"

namespace screens {

namespace {

constexpr ui::Color kFormColor = ui::Rgb(211, 249, 254);
constexpr ui::Color kGroupColor = ui::Rgb(255, 255, 81);
constexpr int kFieldHeight = 22;
constexpr int kRowsInView = 3;
constexpr std::size_t kNoteLineLimit = 100;  // Shift-JIS bytes of one line
constexpr char32_t kEnter = U'\r';

using morvane::DetailYen;

// std::stoll skips leading whitespace and ignores characters after the digits, so "12a" gives 12.
// It throws std::invalid_argument when no digits lead, an empty string included, and
// std::out_of_range past the long long range.
DetailYen Yen(const std::string& digits) {
    return std::stoll(digits);
}

std::string Digits(DetailYen yen) {
    return std::to_string(yen);
}

// The column order must match RentRow and RentPayeeOf, which map values by position: 0 address, 1
// name, 2 object, 3 key money, 4 renewal, 5 rent, 6 amount expensed. A "\n" in a heading splits it
// into two lines.
std::vector<TableColumn> RentColumns() {
    return {{"rentPayeeAddress", "支払先の住所", 200, ColumnKind::Text, 60, {}},
            {"rentPayeeName", "支払先の氏名", 120, ColumnKind::Text, 40, {}},
            {"rentPayeeObject", "賃借物件", 120, ColumnKind::Text, 40, {}},
            {"rentPayeeKeyMoney", "権利金", 84, ColumnKind::Yen, 0, {}},
            {"rentPayeeRenewal", "更新料", 84, ColumnKind::Yen, 0, {}},
            {"rentPayeeRent", "本年中の\n賃借料", 92, ColumnKind::Yen, 0, {}},
            {"rentPayeeExpensed", "左の賃借料のうち\n必要経費算入額", 110, ColumnKind::Yen, 0, {}}};
}

std::vector<std::string> RentRow(const morvane::RentPayee& p) {
    return {p.address,         p.name,         p.object,          Digits(p.keyMoney),
            Digits(p.renewal), Digits(p.rent), Digits(p.expensed)};
}

// v must hold at least seven values, and indexes 3 to 6 must convert through Yen.
morvane::RentPayee RentPayeeOf(const std::vector<std::string>& v) {
    return {v[0], v[1], v[2], Yen(v[3]), Yen(v[4]), Yen(v[5]), Yen(v[6])};
}

// The position order is 0 address, 1 name, 2 balance, 3 interest, 4 expensed. InterestRow and
// InterestPayeeOf use the same order.
std::vector<TableColumn> InterestColumns() {
    return {{"interestPayeeAddress", "支払先の住所", 200, ColumnKind::Text, 60, {}},
            {"interestPayeeName", "支払先の氏名", 120, ColumnKind::Text, 40, {}},
            {"interestPayeeBalance", "期末現在の\n借入金等の金額", 120, ColumnKind::Yen, 0, {}},
            {"interestPayeeInterest", "本年中の\n借入金利子", 110, ColumnKind::Yen, 0, {}},
            {"interestPayeeExpensed", "左のうち\n必要経費算入額", 110, ColumnKind::Yen, 0, {}}};
}

std::vector<std::string> InterestRow(const morvane::InterestPayee& p) {
    return {p.address, p.name, Digits(p.balance), Digits(p.interest), Digits(p.expensed)};
}

morvane::InterestPayee InterestPayeeOf(const std::vector<std::string>& v) {
    return {v[0], v[1], Yen(v[2]), Yen(v[3]), Yen(v[4])};
}

// The position order is 0 address, 1 name, 2 fee, 3 expensed, 4 withheld. FeeRow and FeePayeeOf
// use the same order.
std::vector<TableColumn> FeeColumns() {
    return {{"feePayeeAddress", "支払先の住所", 200, ColumnKind::Text, 60, {}},
            {"feePayeeName", "支払先の氏名", 120, ColumnKind::Text, 40, {}},
            {"feePayeeFee", "本年中の報酬\n等の金額", 120, ColumnKind::Yen, 0, {}},
            {"feePayeeExpensed", "左のうち\n必要経費算入額", 110, ColumnKind::Yen, 0, {}},
            {"feePayeeWithheld", "源泉徴収\n税額", 110, ColumnKind::Yen, 0, {}}};
}

std::vector<std::string> FeeRow(const morvane::FeePayee& p) {
    return {p.address, p.name, Digits(p.fee), Digits(p.expensed), Digits(p.withheld)};
}

morvane::FeePayee FeePayeeOf(const std::vector<std::string>& v) {
    return {v[0], v[1], Yen(v[2]), Yen(v[3]), Yen(v[4])};
}

// The memo's lines without the empty ones at its end.
std::vector<std::string> NoteLines(const ui::Memo& memo) {
    // A trailing '\r' is cut from each line first, then blank lines are dropped from the end only.
    // For example {"a\r", "", "b", " "} gives {"a", "", "b"}, keeping the inner empty line.
    std::vector<std::string> lines = memo.Lines();
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    while (!lines.empty() && morvane::Trim(lines.back()).empty()) lines.pop_back();
    return lines;
}

}  // namespace

// Builds the three callbacks a RecordTable works through: list the rows, store a row at an index,
// and delete a row at an index. list is a member pointer that picks which payee vector of
// StatementDetails they share, and row and payee convert between one payee and its cell texts. An
// empty returned string means success, and any other string is the message to show.
template <class Payee>
TableRecords DetailsScreen::PayeeRecords(std::vector<Payee> morvane::StatementDetails::*list,
                                         std::vector<std::string> (*row)(const Payee&),
                                         Payee (*payee)(const std::vector<std::string>&)) {
    return {[this, list, row] {
                std::vector<std::vector<std::string>> rows;
                for (const Payee& p : books_.Details.*list) rows.push_back(row(p));
                return rows;
            },
            [this, list, payee](int index, const std::vector<std::string>& values) {
                // A row with both address and name empty is refused before the vector is touched.
                if (values[0].empty() && values[1].empty())
                    return std::string("支払先の住所か氏名を入力してください");
                std::vector<Payee>& payees = books_.Details.*list;
                // An index equal to the size appends. With two payees, index 2 adds a third and
                // index 0 overwrites the first.
                if (index == static_cast<int>(payees.size()))
                    payees.push_back(payee(values));
                else
                    payees[static_cast<std::size_t>(index)] = payee(values);
                morvane::MarkChanged(books_, morvane::Changed::Details);
                return std::string();
            },
            [this, list](int index) {
                std::vector<Payee>& payees = books_.Details.*list;
                // The index must lie within the vector, since erase is not range-checked.
                payees.erase(payees.begin() + index);
                morvane::MarkChanged(books_, morvane::Changed::Details);
                return std::string();
            }};
}

DetailsScreen::DetailsScreen(ui::Application& app, ProgramState& state)
    : ui::Form(app, "statementDetails"),
      ownerGroup(Add<ui::GroupBox>("ownerGroup")),
      ownerKanaLabel(ownerGroup.Add<ui::Label>("ownerKanaLabel")),
      ownerKana(ownerGroup.Add<ui::Edit>("ownerKana")),
      occupationLabel(ownerGroup.Add<ui::Label>("occupationLabel")),
      occupation(ownerGroup.Add<ui::Edit>("occupation")),
      scaleDeclared(ownerGroup.Add<ui::CheckBox>("scaleDeclared")),
      accountantGroup(Add<ui::GroupBox>("accountantGroup")),
      accountantAddressLabel(accountantGroup.Add<ui::Label>("accountantAddressLabel")),
      accountantAddress(accountantGroup.Add<ui::Edit>("accountantAddress")),
      accountantNameLabel(accountantGroup.Add<ui::Label>("accountantNameLabel")),
      accountantName(accountantGroup.Add<ui::Edit>("accountantName")),
      accountantPhoneLabel(accountantGroup.Add<ui::Label>("accountantPhoneLabel")),
      accountantPhone(accountantGroup.Add<ui::Edit>("accountantPhone")),
      notesGroup(Add<ui::GroupBox>("notesGroup")),
      notes(notesGroup.Add<ui::Memo>("notes")),
      rentGroup(Add<ui::GroupBox>("rentGroup")),
      rentPayees(*this, rentGroup, "rentPayee", RentColumns(),
                 PayeeRecords<morvane::RentPayee>(&morvane::StatementDetails::rentPayees, RentRow,
                                                  RentPayeeOf)),
      interestGroup(Add<ui::GroupBox>("interestGroup")),
      interestPayees(*this, interestGroup, "interestPayee", InterestColumns(),
                     PayeeRecords<morvane::InterestPayee>(
                         &morvane::StatementDetails::interestPayees, InterestRow, InterestPayeeOf)),
      feeGroup(Add<ui::GroupBox>("feeGroup")),
      feePayees(*this, feeGroup, "feePayee", FeeColumns(),
                PayeeRecords<morvane::FeePayee>(&morvane::StatementDetails::feePayees, FeeRow,
                                                FeePayeeOf)),
      etaxGroup(Add<ui::GroupBox>("etaxGroup")),
      taxOfficeLabel(etaxGroup.Add<ui::Label>("taxOfficeLabel")),
      taxOffice(etaxGroup.Add<ui::Edit>("taxOffice")),
      taxOfficeName(etaxGroup.Add<ui::Label>("taxOfficeName")),
      etaxUserLabel(etaxGroup.Add<ui::Label>("etaxUserLabel")),
      etaxUser(etaxGroup.Add<ui::Edit>("etaxUser")),
      registeredLabel(etaxGroup.Add<ui::Label>("registeredLabel")),
      registered(etaxGroup.Add<ui::Edit>("registered")),
      landInterestLabel(Add<ui::Label>("landInterestLabel")),
      landInterest(Add<ui::Edit>("landInterest")),
      keyHelp(Add<ui::Label>("keyHelp")),
      closeButton(Add<ui::Button>("closeButton")),
      books_(state.books) {
    Layout();
    WireEvents();
}

void DetailsScreen::Layout() {
    SetColor(kFormColor);
    // Three boxes at top 8, each 122 high: 8 to 308, 316 to 646 and 654 to 948, leaving 8-pixel
    // gaps.
    const struct {
        ui::GroupBox& group;
        const char* caption;
        int left, width;
    } boxes[] = {{ownerGroup, " 事業主 ", 8, 300},
                 {accountantGroup, " 依頼税理士等 ", 316, 330},
                 {notesGroup, " 本年中における特殊事情 ", 654, 294}};
    for (const auto& box : boxes) {
        Place(box.group, box.caption, box.left, 8, box.width, 122);
        box.group.SetColor(kGroupColor);
    }
    // Each label sits at left 10, three pixels below its edit's top, and the edit starts right
    // after the label's width. The tops are relative to the field's own group box.
    const struct {
        ui::Label& label;
        const char* caption;
        ui::Edit& edit;
        int labelWidth, top, width;
        ui::ImeMode ime;
    } fields[] = {
        {ownerKanaLabel, "フリガナ：", ownerKana, 70, 22, 206, ui::ImeMode::Katakana},
        {occupationLabel, "職業：", occupation, 70, 52, 206, ui::ImeMode::Hiragana},
        {accountantAddressLabel, "事務所所在地：", accountantAddress, 96, 22, 218,
         ui::ImeMode::Hiragana},
        {accountantNameLabel, "氏名：", accountantName, 96, 52, 218, ui::ImeMode::Hiragana},
        {accountantPhoneLabel, "電話番号：", accountantPhone, 96, 82, 140, ui::ImeMode::Off},
        {taxOfficeLabel, "税務署番号：", taxOffice, 86, 20, 60, ui::ImeMode::Off},
        {etaxUserLabel, "利用者識別番号：", etaxUser, 110, 20, 150, ui::ImeMode::Off},
        {registeredLabel, "インボイス登録日：", registered, 120, 20, 90, ui::ImeMode::Off},
    };
    for (const auto& f : fields) {
        Place(f.label, f.caption, 10, f.top + 3, f.labelWidth, 18);
        f.edit.SetBounds(10 + f.labelWidth, f.top, f.width, kFieldHeight);
        f.edit.SetImeMode(f.ime);
        f.edit.SetColor(ui::colors::Window);
    }
    Place(scaleDeclared, "事業的規模として申告する", 10, 84, 270, 22);
    scaleDeclared.SetHint("5棟10室の目安によらず、貸付けが事業として行われていると申告するとき");
    scaleDeclared.SetShowHint(true);
    notes.SetBounds(8, 20, 278, 94);
    notes.SetScrollBars(ui::ScrollBars::Vertical);
    notes.SetColor(ui::colors::Window);
    notes.SetImeMode(ui::ImeMode::Hiragana);

    const struct {
        ui::GroupBox& group;
        const char* caption;
        RecordTable& table;
    } tables[] = {{rentGroup, " 地代家賃の内訳 ", rentPayees},
                  {interestGroup, " 借入金利子の内訳（金融機関を除く） ", interestPayees},
                  {feeGroup, " 税理士・弁護士等の報酬・料金の内訳 ", feePayees}};
    // The tables stack from 138, eight below the 130-pixel top row of boxes. Each group is as tall
    // as its table's bottom plus 8, and the next starts 6 lower.
    int top = 138;
    for (const auto& t : tables) {
        t.table.Layout(8, 20, kRowsInView);
        Place(t.group, t.caption, 8, top, 940, t.table.Bottom() + 8);
        t.group.SetColor(kGroupColor);
        top += t.group.Height() + 6;
    }
    Place(etaxGroup, " e-Tax（提出先、利用者識別番号、インボイスの登録日） ", 8, top, 940, 52);
    etaxGroup.SetColor(kGroupColor);
    // The table put every e-Tax label at left 10, so these lines spread them out. The office name
    // follows taxOffice, which ends at 10+86+60 = 156. etaxUser and registered are moved to 350
    // and 640, each edit just after its label's width.
    Place(taxOfficeName, "", 170, 23, 160, 18);
    etaxUserLabel.SetLeft(350);
    etaxUser.SetLeft(350 + etaxUserLabel.Width());
    registeredLabel.SetLeft(640);
    registered.SetLeft(640 + registeredLabel.Width());
    registered.SetHint(
        "適格請求書発行事業者の登録日 (YYYY/MM/DD)。免税事業者だった年は"
        "この日から課税期間です");
    registered.SetShowHint(true);
    top += etaxGroup.Height() + 6;
    Place(keyHelp,
          "各欄：Enter で次の欄へ（欄を離れると記録されます）。\n"
          "表：一覧の行をクリックすると下の欄に出ます。金額は円単位で、空欄は 0 です。",
          10, top + 4, 470, 34);
    Place(landInterestLabel, "土地等を取得するために要した負債の利子：", 486, top + 11, 262, 18);
    landInterest.SetBounds(748, top + 8, 92, kFieldHeight);
    landInterest.SetAlignment(ui::Alignment::Right);
    landInterest.SetImeMode(ui::ImeMode::Off);
    landInterest.SetColor(ui::colors::Window);
    landInterest.SetHint(
        "不動産所得が赤字のとき、損益通算できない部分の計算に使います（決算書1ページ）");
    landInterest.SetShowHint(true);
    // The button's right edge at 948 lines up with the 940-wide groups that start at 8; the form
    // is 956 wide.
    Place(closeButton, "閉じる", 848, top + 4, 100, 32);
    SetWidth(956);
    SetHeight(closeButton.Top() + closeButton.Height() + 10);
}

void DetailsScreen::WireEvents() {
    OnShow = [this](ui::Control&) { FormShow(); };
    // Leaving a text field stores it. If the check fails, focus goes back so the field cannot be
    // left with a refused value.
    for (ui::Edit* e : TextFields()) {
        e->OnKeyPress = [this](ui::Control& c, char32_t& ch) {
            TextKeyPress(static_cast<ui::Edit&>(c), ch);
        };
        e->OnExit = [this](ui::Control& c) {
            auto& field = static_cast<ui::Edit&>(c);
            if (!StoreText(field))
                FocusControl(field);
        };
    }
    notes.OnExit = [this](ui::Control&) {
        if (!StoreNotes())
            FocusControl(notes);
    };
    landInterest.OnExit = [this](ui::Control&) {
        if (!StoreLandInterest())
            FocusControl(landInterest);
    };
    landInterest.OnKeyPress = [this](ui::Control&, char32_t& ch) {
        if (ch != kEnter)
            return;
        // Enter is consumed. After a successful store the focus jumps to the close button; after a
        // failed one it stays.
        ch = 0;
        if (StoreLandInterest())
            FocusControl(closeButton);
    };
    scaleDeclared.OnClick = [this](ui::Control&) {
        // loading_ and the equality test keep the SetChecked in FormShow, or an unchanged state,
        // from marking the books changed.
        if (loading_ || books_.Details.scaleDeclared == scaleDeclared.Checked())
            return;
        books_.Details.scaleDeclared = scaleDeclared.Checked();
        morvane::MarkChanged(books_, morvane::Changed::Details);
    };
    closeButton.OnClick = [this](ui::Control&) { CloseClick(); };
}

void DetailsScreen::FormShow() {
    SetLeft(40);
    SetTop(60);
    SetCaption("決算書の明細：" + books_.YearTitle);
    SetCloseBoxEnabled(false);
    // While loading_ is set, exit and click handlers fired by setting texts store nothing. The
    // tables are filled only after it is cleared.
    loading_ = true;
    for (ui::Edit* e : TextFields()) e->SetText(ValueOf(*e));
    scaleDeclared.SetChecked(books_.Details.scaleDeclared);
    // A zero amount shows as an empty field, the same form StoreLandInterest writes back.
    landInterest.SetText(books_.Details.landInterest ? DetailYenText(books_.Details.landInterest)
                                                     : "");
    notes.SetLines(books_.Details.notes);
    ShowOfficeName();
    loading_ = false;
    for (RecordTable* table : {&rentPayees, &interestPayees, &feePayees}) table->Fill();
    FocusControl(ownerKana);
}

std::vector<ui::Edit*> DetailsScreen::TextFields() const {
    return {&ownerKana,       &occupation, &accountantAddress, &accountantName,
            &accountantPhone, &taxOffice,  &etaxUser,          &registered};
}

// Returns a reference into the details, which StoreText assigns through. accountantPhone, and any
// edit not listed above it, falls through to d.accountant.phone.
std::string& DetailsScreen::ValueOf(const ui::Edit& field) {
    morvane::StatementDetails& d = books_.Details;
    if (&field == &ownerKana)
        return d.ownerKana;
    if (&field == &occupation)
        return d.occupation;
    if (&field == &accountantAddress)
        return d.accountant.address;
    if (&field == &accountantName)
        return d.accountant.name;
    if (&field == &taxOffice)
        return d.etax.taxOffice;
    if (&field == &etaxUser)
        return d.etax.userId;
    if (&field == &registered)
        return d.etax.registered;
    return d.accountant.phone;
}

// These limits are handed to DetailText. The fallback of 40 covers ownerKana, occupation and
// accountantName.
std::size_t DetailsScreen::LimitOf(const ui::Edit& field) const {
    if (&field == &accountantAddress)
        return 60;
    if (&field == &accountantPhone)
        return 20;
    if (&field == &taxOffice)
        return 5;
    if (&field == &etaxUser)
        return morvane::kEtaxUserIdDigits;
    if (&field == &registered)
        return 10;
    return 40;
}

// The field's text, checked as 決算書明細.txt keeps it, into the details.
bool DetailsScreen::StoreText(ui::Edit& field) {
    // The trimmed text is compared with the stored value. When it is unchanged, nothing is checked
    // or marked changed.
    if (loading_ || morvane::Trim(field.Text()) == ValueOf(field))
        return true;
    const auto text = DetailText(App().dialogs(), field.Text(), LimitOf(field));
    if (!text)
        return false;
    // The registration is checked on a copy with the new value swapped in, so a refused
    // combination leaves books_ untouched. For fields outside e-Tax the copy is the stored
    // registration, and it is still checked.
    morvane::EtaxRegistration etax = books_.Details.etax;
    if (&field == &taxOffice)
        etax.taxOffice = *text;
    if (&field == &etaxUser)
        etax.userId = *text;
    if (&field == &registered)
        etax.registered = *text;
    if (const std::string why = morvane::EtaxRegistrationFault(etax); !why.empty()) {
        App().dialogs().Info(why);
        return false;
    }
    ValueOf(field) = *text;
    morvane::MarkChanged(books_, morvane::Changed::Details);
    // The office name is refreshed after each store, since taxOffice may be the field just
    // changed.
    ShowOfficeName();
    return true;
}

// 租税特別措置法41条の4: the year's interest on loans for the land under the
// buildings, whole yen.
bool DetailsScreen::StoreLandInterest() {
    if (loading_)
        return true;
    // On bad input DetailYenOf reports through the dialogs and gives nothing. On success the field
    // is rewritten in its shown form, empty for zero, before the equality test, so the display is
    // normalised even when the amount is unchanged.
    const auto yen =
        DetailYenOf(App().dialogs(), "土地等を取得するために要した負債の利子", landInterest.Text());
    if (!yen)
        return false;
    landInterest.SetText(*yen ? DetailYenText(*yen) : "");
    if (*yen == books_.Details.landInterest)
        return true;
    books_.Details.landInterest = *yen;
    morvane::MarkChanged(books_, morvane::Changed::Details);
    return true;
}

void DetailsScreen::ShowOfficeName() {
    const auto name = morvane::TaxOfficeName(books_.Details.etax.taxOffice);
    // When TaxOfficeName gives no name, the label is cleared.
    taxOfficeName.SetCaption(name ? std::string(*name) + "税務署" : "");
}

void DetailsScreen::TextKeyPress(ui::Edit& field, char32_t& ch) {
    if (ch != kEnter)
        return;
    // Enter is consumed, and the focus moves only after a successful store.
    ch = 0;
    if (!StoreText(field))
        return;
    // The tax accountant's phone leads to the notes, the e-Tax fields come last.
    const std::vector<ui::Edit*> fields = TextFields();
    // Following TextFields order, ownerKana leads to occupation, accountantAddress, accountantName
    // and accountantPhone. taxOffice leads to etaxUser, then registered, then the close button.
    const auto at = std::find(fields.begin(), fields.end(), &field);
    if (&field == &accountantPhone)
        FocusControl(notes);
    else if (at + 1 != fields.end())
        FocusControl(**(at + 1));
    else
        FocusControl(closeButton);
}

// Each line a text of its own in the file: the quote rule and a length each.
bool DetailsScreen::StoreNotes() {
    // Unchanged notes return true with no checks.
    const std::vector<std::string> lines = NoteLines(notes);
    if (lines == books_.Details.notes)
        return true;
    // The first line failing the quote rule or the 100-byte limit stops the store, after its
    // dialog. NotesFault then judges all lines together, and only then are they stored.
    for (const std::string& line : lines)
        if (!TextKept(App().dialogs(), line, FieldWriting::Quoted) ||
            !WithinByteLimit(App().dialogs(), line, kNoteLineLimit))
            return false;
    if (const std::string fault = morvane::NotesFault(lines); !fault.empty()) {
        App().dialogs().Info(fault);
        return false;
    }
    books_.Details.notes = lines;
    morvane::MarkChanged(books_, morvane::Changed::Details);
    return true;
}

// What is in the fields is kept before the screen goes.
void DetailsScreen::CloseClick() {
    // The fields are stored in TextFields order. The first one refused takes the focus, and the
    // close is cancelled.
    for (ui::Edit* e : TextFields()) {
        if (!StoreText(*e)) {
            FocusControl(*e);
            return;
        }
    }
    if (!StoreNotes()) {
        FocusControl(notes);
        return;
    }
    Close();
}

}  // namespace screens
