/*
 * Builds and writes the consumption-tax return as an e-Tax document (procedure RSH0030) under the
 * simplified method or the 2割特例. EtaxTaxRefusal says beforehand when no file can be made.
 * BuildEtaxTaxReturn builds the taxpayer with the return period and wraps the TaxLines in Boxes.
 * It then adds the IT part, form SHA020 with its two tables, and then either 付表6 or both 付表4-3 and
 * 付表5-3. A box reads a numbered line of TaxLines and is left empty when the line is not shown.
 * WriteEtaxTaxReturn validates the whole document against the RSH0030 schema before writing it.
 */
#include "core/reports/etax_tax_return.h"

#include <filesystem>

#include "core/books/errors.h"
#include "core/books/file_ops.h"
#include "core/books/safe_write.h"
#include "core/reports/etax_document.h"
#include "core/reports/etax_schemas.h"
#include "core/reports/etax_taxpayer.h"
#include "core/reports/etax_values.h"

namespace morvane {

namespace {

constexpr const char* kShohiNamespace = "http://xml.e-tax.nta.go.jp/XSD/shohi";
// This is the procedure whose schema file RSH0030-232.xsd EtaxSchemaFault loads for
// EtaxSchema::ConsumptionTax.
constexpr const char* kProcedureVersion = "23.2.0";
// EtaxTaxRefusal accepts only a single rate row whose total and national parts equal these two
// values.
constexpr int kTenPercent = 100;
constexpr int kNationalTenPercent = 78;
constexpr const char* kYes = "1";
// Written as the kubun_CD of DVC00010 in 付表5-3.
constexpr const char* kSixthBusiness = "6";  // 第六種事業: real estate

// The boxes of the return filled from its lines.
class Boxes {
  public:
    // Holds references only, so the lines and the taxpayer must outlive the Boxes; in
    // BuildEtaxTaxReturn both stay alive for the whole build.
    Boxes(const TaxLines& lines, const EtaxTaxpayer& taxpayer) : l_(lines), t_(taxpayer) {}

    // A line's box: its amount when the line shows one (0 included), else none.
    XmlElement Line(std::string name, int line) const {
        // A line that is not shown becomes an empty element, while a shown 0 is written as 0.
        if (!l_.shown[line])
            return Leaf(std::move(name), "");
        return Yen(std::move(name), static_cast<Extended>(l_[line]), false);
    }
    // A group of the 7.8 % column and the total, both the amount.
    XmlElement Rated(std::string group, std::string rate, std::string total, TaxYen amount,
                     bool shown = true) const {
        // With one rate, the 7.8 % column and the total are the same amount, so the amount is
        // written into both; a hidden line gives an empty group element.
        if (!shown)
            return Leaf(std::move(group), "");
        return Group(std::move(group),
                     {Yen(std::move(rate), static_cast<Extended>(amount), false),
                      Yen(std::move(total), static_cast<Extended>(amount), false)});
    }
    XmlElement RatedLine(std::string group, std::string rate, std::string total, int line) const {
        return Rated(std::move(group), std::move(rate), std::move(total), l_[line], l_.shown[line]);
    }
    XmlElement Ref(std::string name, const std::string& id) const {
        return RefIfHeld(t_, std::move(name), id);
    }
    XmlElement Period(std::string group, std::string from, std::string to) const {
        return Group(std::move(group), {Ref(std::move(from), "KAZEI_KIKAN_FROM"),
                                        Ref(std::move(to), "KAZEI_KIKAN_TO")});
    }
    // (2) + (3) − (5): the tax the deduction is taken from.
    TaxYen DeductionBase() const { return l_[2] + l_[3] - l_[5]; }
    const TaxLines& Lines() const { return l_; }

