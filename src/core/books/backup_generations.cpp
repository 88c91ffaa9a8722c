#include "core/books/backup_generations.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/books/asset_file.h"
#include "core/books/details_file.h"
#include "core/books/errors.h"
#include "core/books/journal_log.h"
#include "core/books/safe_write.h"

namespace morvane {

namespace {

namespace fs = std::filesystem;

// The line of generation.txt that records when the generation was made.
constexpr std::string_view kMadeAt = "made ";

std::string Join(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "20261216-142501", or with "-02", "-03" .. as FreeStamp names them.
bool IsStampName(std::string_view name) {
    if (name.size() < 15 || !IsDigits(name.substr(0, 8)) || name[8] != '-' ||
        !IsDigits(name.substr(9, 6)))
        return false;
    const std::string_view extra = name.substr(15);
    return extra.empty() || (extra.size() >= 3 && extra[0] == '-' && IsDigits(extra.substr(1)));
}

// The names a generation holds: the kept files, its mark, and their temporary files.
bool IsGenerationFileName(std::string_view entry) {
    for (std::string_view name :
         {std::string_view("Control.txt"), std::string_view("Siwake.txt"), kAssetFileName,
          kDetailsFileName, kJournalLogFileName, kJournalLogEarlierFileName, kJournalLogEndFileName,
          std::string_view(kGenerationMark)})
        if (entry == name || IsTempOf(entry, name))
            return true;
    return false;
}

// A folder this program made: named by its stamp, no link, and holding only files
// a generation holds. Nothing else in backup/ is ever removed.
bool IsOwnGeneration(const std::string& backup, const std::string& name, FileSystem& files) {
    const std::string generation = Join(backup, name);
    if (!IsStampName(name) || files.LookAtEntry(generation).kind != EntryKind::Folder)
        return false;
    for (const std::string& entry : files.ListFolder(generation))
        if (!IsGenerationFileName(entry) ||
            files.LookAtEntry(Join(generation, entry)).kind != EntryKind::File)
            return false;
    return true;
}

bool Complete(const std::string& generation, FileSystem& files) {
    return files.LookAtEntry(Join(generation, kGenerationMark)).kind == EntryKind::File;
}

// A generation folder: its mark first, so that one half removed is incomplete and
// cleared by the next save, then its other files and itself.
void RemoveGeneration(const std::string& generation, FileSystem& files) {
    files.Remove(Join(generation, kGenerationMark));
    for (const std::string& name : files.ListFolder(generation))
        files.Remove(Join(generation, name));
    files.RemoveFolder(generation);
}

// A backup folder that is a link leads somewhere this program did not make: it
// may write a generation there but removes nothing through it.
bool MayClean(const std::string& backup, FileSystem& files) {
    return files.LookAtEntry(backup).kind == EntryKind::Folder;
}

// Generations are no easier to read than the year folder they copy.
unsigned FolderMode(const std::string& yearFolder, FileSystem& files) {
    return files.LookAtEntry(files.ResolveLinks(yearFolder)).mode & 0777;
}

void MakeFolder(const std::string& folder, unsigned mode, FileSystem& files) {
    if (files.LookAtEntry(folder).kind == EntryKind::Absent)
        files.MakeFolder(folder, mode);
}

std::string FreeStamp(const std::string& backup, const std::string& stamp) {
    std::string name = stamp;
    // Two digits keep the names in the order they were made.
    for (int n = 2; fs::exists(fs::symlink_status(Join(backup, name))); ++n)
        name = stamp + (n < 10 ? "-0" : "-") + std::to_string(n);
    return name;
}

void CopyInto(const std::string& generation, const std::vector<KeptFile>& kept, FileSystem& files) {
    std::string mark;
    unsigned markMode = 0666;
    for (const KeptFile& file : kept) {
        const std::string target = Join(generation, file.name);
        // As private as the file it copies.
        if (file.linkFrom.empty())
            WriteThroughTemp(target, file.bytes, file.mode, files);
        else if (!files.Link(file.linkFrom, target))
            WriteThroughTemp(target, files.ReadAll(file.linkFrom), file.mode, files);
        mark += file.name + "\r\n";
        markMode &= file.mode;
    }
    // The copies are in place before the mark says so.
    files.SyncFolder(generation);
    mark +=
        std::string(kMadeAt) + std::to_string(static_cast<long long>(std::time(nullptr))) + "\r\n";
    WriteThroughTemp(Join(generation, kGenerationMark), mark, markMode, files);
    files.SyncFolder(generation);
}

// When a generation was made: its mark's record, else (older generations) its stamp
// as local time.
std::time_t MadeAt(const std::string& backup, const std::string& name, FileSystem& files) {
    const std::string mark = files.ReadAll(Join(Join(backup, name), kGenerationMark));
    const std::size_t at = mark.find(kMadeAt);
    if (at != std::string::npos && (at == 0 || mark[at - 1] == '\n'))
        return static_cast<std::time_t>(std::atoll(mark.c_str() + at + kMadeAt.size()));
    std::tm local{};
    local.tm_isdst = -1;
    if (!strptime(name.substr(0, 15).c_str(), "%Y%m%d-%H%M%S", &local))
        return 0;
    return std::mktime(&local);
}

// The generations this program made in backup/: the complete ones oldest first
// by when they were made, and those a failure left incomplete.
struct OwnGenerations {
    std::vector<std::string> complete, incomplete;
};

OwnGenerations FindOwnGenerations(const std::string& backup, FileSystem& files) {
    OwnGenerations own;
    if (files.Look(backup).kind != FileKind::Other)
        return own;  // none yet, or a file in the folder's place
    std::vector<std::pair<std::time_t, std::string>> dated;
    for (const std::string& name : files.ListFolder(backup)) {
        if (!IsOwnGeneration(backup, name, files))
            continue;
        if (Complete(Join(backup, name), files))
            dated.emplace_back(MadeAt(backup, name, files), name);
        else
            own.incomplete.push_back(name);
    }
    std::sort(dated.begin(), dated.end());
    for (auto& [at, name] : dated) own.complete.push_back(std::move(name));
    return own;
}

// The oldest beyond the last kKeptGenerations, the new one counted: older ones
// lists those made before it, oldest first, so the one just made never goes even
// when a clock or time zone set back stamped it earlier. A spared one (the one a
// restore is reading) stays, and the next oldest goes in its place.
void RemoveOldest(const std::string& backup, const std::vector<std::string>& older,
                  const std::vector<std::string>& spared, FileSystem& files) {
    int extra = static_cast<int>(older.size()) + 1 - kKeptGenerations;
    for (std::size_t i = 0; i < older.size() && extra > 0; ++i) {
        if (std::find(spared.begin(), spared.end(), older[i]) != spared.end())
            continue;
        RemoveGeneration(Join(backup, older[i]), files);
        --extra;
    }
}

}  // namespace

std::string GenerationsFolder(const std::string& yearFolder) {
    return Join(yearFolder, "backup");
}

std::string GenerationStampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::string GenerationShown(const std::string& stamp) {
    if (stamp.size() < 15)
        return stamp;
    return stamp.substr(0, 4) + "/" + stamp.substr(4, 2) + "/" + stamp.substr(6, 2) + " " +
           stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
}

std::vector<std::string> ListGenerations(const std::string& yearFolder, FileSystem& files) {
    return FindOwnGenerations(GenerationsFolder(yearFolder), files).complete;
}

std::string WriteGeneration(const std::string& yearFolder,
                            const std::vector<std::string>& dataFiles, const std::string& stamp,
                            FileSystem& files, const std::vector<std::string>& spared) {
    std::vector<KeptFile> present;
    for (const std::string& file : dataFiles) {
        if (LookAtFile(file, files).kind != FileKind::Regular)
            continue;
        KeptFile kept{fs::path(file).filename().string(), {}, files.Look(file).mode};
        // The history's parts are only replaced by a new file renamed over them, never
        // written in place: a second name keeps this version as it is without copying it.
        if (kept.name == kJournalLogFileName || kept.name == kJournalLogEarlierFileName)
            kept.linkFrom = file;
        else
            kept.bytes = files.ReadAll(file);
        present.push_back(std::move(kept));
    }
    return WriteGenerationOf(yearFolder, present, stamp, files, spared);
}

std::string WriteGenerationOf(const std::string& yearFolder, const std::vector<KeptFile>& present,
                              const std::string& stamp, FileSystem& files,
                              const std::vector<std::string>& spared) {
    if (present.empty())
        return {};
    const std::string backup = GenerationsFolder(yearFolder);
    const bool clean = MayClean(backup, files);
    const OwnGenerations own = clean ? FindOwnGenerations(backup, files) : OwnGenerations{};
    for (const std::string& name : own.incomplete) RemoveGeneration(Join(backup, name), files);
    const std::string name = FreeStamp(backup, stamp);
    const std::string generation = Join(backup, name);
    const unsigned mode = FolderMode(yearFolder, files);
    MakeFolder(backup, mode, files);
    files.MakeFolder(generation, mode);
    try {
        CopyInto(generation, present, files);
    } catch (const IoError&) {
        try {
            RemoveGeneration(generation, files);
        } catch (const IoError&) {
            // The first failure is the one to tell; the next save clears the rest.
        }
        throw;
    }
    if (clean)
        RemoveOldest(backup, own.complete, spared, files);
    return name;
}

}  // namespace morvane
