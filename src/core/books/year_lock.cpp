#include "core/books/year_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "core/books/file_system.h"
#include "core/books/safe_write.h"

namespace morvane {

namespace {

namespace fs = std::filesystem;

// A lock file is opened only as a plain file of its own, never through a link:
// -1 with errno set otherwise (ELOOP for a link, a folder or a second name).
int OpenLockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        errno = ELOOP;
        return -1;
    }
    return fd;
}

std::string NotOurLockText(const std::string& path) {
    return path + " はこのプログラムのロックファイルではありません（リンクまたは別のファイル）";
}

std::string LockFileErrorText(const std::string& path, int err) {
    return err == ELOOP || err == EISDIR ? NotOurLockText(path)
                                         : FileErrorText(path, "作れません", err);
}

// What the year lock holds: nothing or the number of the process that holds it.
bool HoldsProcessNumber(int fd) {
    char buf[32] = {};
    const ssize_t n = pread(fd, buf, sizeof buf, 0);
    if (n < 0 || n == static_cast<ssize_t>(sizeof buf))
        return false;
    std::string_view text(buf, static_cast<std::size_t>(n));
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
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

// The lock is on the file that the path still names: a holder that left a year
// without its folder removed the file, and a lock taken on it would hold nothing.
bool StillNamed(int fd, const std::string& path) {
    struct stat held {
    }, named{};
    return fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::string YearOf(const std::string& yearFolder) {
    const std::string year = fs::path(yearFolder).lexically_normal().filename().string();
    return year.substr(year.size() > 1 ? 1 : 0);
}

bool IsReadOnlyError(int err) {
    return err == EROFS || err == EACCES || err == EPERM;
}

}  // namespace

std::string BesideYearFolder(const std::string& yearFolder, std::string_view suffix) {
    const fs::path folder = fs::path(yearFolder).lexically_normal();
    const fs::path name =
        folder.filename().empty() ? folder.parent_path().filename() : folder.filename();
    return (fs::path(FolderOf(folder.string())) / ("." + name.string() + std::string(suffix)))
        .string();
}

YearLock::YearLock(const std::string& yearFolder, std::chrono::milliseconds wait)
    : folder_(yearFolder), path_(BesideYearFolder(yearFolder, ".lock")) {
    for (;;) {
        fd_ = OpenLockFile(path_);
        if (fd_ < 0) {
            const int err = errno;
            if (IsReadOnlyError(err))
                throw YearReadOnly(FolderOf(path_) + " に書き込めないため、" + YearOf(yearFolder) +
                                   "年の帳簿は変更できません（" + std::strerror(err) + "）");
            throw IoError(LockFileErrorText(path_, err));
        }
        // A reader looks at the lock for a moment (to say the year is in use): wait for it.
        bool taken = false;
        try {
            taken = WaitForLock(fd_, LOCK_EX, wait, path_);
        } catch (...) {
            ::close(fd_);
            throw;
        }
        if (!taken) {
            const std::string holder = Holder(fd_);
            ::close(fd_);
            throw YearInUse(YearOf(yearFolder) + "年の帳簿は別のプログラム" + holder +
                            "が使用中です。");
        }
        if (StillNamed(fd_, path_))
            break;
        ::close(fd_);
    }
    if (!HoldsProcessNumber(fd_)) {
        ::close(fd_);
        fd_ = -1;
        throw IoError(NotOurLockText(path_));
    }
    WriteHolder(fd_);
}

YearLock::~YearLock() {
    if (fd_ < 0)
        return;
    // Removed while still held, so that nobody takes a lock on it meanwhile.
    std::error_code ec;
    if (!fs::exists(folder_, ec) && !ec) {
        for (const char* suffix : {".lock", ".save.lock", ".queue.lock"})
            fs::remove(BesideYearFolder(folder_, suffix), ec);
    }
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
        const std::string& failed = fd_ < 0 ? path_ : queuePath_;
        Release();
        // Books on a medium that cannot be written are only read: nobody saves there.
        if (access == FilesAccess::Read && (err == EACCES || err == EROFS || err == ENOENT))
            return;
        throw IoError(LockFileErrorText(failed, err));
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
