#pragma once
// The e-Tax documents checked against the National Tax Agency's schemas before a
// file is written: a document the e-Tax software would refuse is never written.
// The schemas are installed with the program (share/morvane/etax-xsd) and read
// from the source tree in a build.

#include <string>
#include <string_view>

namespace morvane {

enum class EtaxSchema {
    Statement,              // IT部 and KOA220 in the income-tax procedure, whatever its version
    StatementUnregistered,  // the same without the e-Tax registration: IT部 as e-Taxソフト fills it
    ConsumptionTax,         // the procedure RSH0030 (簡易課税・個人), whole
};

// The folder of the schemas: beside the program when installed, else the build's.
std::string EtaxSchemaFolder();

// A schema of the income-tax procedure around IT部 and KOA220, with the types
// ITdefinition.xsd leaves to the procedure as RSH0030-232.xsd has them; the
// procedure schema of each year holds the same, with its version. Not registered:
// IT部 is taken as it is.
std::string StatementSchemaText(const std::string& xsdFolder, bool registered = true);

// The first error of the document against its schema ("line N: why"); empty when it
// is valid. A schema that cannot be read is an error too.
std::string EtaxSchemaFault(const std::string& xml, EtaxSchema schema);

// Throws IoError naming the file and the first error when the document is not valid.
void RequireValidEtax(const std::string& xml, EtaxSchema schema, std::string_view fileName);

}  // namespace morvane
