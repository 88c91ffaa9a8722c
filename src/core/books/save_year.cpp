#include "core/books/save_year.h"

#include <algorithm>
#include <filesystem>

#include "core/books/asset_file.h"
#include "core/books/backup_generations.h"
#include "core/books/ctrl_file.h"
#include "core/books/details_file.h"
#include "core/books/era.h"
#include "core/books/errors.h"
#include "core/books/file_ops.h"
#include "core/books/safe_write.h"
#include "core/books/stored_log.h"
#include "core/books/swk_file.h"
#include "core/books/text_fields.h"
#include "core/books/year_commit.h"
#include "core/books/year_lock.h"
#include "core/books/year_log.h"

namespace morvane {

namespace {

// The history's parts with its pending entries chained on the end the files hold,
// and the journal's change made past them (outside the program, or not noted) as
// the last; none when there is nothing to add.
std::vector<FileReplacement> LogParts(const Books& books, FileSystem& files, LogEnd& end) {
    if (!books.Log.damage.empty())
        throw IoError("仕訳履歴が読めないため保存できません。" + books.Log.damage);
    StoredLog stored(books, files);
    end = stored.End();
    std::vector<LogEntry> entries = books.Log.pending;
    const std::string expected = entries.empty() ? end.journalHash : entries.back().journalHash;
    if (end.number == 0 && entries.empty())
        entries.push_back(StartEntry(books.SwkArray, books.SwkCount, LogTimeNow()));
    else if (expected != JournalHash(books.SwkArray, books.SwkCount)) {
        std::vector<LogEntry> all = stored.Entries(books.FebLastDay);
        all.insert(all.end(), entries.begin(), entries.end());
        entries.push_back(OutsideEntry(ReplayLog(all), books, LogTimeNow()));
    }
    if (entries.empty())
        return {};
    return stored.Grown(entries, books.TargetYear, end);
}

std::vector<FileReplacement> ChangedFiles(const Books& books, const Notebook& notebook,
                                          const std::string& memoFile, FileSystem& files,
                                          LogEnd& logEnd) {
    std::vector<FileReplacement> changed;
    if (books.SwkChanged)
        changed.push_back({books.SwkFile, books.SwkBakFile, BuildSwkFileBytes(books), "Siwake"});
    if (books.CtrlChanged || books.TenantChanged) {
        // The control file names the layout of the journal on disk, which keeps its
        // old layout only when it is not rewritten in the same save.
        const std::string journalLayout =
            books.SwkChanged || !DataFilePresent(books.SwkFile, files) ? "2" : books.SwkFileVer;
        changed.push_back({books.CtrlFile, books.CtrlBakFile,
                           BuildCtrlFileBytes(books, journalLayout), "Control"});
    }
    if (books.Assets.changed)
        changed.push_back({books.AssetFile, books.AssetBakFile,
                           BuildAssetFileBytes(books.Assets.assets), "固定資産台帳"});
    if (books.Details.changed)
        changed.push_back({books.DetailsFile, books.DetailsBakFile,
                           BuildDetailsFileBytes(books.Details), "決算書明細"});
    // The history goes with the journal it ends with, in the same step: a save of the
    // notebook alone is no save of the year.
    if (!changed.empty() && (books.SwkChanged || !books.Log.pending.empty()))
        for (FileReplacement& part : LogParts(books, files, logEnd))
            changed.push_back(std::move(part));
    if (notebook.Modified)
        changed.push_back({memoFile, "", BuildNotebookBytes(notebook), "雑記帳"});
    return changed;
}

// The files a save may write, the notebook where it is given.
std::vector<std::string> SavedFilesWith(const Books& books, const std::string& memoFile) {
    std::vector<std::string> yearFiles = YearSavedFiles(books);
    yearFiles.push_back(memoFile);
    return yearFiles;
}

// After a failure: whether the save was decided (its record stands) or made
// (the history on disk ends with its entries).
bool SaveMade(const Books& books, const LogEnd& end, FileSystem& files) {
    try {
        return DataFilePresent(PendingSavePath(books), files) ||
               (end.number > 0 && StoredLog(books, files).End() == end);
    } catch (const std::exception&) {
        return false;
    }
}

// The pending entries are on disk: the history ends with them.
void LogWritten(Books& books, const LogEnd& end) {
    if (end.number == 0)
        return;
    books.Log.end = end;
    books.Log.pending.clear();
    books.Log.outside = false;
}

}  // namespace

std::vector<std::string> YearDataFiles(const Books& books) {
    std::vector<std::string> data{books.CtrlFile, books.SwkFile, books.AssetFile,
                                  books.DetailsFile};
    for (const std::string& part : LogPartFiles(books)) data.push_back(part);
    return data;
}

std::string KeepOpenYear(const Books& books, FileSystem& files) {
    auto present = [&files](const std::string& path) { return DataFilePresent(path, files); };
    const bool own = books.CtrlChanged || books.SwkChanged || books.TenantChanged ||
                     books.Assets.changed || books.Details.changed || present(books.CtrlFile) ||
                     present(books.SwkFile) || present(books.AssetFile) ||
                     present(books.DetailsFile);
    if (!own)
        return {};
    // Named as in the year folder, as private as the file there when there is one.
    auto kept = [&](const std::string& path, std::string bytes) {
        KeptFile file{std::filesystem::path(path).filename().string(), std::move(bytes)};
        if (present(path))
            file.mode = files.Look(path).mode;
        return file;
    };
    std::vector<KeptFile> year{kept(books.CtrlFile, BuildCtrlFileBytes(books))};
    if (books.SwkCount > 0 || present(books.SwkFile))
        year.push_back(kept(books.SwkFile, BuildSwkFileBytes(books)));
    if (!books.Assets.assets.empty() || present(books.AssetFile))
        year.push_back(kept(books.AssetFile, BuildAssetFileBytes(books.Assets.assets)));
    if (books.Details != StatementDetails{} || present(books.DetailsFile))
        year.push_back(kept(books.DetailsFile, BuildDetailsFileBytes(books.Details)));
    // The history's parts as the next save would write them, the others as they are.
    LogEnd end;
    std::vector<FileReplacement> grown = LogParts(books, files, end);
    for (const std::string& part : LogPartFiles(books)) {
        auto written = std::find_if(grown.begin(), grown.end(),
                                    [&part](const FileReplacement& r) { return r.target == part; });
        if (written != grown.end())
            year.push_back(kept(part, std::move(written->bytes)));
        else if (present(part))
            year.push_back(kept(part, files.ReadAll(part)));
    }
    YearFilesGuard guard(FolderOf(books.CtrlFile), FilesAccess::Save);
    return WriteGenerationOf(FolderOf(books.CtrlFile), year, GenerationStampNow(), files);
}

std::vector<std::string> YearSavedFiles(const Books& books) {
    std::vector<std::string> saved{books.CtrlFile,    books.CtrlBakFile,    books.SwkFile,
                                   books.SwkBakFile,  books.AssetFile,      books.AssetBakFile,
                                   books.DetailsFile, books.DetailsBakFile, books.MemoFile};
    for (const std::string& part : LogPartFiles(books)) saved.push_back(part);
    return saved;
}

bool SaveYearFiles(Books& books, Notebook& notebook, const std::string& memoFile,
                   Messages& messages, FileSystem& files) {
    if (DataFilePresent(PendingSavePath(books), files)) {
        // The history is read as an earlier save left it: that save is completed first.
        YearFilesGuard guard(FolderOf(books.CtrlFile), FilesAccess::Save);
        FinishInterruptedSave(PendingSavePath(books), SavedFilesWith(books, memoFile), files);
    }
    LogEnd logEnd;
    const std::vector<FileReplacement> changed =
        ChangedFiles(books, notebook, memoFile, files, logEnd);
    bool saved = true;
    if (!changed.empty()) {
        for (const FileReplacement& file : changed) ForceFileDir(file.target);
        YearFilesGuard guard(FolderOf(books.CtrlFile), FilesAccess::Save);
        // The files as they are now, kept as a dated generation before any changes.
        WriteGeneration(FolderOf(books.CtrlFile), YearDataFiles(books), GenerationStampNow(),
                        files);
        CommitResult result;
        try {
            result = CommitFiles(changed, PendingSavePath(books), SavedFilesWith(books, memoFile),
                                 files);
        } catch (const IoError&) {
            // Once its record is written the save counts as made.
            if (SaveMade(books, logEnd, files))
                LogWritten(books, logEnd);
            throw;
        }
        if (result.problem != BackupProblem::None) {
            messages.Info(BackupProblemText(result));
            saved = false;
        } else {
            LogWritten(books, logEnd);
        }
    }
    messages.Info("変更ﾌｧｲﾙの保存がおわりました");
    return saved;
}

std::string PendingSavePath(const Books& books) {
    return BesideYearFolder(FolderOf(books.CtrlFile), ".pending");
}

void SetTargetYear(Books& books, const std::string& text) {
    const int year = ParseInt(text);
    books.TargetYear = text;
    books.HeiseiYear = std::to_string(year - 1988);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    books.FebLastDay = leap ? "29" : "28";
}

void RemoveYearLeftovers(const std::string& yearFolder, FileSystem& files) {
    static constexpr std::string_view kNames[] = {"Control.txt",         "Control.BAK",
                                                  "Siwake.txt",          "Siwake.BAK",
                                                  kAssetFileName,        kAssetBakFileName,
                                                  kDetailsFileName,      kDetailsBakFileName,
                                                  kJournalLogFileName,   kJournalLogEarlierFileName,
                                                  kJournalLogEndFileName};
    if (files.Look(yearFolder).kind != FileKind::Other)
        return;  // no folder yet
    try {
        for (std::string_view name : kNames)
            RemoveStaleTemps((std::filesystem::path(yearFolder) / name).string(), files);
    } catch (const IoError&) {
        // A leftover harms nothing: the next save of its file tries again.
    }
}

void SetYearPaths(Books& books, const std::string& dataRoot, const std::string& targetYear) {
    namespace fs = std::filesystem;
    SetTargetYear(books, targetYear);
    books.YearTitle = targetYear + "年(" + EraYearText(ParseInt(targetYear)) + ")";
    books.YearDir = "Y" + targetYear;
    const fs::path dir = fs::path(dataRoot) / books.YearDir;
    books.SwkFile = (dir / "Siwake.txt").string();
    books.SwkBakFile = (dir / "Siwake.BAK").string();
    books.CtrlFile = (dir / "Control.txt").string();
    books.CtrlBakFile = (dir / "Control.BAK").string();
    books.MemoFile = (fs::path(dataRoot) / "雑記帳.txt").string();
    books.AssetFile = (dir / std::string(kAssetFileName)).string();
    books.AssetBakFile = (dir / std::string(kAssetBakFileName)).string();
    books.DetailsFile = (dir / std::string(kDetailsFileName)).string();
    books.DetailsBakFile = (dir / std::string(kDetailsBakFileName)).string();
    books.LogFile = (dir / std::string(kJournalLogFileName)).string();
}

}  // namespace morvane
