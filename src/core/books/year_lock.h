#pragma once
// One writer a year. A process that opens a year for changes holds its lock until
// it leaves the year; another process is told that the year is in use. A save
// holds the year's files exclusively and a reading shares them, so a reader never
// sees half a save. Both locks are the system's file locks on small files beside
// the year folder: a process that ends, crashed or not, releases them.

#include <chrono>
#include <string>

#include "core/books/errors.h"

namespace morvane {

class YearInUse : public IoError {
  public:
    using IoError::IoError;
};

// The year's place cannot be written (a read-only medium, no permission): it can
// only be read.
class YearReadOnly : public IoError {
  public:
    using IoError::IoError;
};

// How long opening a year for changes waits for a reader's glance at the lock.
inline constexpr std::chrono::milliseconds kYearLockWait{3000};

// Held while a year is open for changes. A year left without its folder (a new
// year never saved) leaves no lock files behind.
class YearLock {
  public:
    // Throws YearInUse when another process still holds the year after wait,
    // YearReadOnly when the lock file cannot be made there for want of write
    // access, IoError when it cannot be made otherwise or is a link or a file
    // this program did not make.
    explicit YearLock(const std::string& yearFolder,
                      std::chrono::milliseconds wait = kYearLockWait);
    ~YearLock();
    YearLock(const YearLock&) = delete;
    YearLock& operator=(const YearLock&) = delete;

  private:
    std::string folder_, path_;
    int fd_ = -1;
};

// A name beside the year folder: "." + the folder's name + suffix (".Y2016.lock").
// The year folder holds nothing but the books, and a save of the notebook alone
// makes no year folder.
std::string BesideYearFolder(const std::string& yearFolder, std::string_view suffix);

enum class FilesAccess { Read, Save };

// Held while the year's files are read or saved. Waits a while for a save of
// another process to end, then throws IoError.
class YearFilesGuard {
  public:
    YearFilesGuard(const std::string& yearFolder, FilesAccess access);
    ~YearFilesGuard();
    YearFilesGuard(const YearFilesGuard&) = delete;
    YearFilesGuard& operator=(const YearFilesGuard&) = delete;
    void Change(FilesAccess access);

  private:
    void Release();

    std::string path_, queuePath_;
    int fd_ = -1, queueFd_ = -1;
};

}  // namespace morvane
