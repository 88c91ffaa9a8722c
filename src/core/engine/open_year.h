#pragma once
// Loading the books of a year, as the menu does after the start-up dialog.

#include <string>

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/books/notebook_file.h"

namespace morvane {

// Sets the year's paths, reads Control.txt (or builds the default chart), the
// candidate lines, levels and parents, reads Siwake.txt when it exists, and with
// rebuild recounts every total (RecountMode::Rebuild). The caller has run ResetYearState.
// A blue-return deduction the law does not have in the year, what the asset
// register holds that the law or the books do not allow (RegisterWarnings) and a
// journal that is not the one its history ends with (JournalLogFindings) are told
// as one Info, a line a finding; the control file and the register are kept as read.
// Throws IoError or ConversionError; the books are then only partly loaded and
// must not be saved.
void LoadYearBooks(Books& books, const std::string& dataRoot, const std::string& targetYear,
                   bool rebuild, Messages& messages);

// Loads the notebook when its file exists; in any case it is not modified after.
void LoadNotebook(Notebook& notebook, const std::string& memoFile);

}  // namespace morvane
