#pragma once
// The frame every e-Tax document shares: DATA › procedure › CATALOG + CONTENTS,
// and the attributes of a form (gen:FormAttribute).

#include <string>
#include <string_view>

#include "core/books/books.h"
#include "core/reports/xml_element.h"

namespace morvane {

// <name VR=version id=name softNM sakuseiNM sakuseiDay>; made is "yyyy/MM/dd"
// (ConversionError otherwise).
XmlElement EtaxForm(std::string name, const char* version, const Books& books,
                    std::string_view made);

// The document of one procedure holding contents (<CONTENTS>'s children).
struct EtaxProcedureFrame {
    const char* taxNamespace;  // http://xml.e-tax.nta.go.jp/XSD/shotoku, …/shohi
    const char* code;          // RKO0010, RSH0030
    const char* version;
};
std::string EtaxDocument(const EtaxProcedureFrame& frame, std::vector<XmlElement> contents);

}  // namespace morvane
