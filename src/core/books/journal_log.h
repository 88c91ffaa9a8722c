#pragma once
// 仕訳履歴.txt: every correction and deletion of the journal kept as an entry
// (電子帳簿保存法施行規則5条5項), chained by SHA-256: each entry holds the hash
// of the entry before it and the hash of the journal after it, so the journal on
// disk can be told to be the one the history ends with.
//
// CP932 with CR LF like the other files of the year. An entry is a header line
//   H,<number>,<yyyy/mm/dd hh:mm:ss>,<kind>,<late>,<hash before>,<journal hash>,"<note>",
// followed by one line per row it touched:
//   R,<op>,<row number>,<the row as Siwake.txt writes it>
// op: + added, - removed, < a corrected row before, > after.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/records.h"

namespace morvane {

inline constexpr std::string_view kJournalLogFileName = "仕訳履歴.txt";
// The entries before those of 仕訳履歴.txt (see stored_log.h).
inline constexpr std::string_view kJournalLogEarlierFileName = "仕訳履歴-過去分.txt";
// Where the history ended at the last save, written in the same commit as the
// history: an entry changed after it, or the history removed, is told.
inline constexpr std::string_view kJournalLogEndFileName = "仕訳履歴-終端.txt";

enum class LogKind {
    Start,              // 履歴開始: the journal as the history found it
    New,                // 新規
    Correct,            // 訂正
    Delete,             // 削除
    Insert,             // 前に挿入
    CodeChange,         // 科目コードの一括変更
    ModelTransfer,      // 仕訳モデルから転送
    OtherYearTransfer,  // 他年次から転送
    BankImport,         // 明細の取込
    Undo,               // 元に戻す
    Redo,               // やり直し
    Outside,            // プログラムの外での変更
    Restore,            // バックアップ世代から復元
    Filed,              // 申告済み: the return was filed; later changes give a reason
};

// The kind as the file and the lists show it.
std::string_view LogKindName(LogKind kind);

enum class LogOp : char { Added = '+', Removed = '-', Before = '<', After = '>' };

struct LogRow {
    LogOp op;
    int index;  // row of SwkArray when the operation was made
    TSwkArray row;

    bool operator==(const LogRow&) const = default;
};

struct LogEntry {
    int number = 0;    // 1-based place in the history; set when written
    std::string when;  // yyyy/mm/dd hh:mm:ss
    LogKind kind = LogKind::Start;
    bool late = false;         // a row entered after the period the law allows
    std::string previousHash;  // of the entry before; empty for the first
    std::string journalHash;   // of the journal after the entry
    std::string note;
    std::vector<LogRow> rows;
};

// The history's end as the file holds it: number 0 when there is no file.
struct LogEnd {
    int number = 0;
    std::string entryHash;    // of the last entry's bytes
    std::string journalHash;  // the journal the history ends with

    bool operator==(const LogEnd&) const = default;
};

// The history of the open year: its end on disk and the entries made since,
// which the next save writes.
struct JournalLog {
    LogEnd end;
    std::vector<LogEntry> pending;
    bool outside = false;  // the journal read differs from the history's end
    std::string filedAt;   // when the year was last marked 申告済み; empty: never
    std::string reason;    // why the changes made now are made, for their entries
    std::string damage;    // why the history cannot be read; nothing is then added to it
    std::string endMoved;  // how the history differs from the end its last save marked
};

// The journal's hash: every row without its sticky mark, which the actions do not change.
std::string JournalHash(const std::vector<TSwkArray>& rows, int count);

// The local time as an entry writes it.
std::string LogTimeText(std::time_t t);
std::string LogTimeNow();

// A row dated MM/DD of the year entered at `when` (yyyy/mm/dd ...) more than two
// months after the end of its month (the normal period of 電子帳簿保存法施行規則5条5項);
// 決算 (month 13) ends with December. A comment row is never late.
bool EnteredLate(std::string_view monDay, int year, std::string_view when);

// The entry's lines (CP932, CR LF).
std::string EntryBytes(const LogEntry& entry, const std::string& year);

// The entries of the file's bytes in order; a line that does not read names the
// file, the line and the field (ConversionError). entryHashes: each entry's hash.
std::vector<LogEntry> ParseLog(const std::string& bytes, const std::string& path,
                               std::string_view febLastDay,
                               std::vector<std::string>* entryHashes = nullptr);

// The last entry's header of the file's bytes, without reading the others.
LogEnd ParseLogEnd(const std::string& bytes, const std::string& path);

// What 仕訳履歴-終端.txt holds: the end a save left and the size of the earlier
// part then, which only a save that moves entries into it changes.
struct LogEndMark {
    LogEnd end;
    std::size_t earlierSize = 0;
};

// The mark as its one line E,<number>,<entry hash>,<journal hash>,<earlier size>, and
// read back; a file that does not read names the file and the field.
std::string LogEndMarkBytes(const LogEndMark& mark);
LogEndMark ParseLogEndMark(const std::string& bytes, const std::string& path);

// The time of the last 申告済み entry of the file's bytes, without reading the
// others; empty when there is none.
std::string FindFiledAt(const std::string& bytes);

}  // namespace morvane
