#pragma once
// What the statement needs and the journal does not hold: the rented
// properties, each tenant's contract, the payees of rent, interest and fees,
// the owner's reading and occupation, the tax accountant and the year's notes.
// Kept with the year in 決算書明細.txt and carried into the next year.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

using DetailYen = std::int64_t;

// 用途: rent of housing is exempt from consumption tax, other rent is not.
enum class PropertyUse { Housing, NonHousing };

// "住宅用" / "住宅用以外".
const char* PropertyUseName(PropertyUse use);
std::optional<PropertyUse> PropertyUseFromName(const std::string& name);

// 貸家・貸地・アパート・駐車場等の別, offered as a pick list (any text is kept).
inline constexpr const char* kPropertyKinds[] = {"貸家",   "アパート", "マンション", "貸地",
                                                 "駐車場", "店舗",     "事務所"};

// 物件: one rented property.
struct RentalProperty {
    int number = 0;    // 1.. as the tenants refer to it
    std::string kind;  // 貸家貸地等の別
    PropertyUse use = PropertyUse::Housing;
    std::string location;  // 所在地
    std::string area;      // 貸付面積: "1200㎡" (let_area.h); an older file's text as written
    int buildings = 0;     // 棟数
    int rooms = 0;         // 室数 (貸室・区画)
    bool operator==(const RentalProperty&) const = default;
};

// A year and month of a contract; year 0 = not given.
struct YearMonth {
    int year = 0;
    int month = 0;
    bool operator==(const YearMonth&) const = default;
};

// The contract data of one tenant of the tenant list, matched by name.
struct TenantDetail {
    std::string tenant;              // the tenant's name as in the tenant list
    int property = 0;                // RentalProperty::number, 0 = none
    std::string address;             // 賃借人の住所
    YearMonth from, to;              // 賃貸契約期間
    int changeMonth = 0;             // rent changed after this month (1..11), 0 = no change
    DetailYen rentAfter = 0;         // 月額 from changeMonth + 1
    std::optional<PropertyUse> use;  // overrides the property's use (店舗付住宅)
    std::string area = {};  // 貸付面積 of the tenant's room ("30㎡", let_area.h), "" none
    bool operator==(const TenantDetail&) const = default;
};

// 地代家賃の内訳.
struct RentPayee {
    std::string address, name;
    std::string object;      // 賃借物件
    DetailYen keyMoney = 0;  // 権利金
    DetailYen renewal = 0;   // 更新料
    DetailYen rent = 0;      // 賃借料
    DetailYen expensed = 0;  // 左の賃借料のうち必要経費算入額
    bool operator==(const RentPayee&) const = default;
};

// 借入金利子の内訳 (lenders other than banks).
struct InterestPayee {
    std::string address, name;
    DetailYen balance = 0;   // 期末現在の借入金等の金額
    DetailYen interest = 0;  // 本年中の借入金利子
    DetailYen expensed = 0;  // 左のうち必要経費算入額
    bool operator==(const InterestPayee&) const = default;
};

// 税理士・弁護士等の報酬・料金の内訳.
struct FeePayee {
    std::string address, name;
    DetailYen fee = 0;       // 本年中の報酬等の金額
    DetailYen expensed = 0;  // 左のうち必要経費算入額
    DetailYen withheld = 0;  // 源泉徴収税額
    bool operator==(const FeePayee&) const = default;
};

// 依頼税理士等.
struct TaxAccountant {
    std::string address, name, phone;
    bool operator==(const TaxAccountant&) const = default;
};

// The user's e-Tax registration: the tax office filed with (税務署番号, five
// digits), the 利用者識別番号 (16 digits) and the day of the registration as an
// invoice issuer ("2023/10/01"), from which one exempt before is taxable; all
// empty until given.
inline constexpr std::size_t kEtaxUserIdDigits = 16;

struct EtaxRegistration {
    std::string taxOffice;
    std::string userId;
    std::string registered = {};  // 適格請求書発行事業者の登録日, YYYY/MM/DD
    bool operator==(const EtaxRegistration&) const = default;
};

// Why a registration cannot be used (empty when it can): an office number no
// office has, a user number that is not 16 digits, a registration day that is
// no date from 2023/10/01 on. Empty parts pass.
std::string EtaxRegistrationFault(const EtaxRegistration& etax);

struct YearMonthDay {
    int year = 0, month = 0, day = 0;
};
// "2023/10/01" as a day from 2023-10-01 on; none for anything else.
std::optional<YearMonthDay> RegistrationDay(const std::string& text);

struct StatementDetails {
    std::vector<RentalProperty> properties;
    std::vector<TenantDetail> tenants;
    std::vector<RentPayee> rentPayees;
    std::vector<InterestPayee> interestPayees;
    std::vector<FeePayee> feePayees;
    std::string ownerKana;   // フリガナ
    std::string occupation;  // 職業
    TaxAccountant accountant;
    EtaxRegistration etax;
    bool scaleDeclared = false;  // 事業的規模 declared, whatever the property count
    DetailYen landInterest = 0;  // 土地等を取得するために要した負債の利子 of the year
    std::vector<std::string> notes;  // 本年中における特殊事情 (lines)
    bool changed = false;            // for the next save

    const RentalProperty* Property(int number) const;
    const TenantDetail* Tenant(const std::string& name) const;
    bool operator==(const StatementDetails& other) const;
};

// 本年中における特殊事情 as the statement's box holds it: 15 lines, 750 characters
// with the line breaks (the e-Tax box's length).
inline constexpr std::size_t kNotesMaxLines = 15;
inline constexpr std::size_t kNotesMaxChars = 750;

// Why the notes do not fit the box (empty when they do), with their size.
std::string NotesFault(const std::vector<std::string>& lines);

// The notes as one text with line breaks, cut to the box: what the PDF and the
// e-Tax file show of notes written before the limit was kept.
std::string NotesText(const std::vector<std::string>& lines);

// The details carried into the next year: everything, except the year's amounts
// of the payees and the land interest (0; the loan balance at the year's end
// stays) and each tenant's
// rent change, folded: the next year has no change (changeMonth and rentAfter 0),
// the tenant list's monthly rent takes the rent after it (FoldedRent).
StatementDetails CarriedDetails(const StatementDetails& details);

// The monthly rent a tenant pays at the year's end: the rent after the change
// when there is one, otherwise rentNow.
DetailYen FoldedRent(const TenantDetail& detail, DetailYen rentNow);

// A tenant renamed in the tenant list keeps its details: the detail of `from`
// becomes that of `to`, unless `to` has one already. True when it moved.
bool RenameTenantDetail(StatementDetails& details, const std::string& from, const std::string& to);

// The number a new property takes: one past the highest.
int NextPropertyNumber(const StatementDetails& details);

}  // namespace morvane
