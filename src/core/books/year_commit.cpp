/*
 * Replaces a year's files as one step through a save record. CommitFiles first finishes any record
 * left by an earlier save. PrepareFile then writes each new file, and a copy of each backed-up old
 * file, as temporary files held by PreparedMoves, which discards them if the save stops before the
 * record exists. WriteRecord stores the renames as tab-separated lines closed by an end line. Once
 * that record and its folder are synced, ApplyMoves makes the renames and removes the record, and
 * FinishInterruptedSave checks and replays a leftover record the same way.
 */
#include "core/books/year_commit.h"

#include <filesystem>
#include <set>
#include <utility>

#include "core/books/errors.h"
#include "core/books/safe_write.h"

namespace morvane {

namespace {

namespace stdfs = std::filesystem;

// The last line of a complete record: ParseRecord accepts a record only when this line ends the
// text.
constexpr std::string_view kRecordEnd = "end";

struct Move {
    std::string from, to;
};

// Temporary files of a save in preparation; removed unless handed over to a record.
class PreparedMoves {
  public:
    explicit PreparedMoves(FileSystem& fs) : fs_(fs) {}
    // Runs on any early return or exception before Release, so temporaries of a refused or failed
    // save do not stay behind.
    ~PreparedMoves() {
        for (const Move& m : moves_) DiscardTemp(m.from, fs_);
    }
    void Add(std::string temp, std::string target) {
        moves_.push_back({std::move(temp), std::move(target)});
    }
    // The temporary files now belong to the record.
    std::vector<Move> Release() { return std::exchange(moves_, {}); }
    const std::vector<Move>& moves() const { return moves_; }

