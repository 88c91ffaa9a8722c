#pragma once
// IT部 of the e-Tax document: the taxpayer's items the books hold, each with the
// ID by which the form's boxes refer to it. 税務署 and 利用者識別番号 are written
// when the user has given them with the statement's details.

#include <set>
#include <string>

#include "core/books/books.h"
#include "core/reports/xml_element.h"

namespace morvane {

inline constexpr const char* kIncomeTaxProcedure = "RKO0010";
inline constexpr const char* kIncomeTaxProcedureName = "所得税及び復興特別所得税申告";

inline constexpr const char* kConsumptionTaxProcedure = "RSH0030";
inline constexpr const char* kConsumptionTaxProcedureName =
    "消費税及び地方消費税申告（簡易課税・個人）";

// The procedure of the document and, for a consumption-tax return, its
// taxable period (課税期間, months of the year; 0: none).
struct EtaxProcedure {
    const char* code = kIncomeTaxProcedure;
    const char* name = kIncomeTaxProcedureName;
    int firstMonth = 0;
    int lastMonth = 0;
    int firstDay = 1;  // of firstMonth: the period begins at a registration day
};

struct EtaxTaxpayer {
    XmlElement it;              // <IT>
    std::set<std::string> ids;  // the IT部 items written
};

EtaxTaxpayer BuildEtaxTaxpayer(const Books& books, const EtaxProcedure& procedure = {});

// The address of the company data in one line.
std::string TaxpayerAddress(const Books& books);

// <name IDREF="id"/> when the IT部 holds id; else an empty element (left out).
XmlElement RefIfHeld(const EtaxTaxpayer& taxpayer, std::string name, const std::string& id);

}  // namespace morvane
