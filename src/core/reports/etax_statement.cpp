#include "core/reports/etax_statement.h"

#include "core/engine/statements.h"
#include "core/reports/etax_pages.h"
#include "core/reports/etax_taxpayer.h"
#include "core/reports/etax_values.h"
#include "core/reports/xml_element.h"

namespace morvane {

namespace {

constexpr const char* kShotokuNamespace = "http://xml.e-tax.nta.go.jp/XSD/shotoku";
constexpr const char* kGeneralNamespace = "http://xml.e-tax.nta.go.jp/XSD/general";
constexpr const char* kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
// The version of the income-tax procedure the document names.
constexpr const char* kProcedureVersion = "24.0.0";

XmlElement Form(const Books& books, const EtaxSources& s, std::string_view made,
                std::vector<std::string>& omitted) {
    XmlElement form = Group("KOA220", {});
    form.Attribute("VR", kKoa220Version)
        .Attribute("id", "KOA220")
        .Attribute("page", "1")
        .Attribute("softNM", "Morvane " MORVANE_VERSION)
        .Attribute("sakuseiNM", EtaxText(books.Owner, 0))
        .Attribute("sakuseiDay", XsdDate(made));
    form.Add(ProfitLossPage(s));
    for (XmlElement& page : IncomePages(s)) form.Add(std::move(page));
    for (XmlElement& page : DepreciationPages(s, omitted)) form.Add(std::move(page));
    form.Add(BalanceSheetPage(s));
    return form;
}

XmlElement Catalog() {
    XmlElement rdf = Group("rdf:RDF", {});
    rdf.Attribute("xmlns:rdf", kRdfNamespace);
    rdf.keepEmpty = true;
    return Group("CATALOG", {std::move(rdf)}).Attribute("id", "CATALOG");
}

}  // namespace

EtaxStatement BuildEtaxStatement(const Books& books, const std::optional<IncomeForm>& income,
                                 std::string_view made) {
    const EtaxTaxpayer taxpayer = BuildEtaxTaxpayer(books);
    const EtaxSources sources{books, taxpayer, ComputeProfitAndLoss(books, 13),
                              ComputeStatements(books, 13), income};
    EtaxStatement result;
    XmlElement contents = Group("CONTENTS", {taxpayer.it});
    contents.Attribute("id", "CONTENTS");
    contents.Add(Form(books, sources, made, result.omitted));
    XmlElement procedure = Group(kIncomeTaxProcedure, {Catalog(), std::move(contents)});
    procedure.Attribute("VR", kProcedureVersion).Attribute("id", kIncomeTaxProcedure);
    XmlElement data = Group("DATA", {std::move(procedure)});
    data.Attribute("xmlns", kShotokuNamespace)
        .Attribute("xmlns:gen", kGeneralNamespace)
        .Attribute("id", "DATA");
    result.xml = XmlDocument(data);
    return result;
}

}  // namespace morvane
