/*
 * Builds the IT部 element of an e-Tax document from the books and the procedure. ItWriter adds each
 * taxpayer item to the IT group with an ID attribute equal to its own element name, and it records
 * that ID in the taxpayer's ids set. RefIfHeld then points a form box at an item only when that
 * item was actually written. Items go in a fixed order, and empty ones are dropped unless
 * required. The procedure decides how the period is written: with no first month it is a year
 * (NENBUN), otherwise a from/to date pair.
 */
#include "core/reports/etax_taxpayer.h"

#include <algorithm>
#include <chrono>

#include "core/books/tax_offices.h"
#include "core/books/text_fields.h"
#include "core/reports/etax_values.h"

namespace morvane {

namespace {

// IT部 types (nametype, addresstype, …) are one line.
std::string Line(std::string_view text, std::size_t maxLength = 0) {
    // Trims first, then maps through EtaxText with lines not kept, so a newline inside a field
    // becomes a space; maxLength 0 leaves the text uncut.
    return EtaxText(Trim(text), maxLength);
}

class ItWriter {
  public:
    // Holds the taxpayer by reference, so the EtaxTaxpayer must outlive the writer.
    explicit ItWriter(EtaxTaxpayer& t) : t_(t) {}
    // An item of text, written when it has some (or always when required).
    void Text(const std::string& id, const std::string& text, bool required = false) {
        if (text.empty() && !required)
            return;
        XmlElement e = Leaf(id, text);
        // Set on every text item so that a required item with no text, such as a blank owner name,
        // is not taken as empty by Put.
        e.keepEmpty = true;
        Put(std::move(e));
    }
    void Put(XmlElement e) {
        // Elements that come out empty are dropped without recording their ID: an unknown tax
        // office, a phone number that cannot be split, or a year with no era. RefIfHeld then
        // leaves any reference to them out.
        if (e.Empty())
            return;
        // The name is copied before the element is moved into the IT group.
        const std::string id = e.name;
        e.Attribute("ID", id);
        t_.it.Add(std::move(e));
        t_.ids.insert(id);
    }

  private:
    EtaxTaxpayer& t_;
};

XmlElement Procedure(const EtaxProcedure& procedure) {
    return Group("TETSUZUKI",
                 {Leaf("procedure_CD", procedure.code), Leaf("procedure_NM", procedure.name)});
}

XmlElement TaxOffice(const std::string& code) {
    const std::optional<std::string_view> name = TaxOfficeName(code);
    // An empty or unknown office code gives an empty ZEIMUSHO, which Put leaves out.
    if (!name)
        return Leaf("ZEIMUSHO", "");
    const std::string gen(kGenPrefix);
    return Group("ZEIMUSHO",
                 {Leaf(gen + "zeimusho_CD", code), Leaf(gen + "zeimusho_NM", std::string(*name))});
}

// The last day of a month of the year (13, the closing month, is December).
int LastDay(int year, int month) {
    // Month 13 and above (the closing month) is December, so it is 31; other months are looked up,
    // e.g. 2024/2 gives 29.
    if (month >= 12)
        return 31;
    const std::chrono::year_month_day_last last{std::chrono::year(year) /
                                                std::chrono::month(month) / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

}  // namespace

std::string TaxpayerAddress(const Books& books) {
    std::string address;
    for (const std::string* part : {&books.Address1, &books.Address2, &books.Address3}) {
        const std::string p = Trim(*part);
        if (p.empty())
            continue;
        if (!address.empty())
            address += "　";
        address += p;
    }
    return address;
}

EtaxTaxpayer BuildEtaxTaxpayer(const Books& books, const EtaxProcedure& procedure) {
    EtaxTaxpayer t;
    t.it = Group("IT", {});
    t.it.Attribute("VR", "1.5").Attribute("id", "IT");
    ItWriter w(t);
    const StatementDetails& d = books.Details;
    // The target year as a number feeds every era element below.
    const int year = ParseInt(books.TargetYear);
    // In the order of ITtype.
    w.Put(TaxOffice(d.etax.taxOffice));
    w.Text("NOZEISHA_ID", d.etax.userId);
    w.Text("NOZEISHA_NM_KN", Line(d.ownerKana));
    w.Text("NOZEISHA_NM", Line(books.Owner), true);
    w.Text("NOZEISHA_ADR", Line(TaxpayerAddress(books)), true);
    w.Text("NOZEISHA_YAGO", Line(books.CompanyName, 30));  // yagotype: 30 characters
    w.Put(PhoneElement("NOZEISHA_TEL", books.Phone));
    w.Text("SHOKUGYO", Line(d.occupation, 20));
    w.Text("DAIRI_NM", Line(d.accountant.name));
    w.Text("DAIRI_ADR", Line(d.accountant.address));
    w.Put(PhoneElement("DAIRI_TEL", d.accountant.phone));
    w.Put(Procedure(procedure));
    // An income-tax procedure has no first month and is dated by its year alone.
    if (procedure.firstMonth == 0) {
        w.Put(EraYearElement("NENBUN", year));
        return t;
    }
    // Months are clamped to December, and firstDay lets a period begin at a registration day
    // rather than on the 1st.
    w.Put(EraDateElement("KAZEI_KIKAN_FROM", year, std::min(procedure.firstMonth, 12),
                         procedure.firstDay));
    const int last = std::min(procedure.lastMonth, 12);
    // The period ends on the last day of its last month; a lastMonth of 13 becomes December 31.
    w.Put(EraDateElement("KAZEI_KIKAN_TO", year, last, LastDay(year, last)));
    return t;
}

XmlElement RefIfHeld(const EtaxTaxpayer& taxpayer, std::string name, const std::string& id) {
    if (!taxpayer.ids.contains(id))
        return Leaf(std::move(name), "");
    return Ref(std::move(name), id);
}

}  // namespace morvane
