/*
 * Runs xmllint on an e-Tax document against a schema: the document is written to a file, xmllint's
 * output (stderr included) is collected, and its exit status becomes whether it ran and whether
 * the document is valid. The statement's check first writes a generated wrapper schema into the
 * folder, while the income-tax and consumption-tax checks point at a schema file of the set
 * directly. BoxText reads one element's text with a regex.
 */
#include "etax/xsd_check.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "core/reports/etax_schemas.h"
#include "core/support/test_support.h"

namespace morvane::testing {

namespace {

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

}  // namespace

XsdResult ValidateAgainstSchema(const std::string& xml, const std::string& schema,
                                const std::string& file) {
    WriteBytes(file, xml);
    XsdResult result;
    FILE* p = popen(
        ("xmllint --noout --schema " + Quote(schema) + " " + Quote(file) + " 2>&1").c_str(), "r");
    if (!p)
        return result;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) result.output.append(buf, n);
    const int status = pclose(p);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Status 127 is the shell's code for a command not found, so only then is ran false; an
    // xmllint stopped by a signal gives -1, counted as ran but not valid.
    result.ran = code != 127;
    result.valid = code == 0;
    return result;
}

std::string BoxText(const std::string& xml, const std::string& name) {
    // Matches only an element with no child tags, and only its first occurrence; returns "" when
    // none matches.
    const std::regex box("<" + name + ">([^<]*)</" + name + ">");
    std::smatch m;
    return std::regex_search(xml, m, box) ? m[1].str() : "";
}

XsdResult ValidateEtaxDocument(const std::string& xml, const std::string& folder) {
    const std::string wrapper = (std::filesystem::path(folder) / "procedure.xsd").string();
    WriteBytes(wrapper, StatementSchemaText(MORVANE_ETAX_XSD));
    return ValidateAgainstSchema(xml, wrapper,
                                 (std::filesystem::path(folder) / "statement.xtx").string());
}

XsdResult ValidateIncomeTaxDocument(const std::string& xml, const std::string& folder) {
    return ValidateAgainstSchema(
        xml, std::string(MORVANE_ETAX_XSD) + "/shotoku/RKO0010-250-landlord.xsd",
        (std::filesystem::path(folder) / "income.xtx").string());
}

XsdResult ValidateConsumptionTaxDocument(const std::string& xml, const std::string& folder) {
    return ValidateAgainstSchema(xml, std::string(MORVANE_ETAX_XSD) + "/shohi/RSH0030-232.xsd",
                                 (std::filesystem::path(folder) / "tax.xtx").string());
}

}  // namespace morvane::testing
