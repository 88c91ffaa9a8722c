/*
 * Turns the tenant screen's input into stored records and back, and edits the tenant list in
 * Books. A letting period is normalised to "MM/DD--MM/DD" before TenantRecord stores it, because
 * the start month is read from its first two characters. Amounts are stored without separators and
 * get them back for display. The row edits keep TenantCount in step with TenantSyuArray and mark
 * the tenants changed.
 */
#include "core/books/tenant_rules.h"

#include "core/books/text_fields.h"
#include "text/utf8.h"

namespace morvane {

namespace {

constexpr std::string_view kPeriodSeparator = "--";

// "4/1" as "04/01"; nothing when it is not a date.
std::optional<std::string> TwoDigitMonthDay(std::string_view typed, std::string_view febLastDay) {
    // Four digits such as "0401" are first given a slash, so "0401" and "4/1" both reach the
    // check.
    const std::string slashed = SlashedMonthDay(typed);
    const std::string_view text = slashed;
    const MonthDay kind = CheckMonthDay(text, febLastDay);
    // Only what CheckMonthDay accepts as a date gets through; its four valid kinds all have one
    // slash.
    if (kind == MonthDay::Empty || kind == MonthDay::Invalid)
        return std::nullopt;
    const std::size_t slash = text.find('/');
    const auto two = [](std::string_view s) {
        return s.size() == 1 ? "0" + std::string(s) : std::string(s);
    };
    // Each side is padded to two digits: "4/1" becomes "04/01", "12/5" becomes "12/05".
    return two(text.substr(0, slash)) + "/" + two(text.substr(slash + 1));
}

std::string WithCommas(const std::string& plain) {
    // "1234567" becomes "1,234,567"; RightAlignComma throws ConversionError on text that is no
    // plain number.
    return plain.empty() ? "" : RightAlignComma(plain, 0);
}

}  // namespace

std::optional<std::string> NormaliseTenantPeriod(std::string_view text,
                                                 std::string_view febLastDay) {
    const std::string period = Trim(text);
    // A blank period is valid and stays empty, unlike text without a separator, which gives
    // nullopt.
    if (period.empty())
        return std::string();
    // Only the first "--" splits the period; anything after a second one is left to the end date's
    // check, which refuses it.
    const std::size_t sep = period.find(kPeriodSeparator);
    if (sep == std::string::npos)
        return std::nullopt;
    const auto from = TwoDigitMonthDay(std::string_view(period).substr(0, sep), febLastDay);
    const auto to = TwoDigitMonthDay(std::string_view(period).substr(sep + kPeriodSeparator.size()),
                                     febLastDay);
    if (!from || !to)
        return std::nullopt;
    // E.g. " 4/1--0331 " gives "04/01--03/31".
    return *from + std::string(kPeriodSeparator) + *to;
}

std::string TenantAmountText(std::string_view field) {
    return RightAlignPlain(Trim(field), 0);
}

TTenantSyuArray TenantRecord(const TenantFields& f) {
    TTenantSyuArray t;
    t.TSName = Trim(f.name);
    t.TSKikan = f.period;
    t.TSYachin = TenantAmountText(f.rent);
    t.TSSikikin = TenantAmountText(f.deposit);
    t.TSKeika = f.marks;
    // The name's length is counted in UTF-16 code units, not bytes.
    t.TSNameLng = Utf16Length(t.TSName);
    // The start month is the normalised period's first two characters: "04/01--03/31" gives 4; no
    // period gives -1.
    t.TSBgnTuki = t.TSKikan.empty() ? -1 : ParseInt(utf8::Sub(t.TSKikan, 0, 2));
    ClearTenantSums(t);
    return t;
}

TenantFields TenantFieldsOf(const TTenantSyuArray& t) {
    TenantFields f;
    f.name = t.TSName;
    f.period = t.TSKikan;
    f.rent = WithCommas(t.TSYachin);
    f.deposit = WithCommas(t.TSSikikin);
    f.marks = t.TSKeika;
    return f;
}

void InsertTenantRow(Books& books, int index) {
    // index may be 0 to the current size; the new record is empty.
    books.TenantSyuArray.insert(books.TenantSyuArray.begin() + index, TTenantSyuArray{});
    books.TenantCount += 1;
    MarkChanged(books, Changed::Tenants);
}

void DeleteTenantRow(Books& books, int index) {
    // index must name an existing row.
    books.TenantSyuArray.erase(books.TenantSyuArray.begin() + index);
    books.TenantCount -= 1;
    MarkChanged(books, Changed::Tenants);
}

void AppendTenantRow(Books& books, const TTenantSyuArray& tenant) {
    books.TenantSyuArray.push_back(tenant);
    books.TenantCount += 1;
    MarkChanged(books, Changed::Tenants);
}

void ReplaceTenantRow(Books& books, int index, const TTenantSyuArray& tenant) {
    // at() throws std::out_of_range for an index outside the list, before anything is marked
    // changed. The count is unchanged.
    books.TenantSyuArray.at(index) = tenant;
    MarkChanged(books, Changed::Tenants);
}

}  // namespace morvane
