#include "core/reports/etax_statement.h"

#include <filesystem>

#include "core/books/file_ops.h"
#include "core/books/safe_write.h"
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
    const EtaxSources sources{books, taxpayer, ComputeProfitAndLoss(books, 12),
                              ComputeStatements(books, 12), income};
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

std::optional<std::string> WriteEtaxStatement(const Books& books, Messages& messages,
                                              const std::string& folder, std::string_view made) {
    std::optional<IncomeForm> income;
    // As the PDF: page 2 needs the journal and the tenants; none then means the
    // user stopped at a question.
    if (books.SwkCount > 0 && books.TenantCount > 0) {
        income = BuildIncomeForm(books, messages);
        if (!income)
            return std::nullopt;
    }
    const EtaxStatement statement = BuildEtaxStatement(books, income, made);
    for (const std::string& note : statement.omitted) messages.Info(note);
    const std::string path = (std::filesystem::path(folder) / kEtaxStatementName).string();
    ForceFileDir(folder);
    WriteFileAtomic(path, statement.xml);
    return path;
}

}  // namespace morvane
