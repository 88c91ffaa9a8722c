/*
 * Converts, looks up, checks and carries the year's statement details. Property and tenant lookups
 * scan the vectors linearly and return pointers into them, which a later insertion into the same
 * vector can invalidate. The registration and notes checks return an empty string when there is
 * nothing to report, otherwise one message to show. CarriedDetails and FoldedRent work as a pair:
 * the first clears each tenant's rent change, so the caller must take FoldedRent of the old detail
 * before relying on the carried one.
 */
#include "core/books/statement_details.h"

#include "core/books/tax_offices.h"
#include "text/utf8.h"

#include <algorithm>

namespace morvane {

const char* PropertyUseName(PropertyUse use) {
    return use == PropertyUse::Housing ? "住宅用" : "住宅用以外";
}

// Only the two exact names match; any other text, including an empty one, gives none.
std::optional<PropertyUse> PropertyUseFromName(const std::string& name) {
    if (name == "住宅用")
        return PropertyUse::Housing;
    if (name == "住宅用以外")
        return PropertyUse::NonHousing;
    return std::nullopt;
}

// The first property with that number wins when numbers repeat; nullptr when none has it.
const RentalProperty* StatementDetails::Property(int number) const {
    for (const RentalProperty& p : properties)
        if (p.number == number)
            return &p;
    return nullptr;
}

const TenantDetail* StatementDetails::Tenant(const std::string& name) const {
    for (const TenantDetail& t : tenants)
        if (t.tenant == name)
            return &t;
    return nullptr;
}

std::optional<YearMonthDay> RegistrationDay(const std::string& text) {
    const auto digits = [&](std::size_t at, std::size_t n) {
        return text.substr(at, n).find_first_not_of("0123456789") == std::string::npos;
    };
    // The shape is checked first, so std::stoi below only ever sees digit runs and cannot throw.
    if (text.size() != 10 || text[4] != '/' || text[7] != '/' || !digits(0, 4) || !digits(5, 2) ||
        !digits(8, 2))
        return std::nullopt;
    const YearMonthDay d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                         std::stoi(text.substr(8, 2))};
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = d.year % 4 == 0 && (d.year % 100 != 0 || d.year % 400 == 0);
    // February's limit drops from 29 to 28 in a common year: "2024/02/30" fails against 29, and
    // "2023/02/29" fails against 28.
    if (d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > kDays[d.month - 1] - (d.month == 2 && !leap ? 1 : 0))
        return std::nullopt;
    // The registrations took effect from 2023-10-01 on (平成28年改正法附則44条).
    if (d.year < 2023 || (d.year == 2023 && d.month < 10))
        return std::nullopt;
    return d;
}

// Checks run in order and only the first fault is returned; an empty field skips its check.
std::string EtaxRegistrationFault(const EtaxRegistration& etax) {
    if (!etax.taxOffice.empty() && !TaxOfficeName(etax.taxOffice))
        return "税務署番号 " + etax.taxOffice + " の税務署はありません";
    // An empty id counts as all digits here, but the check below skips it anyway.
    const bool digits = etax.userId.find_first_not_of("0123456789") == std::string::npos;
    if (!etax.userId.empty() && (etax.userId.size() != kEtaxUserIdDigits || !digits))
        return "利用者識別番号は16桁の数字です: " + etax.userId;
    if (!etax.registered.empty() && !RegistrationDay(etax.registered))
        return "登録日は 2023/10/01 以降の年月日 (YYYY/MM/DD) です: " + etax.registered;
    return {};
}

// Every field but changed is compared, so a value that differs only in that flag equals the other;
// a default-built value with changed set still equals StatementDetails{}.
bool StatementDetails::operator==(const StatementDetails& o) const {
    return properties == o.properties && tenants == o.tenants && rentPayees == o.rentPayees &&
           interestPayees == o.interestPayees && feePayees == o.feePayees &&
           ownerKana == o.ownerKana && occupation == o.occupation && accountant == o.accountant &&
           etax == o.etax && scaleDeclared == o.scaleDeclared && landInterest == o.landInterest &&
           notes == o.notes;
}

StatementDetails CarriedDetails(const StatementDetails& details) {
    StatementDetails next = details;
    next.changed = false;
    // Each tenant's change is dropped without touching any monthly rent, so the folded rent must
    // be taken from the old details first.
    for (TenantDetail& t : next.tenants) {
        t.changeMonth = 0;
        t.rentAfter = 0;
    }
    for (RentPayee& r : next.rentPayees) r.keyMoney = r.renewal = r.rent = r.expensed = 0;
    for (InterestPayee& i : next.interestPayees) i.interest = i.expensed = 0;
    for (FeePayee& f : next.feePayees) f.fee = f.expensed = f.withheld = 0;
    next.landInterest = 0;
    return next;
}

// With changeMonth 6 and rentAfter 80000, the result is 80000 whatever rentNow is; with
// changeMonth 0, it is rentNow.
DetailYen FoldedRent(const TenantDetail& detail, DetailYen rentNow) {
    return detail.changeMonth > 0 ? detail.rentAfter : rentNow;
}

bool RenameTenantDetail(StatementDetails& details, const std::string& from, const std::string& to) {
    // Refused for an unchanged name, an empty target or a target that already has a detail, so
    // names stay unique.
    if (from == to || to.empty() || details.Tenant(to))
        return false;
    // Only the first detail with the old name is renamed; false when no detail has it.
    for (TenantDetail& t : details.tenants) {
        if (t.tenant == from) {
            t.tenant = to;
            return true;
        }
    }
    return false;
}

// Numbers freed by a removal are not reused: {1, 5} gives 6, and no properties give 1.
int NextPropertyNumber(const StatementDetails& details) {
    int highest = 0;
    for (const RentalProperty& p : details.properties) highest = std::max(highest, p.number);
    return highest + 1;
}

namespace {

// Counts code points plus one break between each pair of lines: {"ab", "c"} gives 2 + 1 + 1 = 4.
std::size_t NotesChars(const std::vector<std::string>& lines) {
    std::size_t chars = lines.empty() ? 0 : lines.size() - 1;
    for (const std::string& line : lines) chars += utf8::Decode(line).size();
    return chars;
}

}  // namespace

std::string NotesFault(const std::vector<std::string>& lines) {
    const std::size_t chars = NotesChars(lines);
    if (lines.size() <= kNotesMaxLines && chars <= kNotesMaxChars)
        return {};
    return "本年中における特殊事情は、決算書の欄に入る " + std::to_string(kNotesMaxLines) +
           " 行・" + std::to_string(kNotesMaxChars) + " 文字（改行を含む）までです。いまは " +
           std::to_string(lines.size()) + " 行・" + std::to_string(chars) + " 文字あります";
}

std::string NotesText(const std::vector<std::string>& lines) {
    std::string text;
    std::size_t chars = 0;
    // The counter is raised for each break and character even past the limit, so once 750 is
    // reached nothing more is added; a break takes a slot just as it does in NotesChars.
    for (std::size_t i = 0; i < lines.size() && i < kNotesMaxLines; ++i) {
        if (i > 0 && chars++ < kNotesMaxChars)
            text += '\n';
        for (char32_t c : utf8::Decode(lines[i]))
            if (chars++ < kNotesMaxChars)
                text += utf8::Encode(c);
    }
    return text;
}

}  // namespace morvane
