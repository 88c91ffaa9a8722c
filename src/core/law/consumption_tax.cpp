/*
 * Provides the built-in consumption-tax rate rows as text lines and the special rules for those
 * taxable only through the invoice registration. The rules can be looked up by method or by year.
 * Both tables are function-local statics, so returned references and pointers stay valid.
 */
#include "core/law/consumption_tax.h"

#include <algorithm>

namespace morvane {

// Years 2014 and 2019 each take two lines, one for each part of the year around the rate change.
// In every line the first rate is the sum of the other two, e.g. 7.8 + 2.2 = 10.0.
const std::vector<std::string>& BuiltInTaxRateTexts() {
    static const std::vector<std::string> kRows = {
        "L,2005,01-13, 5.0, 4.0, 1.0, 50,",
        "L,2006,01-13, 5.0, 4.0, 1.0, 50,",
        "L,2007,01-13, 5.0, 4.0, 1.0, 50,",
        "L,2008,01-13, 5.0, 4.0, 1.0, 50,",
        "L,2009,01-13, 5.0, 4.0, 1.0, 50,",
        "L,2010,01-13, 5.0, 4.0, 1.0, 50,",
        "L,2011,01-13, 5.0, 4.0, 1.0, 50,",
        "L,2012,01-13, 5.0, 4.0, 1.0, 50,",
        "L,2013,01-13, 5.0, 4.0, 1.0, 50,",
        "C,2014,01-03, 5.0, 4.0, 1.0, 50,",
        "L,2014,04-13, 8.0, 6.3, 1.7, 50,",
        "L,2015,01-13, 8.0, 6.3, 1.7, 50,",
        "L,2016,01-13, 8.0, 6.3, 1.7, 50,",
        "L,2017,01-13, 8.0, 6.3, 1.7, 50,",
        // 消費税法 29 条・地方税法 72 条の 83 (平成 24 年改正): 8 % from 2014-04 to 2019-09,
        // 10 % (7.8 + 2.2) from 2019-10. 第六種事業 (不動産業) みなし仕入率 40 %
        // (消費税法施行令 57 条 1 項 5 号).
        "L,2018,01-13, 8.0, 6.3, 1.7, 40,",
        "C,2019,01-09, 8.0, 6.3, 1.7, 40,",
        "L,2019,10-13,10.0, 7.8, 2.2, 40,",
        "L,2020,01-13,10.0, 7.8, 2.2, 40,",
        "L,2021,01-13,10.0, 7.8, 2.2, 40,",
        "L,2022,01-13,10.0, 7.8, 2.2, 40,",
        "L,2023,01-13,10.0, 7.8, 2.2, 40,",
        "L,2024,01-13,10.0, 7.8, 2.2, 40,",
        "L,2025,01-13,10.0, 7.8, 2.2, 40,",
        "L,2026,01-13,10.0, 7.8, 2.2, 40,",
    };
    return kRows;
}

// The two rules' year spans do not overlap, so a year matches at most one: 2026 gives 2割特例, 2027
// gives 3割特例, and 2022 gives none.
const std::vector<SpecialTaxRule>& SpecialTaxRules() {
    static const std::vector<SpecialTaxRule> kRules = {
        {TaxMethod::TwoTenths, "2割特例", 2023, 10, 2026, 80, "平成28年改正法附則51条の2"},
        {TaxMethod::ThreeTenths, "3割特例", 2027, 1, 2028, 70, "令和8年度税制改正"},
    };
    return kRules;
}

const SpecialTaxRule* SpecialRuleOf(TaxMethod method) {
    const auto& rules = SpecialTaxRules();
    const auto it = std::find_if(rules.begin(), rules.end(),
                                 [&](const SpecialTaxRule& r) { return r.method == method; });
    // Simplified has no row, so it yields null.
    return it == rules.end() ? nullptr : &*it;
}

const SpecialTaxRule* SpecialRuleOfYear(int year) {
    const auto& rules = SpecialTaxRules();
    const auto it = std::find_if(rules.begin(), rules.end(), [&](const SpecialTaxRule& r) {
        // firstMonth is not checked here, so 2023 matches the 2割特例 for any month.
        return year >= r.firstYear && year <= r.lastYear;
    });
    return it == rules.end() ? nullptr : &*it;
}

}  // namespace morvane
