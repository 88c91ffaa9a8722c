/*
 * Assembles the e-Tax document for the real-estate blue-return statement. BuildEtaxStatement
 * gathers the taxpayer and the whole-year profit-and-loss and statement figures into EtaxSources
 * and picks the KOA220 and procedure versions for the books' target year. Form then adds pages 1
 * to 4 in order. The result carries the XML, the rows DepreciationPages could not fit, and a note
 * when the year's versions are unknown.
 */
#include "core/reports/etax_statement.h"

#include "core/books/text_fields.h"
#include "core/engine/statements.h"
#include "core/reports/etax_document.h"
#include "core/reports/etax_pages.h"
#include "core/reports/etax_taxpayer.h"
#include "core/reports/etax_values.h"
#include "core/reports/etax_versions.h"
#include "core/reports/xml_element.h"

namespace morvane {

namespace {

constexpr const char* kShotokuNamespace = "http://xml.e-tax.nta.go.jp/XSD/shotoku";

XmlElement Form(const Books& books, const EtaxSources& s, const IncomeTaxVersions& versions,
                std::string_view made, std::vector<std::string>& omitted) {
    XmlElement form = EtaxForm("KOA220", versions.koa220, books, made);
    form.Add(ProfitLossPage(s));
    for (XmlElement& page : IncomePages(s)) form.Add(std::move(page));
    for (XmlElement& page : DepreciationPages(s, omitted)) form.Add(std::move(page));
    form.Add(BalanceSheetPage(s));
    return form;
}

}  // namespace

EtaxStatement BuildEtaxStatement(const Books& books, const std::optional<IncomeForm>& income,
                                 std::string_view made) {
    const EtaxTaxpayer taxpayer = BuildEtaxTaxpayer(books);
    // Both computations get 13, so the two sets of figures cover the same span.
    const EtaxSources sources{books, taxpayer, ComputeProfitAndLoss(books, 13),
                              ComputeStatements(books, 13), income};
    EtaxStatement result;
    const int year = ParseInt(books.TargetYear);
    const IncomeTaxVersions versions = IncomeTaxVersionsOf(year);
    // An unknown year still yields a document with the versions returned; the note records them.
    if (!versions.known)
        result.versionNote = UnknownVersionsText(year, versions);
    XmlElement form = Form(books, sources, versions, made, result.omitted);
    result.xml = EtaxDocument({kShotokuNamespace, kIncomeTaxProcedure, versions.procedure},
                              {taxpayer.it, std::move(form)});
    return result;
}

}  // namespace morvane
