#pragma once
// The history on disk in two parts: 仕訳履歴.txt, which a save rewrites with its
// entries added, and 仕訳履歴-過去分.txt with the entries before them. When
// 仕訳履歴.txt has grown past kLogLatestLimit, a save moves it to the end of the
// earlier part, so a save rewrites a file of bounded size however long the history
// grows. Read in order the two are one history: an entry never spans them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/books.h"
#include "core/books/file_system.h"
#include "core/books/journal_log.h"
#include "core/books/year_commit.h"

namespace morvane {

inline constexpr std::size_t kLogLatestLimit = std::size_t{1} << 20;

class StoredLog {
  public:
    // Reads the latest part; the earlier one is read when first needed.
    StoredLog(std::string earlierPath, std::string latestPath, FileSystem& files);
    StoredLog(const Books& books, FileSystem& files);

    // Where the last save marked the history's end; none before the first such save.
    std::optional<LogEndMark> EndMark();
    // Reads every entry of the latest part, and of the earlier part unless it has
    // the size `mark` gives; throws ConversionError (IoError) for a damaged part.
    void Check(std::string_view febLastDay, const std::optional<LogEndMark>& mark);
    // Whether either part holds anything.
    bool Present();
    // The last entry, from the latest part or the earlier one when it is empty.
    LogEnd End();
    // Every entry in order; each entry's hash into `entryHashes` when given.
    std::vector<LogEntry> Entries(std::string_view febLastDay,
                                  std::vector<std::string>* entryHashes = nullptr);
    // The time of the last 申告済み entry; empty when there is none.
    std::string FiledAt();
    // The parts a save writes for `entries` made after End(), which `end` becomes,
    // and the end's mark.
    std::vector<FileReplacement> Grown(const std::vector<LogEntry>& entries,
                                       const std::string& year, LogEnd& end);

  private:
    const std::string& Earlier();

    std::string earlierPath_;
    std::string latestPath_;
    std::string endMarkPath_;
    FileSystem& files_;
    std::string latest_;
    std::optional<std::string> earlier_;
};

// Both parts' paths and the end's mark, for the lists of the year's files.
std::vector<std::string> LogPartFiles(const Books& books);

}  // namespace morvane
