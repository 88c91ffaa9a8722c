#pragma once
// Saving the changed files of the open year with their backups.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/file_system.h"
#include "core/books/messages.h"
#include "core/books/notebook_file.h"

namespace morvane {

// Keeps the year's files as they are as a new backup generation (a failure throws
// IoError with nothing changed), then writes the changed journal, control file,
// asset register, statement details and notebook (to memoFile) as one step:
// all of them or none (see year_commit.h). Ends with "変更ﾌｧｲﾙの保存がおわりました".
// False when a backup step refused (it was told; nothing was written): the year
// must stay open. Throws IoError or ConversionError.
bool SaveYearFiles(Books& books, Notebook& notebook, const std::string& memoFile,
                   Messages& messages, FileSystem& files = SystemFiles());

// Keeps the open year as it is in memory (unsaved changes included) as a backup
// generation, as a save would write it. Returns the generation's stamp; empty when
// the year has neither a data file nor a change of its own. Throws IoError.
std::string KeepOpenYear(const Books& books, FileSystem& files = SystemFiles());

// The files of the year that a save writes and a generation keeps.
std::vector<std::string> YearDataFiles(const Books& books);

// Every file a save of the year writes: the data files, their .BAK and the notebook.
std::vector<std::string> YearSavedFiles(const Books& books);

// The record of a save in progress (".Y2016.pending" beside the year folder).
std::string PendingSavePath(const Books& books);

// TargetYear as typed, with its Heisei year and the last day of February.
// Throws ConversionError for a text that is no integer.
void SetTargetYear(Books& books, const std::string& text);

// Sets the year values and the paths of Books for a year under the data root.
void SetYearPaths(Books& books, const std::string& dataRoot, const std::string& targetYear);

// Removes the temporary files that a crashed save left beside the year's files
// and their backups: only names a save makes, of no running process, no link.
// For a year just opened for changes; nothing when the folder is not there.
void RemoveYearLeftovers(const std::string& yearFolder, FileSystem& files = SystemFiles());

}  // namespace morvane
