#pragma once
// Tenants as the tenant screen keeps them: the letting period's normal form,
// the record built from the input fields, insertion and deletion.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/books/books.h"

namespace morvane {

// "" stays ""; "4/1--3/31" becomes "04/01--03/31". Nothing (nullopt) when the
// text has no "--" or either side is not a date of the year.
std::optional<std::string> NormaliseTenantPeriod(std::string_view text,
                                                 std::string_view febLastDay);

// The input fields of one tenant as they stand.
struct TenantFields {
    std::string name, period, rent, deposit;
    std::array<std::string, 13> marks;  // 前年, then the months 1 to 12
};

// Rent or deposit as stored: trimmed, every "," removed.
std::string TenantAmountText(std::string_view field);

// The record of the fields; the period must be empty or normalised.
TTenantSyuArray TenantRecord(const TenantFields& fields);

// The fields that show a record (amounts with thousands separators).
TenantFields TenantFieldsOf(const TTenantSyuArray& tenant);

// Index is 0-based. Insert leaves a fresh record at index. Each marks the
// tenants changed (MarkChanged).
void InsertTenantRow(Books& books, int index);
void DeleteTenantRow(Books& books, int index);
void AppendTenantRow(Books& books, const TTenantSyuArray& tenant);
void ReplaceTenantRow(Books& books, int index, const TTenantSyuArray& tenant);

}  // namespace morvane
