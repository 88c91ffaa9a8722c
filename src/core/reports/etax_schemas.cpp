/*
 * Checks a finished e-Tax XML document against the National Tax Agency schemas with libxml2 before
 * any file is written. EtaxSchemaFolder finds the schema folder. SchemaParser then opens the
 * consumption-tax procedure schema from its file, or compiles in memory the income-tax schema text
 * that StatementSchemaText builds. EtaxSchemaFault parses the schema, reads the document and
 * validates it, and KeepFirst keeps only the first reported error. The libxml2 objects are held by
 * unique_ptr types with their own free functions, so every early return releases them.
 * RequireValidEtax turns any fault into an IoError.
 */
#include "core/reports/etax_schemas.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/books/errors.h"

namespace morvane {

namespace {

namespace fs = std::filesystem;

// The first error libxml2 reports, with its line.
void KeepFirst(void* data, xmlErrorPtr error) {
    // data is the string registered along with this handler. Once it holds a message, every later
    // error is ignored, so the first one wins.
    auto* first = static_cast<std::string*>(data);
    if (!first->empty() || !error || !error->message)
        return;
    std::string message = error->message;
    // Trailing newlines and spaces are cut, so "Element 'x': missing.\n" becomes "Element 'x':
    // missing.".
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    *first = (error->line > 0 ? std::to_string(error->line) + " 行目: " : std::string()) + message;
}

// A deleter that calls the libxml2 free function given as its template argument.
template <typename T, void (*Free)(T*)>
struct Freed {
    void operator()(T* p) const { Free(p); }
};
using ParserContext =
    std::unique_ptr<xmlSchemaParserCtxt, Freed<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt>>;
using Schema = std::unique_ptr<xmlSchema, Freed<xmlSchema, xmlSchemaFree>>;
using ValidContext =
    std::unique_ptr<xmlSchemaValidCtxt, Freed<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt>>;
using Document = std::unique_ptr<xmlDoc, Freed<xmlDoc, xmlFreeDoc>>;

// Statement schemas are built into the caller's text and parsed from memory; the consumption-tax
// schema is opened from its file under shohi.
ParserContext SchemaParser(EtaxSchema schema, const std::string& folder, std::string& text) {
    if (schema == EtaxSchema::ConsumptionTax)
        return ParserContext(
            xmlSchemaNewParserCtxt((fs::path(folder) / "shohi" / "RSH0030-232.xsd").c_str()));
    // EtaxSchema::Statement passes registered as true; StatementUnregistered passes false.
    text = StatementSchemaText(folder, schema == EtaxSchema::Statement);
    return ParserContext(xmlSchemaNewMemParserCtxt(text.data(), static_cast<int>(text.size())));
}

// The program's own folder: where an installed program finds ../share.
std::string ProgramFolder() {
    char path[4096];
    // readlink does not add a terminating null, so the string is built from exactly n bytes. On
    // failure n is -1 and the result is empty, so EtaxSchemaFolder then checks a path relative to
    // the current directory.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? fs::path(std::string(path, static_cast<std::size_t>(n))).parent_path().string()
                 : std::string();
}

}  // namespace

std::string EtaxSchemaFolder() {
    const fs::path installed = fs::path(ProgramFolder()) / ".." / "share" / "morvane" / "etax-xsd";
    std::error_code ec;
    // The installed folder counts only if it holds general. The error_code overload returns false
    // instead of throwing when the path is missing or unreadable.
    if (fs::is_directory(installed / "general", ec))
        return installed.lexically_normal().string();
    // Otherwise the folder the build defines as MORVANE_ETAX_XSD_BUILD is used.
    return MORVANE_ETAX_XSD_BUILD;
}

std::string StatementSchemaText(const std::string& xsd, bool registered) {
    // Without the registration e-Taxソフト fills the taxpayer part in: only the form
    // is held to its schema then.
    const std::string it =
        registered ? "<xsd:element name=\"IT\" type=\"ITtype\"/>"
                   : "<xsd:element name=\"IT\"><xsd:complexType><xsd:sequence><xsd:any "
                     "processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
                     "</xsd:sequence><xsd:anyAttribute processContents=\"skip\"/>"
                     "</xsd:complexType></xsd:element>";
    // One restriction serves both SHINKOKU_KBNtype and KEISANSHO_KBNtype: kubun_CD must be one or
    // two digits, and kubun_NM is optional and at most 30 characters.
    const std::string kubun =
        "<xsd:complexContent><xsd:restriction base=\"gen:kubun2\"><xsd:sequence>"
        "<xsd:element name=\"kubun_CD\"><xsd:simpleType><xsd:restriction "
        "base=\"xsd:nonNegativeInteger\"><xsd:pattern value=\"\\d?\\d\"/></xsd:restriction>"
        "</xsd:simpleType></xsd:element><xsd:element name=\"kubun_NM\" minOccurs=\"0\">"
        "<xsd:simpleType><xsd:restriction base=\"gen:str\"><xsd:maxLength value=\"30\"/>"
        "</xsd:restriction></xsd:simpleType></xsd:element></xsd:sequence></xsd:restriction>"
        "</xsd:complexContent>";
    // The import and include paths are built from the folder, so the in-memory wrapper resolves
    // its parts from disk. procedure_CD accepts only RKO0010, and CONTENTS holds IT followed by
    // the KOA220 group.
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
           "<xsd:element name=\"CONTENTS\"><xsd:complexType><xsd:sequence>" +
           it +
           "<xsd:group ref=\"KOA220-8-0group\"/>"
           "</xsd:sequence><xsd:attribute name=\"id\" type=\"xsd:ID\" use=\"required\"/>"
           "</xsd:complexType></xsd:element></xsd:sequence>"
           "<xsd:attribute name=\"id\" type=\"xsd:ID\" use=\"required\"/>"
           "<xsd:attribute name=\"VR\" type=\"xsd:string\" use=\"required\"/>"
           "</xsd:complexType></xsd:element></xsd:sequence>"
           "<xsd:attribute name=\"id\" type=\"xsd:ID\"/></xsd:complexType></xsd:element>\n"
           "</xsd:schema>\n";
}

// Any step that fails returns its own message at once: the schema cannot be read, the document is
// not XML, or the document does not validate.
std::string EtaxSchemaFault(const std::string& xml, EtaxSchema schema) {
    const std::string folder = EtaxSchemaFolder();
    std::string first, text;
    ParserContext parser = SchemaParser(schema, folder, text);
    if (!parser)
        return "e-Tax の様式のスキーマを読めません: " + folder;
    // The same string collects schema-parsing errors and later validation errors, and only the
    // first error is kept.
    xmlSchemaSetParserStructuredErrors(parser.get(), KeepFirst, &first);
    const Schema parsed(xmlSchemaParse(parser.get()));
    if (!parsed)
        return "e-Tax の様式のスキーマを読めません: " + folder +
               (first.empty() ? "" : "（" + first + "）");
    // XML_PARSE_NONET forbids network fetches, and NOERROR and NOWARNING stop libxml2 printing on
    // its own; the name "document.xtx" serves only as the document's URL.
    const Document document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "document.xtx", "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!document)
        return "XML として読めません";
    const ValidContext valid(xmlSchemaNewValidCtxt(parsed.get()));
    if (!valid)
        return "e-Tax の様式のスキーマを読めません: " + folder;
    xmlSchemaSetValidStructuredErrors(valid.get(), KeepFirst, &first);
    // 0 means the document is valid. Any other result gives the kept error, or a generic message
    // when none was reported.
    if (xmlSchemaValidateDoc(valid.get(), document.get()) == 0)
        return {};
    return first.empty() ? "様式に合いません" : first;
}

void RequireValidEtax(const std::string& xml, EtaxSchema schema, std::string_view fileName) {
    // An empty fault throws nothing, and the caller goes on to write the file.
    if (const std::string fault = EtaxSchemaFault(xml, schema); !fault.empty())
        throw IoError(std::string(fileName) + " は e-Tax の様式に合わないため作成しませんでした（" +
                      fault + "）");
}

}  // namespace morvane
