// The asset input row: Enter checks the field and moves right, CTRL+← moves left.
// Amounts have at most 10 digits; the acquisition lies in the year or before it.

#include <algorithm>

#include "core/books/account_codes.h"
#include "core/books/asset_file.h"
#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "core/engine/code_index.h"
#include "core/engine/depreciation.h"
#include "screens/common/entry_checks.h"
#include "screens/reports/depreciation_screen.h"

namespace screens {

namespace {

// Positions in the input row (tags less one).
enum Field {
    // The order must match InputFields() and the tags LayoutInput sets (tag = position + 1).
    // FocusNext, InputKeyDown and the pooled skips rely on kLife to kMonths being neighbours.
    kNumber,
    kName,
    kQuantity,
    kAcquired,
    kCost,
    kMethod,
    kLife,
    kElapsed,
    kRate,
    kMonths,
    kBusiness,
    kOpening,
    kDebit,
    kCredit,
    kMemo,
    // Number of fields, 15; when FocusNext reaches this, it sends the focus to the action button.
    kFieldCount
};

using morvane::DepreciationMethod;

// Limits handed to WithinByteLimit for the name, the quantity and the memo.
constexpr std::size_t kNameLimit = 40, kQuantityLimit = 20, kMemoLimit = 40;
// The most significant digits an amount may have; YenOf turns a longer one into 0 and CheckYen
// refuses it.
constexpr std::size_t kYenDigits = 10;

// Trims the text and drops every comma: " 1,234,567 " becomes "1234567".
std::string WithoutCommas(const std::string& text) {
    std::string plain = morvane::Trim(text);
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    return plain;
}

// True only for 1 to most ASCII digits; a sign, a space, a point or an empty string fails.
bool Digits(const std::string& s, std::size_t most) {
    return !s.empty() && s.size() <= most &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The amount of a field, or 0 when it is empty, is not digits or is longer than 10 characters; the
// limit keeps std::stoll within range.
morvane::AssetYen YenOf(const ui::Edit& field) {
    const std::string plain = WithoutCommas(field.Text());
    return Digits(plain, kYenDigits) ? std::stoll(plain) : 0;
}

// A count of at most 4 digits, or else none: "12" gives 12, while "" or "12345" gives none.
int IntOf(const std::string& text, int none) {
    const std::string plain = morvane::Trim(text);
    return Digits(plain, 4) ? std::stoi(plain) : none;
}

}  // namespace

// Index i is the field tagged i + 1, in the order of the Field enum.
std::vector<ui::TextEntry*> DepreciationScreen::InputFields() const {
    return {&number, &assetName, &quantity, &acquired,    &cost,      &method,     &life, &elapsed,
            &rate,   &months,    &business, &openingBook, &debitCode, &creditCode, &memo};
}

// Reads back the tag LayoutInput gave, so tags 1 to 15 become kNumber to kMemo.
int DepreciationScreen::FieldIndex(const ui::Control& field) const {
    return field.Tag() - 1;
}

// One message for every refusal of an item: the item's name, then the four possible causes.
void DepreciationScreen::ItemError(const std::string& item) {
    App().dialogs().Info(item +
                         "のあやまり\n 1 入力されてない\n 2 数字でない\n 3 指定の形式でない\n 4 "
                         "範囲を越えている");
}

// Where the action puts the asset typed: after the last one for 新規, at the number otherwise.
std::size_t DepreciationScreen::TypedPosition() const {
    // With 5 assets, 訂正 of number 3 gives index 2; 新規, a blank number or 9 gives 5, the end.
    const std::size_t count = books_.Assets.assets.size();
    const int n = IntOf(number.Text(), 0);
    if (action_ == AssetAction::New || n < 1 || static_cast<std::size_t>(n) > count)
        return count;
    return static_cast<std::size_t>(n - 1);
}

// The law's rules (core's one set) on the field of the asset typed, placed in the
// register as the action would place it: the first one broken is told.
bool DepreciationScreen::LawAllows(morvane::AssetField field) {
    // Until the acquisition has its full 7-character YYYY/MM form, no rule is checked and the
    // field passes.
    if (morvane::Trim(acquired.Text()).size() != 7)
        return true;  // the acquisition decides most rules; its own check comes first
    // A copy, so the trial placement never touches the books' register.
    std::vector<morvane::FixedAsset> assets = books_.Assets.assets;
    const std::size_t at = TypedPosition();
    // 訂正 puts the typed asset in place of the old one; every other action inserts it, so the rules
    // see the register as it would become.
    if (action_ == AssetAction::Correct && at < assets.size())
        assets[at] = Asset();
    else
        assets.insert(assets.begin() + static_cast<std::ptrdiff_t>(at), Asset());
    // Only a break on this asset and this field refuses; breaks elsewhere are left for their own
    // fields.
    for (const morvane::AssetRuleBreak& b :
         morvane::AssetRuleBreaks(assets, morvane::ParseInt(books_.TargetYear)))
        if (b.asset == at && b.field == field) {
            App().dialogs().Info(b.message);
            return false;
        }
    return true;
}

// True when the method names the three-year pool or the small-asset expense; with these, the life,
// elapsed, rate and months fields are skipped.
bool DepreciationScreen::Pooled() const {
    return method.Text() == morvane::DepreciationMethodName(DepreciationMethod::Pool3Years) ||
           method.Text() == morvane::DepreciationMethodName(DepreciationMethod::SmallExpensed);
}

void DepreciationScreen::InputKeyPress(ui::TextEntry& field, char32_t& ch) {
    // Only Enter is handled here; it is cleared so the edit gets no character.
    if (ch != U'\r')
        return;
    ch = 0;
    if (action_ == AssetAction::None) {
        App().dialogs().Info("アクションの指定がありません");
        return;
    }
    const int index = FieldIndex(field);
    // The number picks a row. The row is marked, and it is shown unless the action is 前に挿入; for 削除
    // the focus goes straight to the action button.
    if (index == kNumber) {
        int n = 0;
        if (!CheckNumber(n))
            return;
        top_row_ = assetList.TopRow();
        MarkRow(n);
        if (action_ != AssetAction::Insert)
            ShowAsset(n);
        FocusControl(action_ == AssetAction::Delete ? static_cast<ui::Control&>(actionButton)
                                                    : assetName);
        return;
    }
    if (CheckField(index))
        FocusNext(index);
}

void DepreciationScreen::FocusNext(int index) {
    // Pooled example: from kMethod (5) the next field is kLife (6), and the loop skips up to
    // kBusiness (10).
    int next = index + 1;
    // Pooled and small assets have no life, no rate and no months to give.
    while (Pooled() && (next == kLife || next == kElapsed || next == kRate || next == kMonths))
        ++next;
    // After kMemo (14) comes kFieldCount, so the action button takes the focus.
    if (next >= kFieldCount)
        FocusControl(actionButton);
    else
        FocusControl(*InputFields()[static_cast<std::size_t>(next)]);
}

void DepreciationScreen::InputKeyDown(ui::TextEntry& field, ui::Key& key, ui::Modifiers mods) {
    // Only CTRL+← with no other modifier moves the focus; the key is then swallowed.
    if (key != ui::Key::Left || mods != ui::Ctrl)
        return;
    key = ui::Key::None;
    int previous = FieldIndex(field) - 1;
    while (Pooled() && previous >= kLife && previous <= kMonths) --previous;
    // From kNumber, or from kName while the number is hidden, the focus stays where it is.
    if (previous < kNumber || (previous == kNumber && !number.Visible()))
        return;
    FocusControl(*InputFields()[static_cast<std::size_t>(previous)]);
}

// kNumber never comes here, because InputKeyPress handles it first; pooled assets pass the four
// fields they skip.
bool DepreciationScreen::CheckField(int index) {
    switch (index) {
        case kName:
            return CheckText(assetName, kNameLimit, true);
        case kQuantity:
            return CheckText(quantity, kQuantityLimit, false);
        case kAcquired:
            return CheckAcquired();
        case kCost:
            return CheckYen(cost, false);
        case kMethod:
            return CheckMethod();
        case kLife:
            return Pooled() || CheckLife();
        case kElapsed:
            return Pooled() || CheckElapsed();
        case kRate:
            return Pooled() || CheckRate();
        case kMonths:
            return Pooled() || CheckMonths();
        case kBusiness:
            return CheckBusiness();
        case kOpening:
            return CheckOpening();
        case kDebit:
            return CheckCode(debitCode);
        case kCredit:
            return CheckCode(creditCode);
        case kMemo:
            return CheckText(memo, kMemoLimit, false);
        default:
            return true;
    }
}

// CheckRowNumber checks the text against the current asset count and sets n.
bool DepreciationScreen::CheckNumber(int& n) {
    const std::string text = morvane::Trim(number.Text());
    const int count = static_cast<int>(books_.Assets.assets.size());
    return CheckRowNumber(App().dialogs(), text, count, n);
}

// A double quote anywhere in the text is refused; the trimmed text is written back only when it
// passes.
bool DepreciationScreen::CheckText(ui::Edit& field, std::size_t limit, bool required) {
    const std::string text = morvane::Trim(field.Text());
    if (required && text.empty()) {
        App().dialogs().Info("空白です。入力してください");
        return false;
    }
    if (text.find('"') != std::string::npos) {
        App().dialogs().Info("「\"」は使えません");
        return false;
    }
    if (!WithinByteLimit(App().dialogs(), text, limit))
        return false;
    field.SetText(text);
    return true;
}

// Takes YYYY/M, YYYY/MM or YYYYMM: "20245" splits into 2024 and 5 and becomes "2024/05". A 5-digit
// year, a missing month, a month of 0 or 13, or a year before 1900 is refused.
bool DepreciationScreen::CheckAcquired() {
    std::string text = morvane::Trim(acquired.Text());
    const auto slash = text.find('/');
    const std::string y = slash == std::string::npos ? text.substr(0, 4) : text.substr(0, slash);
    const std::string m = slash == std::string::npos
                              ? text.substr(std::min<std::size_t>(4, text.size()))
                              : text.substr(slash + 1);
    // In each pair Digits runs first, so std::stoi is only reached on 1 or 2 digits and cannot
    // throw.
    if (!Digits(y, 4) || y.size() != 4 || !Digits(m, 2) || std::stoi(m) < 1 || std::stoi(m) > 12) {
        ItemError("取得年月(YYYY/MM)");
        return false;
    }
    const int year = std::stoi(y), month = std::stoi(m);
    if (year < 1900) {
        ItemError("取得年月(YYYY/MM)");
        return false;
    }
    // Normalised before LawAllows, whose rules need exactly 7 characters; a single-digit month
    // gets its leading zero here.
    acquired.SetText(y + "/" + (month < 10 ? "0" : "") + std::to_string(month));
    if (!LawAllows(morvane::AssetField::Acquired))
        return false;
    const int target = morvane::ParseInt(books_.TargetYear);
    // What the acquisition decides, where nothing was given yet.
    if (method.Text().empty())
        method.SetText(std::string(
            morvane::DepreciationMethodName(morvane::MethodForAcquisition(year, month))));
    if (morvane::Trim(months.Text()).empty())
        months.SetText(std::to_string(morvane::MonthsInUse(year, month, target)));
    return true;
}

// Leading zeros do not count toward the 10 digits, so "000000000001" passes as 1.
bool DepreciationScreen::CheckYen(ui::Edit& field, bool allowZero) {
    const std::string plain = WithoutCommas(field.Text());
    if (!Digits(plain, 64)) {
        ItemError(&field == &cost ? "取得価額" : "期首未償却残高");
        return false;
    }
    if (plain.size() > kYenDigits && plain.find_first_not_of('0') != std::string::npos &&
        plain.substr(plain.find_first_not_of('0')).size() > kYenDigits) {
        App().dialogs().Info("金額が10桁を越えています");
        return false;
    }
    const morvane::AssetYen value = std::stoll(plain.substr(0, 19));
    // Only the cost passes allowZero as false, so its name is the one given.
    if (value == 0 && !allowZero) {
        ItemError("取得価額");
        return false;
    }
    // Stored back with commas, so a later YenOf must strip them again.
    field.SetText(morvane::RightAlignComma(std::to_string(value), 0));
    // When the cost of an asset acquired in the target year is checked, an empty opening balance
    // is filled with that cost.
    if (&field == &cost && morvane::Trim(openingBook.Text()).empty() &&
        acquired.Text().substr(0, 4) == books_.TargetYear)
        openingBook.SetText(field.Text());
    return true;
}

bool DepreciationScreen::CheckMethod() {
    DepreciationMethod m{};
    if (!morvane::DepreciationMethodFromName(method.Text(), m)) {
        ItemError("償却方法");
        return false;
    }
    if (!LawAllows(morvane::AssetField::Method))
        return false;
    // A pooled method clears the life, the elapsed years and the rate, drops the second-hand
    // working and sets 12 months.
    if (Pooled()) {
        for (ui::Edit* e : {&life, &elapsed, &rate}) e->SetText("");
        second_hand_.reset();
        months.SetText("12");
    }
    return true;
}

bool DepreciationScreen::CheckLife() {
    const std::string text = morvane::Trim(life.Text());
    // The life must be 2 to 50. The rate is then set to the straight-line rate for that life when
    // the method is straight-line or no rate was given.
    if (!Digits(text, 2) || std::stoi(text) < 2 || std::stoi(text) > 50) {
        ItemError("耐用年数(2～50)");
        return false;
    }
    if (method.Text() == morvane::DepreciationMethodName(DepreciationMethod::StraightLine) ||
        morvane::Trim(rate.Text()).empty())
        rate.SetText(morvane::RateText(morvane::StraightLineRate(std::stoi(text))));
    return true;
}

bool DepreciationScreen::CheckRate() {
    const int value = morvane::ParseRateText(morvane::Trim(rate.Text()));
    // A rate that parses to 0 or below is refused.
    if (value <= 0) {
        ItemError("償却率(0.001～1.000)");
        return false;
    }
    rate.SetText(morvane::RateText(value));
    if (LawAllows(morvane::AssetField::Rate))
        return true;
    // The new method's rate is the life's: it is put in for the next Enter.
    rate.SetText(morvane::RateText(morvane::StraightLineRate(IntOf(life.Text(), 0))));
    return false;
}

bool DepreciationScreen::CheckMonths() {
    const std::string text = morvane::Trim(months.Text());
    // Months run from 0 to 12 and are stored without leading zeros, so "07" becomes "7".
    if (!Digits(text, 2) || std::stoi(text) > 12) {
        ItemError("月数(0～12)");
        return false;
    }
    months.SetText(std::to_string(std::stoi(text)));
    return LawAllows(morvane::AssetField::Months);
}

bool DepreciationScreen::CheckBusiness() {
    // "80%" becomes 80 and an empty field becomes 100, while 0 or 101 is refused.
    std::string text = morvane::Trim(business.Text());
    if (!text.empty() && text.back() == '%')
        text.pop_back();
    if (text.empty())
        text = "100";
    if (!Digits(text, 3) || std::stoi(text) < 1 || std::stoi(text) > 100) {
        ItemError("事業専用割合(1～100)");
        return false;
    }
    business.SetText(std::to_string(std::stoi(text)));
    return true;
}

bool DepreciationScreen::CheckOpening() {
    // Zero is allowed here, unlike for the cost.
    return CheckYen(openingBook, true) && LawAllows(morvane::AssetField::OpeningBook);
}

bool DepreciationScreen::CheckCode(ui::Edit& field) {
    std::string text = morvane::Trim(field.Text());
    // An empty debit code defaults to 770; an empty credit code is refused.
    if (text.empty() && &field == &debitCode)
        text = "770";
    if (text.empty()) {
        App().dialogs().Info(
            "貸方のｺｰﾄﾞが空です\n資産の科目ｺｰﾄﾞ（建物は 200 など）を入れてください");
        return false;
    }
    // The code must have at most 4 digits; StoredCode converts it and it is then looked up in the
    // books' code index.
    if (!Digits(text, 4) || morvane::CodeIndex(books_).Find(morvane::StoredCode(text)) < 0) {
        App().dialogs().Info("ｺｰﾄﾞが見つかりません\n確認してください");
        return false;
    }
    field.SetText(text);
    return true;
}

// n is 1-based; InputKeyPress calls this only after CheckNumber has accepted it.
void DepreciationScreen::ShowAsset(int n) {
    const morvane::FixedAsset& a = books_.Assets.assets[static_cast<std::size_t>(n - 1)];
    assetName.SetText(a.name);
    quantity.SetText(a.quantity);
    acquired.SetText(morvane::AcquiredText(a));
    cost.SetText(morvane::RightAlignComma(std::to_string(a.cost), 0));
    method.SetText(std::string(morvane::DepreciationMethodName(a.method)));
    const bool pooled = Pooled();
    // A pooled method leaves the life and the rate blank. The elapsed years are never stored, so
    // that field is always cleared.
    life.SetText(pooled ? "" : std::to_string(a.life));
    elapsed.SetText("");
    second_hand_.reset();
    rate.SetText(pooled ? "" : morvane::RateText(a.rate));
    months.SetText(std::to_string(a.months));
    business.SetText(std::to_string(a.businessPercent));
    openingBook.SetText(morvane::RightAlignComma(std::to_string(a.openingBook), 0));
    debitCode.SetText(a.debitCode);
    creditCode.SetText(a.creditCode);
    memo.SetText(a.memo);
}

// What the fields hold; a field not yet given counts as nothing.
morvane::FixedAsset DepreciationScreen::Asset() const {
    morvane::FixedAsset a;
    a.name = assetName.Text();
    a.quantity = quantity.Text();
    a.acquiredYear = IntOf(acquired.Text().substr(0, 4), 0);
    // A missing month defaults to 1, and further down a missing business share defaults to 100.
    a.acquiredMonth =
        IntOf(acquired.Text().substr(std::min<std::size_t>(5, acquired.Text().size())), 1);
    a.cost = YenOf(cost);
    morvane::DepreciationMethodFromName(method.Text(), a.method);
    const bool pooled = Pooled();
    a.life = pooled ? 0 : IntOf(life.Text(), 0);
    // A negative parse result is clamped to 0.
    a.rate = pooled ? 0 : std::max(morvane::ParseRateText(morvane::Trim(rate.Text())), 0);
    a.months = IntOf(months.Text(), 0);
    a.businessPercent = IntOf(business.Text(), 100);
    a.openingBook = YenOf(openingBook);
    a.debitCode = debitCode.Text();
    a.creditCode = creditCode.Text();
    a.memo = memo.Text();
    return a;
}

void DepreciationScreen::ClearInput() {
    // The loop starts from kName, so the number is cleared below only when it is visible; the
    // method is a list and is cleared by its index instead.
    std::vector<ui::TextEntry*> fields = InputFields();
    for (std::size_t i = kName; i < fields.size(); ++i)
        if (fields[i] != &method)
            fields[i]->SetText("");
    method.SetItemIndex(-1);
    // Business 100 and debit code 770 are the same values the checks put in for empty fields.
    business.SetText("100");
    debitCode.SetText("770");
    second_hand_.reset();
    ClearWorkings();
    if (number.Visible()) {
        number.SetText("");
        FocusControl(number);
    } else {
        FocusControl(assetName);
    }
}

}  // namespace screens