  private:
    const TaxLines& l_;
    const EtaxTaxpayer& t_;
};

XmlElement Kubun(std::string name, const char* code) {
    return Group(std::move(name), {Leaf("kubun_CD", code)});
}

XmlElement FirstTableTaxpayer(const Boxes& b) {
    return Group(
        "ABH00000",
        {b.Ref("ABH00020", "ZEIMUSHO"), b.Ref("ABH00030", "NOZEISHA_ADR"),
         b.Ref("ABH00040", "NOZEISHA_TEL"),
         Group("ABH00050",
               {b.Ref("ABH00060", "NOZEISHA_YAGO_KN"), b.Ref("ABH00070", "NOZEISHA_YAGO")}),
         Group("ABH00090", {b.Ref("ABH00100", "NOZEISHA_NM_KN"), b.Ref("ABH00110", "NOZEISHA_NM")}),
         b.Period("ABH00120", "ABH00130", "ABH00140")});
}

XmlElement NationalTax(const Boxes& b) {
    return Group("ABI00000", {b.Line("ABI00010", 1), b.Line("ABI00020", 2), b.Line("ABI00030", 3),
                              Group("ABI00040", {b.Line("ABI00050", 4), b.Line("ABI00060", 5),
                                                 b.Line("ABI00070", 6), b.Line("ABI00080", 7)}),
                              b.Line("ABI00090", 8), b.Line("ABI00100", 9), b.Line("ABI00110", 10),
                              b.Line("ABI00120", 11), b.Line("ABI00130", 12),
                              Group("ABI00140", {b.Line("ABI00150", 13), b.Line("ABI00160", 14)}),
                              b.Line("ABI00170", 15), b.Line("ABI00180", 16)});
}

XmlElement LocalTax(const Boxes& b) {
    return Group("ABJ00000",
                 {Group("ABJ00010", {b.Line("ABJ00020", 17), b.Line("ABJ00030", 18)}),
                  Group("ABJ00040", {b.Line("ABJ00050", 19), b.Line("ABJ00060", 20)}),
                  b.Line("ABJ00070", 21), b.Line("ABJ00080", 22), b.Line("ABJ00090", 23),
                  Group("ABJ00100", {b.Line("ABJ00110", 24), b.Line("ABJ00120", 25)}),
                  b.Line("ABJ00130", 26)});
}

// 参考事項: the one business, 第六種, with all the sales; the form asks the
// sales in thousands of yen.
XmlElement References(const Boxes& b, TaxMethod method) {
    // Under the 2割特例 the reference part is written empty.
    if (method == TaxMethod::TwoTenths)
        return Leaf("ABL00000", "");
    XmlElement sixth = Group(
        "ABL00180",
        {Yen("ABL00190", static_cast<Extended>(b.Lines()[15] / 1000)), Leaf("ABL00200", "100.0")});
    return Group("ABL00000", {Group("ABL00020", {std::move(sixth)})});
}

XmlElement FirstTable(const Boxes& b, TaxMethod method) {
    XmlElement table = Group(
        "SHA020-1", {FirstTableTaxpayer(b), NationalTax(b), LocalTax(b), References(b, method)});
    // Only the 2割特例 adds this flag, with code "1".
    if (method == TaxMethod::TwoTenths)
        table.Add(Kubun("ABY00000", kYes));
    return table.Attribute("page", "1");
}

XmlElement SecondTable(const Boxes& b) {
    const TaxLines& l = b.Lines();
    XmlElement taxpayer = Group(
        "ABM00000",
        {b.Ref("ABM00010", "NOZEISHA_ADR"), b.Ref("ABM00020", "NOZEISHA_TEL"),
         Group("ABM00030",
               {b.Ref("ABM00040", "NOZEISHA_YAGO_KN"), b.Ref("ABM00050", "NOZEISHA_YAGO")}),
         Group("ABM00060", {b.Ref("ABM00070", "NOZEISHA_NM_KN"), b.Ref("ABM00080", "NOZEISHA_NM")}),
         b.Period("ABM00090", "ABM00100", "ABM00110")});
    const TaxYen localBase = l[18] - l[17];
    return Group("SHA020-2",
                 {std::move(taxpayer), b.Line("ABO00000", 1),
                  Group("ABP00000", {b.Line("ABP00050", 15), b.Line("ABP00060", 15)}),
                  b.Line("ABR00000", 2), Group("ABS00000", {b.Line("ABS00050", 2)}),
                  b.Line("ABT00000", 5), Group("ABU00000", {b.Line("ABU00010", 5)}),
                  Group("ABV00000", {Yen("ABV00010", static_cast<Extended>(localBase), false),
                                     Yen("ABV00040", static_cast<Extended>(localBase), false)})})
        .Attribute("page", "2");
}

XmlElement FormTaxpayer(const Boxes& b, const std::string& prefix) {
    // For example, "DUA" gives DUA00000 around DUA00010..DUA00030 for the period and DUA00040 for
    // the name.
    return Group(prefix + "00000", {b.Period(prefix + "00010", prefix + "00020", prefix + "00030"),
                                    b.Ref(prefix + "00040", "NOZEISHA_NM")});
}

// 付表4-3: the return's lines by rate.
XmlElement Schedule43(const Boxes& b, const Books& books, std::string_view made) {
    XmlElement form = EtaxForm("SHB047", "1.0", books, made);
    form.Add(FormTaxpayer(b, "DUA"))
        .Add(b.RatedLine("DUB00000", "DUB00020", "DUB00030", 1))
        .Add(b.RatedLine("DUC00000", "DUC00020", "DUC00030", 15))
        .Add(b.RatedLine("DUD00000", "DUD00020", "DUD00030", 2))
        .Add(b.RatedLine("DUE00000", "DUE00020", "DUE00030", 3))
        .Add(Group("DUF00000", {b.RatedLine("DUF00010", "DUF00030", "DUF00040", 4),
                                b.RatedLine("DUF00050", "DUF00070", "DUF00080", 5),
                                b.RatedLine("DUF00090", "DUF00110", "DUF00120", 6),
                                b.RatedLine("DUF00130", "DUF00150", "DUF00160", 7)}))
        .Add(b.Line("DUG00000", 8))
        .Add(b.Line("DUH00000", 9))
        .Add(Group("DUI00000", {b.Line("DUI00010", 17), b.Line("DUI00020", 18)}))
        .Add(Group("DUJ00000", {b.Line("DUJ00010", 19), b.Line("DUJ00020", 20)}));
    return form;
}

// 付表5-3: the deduction of a landlord with one kind of business (第六種).
XmlElement Schedule53(const Boxes& b, const Books& books, std::string_view made) {
    XmlElement base =
        Group("DVB00000", {b.RatedLine("DVB00010", "DVB00030", "DVB00040", 2),
                           b.RatedLine("DVB00050", "DVB00070", "DVB00080", 3),
                           b.RatedLine("DVB00090", "DVB00110", "DVB00120", 5),
                           b.Rated("DVB00130", "DVB00150", "DVB00160", b.DeductionBase())});
    XmlElement single =
        Group("DVC00000", {Kubun("DVC00010", kSixthBusiness),
                           Yen("DVC00030", static_cast<Extended>(b.Lines()[4]), false),
                           Yen("DVC00040", static_cast<Extended>(b.Lines()[4]), false)});
    XmlElement page =
        Group("SHB067-1", {FormTaxpayer(b, "DVA"), std::move(base), std::move(single)});
    page.Attribute("page", "1");
    return EtaxForm("SHB067", "1.0", books, made).Add(std::move(page));
}

// 付表6: the 2割特例, 80 % of the tax deducted.
XmlElement Schedule6(const Boxes& b, const Books& books, std::string_view made) {
    XmlElement base =
        Group("AYB00000", {b.RatedLine("AYB00010", "AYB00030", "AYB00040", 15),
                           b.RatedLine("AYB00050", "AYB00070", "AYB00080", 1),
                           b.RatedLine("AYB00090", "AYB00110", "AYB00120", 2),
                           b.RatedLine("AYB00130", "AYB00150", "AYB00160", 3),
                           b.RatedLine("AYB00170", "AYB00190", "AYB00200", 5),
                           b.Rated("AYB00210", "AYB00230", "AYB00240", b.DeductionBase())});
    XmlElement form = EtaxForm("SHB070", "1.0", books, made);
    form.Add(FormTaxpayer(b, "AYA"))
        .Add(std::move(base))
        .Add(Group("AYC00000", {b.RatedLine("AYC00010", "AYC00030", "AYC00040", 4)}))
        .Add(Group("AYD00000", {b.RatedLine("AYD00010", "AYD00030", "AYD00040", 6)}));
    return form;
}

}  // namespace

// The checks run in order (the 3割特例, then the rates, then the registration), and the first that
// fails is returned.
std::optional<std::string_view> EtaxTaxRefusal(const Books& books,
                                               const std::vector<TaxRateRow>& rates,
                                               TaxMethod method) {
    // The forms of the 3割特例 (令和8年度改正) have no published e-Tax version yet.
    if (method == TaxMethod::ThreeTenths)
        return kEtaxTaxThreeTenthsUnknown;
    if (rates.size() != 1 || rates[0].total != kTenPercent ||
        rates[0].national != kNationalTenPercent)
        return kEtaxTaxNotTenPercent;
    const EtaxRegistration& etax = books.Details.etax;
    // The registration needs a tax office, a user ID and no fault from EtaxRegistrationFault.
    if (etax.taxOffice.empty() || etax.userId.empty() || !EtaxRegistrationFault(etax).empty())
        return kEtaxTaxNoRegistration;
    return std::nullopt;
}

std::string BuildEtaxTaxReturn(const Books& books, const EtaxTaxInput& input,
                               std::string_view made) {
    // The 3割特例 is refused here too, so a caller that skipped EtaxTaxRefusal still gets an error;
    // the rate and registration checks are not repeated.
    if (input.method == TaxMethod::ThreeTenths)
        throw ConversionError(std::string(kEtaxTaxThreeTenthsUnknown));
    // The return period comes from the rate row's first and last month and its first day.
    const EtaxTaxpayer taxpayer = BuildEtaxTaxpayer(
        books, {kConsumptionTaxProcedure, kConsumptionTaxProcedureName, input.rate.firstMonth,
                input.rate.lastMonth, input.rate.firstDay});
    const Boxes boxes(input.lines, taxpayer);
    XmlElement form = EtaxForm("SHA020", "9.0", books, made);
    form.Add(FirstTable(boxes, input.method)).Add(SecondTable(boxes));
    // The IT part comes first, then SHA020, then the schedules of the chosen method.
    std::vector<XmlElement> contents = {taxpayer.it, std::move(form)};
    if (input.method == TaxMethod::TwoTenths) {
        contents.push_back(Schedule6(boxes, books, made));
    } else {
        contents.push_back(Schedule43(boxes, books, made));
        contents.push_back(Schedule53(boxes, books, made));
    }
    return EtaxDocument({kShohiNamespace, kConsumptionTaxProcedure, kProcedureVersion},
                        std::move(contents));
}

std::string WriteEtaxTaxReturn(const Books& books, const EtaxTaxInput& input,
                               const std::string& folder, std::string_view made) {
    // A document that fails validation throws IoError before WriteOutputFile runs, so no file is
    // written.
    const std::string xml = BuildEtaxTaxReturn(books, input, made);
    RequireValidEtax(xml, EtaxSchema::ConsumptionTax, kEtaxTaxReturnName);
    return WriteOutputFile(folder, kEtaxTaxReturnName, xml);
}

}  // namespace morvane
