/*
 * Reads and extends the journal's history, which is kept as an earlier part, a latest part and an
 * end mark beside them. The latest part is read on construction; the earlier one is read at most
 * once, on first need, and cached. Grown turns new entries into the file replacements a save
 * writes: it appends them to the latest part while that stays within kLogLatestLimit, and
 * otherwise moves the latest part onto the earlier one. The end mark records the chained end and
 * the earlier part's size, which lets Check skip a full parse of an unchanged earlier part.
 */
#include "core/books/stored_log.h"

#include <filesystem>

#include "core/books/file_ops.h"
#include "core/books/year_log.h"

namespace morvane {

namespace {

std::string ReadIfPresent(const std::string& path, FileSystem& files) {
    return DataFilePresent(path, files) ? files.ReadAll(path) : std::string();
}

// Every part sits in the folder of the latest part.
std::string Beside(const std::string& latestPath, std::string_view name) {
    return (std::filesystem::path(latestPath).parent_path() / std::string(name)).string();
}

// Entries are added after a whole last line, as a save writes it.
std::string WithLineEnd(std::string bytes) {
    // An empty text stays empty, so a new part does not start with a blank line.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
        bytes += "\r\n";
    return bytes;
}

}  // namespace

StoredLog::StoredLog(std::string earlierPath, std::string latestPath, FileSystem& files)
    : earlierPath_(std::move(earlierPath)),
      latestPath_(std::move(latestPath)),
      endMarkPath_(Beside(latestPath_, kJournalLogEndFileName)),
      files_(files),
      latest_(ReadIfPresent(latestPath_, files)) {}

StoredLog::StoredLog(const Books& books, FileSystem& files)
    : StoredLog(Beside(books.LogFile, kJournalLogEarlierFileName), books.LogFile, files) {}

// The optional marks a read already done, so an absent or empty earlier file is not read again.
const std::string& StoredLog::Earlier() {
    if (!earlier_)
        earlier_ = ReadIfPresent(earlierPath_, files_);
    return *earlier_;
}

bool StoredLog::Present() {
    return !latest_.empty() || !Earlier().empty();
}

// An empty latest part means every entry, if any, lies in the earlier part.
LogEnd StoredLog::End() {
    return latest_.empty() ? ParseLogEnd(Earlier(), earlierPath_)
                           : ParseLogEnd(latest_, latestPath_);
}

std::vector<LogEntry> StoredLog::Entries(std::string_view febLastDay,
                                         std::vector<std::string>* entryHashes) {
    // Earlier entries come first, so the list and any hashes run in the order they were written.
    std::vector<LogEntry> entries = ParseLog(Earlier(), earlierPath_, febLastDay, entryHashes);
    std::vector<LogEntry> latest = ParseLog(latest_, latestPath_, febLastDay, entryHashes);
    entries.insert(entries.end(), std::make_move_iterator(latest.begin()),
                   std::make_move_iterator(latest.end()));
    return entries;
}

std::optional<LogEndMark> StoredLog::EndMark() {
    if (!DataFilePresent(endMarkPath_, files_))
        return std::nullopt;
    return ParseLogEndMark(files_.ReadAll(endMarkPath_), endMarkPath_);
}

// When the size matches the mark, only the earlier part's end is parsed rather than all of it.
void StoredLog::Check(std::string_view febLastDay, const std::optional<LogEndMark>& mark) {
    ParseLog(latest_, latestPath_, febLastDay);
    // The earlier part changes only when a save moves entries into it: one of the
    // size the last save marked is read through its last entry only (check reads all).
    if (mark && mark->earlierSize == Earlier().size())
        ParseLogEnd(Earlier(), earlierPath_);
    else
        ParseLog(Earlier(), earlierPath_, febLastDay);
}

// A value in the latest part takes precedence over one in the earlier part.
std::string StoredLog::FiledAt() {
    std::string filedAt = FindFiledAt(latest_);
    return filedAt.empty() ? FindFiledAt(Earlier()) : filedAt;
}

std::vector<FileReplacement> StoredLog::Grown(const std::vector<LogEntry>& entries,
                                              const std::string& year, LogEnd& end) {
    // The end mark lambda is called only after ChainedLogBytes, so it records end as that call
    // leaves it.
    end = End();
    std::string added = ChainedLogBytes({}, entries, year, end);
    auto endMark = [&](std::size_t earlierSize) {
        return FileReplacement{endMarkPath_, "", LogEndMarkBytes({end, earlierSize}), "仕訳履歴"};
    };
    // An empty latest part always takes the new entries, so even a batch over the limit never
    // forces a move.
    if (latest_.size() + added.size() <= kLogLatestLimit || latest_.empty()) {
        // The earlier part stays as it is: its size as marked, read only without a mark.
        const std::optional<LogEndMark> mark = EndMark();
        return {{latestPath_, "", WithLineEnd(latest_) + added, "仕訳履歴"},
                endMark(mark ? mark->earlierSize : Earlier().size())};
    }
    // Both texts are line-ended before joining, so the old latest part's first entry starts on its
    // own line.
    std::string earlier = WithLineEnd(Earlier()) + WithLineEnd(latest_);
    const std::size_t earlierSize = earlier.size();
    return {{earlierPath_, "", std::move(earlier), "仕訳履歴"},
            {latestPath_, "", std::move(added), "仕訳履歴"},
            endMark(earlierSize)};
}

// Earlier part, latest part and end mark, in that order.
std::vector<std::string> LogPartFiles(const Books& books) {
    return {Beside(books.LogFile, kJournalLogEarlierFileName), books.LogFile,
            Beside(books.LogFile, kJournalLogEndFileName)};
}

}  // namespace morvane
