#pragma once
// The e-Tax document checked against the official schemas with xmllint: a
// wrapper schema declares the income-tax procedure's root around IT部 and the
// form's group, as the procedure schemas of the set do.

#include <string>

namespace morvane::testing {

struct XsdResult {
    bool ran = false;  // xmllint was found and ran
    bool valid = false;
    std::string output;  // what xmllint said
};

// Validates the document text; the file and the wrapper go into folder.
XsdResult ValidateEtaxDocument(const std::string& xml, const std::string& folder);

// The document as the e-Tax software completes it: the user's 税務署 and
// 利用者識別番号, which the books do not hold, put first into IT部.
std::string WithRegistration(const std::string& xml);

}  // namespace morvane::testing
