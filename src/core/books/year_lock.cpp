#include "core/books/year_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/books/file_system.h"
#include "core/books/safe_write.h"

namespace morvane {

namespace {

namespace fs = std::filesystem;

int OpenLockFile(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

std::string Holder(int fd) {
    char buf[64] = {};
    const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    std::string pid = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    pid = pid.substr(0, pid.find('\n'));
    return pid.empty() ? std::string() : "（プロセス " + pid + "）";
}

void WriteHolder(int fd) {
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // Only the message to another process names the holder; the lock holds anyway.
    }
}

// Tries the lock until wait has passed; false when it is still held.
bool WaitForLock(int fd, int op, std::chrono::milliseconds wait, const std::string& path) {
    using namespace std::chrono_literals;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (flock(fd, op | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            throw IoError(FileErrorText(path, "ロックできません", errno));
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace

std::string BesideYearFolder(const std::string& yearFolder, std::string_view suffix) {
    const fs::path folder = fs::path(yearFolder).lexically_normal();
    const fs::path name =
        folder.filename().empty() ? folder.parent_path().filename() : folder.filename();
    return (fs::path(FolderOf(folder.string())) / ("." + name.string() + std::string(suffix)))
        .string();
}

YearLock::YearLock(const std::string& yearFolder, std::chrono::milliseconds wait) {
    const std::string path = BesideYearFolder(yearFolder, ".lock");
    fd_ = OpenLockFile(path);
    if (fd_ < 0)
        throw IoError(FileErrorText(path, "作れません", errno));
    // A reader looks at the lock for a moment (to say the year is in use): wait for it.
    bool taken = false;
    try {
        taken = WaitForLock(fd_, LOCK_EX, wait, path);
    } catch (...) {
        ::close(fd_);
        throw;
    }
    if (!taken) {
        const std::string holder = Holder(fd_);
        ::close(fd_);
        const std::string year = fs::path(yearFolder).lexically_normal().filename().string();
        throw YearInUse(year.substr(year.size() > 1 ? 1 : 0) + "年の帳簿は別のプログラム" + holder +
                        "が使用中です。");
    }
    WriteHolder(fd_);
}

YearLock::~YearLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

namespace {

// Waits a while for a lock that another process holds.
void TakeLock(int fd, int op, const std::string& path) {
    using namespace std::chrono_literals;
    if (!WaitForLock(fd, op, 10s, path))
        throw YearInUse("別のプログラムが保存を終えません: " + path);
}

}  // namespace

YearFilesGuard::YearFilesGuard(const std::string& yearFolder, FilesAccess access)
    : path_(BesideYearFolder(yearFolder, ".save.lock")),
      queuePath_(BesideYearFolder(yearFolder, ".queue.lock")) {
    fd_ = OpenLockFile(path_);
    queueFd_ = fd_ < 0 ? -1 : OpenLockFile(queuePath_);
    if (fd_ < 0 || queueFd_ < 0) {
        const int err = errno;
        Release();
        // Books on a medium that cannot be written are only read: nobody saves there.
        if (access == FilesAccess::Read && (err == EACCES || err == EROFS || err == ENOENT))
            return;
        throw IoError(FileErrorText(fd_ < 0 ? path_ : queuePath_, "作れません", err));
    }
    Change(access);
}

YearFilesGuard::~YearFilesGuard() {
    Release();
}

void YearFilesGuard::Release() {
    for (int* fd : {&fd_, &queueFd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

// A save queues first: readers that come after it wait in the queue, so a reader
// that reads again and again cannot keep a save out for ever.
void YearFilesGuard::Change(FilesAccess access) {
    if (fd_ < 0)
        return;
    flock(fd_, LOCK_UN);
    flock(queueFd_, LOCK_UN);
    if (access == FilesAccess::Save) {
        TakeLock(queueFd_, LOCK_EX, queuePath_);
        TakeLock(fd_, LOCK_EX, path_);
    } else {
        TakeLock(queueFd_, LOCK_SH, queuePath_);
        TakeLock(fd_, LOCK_SH, path_);
        flock(queueFd_, LOCK_UN);
    }
}

}  // namespace morvane
