/*
 * Reads a backup generation of the year the way opening reads the year, lists all generations with
 * what each holds, and puts one back. ReadGeneration refuses a folder without the mark or one
 * missing a listed file. It then parses each kept data file and the kept history, so that damage
 * throws early. RestoreGeneration reads everything first, builds the new history and gathers one
 * replacement per year data file. It then saves the current files as a new generation and commits
 * all replacements in one step, removing files the generation lacked only afterwards.
 */
#include "core/books/restore_generation.h"
#include "core/books/asset_file.h"
#include "core/books/details_file.h"

#include <algorithm>
#include <filesystem>

#include "core/books/backup_generations.h"
#include "core/books/ctrl_file.h"
#include "core/books/errors.h"
#include "core/books/save_year.h"
#include "core/books/stored_log.h"
#include "core/books/swk_file.h"
#include "core/books/year_commit.h"
#include "core/books/year_lock.h"
#include "core/books/year_log.h"

namespace morvane {

namespace {

namespace fs = std::filesystem;

std::string GenerationPath(const Books& books, const std::string& stamp) {
    return (fs::path(GenerationsFolder(FolderOf(books.CtrlFile))) / stamp).string();
}

// Only a regular file counts as kept; a folder or other entry of that name does not.
bool Kept(const std::string& generation, const std::string& name, FileSystem& files) {
    return files.Look((fs::path(generation) / name).string()).kind == FileKind::Regular;
}

// The history the generation kept, in its own folder.
StoredLog GenerationLog(const std::string& generation, FileSystem& files) {
    return StoredLog((fs::path(generation) / std::string(kJournalLogEarlierFileName)).string(),
                     (fs::path(generation) / std::string(kJournalLogFileName)).string(), files);
}

// Every file the generation's mark lists is there: a generation missing one is
// refused rather than restored in part.
void RequireListedFiles(const std::string& generation, FileSystem& files) {
    const std::string mark = files.ReadAll((fs::path(generation) / kGenerationMark).string());
    std::size_t start = 0;
    while (start < mark.size()) {
        // Lines end at CR or LF; a CR LF pair leaves an empty line that the next test skips.
        std::size_t end = mark.find_first_of("\r\n", start);
        end = end == std::string::npos ? mark.size() : end;
        const std::string name = mark.substr(start, end - start);
        start = end + 1;
        // Lines starting with "made " are not file names and are passed over.
        if (name.empty() || name.rfind("made ", 0) == 0)
            continue;
        if (!Kept(generation, name, files))
            throw IoError((fs::path(generation) / name).string() +
                          " がありません。この世代は復元できません");
    }
}

// The generation's books as opening would read them.
Books ReadGeneration(const Books& books, const std::string& stamp, FileSystem& files) {
    const std::string generation = GenerationPath(books, stamp);
    if (!Kept(generation, kGenerationMark, files))
        throw IoError(generation + " はバックアップ世代ではありません");
    RequireListedFiles(generation, files);
    Books kept;
    // The year facts come from the open books; the history check below is given FebLastDay from
    // them.
    kept.TargetYear = books.TargetYear;
    kept.HeiseiYear = books.HeiseiYear;
    kept.FebLastDay = books.FebLastDay;
    const std::string ctrl = (fs::path(generation) / "Control.txt").string();
    const std::string swk = (fs::path(generation) / "Siwake.txt").string();
    // A data file the generation does not hold leaves that part of the books empty instead of
    // failing.
    if (Kept(generation, "Control.txt", files))
        ReadCtrlFile(kept, ctrl, CtrlRecords::All);
    if (Kept(generation, "Siwake.txt", files))
        ReadSwkFile(kept, swk);
    const std::string assets = (fs::path(generation) / std::string(kAssetFileName)).string();
    // The register and details are parsed and their results dropped: the reading itself is the
    // check.
    if (Kept(generation, std::string(kAssetFileName), files))
        ParseAssetFileBytes(files.ReadAll(assets), assets);
    const std::string details = (fs::path(generation) / std::string(kDetailsFileName)).string();
    if (Kept(generation, std::string(kDetailsFileName), files))
        ParseDetailsFileBytes(files.ReadAll(details), details);
    // The kept history is read for the same check, against the year's February.
    GenerationLog(generation, files).Entries(kept.FebLastDay);
    return kept;
}

// The generation's history, or one started from its journal, and the restore itself,
// as the year's history parts.
std::vector<FileReplacement> RestoredLog(const Books& books, const Books& kept,
                                         const std::string& generation, const std::string& stamp,
                                         FileSystem& files) {
    StoredLog stored = GenerationLog(generation, files);
    std::vector<LogEntry> entries;
    const std::string when = LogTimeNow();
    // Without a kept history, one is started from the generation's own journal, so the restore
    // entry has something to follow.
    if (!stored.Present())
        entries.push_back(StartEntry(kept.SwkArray, kept.SwkCount, when));
    LogEntry restore;
    restore.when = when;
    restore.kind = LogKind::Restore;
    // The hash is of the journal being put back, not of the one being replaced.
    restore.journalHash = JournalHash(kept.SwkArray, kept.SwkCount);
    restore.note = GenerationShown(stamp) + " の世代";
    entries.push_back(restore);
    LogEnd end;
    std::vector<FileReplacement> parts = stored.Grown(entries, kept.TargetYear, end);
    // The parts were made for the generation's folder. Only their file names are kept, moved to
    // the year's folder so that they match the YearDataFiles targets compared below.
    for (FileReplacement& part : parts)
        part.target =
            (fs::path(FolderOf(books.CtrlFile)) / fs::path(part.target).filename()).string();
    return parts;
}

}  // namespace

GenerationInfo CheckGeneration(const Books& books, const std::string& stamp, FileSystem& files) {
    return {stamp, GenerationShown(stamp), ReadGeneration(books, stamp, files).SwkCount, {}};
}

std::vector<GenerationInfo> DescribeGenerations(const Books& books, FileSystem& files) {
    std::vector<GenerationInfo> list;
    const auto stamps = ListGenerations(FolderOf(books.CtrlFile), files);
    for (auto it = stamps.rbegin(); it != stamps.rend(); ++it) {
        // A generation that fails to read is still listed, with zero rows and the reader's message
        // as its damage.
        try {
            list.push_back(CheckGeneration(books, *it, files));
        } catch (const std::exception& e) {
            list.push_back({*it, GenerationShown(*it), 0, e.what()});
        }
    }
    return list;
}

std::string RestoreGeneration(const Books& books, const std::string& stamp, FileSystem& files) {
    // The generation is read and checked before the lock is taken or anything is written, so a
    // damaged one throws with the year untouched.
    const Books kept = ReadGeneration(books, stamp, files);
    const std::string generation = GenerationPath(books, stamp);
    // The guard holds the year's files for saving until this function returns, covering the new
    // generation, the commit and the removals.
    YearFilesGuard guard(FolderOf(books.CtrlFile), FilesAccess::Save);
    // Everything put back is read before the year's files become a generation, and
    // that generation never prunes the one restored.
    std::vector<FileReplacement> replaced;
    std::vector<FileReplacement> logParts = RestoredLog(books, kept, generation, stamp, files);
    // The register, the details or an earlier history part that came after the generation.
    std::vector<std::string> added;
    for (const std::string& target : YearDataFiles(books)) {
        const std::string name = fs::path(target).filename().string();
        // Only the register, the details and the earlier history part may be absent from a
        // generation; any other missing file is left as it is.
        const bool emptyWhenAbsent = target == books.AssetFile || target == books.DetailsFile ||
                                     name == kJournalLogEarlierFileName;
        auto logPart =
            std::find_if(logParts.begin(), logParts.end(),
                         [&target](const FileReplacement& r) { return r.target == target; });
        std::string bytes;
        // A new history part wins over the generation's copy of the same file.
        if (logPart != logParts.end())
            bytes = std::move(logPart->bytes);
        else if (Kept(generation, name, files))
            bytes = files.ReadAll((fs::path(generation) / name).string());
        else if (emptyWhenAbsent && files.Look(target).kind != FileKind::Absent)
            added.push_back(target);  // emptied with the others, then removed
        else
            continue;
        // The files with a .BAK keep it as a save does; another file has none.
        const std::string backup = target == books.SwkFile       ? books.SwkBakFile
                                   : target == books.CtrlFile    ? books.CtrlBakFile
                                   : target == books.AssetFile   ? books.AssetBakFile
                                   : target == books.DetailsFile ? books.DetailsBakFile
                                                                 : std::string();
        replaced.push_back({target, backup, bytes, fs::path(target).stem().string()});
    }
    // The year's current files become a generation before any of them is replaced; its stamp is
    // what the caller gets back.
    const std::string made = WriteGeneration(FolderOf(books.CtrlFile), YearDataFiles(books),
                                             GenerationStampNow(), files, {stamp});
    const CommitResult result =
        CommitFiles(replaced, PendingSavePath(books), YearSavedFiles(books), files);
    // A commit problem throws with its text, and the added files stay.
    if (result.problem != BackupProblem::None)
        throw IoError(BackupProblemText(result));
    // An empty register or details file reads as none: a crash before this leaves
    // the year whole.
    for (const std::string& target : added) files.Remove(target);
    return made;
}

}  // namespace morvane
