/*
 * Wraps e-Tax contents in the frame they share: DATA declares the tax and general namespaces and
 * holds the procedure element. The procedure element in turn holds a CATALOG with an RDF element
 * and the CONTENTS. EtaxForm separately makes a form's root element, carrying its version, id,
 * page, software name, the owner as maker and the date it was made.
 */
#include "core/reports/etax_document.h"

#include "core/reports/etax_values.h"

namespace morvane {

namespace {

constexpr const char* kGeneralNamespace = "http://xml.e-tax.nta.go.jp/XSD/general";
constexpr const char* kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

XmlElement Catalog() {
    XmlElement rdf = Group("rdf:RDF", {});
    rdf.Attribute("xmlns:rdf", kRdfNamespace);
    // keepEmpty keeps the childless rdf:RDF in the output.
    rdf.keepEmpty = true;
    return Group("CATALOG", {std::move(rdf)}).Attribute("id", "CATALOG");
}

}  // namespace

XmlElement EtaxForm(std::string name, const char* version, const Books& books,
                    std::string_view made) {
    XmlElement form = Group(name, {});
    form.Attribute("VR", version)
        .Attribute("id", name)
        .Attribute("page", "1")
        .Attribute("softNM", "Morvane " MORVANE_VERSION)
        .Attribute("sakuseiNM", EtaxText(books.Owner, 0))
        .Attribute("sakuseiDay", XsdDate(made));
    return form;
}

std::string EtaxDocument(const EtaxProcedureFrame& frame, std::vector<XmlElement> contents) {
    XmlElement body = Group("CONTENTS", std::move(contents));
    body.Attribute("id", "CONTENTS");
    XmlElement procedure = Group(frame.code, {Catalog(), std::move(body)});
    procedure.Attribute("VR", frame.version).Attribute("id", frame.code);
    XmlElement data = Group("DATA", {std::move(procedure)});
    data.Attribute("xmlns", frame.taxNamespace)
        .Attribute("xmlns:gen", kGeneralNamespace)
        .Attribute("id", "DATA");
    return XmlDocument(data);
}

}  // namespace morvane
