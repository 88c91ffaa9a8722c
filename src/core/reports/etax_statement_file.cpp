// Writing the e-Tax file: page 2 from BuildIncomeForm, kept apart from the
// builder so that the document can be built from a form made elsewhere.

#include <filesystem>

#include "core/books/business_scale.h"
#include "core/books/errors.h"
#include "core/books/file_ops.h"
#include "core/books/safe_write.h"
#include "core/reports/etax_pages.h"
#include "core/reports/etax_schemas.h"
#include "core/reports/etax_statement.h"

namespace morvane {

std::optional<std::string> WriteEtaxStatement(const Books& books, Messages& messages,
                                              const std::string& folder, std::string_view made) {
    // The file is filed as it is: a deduction the law does not have is not
    // written as none.
    if (const std::string fault = DeductionChoiceFault(books); !fault.empty())
        throw ConversionError("e-Tax のファイルを作りません: " + fault);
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
    if (!statement.versionNote.empty())
        messages.Info(statement.versionNote);
    if (income)
        for (const std::string& note : IncomeAreaNotes(*income)) messages.Info(note);
    RequireValidEtax(statement.xml,
                     books.Details.etax.taxOffice.empty() ? EtaxSchema::StatementUnregistered
                                                          : EtaxSchema::Statement,
                     kEtaxStatementName);
    return WriteOutputFile(folder, kEtaxStatementName, statement.xml);
}

}  // namespace morvane
