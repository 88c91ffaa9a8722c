#include "etax/xsd_check.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "core/support/test_support.h"

namespace morvane::testing {

namespace {

// The procedure's types that ITdefinition.xsd leaves to it, as RSH0030-232.xsd
// has them, and its root around IT部 and KOA220.
std::string Wrapper(const std::string& xsd) {
    const std::string kubun =
        "<xsd:complexContent><xsd:restriction base=\"gen:kubun2\"><xsd:sequence>"
        "<xsd:element name=\"kubun_CD\"><xsd:simpleType><xsd:restriction "
        "base=\"xsd:nonNegativeInteger\"><xsd:pattern value=\"\\d?\\d\"/></xsd:restriction>"
        "</xsd:simpleType></xsd:element><xsd:element name=\"kubun_NM\" minOccurs=\"0\">"
        "<xsd:simpleType><xsd:restriction base=\"gen:str\"><xsd:maxLength value=\"30\"/>"
        "</xsd:restriction></xsd:simpleType></xsd:element></xsd:sequence></xsd:restriction>"
        "</xsd:complexContent>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xsd:schema targetNamespace=\"http://xml.e-tax.nta.go.jp/XSD/shotoku\" "
           "xmlns=\"http://xml.e-tax.nta.go.jp/XSD/shotoku\" "
           "xmlns:gen=\"http://xml.e-tax.nta.go.jp/XSD/general\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" elementFormDefault=\"qualified\" "
           "attributeFormDefault=\"unqualified\">\n"
           "<xsd:import namespace=\"http://xml.e-tax.nta.go.jp/XSD/general\" schemaLocation=\"" +
           xsd + "/general/General.xsd\"/>\n<xsd:include schemaLocation=\"" + xsd +
           "/general/ITdefinition.xsd\"/>\n<xsd:include schemaLocation=\"" + xsd +
           "/general/CATALOG.xsd\"/>\n<xsd:include schemaLocation=\"" + xsd +
           "/shotoku/KOA220-008.xsd\"/>\n"
           "<xsd:complexType name=\"TETSUZUKItype\"><xsd:complexContent><xsd:restriction "
           "base=\"gen:procedure\"><xsd:sequence><xsd:element name=\"procedure_CD\">"
           "<xsd:simpleType><xsd:restriction base=\"gen:procedure_CD\"><xsd:enumeration "
           "value=\"RKO0010\"/></xsd:restriction></xsd:simpleType></xsd:element>"
           "<xsd:element name=\"procedure_NM\" minOccurs=\"0\"><xsd:simpleType><xsd:restriction "
           "base=\"gen:str\"><xsd:maxLength value=\"200\"/></xsd:restriction></xsd:simpleType>"
           "</xsd:element></xsd:sequence></xsd:restriction></xsd:complexContent>"
           "</xsd:complexType>\n<xsd:complexType name=\"SHINKOKU_KBNtype\">" +
           kubun + "</xsd:complexType>\n<xsd:complexType name=\"KEISANSHO_KBNtype\">" + kubun +
           "</xsd:complexType>\n"
           "<xsd:element name=\"DATA\"><xsd:complexType><xsd:sequence>"
           "<xsd:element name=\"RKO0010\"><xsd:complexType><xsd:sequence>"
           "<xsd:element name=\"CATALOG\" type=\"CATALOGtype\"/>"
           "<xsd:element name=\"CONTENTS\"><xsd:complexType><xsd:sequence>"
           "<xsd:element name=\"IT\" type=\"ITtype\"/><xsd:group ref=\"KOA220-8-0group\"/>"
           "</xsd:sequence><xsd:attribute name=\"id\" type=\"xsd:ID\" use=\"required\"/>"
           "</xsd:complexType></xsd:element></xsd:sequence>"
           "<xsd:attribute name=\"id\" type=\"xsd:ID\" use=\"required\"/>"
           "<xsd:attribute name=\"VR\" type=\"xsd:string\" use=\"required\"/>"
           "</xsd:complexType></xsd:element></xsd:sequence>"
           "<xsd:attribute name=\"id\" type=\"xsd:ID\"/></xsd:complexType></xsd:element>\n"
           "</xsd:schema>\n";
}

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
    result.ran = code != 127;
    result.valid = code == 0;
    return result;
}

std::string BoxText(const std::string& xml, const std::string& name) {
    const std::regex box("<" + name + ">([^<]*)</" + name + ">");
    std::smatch m;
    return std::regex_search(xml, m, box) ? m[1].str() : "";
}

XsdResult ValidateEtaxDocument(const std::string& xml, const std::string& folder) {
    const std::string wrapper = (std::filesystem::path(folder) / "procedure.xsd").string();
    WriteBytes(wrapper, Wrapper(MORVANE_ETAX_XSD));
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
