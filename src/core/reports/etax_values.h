#pragma once
// The values of an e-Tax form as its base types (General.xsd) take them: texts
// of the allowed characters, whole yen, era years, dates and telephone numbers.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/books/records.h"
#include "core/reports/xml_element.h"

namespace morvane {

inline constexpr std::string_view kGenPrefix = "gen:";  // http://xml.e-tax.nta.go.jp/XSD/general

// A text as gen:str takes it: half-width katakana become full-width, a
// character outside the allowed blocks becomes ？, line ends become spaces
// unless lines are kept (LF only), and it is cut to maxLength characters
// (0: no limit).
std::string EtaxText(std::string_view text, std::size_t maxLength, bool keepLines = false);

// Whole yen as gen:kingaku writes it ("-1200").
std::string YenText(Extended amount);

// A box of gen:kingaku; with skipZero a zero leaves it out.
XmlElement Yen(std::string name, Extended amount, bool skipZero = true);

// An era year as the forms code it (1 明治 … 4 平成, 5 令和).
struct EraNumber {
    int era = 0;
    int year = 0;
};
// The era in force in that month; none before 昭和.
std::optional<EraNumber> EraNumberOf(int year, int month);

// gen:yy, gen:yymm, gen:yymmdd and gen:mmdd; empty (left out) when the year
// has no era or the month is out of range.
XmlElement EraYearElement(std::string name, int year);
XmlElement EraMonthElement(std::string name, int year, int month);
XmlElement EraDateElement(std::string name, int year, int month, int day);
XmlElement MonthDayElement(std::string name, int month, int day);

// gen:tel-number from a number as written ("03-1234-5678", "０３（１２３４）５６７８");
// empty when it cannot be split into 市外局番, 市内局番 and 加入者番号.
XmlElement PhoneElement(std::string name, std::string_view phone);

// "yyyy/MM/dd" as xsd:date ("yyyy-MM-dd"). Throws ConversionError otherwise.
std::string XsdDate(std::string_view date);

// A reference to an IT部 element (<name IDREF="id"/>).
XmlElement Ref(std::string name, std::string id);

}  // namespace morvane
