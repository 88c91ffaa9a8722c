#pragma once
// export statement-xtx: the year's statement as an e-Tax file in the print folder.

#include "cli/export_pdf.h"

namespace cli {

// Prints the path written; 1 when nothing was written.
int ExportStatementXtx(const PdfJob& job);

}  // namespace cli
