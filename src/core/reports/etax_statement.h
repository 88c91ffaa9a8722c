#pragma once
// 青色申告決算書（不動産所得用）as an e-Tax file (.xtx): the procedure's document
// with IT部 and the form KOA220, pages 1–4, in the versions of the return year. It holds the
// statement only; the return itself is made in the e-Tax software.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/reports/income_form.h"

namespace morvane {

inline constexpr std::string_view kEtaxStatementName = "010 青色申告決算書.xtx";

struct EtaxStatement {
    std::string xml;
    std::vector<std::string> omitted;  // rows the form has no room for
    std::string versionNote;           // the year's versions are not known: what was used
};

// The document from the books and page 2's form (none: no page 2); made is
// the date of making it ("yyyy/MM/dd"). Throws ConversionError for another date.
EtaxStatement BuildEtaxStatement(const Books& books, const std::optional<IncomeForm>& income,
                                 std::string_view made);

// Builds page 2 with BuildIncomeForm, tells what was left out and writes the
// file into the folder; its path, or none when the user stopped page 2 at a
// question. Throws IoError.
std::optional<std::string> WriteEtaxStatement(const Books& books, Messages& messages,
                                              const std::string& folder, std::string_view made);

}  // namespace morvane
