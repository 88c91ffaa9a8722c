#pragma once
// Saving several files of a year as one step: after a failure or a crash at any
// point, the year has either all of its old files or all of its new ones.
//
// 1. Every new file, and a copy of every file that gets a backup, is written and
//    synced as a temporary file beside its target. A failure here removes them:
//    nothing else has changed.
// 2. The list of renames is written as the save record (itself through a temporary
//    file and a rename). From this moment the save counts as done.
// 3. The renames are made (backup copy over .BAK, new file over the old one), the
//    folders synced, and the record removed.
// A record found later (after a crash or an error in step 3) is completed: a rename
// whose temporary file is gone was made already. Renames are atomic, so a data file
// is never missing and .BAK always holds a whole previous version.

#include <string>
#include <vector>

#include "core/books/file_system.h"

namespace morvane {

struct FileReplacement {
    std::string target;
    std::string backup;  // empty: the file keeps no backup
    std::string bytes;
    std::string name;  // "Siwake", "Control": for the backup messages
};

enum class BackupProblem {
    None,
    CannotDelete,  // the backup's place holds something that is not a file
};

struct CommitResult {
    BackupProblem problem = BackupProblem::None;
    std::string name;  // the file whose backup refused
};

// Replaces every file or none. yearFiles: every file a save of the year writes
// (.BAK files included), which alone a save record may name. A backup problem is returned with
// nothing changed; I/O errors throw IoError (a backup copy that cannot be made with the text
// "<name>.txtをBAKに変更できません" first) (before step 2 with nothing changed, after it with the
// save completed at the next opening). Completes an earlier record first.
CommitResult CommitFiles(const std::vector<FileReplacement>& files, const std::string& record,
                         const std::vector<std::string>& yearFiles, FileSystem& fs);

// Completes the save that a record describes; nothing when there is none. A record
// that renames anything but a temporary file of one of yearFiles onto it is
// refused with an IoError naming it, before any rename.
void FinishInterruptedSave(const std::string& record, const std::vector<std::string>& yearFiles,
                           FileSystem& fs);

// The message of a backup problem ("Siwake.BAKが削除できません", ...).
std::string BackupProblemText(const CommitResult& result);

}  // namespace morvane
