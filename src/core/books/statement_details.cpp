#include "core/books/statement_details.h"

namespace morvane {

const char* PropertyUseName(PropertyUse use) {
    return use == PropertyUse::Housing ? "住宅用" : "住宅用以外";
}

std::optional<PropertyUse> PropertyUseFromName(const std::string& name) {
    if (name == "住宅用")
        return PropertyUse::Housing;
    if (name == "住宅用以外")
        return PropertyUse::NonHousing;
    return std::nullopt;
}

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

bool StatementDetails::operator==(const StatementDetails& o) const {
    return properties == o.properties && tenants == o.tenants && rentPayees == o.rentPayees &&
           interestPayees == o.interestPayees && feePayees == o.feePayees &&
           ownerKana == o.ownerKana && occupation == o.occupation && accountant == o.accountant &&
           scaleDeclared == o.scaleDeclared && notes == o.notes;
}

}  // namespace morvane
