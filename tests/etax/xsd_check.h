#pragma once
// The e-Tax documents checked against the official schemas with xmllint. The
// set has no income-tax procedure schema: a wrapper declares its root around
// IT部 and the statement's group, as the procedure schemas of the set do.

#include <string>

namespace morvane::testing {

struct XsdResult {
    bool ran = false;  // xmllint was found and ran
    bool valid = false;
    std::string output;  // what xmllint said
};

// The statement's document; the file and the wrapper go into folder.
XsdResult ValidateEtaxDocument(const std::string& xml, const std::string& folder);

// The income-tax document of a 2025 return against its procedure schema, whole
// (the procedure cut to IT部 and the forms KOA020, KOA130 and KOA220).
XsdResult ValidateIncomeTaxDocument(const std::string& xml, const std::string& folder);

// The consumption-tax return's document against its procedure schema, whole.
XsdResult ValidateConsumptionTaxDocument(const std::string& xml, const std::string& folder);

// The text of the first box of that name, "" when the document has none.
std::string BoxText(const std::string& xml, const std::string& name);

}  // namespace morvane::testing
