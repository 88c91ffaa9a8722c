#pragma once
// Saving the changed files of the open year with their backups.

#include "core/books/books.h"
#include "core/books/messages.h"
#include "core/books/notebook_file.h"

namespace morvane {

// Writes the changed journal, control file and notebook. Each new file is written
// to a temporary file first; only then is the old one renamed to .BAK and the new
// one moved into place. The notebook is written to memoFile when modified.
// Ends with "変更ﾌｧｲﾙの保存がおわりました". False when a changed file could not be
// written because its backup step refused (it was told): the year must stay open.
bool SaveYearFiles(Books& books, Notebook& notebook, const std::string& memoFile,
                   Messages& messages);

// TargetYear as typed, with its Heisei year and the last day of February.
// Throws ConversionError for a text that is no integer.
void SetTargetYear(Books& books, const std::string& text);

// Sets the year values and the paths of Books for a year under the data root.
void SetYearPaths(Books& books, const std::string& dataRoot, const std::string& targetYear);

}  // namespace morvane
