#pragma once
// The open year's journal history: read as the year opens, added to as the
// journal changes, written with the save.

#include <string>
#include <vector>

#include "core/books/books.h"
#include "core/books/file_system.h"

namespace morvane {

// Two rows alike but for their sticky marks, which are set apart from the actions.
bool SameButMark(TSwkArray a, TSwkArray b);

// An entry of the journal as it is now, made now, added to the pending ones. A
// row added that is dated in a month ended more than the normal period before
// marks the entry late (New, Insert, the transfers and the import).
void NoteLogEntry(Books& books, LogKind kind, std::vector<LogRow> rows, std::string note = {});

// The history read whole after the journal. A year without a history gets its
// start entry (every row) pending; a journal that is not the one the history
// ends with gets an entry of the change made outside the program (rows before
// and after) pending, and Log.outside. A history that differs from the end its
// last save marked (its last entry changed, the file removed or emptied) is told in
// Log.endMoved and gets an entry saying so. A damaged history leaves Log.damage
// (the file, the line and the field) and nothing pending: no save adds to it.
void OpenJournalLog(Books& books, FileSystem& files = SystemFiles());

// Starts a new history in place of a damaged one, which is kept beside it renamed
// (仕訳履歴-破損-<stamp>.txt, never overwritten); returns the names it keeps.
std::string SetAsideDamagedLog(Books& books, FileSystem& files = SystemFiles());

// The history as the lists show it: the entries on disk, then those the next save
// writes, numbered after them and noted 未保存. Throws ConversionError for a damaged file.
std::vector<LogEntry> JournalLogEntries(const Books& books, FileSystem& files = SystemFiles());

// What opening tells of the history: a history changed or removed since its last
// save, a journal changed outside the program.
std::vector<std::string> JournalLogFindings(const Books& books);

// Each break of the chain of the file (an entry whose hash before is not the
// hash of the entry before it), as texts naming 仕訳履歴 and the entry.
std::vector<std::string> LogChainBreaks(const Books& books, FileSystem& files = SystemFiles());

// 申告済み: the year's return was filed. The mark is an entry of the history,
// written with the next save of the journal; later changes ask for a reason.
void MarkFiled(Books& books);

// The number of the last 申告済み entry of the list; 0 when there is none.
int FiledEntryNumber(const std::vector<LogEntry>& entries);

// The reason given for the changes made while it lives: each of their entries
// keeps it as its note (理由：...).
class ChangeReason {
  public:
    ChangeReason(Books& books, std::string reason);
    ~ChangeReason();
    ChangeReason(const ChangeReason&) = delete;
    ChangeReason& operator=(const ChangeReason&) = delete;

  private:
    Books& books_;
};

// The start of a history: the journal as it is.
LogEntry StartEntry(const std::vector<TSwkArray>& rows, int count, const std::string& when);

// The journal the entries leave, from an empty one.
std::vector<TSwkArray> ReplayLog(const std::vector<LogEntry>& entries);

// The change between the journal the history ends with and the one read: the
// rows from the first that differs to the last that differs, before and after.
LogEntry OutsideEntry(const std::vector<TSwkArray>& recorded, const Books& books,
                      const std::string& when);

// The file's new bytes: `existing` and the entries after it, numbered and
// chained on `end`, which becomes the new end.
std::string ChainedLogBytes(std::string existing, const std::vector<LogEntry>& entries,
                            const std::string& year, LogEnd& end);

}  // namespace morvane