  private:
    FileSystem& fs_;
    std::vector<Move> moves_;
};

// The backup copy of the file at `real`, or the problem that refuses it. Throws
// IoError when the copy cannot be made.
BackupProblem PrepareBackup(const ReplacedFile& data, const FileReplacement& file,
                            PreparedMoves& moves, FileSystem& fs) {
    // Links are resolved and the path made absolute and normal, in the same form Resolved gives
    // the year files that CheckRecord compares against.
    const std::string bak =
        stdfs::absolute(fs.ResolveLinks(file.backup)).lexically_normal().string();
    // Something other than a file in the backup's place is refused before anything is written for
    // this file.
    if (fs.Look(bak).kind == FileKind::Other)
        return BackupProblem::CannotDelete;
    try {
        const std::string old = fs.ReadAll(data.path);
        RemoveStaleTemps(bak, fs);
        // The copy keeps the old file's mode, and its move is added before the file's own move, so
        // ApplyMoves renames it over .BAK before the new file replaces the old one.
        moves.Add(WriteTempFile(bak, old, data.old.mode, fs), bak);
    } catch (const IoError& e) {
        throw IoError(file.name + ".txtをBAKに変更できません\n" + e.what());
    }
    return BackupProblem::None;
}

CommitResult PrepareFile(const FileReplacement& file, PreparedMoves& moves, FileSystem& fs) {
    const ReplacedFile data = LocateReplacedFile(file.target, fs);
    // A file that is not yet a regular file on disk gets no backup.
    if (!file.backup.empty() && data.old.kind == FileKind::Regular) {
        const BackupProblem problem = PrepareBackup(data, file, moves, fs);
        if (problem != BackupProblem::None)
            return {problem, file.name};
    }
    moves.Add(WriteTempFile(data.path, file.bytes, ModeForReplacing(data.old), fs), data.path);
    return {};
}

std::string RecordText(const std::vector<Move>& moves) {
    std::string text;
    for (const Move& m : moves) {
        // A tab, CR or LF in a name would break the record's line format, so such a save throws
        // before the record is written.
        if ((m.from + m.to).find_first_of("\t\r\n") != std::string::npos)
            throw IoError(m.to + " の名前には保存できない文字があります");
        text += m.from + "\t" + m.to + "\n";
    }
    return text + std::string(kRecordEnd) + "\n";
}

std::vector<Move> ParseRecord(const std::string& record, const std::string& text) {
    std::vector<Move> moves;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t nl = text.find('\n', at);
        if (nl == std::string::npos)
            break;
        const std::string line = text.substr(at, nl - at);
        at = nl + 1;
        // For "a\tb\nend\n" the loop reads one move and returns at the end line; a missing end
        // line, text after it, or a line without a tab throws.
        if (line == kRecordEnd && at == text.size())
            return moves;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            break;
        moves.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    throw IoError(record + " (保存の記録) が壊れています");
}

std::string Resolved(const std::string& path, FileSystem& fs) {
    return stdfs::absolute(fs.ResolveLinks(path)).lexically_normal().string();
}

// A rename that a save of the year makes: a temporary file beside one of its files
// onto that file.
bool IsYearMove(const Move& m, const std::set<std::string>& targets) {
    return targets.count(m.to) > 0 && FolderOf(m.from) == FolderOf(m.to) &&
           IsTempOf(stdfs::path(m.from).filename().string(), stdfs::path(m.to).filename().string());
}

// A record is obeyed only when it names the year's own files.
void CheckRecord(const std::string& record, const std::vector<Move>& moves,
                 const std::vector<std::string>& yearFiles, FileSystem& fs) {
    std::set<std::string> targets;
    for (const std::string& file : yearFiles) targets.insert(Resolved(file, fs));
    for (const Move& m : moves)
        if (!IsYearMove(m, targets))
            throw IoError(record + " (保存の記録) は使えません: " + m.from + " → " + m.to +
                          " はこの年次の保存が書くファイルではありません");
}

void WriteRecord(const std::string& record, const std::vector<Move>& moves, FileSystem& fs) {
    const std::string text = RecordText(moves);
    RemoveStaleTemps(record, fs);
    WriteThroughTemp(record, text, 0644, fs);
}

// Makes every rename still to be made, then forgets the record.
void ApplyMoves(const std::string& record, const std::vector<Move>& moves, FileSystem& fs) {
    std::set<std::string> folders;
    for (const Move& m : moves) {
        // A missing temporary file means this rename was already made before an interruption, so a
        // record can be replayed more than once.
        if (fs.Look(m.from).kind != FileKind::Absent)
            fs.Rename(m.from, m.to);
        folders.insert(FolderOf(m.to));
    }
    // The record is removed only after every touched folder is synced, so a crash before that
    // leaves it to be replayed.
    for (const std::string& folder : folders) fs.SyncFolder(folder);
    fs.Remove(record);
    fs.SyncFolder(FolderOf(record));
}

}  // namespace

CommitResult CommitFiles(const std::vector<FileReplacement>& files, const std::string& record,
                         const std::vector<std::string>& yearFiles, FileSystem& fs) {
    FinishInterruptedSave(record, yearFiles, fs);
    PreparedMoves moves(fs);
    for (const FileReplacement& file : files) {
        const CommitResult result = PrepareFile(file, moves, fs);
        if (result.problem != BackupProblem::None)
            return result;
    }
    // If writing the record throws, moves still owns the temporaries and its destructor removes
    // them.
    WriteRecord(record, moves.moves(), fs);
    const std::vector<Move> decided = moves.Release();
    try {
        // Syncing the record's folder makes the record durable before the first rename.
        fs.SyncFolder(FolderOf(record));
        ApplyMoves(record, decided, fs);
    } catch (const IoError& e) {
        throw IoError(std::string(e.what()) + "\n保存は次にこの年次を開くときに完了します");
    }
    return {};
}

void FinishInterruptedSave(const std::string& record, const std::vector<std::string>& yearFiles,
                           FileSystem& fs) {
    if (fs.Look(record).kind == FileKind::Absent)
        return;
    const std::vector<Move> moves = ParseRecord(record, fs.ReadAll(record));
    // Every move is checked before ApplyMoves runs, so a refused record renames nothing.
    CheckRecord(record, moves, yearFiles, fs);
    ApplyMoves(record, moves, fs);
}

std::string BackupProblemText(const CommitResult& result) {
    switch (result.problem) {
        case BackupProblem::CannotDelete:
            return result.name + ".BAKが削除できません";
        case BackupProblem::None:
            break;
    }
    return {};
}

}  // namespace morvane
