/*
 * Keeps the journal's change history. Entries noted during editing wait in books.Log.pending until
 * a save, where ChainedLogBytes numbers them and links each one to the hash of the entry before
 * it. Opening a year reads the stored history and compares its recorded end and journal hash with
 * the journal. When they disagree it queues a start or outside entry, using ReplayLog to rebuild
 * the recorded rows for OutsideEntry. A history that fails its check leaves only a damage text,
 * and SetAsideDamagedLog renames its files before reading again.
 */
#include "core/books/year_log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/books/backup_generations.h"
#include "core/books/sha256.h"
#include "core/books/stored_log.h"

namespace morvane {

namespace {

// Only entries of these kinds are checked for rows entered late.
bool AddsRows(LogKind kind) {
    return kind == LogKind::New || kind == LogKind::Insert || kind == LogKind::ModelTransfer ||
           kind == LogKind::OtherYearTransfer || kind == LogKind::BankImport;
}

// Rows after i take their places' numbers, as the program renumbers them.
void Renumber(std::vector<TSwkArray>& rows, std::size_t from) {
    // SerNo is the 1-based position as text: from 2 in a five-row journal, rows 2, 3 and 4 get
    // "3", "4" and "5".
    for (std::size_t r = from; r < rows.size(); ++r) rows[r].SerNo = std::to_string(r + 1);
}

void Replay(std::vector<TSwkArray>& rows, const LogEntry& entry) {
    // A change made outside renumbered nothing itself.
    const bool renumbers = entry.kind != LogKind::Outside;
    for (const LogRow& r : entry.rows) {
        // The index is clamped to 0 through the row count, so an index past the end inserts at the
        // end.
        const auto at =
            static_cast<std::size_t>(std::clamp(r.index, 0, static_cast<int>(rows.size())));
        switch (r.op) {
            case LogOp::Added:
                rows.insert(rows.begin() + at, r.row);
                if (renumbers)
                    Renumber(rows, at + 1);
                break;
            case LogOp::Removed:
                // A Removed or After index past the last row deletes or replaces nothing.
                if (at < rows.size())
                    rows.erase(rows.begin() + at);
                if (renumbers)
                    Renumber(rows, at);
                break;
            case LogOp::After:
                if (at < rows.size())
                    rows[at] = r.row;
                break;
            case LogOp::Before:
                break;
        }
    }
}

}  // namespace

// Copies are compared with Fusen cleared, so rows that differ only in that field count as equal.
bool SameButMark(TSwkArray a, TSwkArray b) {
    a.Fusen.clear();
    b.Fusen.clear();
    return a == b;
}

void NoteLogEntry(Books& books, LogKind kind, std::vector<LogRow> rows, std::string note) {
    LogEntry entry;
    entry.when = LogTimeNow();
    entry.kind = kind;
    if (AddsRows(kind)) {
        const int year = std::atoi(books.TargetYear.c_str());
        // One added row for which EnteredLate holds, given the target year and the entry's time,
        // marks the whole entry late.
        for (const LogRow& r : rows)
            if (r.op == LogOp::Added && EnteredLate(r.row.MonDay, year, entry.when))
                entry.late = true;
    }
    entry.journalHash = JournalHash(books.SwkArray, books.SwkCount);
    // A reason set by a ChangeReason still in force is appended to the note.
    if (!books.Log.reason.empty())
        note += (note.empty() ? "理由：" : " 理由：") + books.Log.reason;
    entry.note = std::move(note);
    entry.rows = std::move(rows);
    books.Log.pending.push_back(std::move(entry));
}

void MarkFiled(Books& books) {
    NoteLogEntry(books, LogKind::Filed, {});
    books.Log.filedAt = books.Log.pending.back().when;
    // The history goes out with the journal's save.
    books.SwkChanged = 1;
}

int FiledEntryNumber(const std::vector<LogEntry>& entries) {
    const auto filed = std::find_if(entries.rbegin(), entries.rend(),
                                    [](const LogEntry& e) { return e.kind == LogKind::Filed; });
    // The number of the last Filed entry, or 0 when there is none.
    return filed == entries.rend() ? 0 : filed->number;
}

// The reason holds only while the guard lives; the destructor clears it, so notes made after that
// carry none.
ChangeReason::ChangeReason(Books& books, std::string reason) : books_(books) {
    books_.Log.reason = std::move(reason);
}

ChangeReason::~ChangeReason() {
    books_.Log.reason.clear();
}

LogEntry StartEntry(const std::vector<TSwkArray>& rows, int count, const std::string& when) {
    LogEntry entry;
    entry.when = when;
    entry.kind = LogKind::Start;
    entry.journalHash = JournalHash(rows, count);
    // Every row becomes an Added at its own index, so replaying this entry alone rebuilds the
    // journal.
    for (int i = 0; i < count; ++i) entry.rows.push_back({LogOp::Added, i, rows[i]});
    return entry;
}

std::vector<TSwkArray> ReplayLog(const std::vector<LogEntry>& entries) {
    std::vector<TSwkArray> rows;
    for (const LogEntry& entry : entries) Replay(rows, entry);
    return rows;
}

LogEntry OutsideEntry(const std::vector<TSwkArray>& recorded, const Books& books,
                      const std::string& when) {
    const std::size_t oldCount = recorded.size();
    const auto newCount = static_cast<std::size_t>(books.SwkCount);
    std::size_t head = 0;
    // head counts the rows equal from the start and tail those equal from the end; tail is bounded
    // by the counts less head, so the two never overlap.
    while (head < oldCount && head < newCount && SameButMark(recorded[head], books.SwkArray[head]))
        ++head;
    std::size_t tail = 0;
    while (tail < oldCount - head && tail < newCount - head &&
           SameButMark(recorded[oldCount - 1 - tail], books.SwkArray[newCount - 1 - tail]))
        ++tail;
    LogEntry entry;
    entry.when = when;
    entry.kind = LogKind::Outside;
    entry.journalHash = JournalHash(books.SwkArray, books.SwkCount);
    const int at = static_cast<int>(head);
    // Each removal uses the same index, because erasing a row moves the next one into that place.
    // Example: 5 old and 6 new rows with head 2 and tail 2 remove old row 2 at index 2, add new
    // rows 2 and 3, and note "1 行を 2 行に".
    for (std::size_t i = head; i < oldCount - tail; ++i)
        entry.rows.push_back({LogOp::Removed, at, recorded[i]});
    for (std::size_t i = head; i < newCount - tail; ++i)
        entry.rows.push_back({LogOp::Added, static_cast<int>(i), books.SwkArray[i]});
    entry.note = std::to_string(oldCount - tail - head) + " 行を " +
                 std::to_string(newCount - tail - head) + " 行に";
    return entry;
}

namespace {

std::string Number(int n) {
    return std::to_string(n) + " 番";
}

// The history read whole, checked against the end its last save marked.
void ReadJournalLog(Books& books, FileSystem& files) {
    StoredLog stored(books, files);
    const std::optional<LogEndMark> mark = stored.EndMark();
    // A damaged history is never added to.
    stored.Check(books.FebLastDay, mark);
    const std::string now = LogTimeNow();
    // With no stored history, the whole journal begins a new one as a start entry; a mark that
    // ended past number 0 is reported as a lost history.
    if (!stored.Present()) {
        LogEntry start = StartEntry(books.SwkArray, books.SwkCount, now);
        if (mark && mark->end.number > 0) {
            const std::string n = Number(mark->end.number);
            books.Log.endMoved =
                "仕訳履歴: " + std::string(kJournalLogFileName) + " がないか空です（前の保存では " +
                n +
                "の記録で終わっていました）。次の保存で新しい履歴を始め、そのことを記録します。";
            start.note = "それまでの履歴（" + n + "まで）がありませんでした";
        }
        books.Log.pending.push_back(std::move(start));
        return;
    }
    books.Log.end = stored.End();
    books.Log.filedAt = stored.FiledAt();
    // The stored end differs from the one the last save marked: an outside entry with no rows
    // records this and carries the stored end's journal hash.
    if (mark && mark->end != books.Log.end) {
        const std::string n = Number(mark->end.number);
        books.Log.endMoved = "仕訳履歴: 最後の保存の後で履歴が変更されています（保存したときは " +
                             n + "の記録で終わり、いまは " + Number(books.Log.end.number) +
                             "の記録で終わっています）。次の保存でそのことを記録します。";
        LogEntry moved;
        moved.when = now;
        moved.kind = LogKind::Outside;
        moved.journalHash = books.Log.end.journalHash;
        moved.note = "履歴の変更（保存したときは " + n + "まで）";
        books.Log.pending.push_back(std::move(moved));
    }
    if (books.Log.end.journalHash == JournalHash(books.SwkArray, books.SwkCount))
        return;
    books.Log.outside = true;
    // The journal rebuilt from the stored entries is compared with the current one to describe the
    // outside change.
    books.Log.pending.push_back(
        OutsideEntry(ReplayLog(stored.Entries(books.FebLastDay)), books, now));
}

}  // namespace

void OpenJournalLog(Books& books, FileSystem& files) {
    books.Log = {};
    try {
        ReadJournalLog(books, files);
    } catch (const std::exception& e) {
        // Resetting again here drops anything a failed read had already set; only the damage text
        // stays.
        books.Log = {};
        books.Log.damage = e.what();
    }
}

std::string SetAsideDamagedLog(Books& books, FileSystem& files) {
    namespace fs = std::filesystem;
    const std::string stamp = GenerationStampNow();
    std::string kept;
    for (const std::string& part : LogPartFiles(books)) {
        if (files.LookAtEntry(part).kind == EntryKind::Absent)
            continue;
        // 仕訳履歴-破損-20261217-171500.txt, never over a file that is there.
        const fs::path path(part);
        const std::string name = path.stem().string() + "-破損-" + stamp;
        std::string aside = (path.parent_path() / (name + ".txt")).string();
        // A name already taken gets -2, -3 and so on until a free one is found.
        for (int n = 2; files.LookAtEntry(aside).kind != EntryKind::Absent; ++n)
            aside = (path.parent_path() / (name + "-" + std::to_string(n) + ".txt")).string();
        files.Rename(part, aside);
        kept += (kept.empty() ? "" : "、") + fs::path(aside).filename().string();
    }
    files.SyncFolder(FolderOf(books.LogFile));
    // The history is read again with the damaged parts moved away, and the first pending entry
    // notes the names they were kept under.
    OpenJournalLog(books, files);
    if (!books.Log.pending.empty() && !kept.empty())
        books.Log.pending.front().note = "壊れた履歴を " + kept + " として残しました";
    return kept;
}

std::vector<LogEntry> JournalLogEntries(const Books& books, FileSystem& files) {
    std::vector<LogEntry> entries = StoredLog(books, files).Entries(books.FebLastDay);
    int number = entries.empty() ? 0 : entries.back().number;
    for (LogEntry entry : books.Log.pending) {
        // Pending copies are numbered on after the last stored entry and marked unsaved;
        // books.Log.pending itself is left unchanged.
        entry.number = ++number;
        entry.note = entry.note.empty() ? "未保存" : entry.note + "（未保存）";
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::string> JournalLogFindings(const Books& books) {
    std::vector<std::string> findings;
    if (!books.Log.endMoved.empty())
        findings.push_back(books.Log.endMoved);
    if (books.Log.outside)
        findings.push_back(
            "仕訳履歴: 仕訳日記帳が履歴の最後の状態と違います（プログラムの外で変更されています）。"
            "次の保存で外部での変更として履歴に記録します。");
    return findings;
}

std::vector<std::string> LogChainBreaks(const Books& books, FileSystem& files) {
    std::vector<std::string> hashes;
    const std::vector<LogEntry> entries =
        StoredLog(books, files).Entries(books.FebLastDay, &hashes);
    std::vector<std::string> breaks;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entry i must hold the hash of entry i-1 (empty for the first) and the number i+1; a
        // third entry numbered 4 is reported as 3 番目.
        const std::string expected = i == 0 ? std::string() : hashes[i - 1];
        if (entries[i].previousHash != expected || entries[i].number != static_cast<int>(i) + 1)
            breaks.push_back("仕訳履歴: " + std::to_string(i + 1) +
                             " 番目の記録が前の記録とつながっていません");
    }
    return breaks;
}

std::string ChainedLogBytes(std::string existing, const std::vector<LogEntry>& entries,
                            const std::string& year, LogEnd& end) {
    for (LogEntry entry : entries) {
        // Each copied entry continues from end, and end then moves to it with the hash of its
        // bytes, so afterwards the caller's end describes the last entry appended.
        entry.number = end.number + 1;
        entry.previousHash = end.entryHash;
        const std::string bytes = EntryBytes(entry, year);
        end = {entry.number, Sha256Hex(bytes), entry.journalHash};
        existing += bytes;
    }
    return existing;
}

}  // namespace morvane
