/*
 * Implements FileSystem over POSIX calls in PosixFiles, a single static instance handed out by
 * SystemFiles. Each failing call throws IoError through Fail, with FileErrorText's message: the
 * path, the action and strerror of errno. Writes loop until every byte is out, retrying on EINTR,
 * and reading refuses anything that is not a regular file. Look and LookAtEntry turn only ENOENT
 * into Absent and throw for any other stat failure; LookAtFile also throws for Other. ResolveLinks
 * follows readlink one step at a time, resolving a relative target against the folder of the
 * current link.
 */
#include "core/books/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "core/books/errors.h"

namespace morvane {

namespace fs = std::filesystem;

std::string FileErrorText(const std::string& path, std::string_view action, int err) {
    return path + " を" + std::string(action) + ": " + std::strerror(err);
}

namespace {

[[noreturn]] void Fail(const std::string& path, std::string_view action, int err) {
    throw IoError(FileErrorText(path, action, err));
}

class PosixFiles : public FileSystem {
  public:
    int CreateTemp(std::string& pathTemplate) override {
        // mkstemp rewrites the trailing XXXXXX in place, so pathTemplate names the created file
        // when this returns.
        const int fd = mkstemp(pathTemplate.data());
        if (fd < 0)
            Fail(pathTemplate, "作れません", errno);
        return fd;
    }

    void Write(int fd, std::string_view bytes, const std::string& path) override {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes would otherwise loop for ever; it sets no errno, so it is
            // reported with EIO.
            if (n <= 0)
                Fail(path, "書き込めません", n < 0 ? errno : EIO);
            // After a short write, the bytes already written are dropped and the rest is written
            // again.
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    void SetMode(int fd, unsigned mode, const std::string& path) override {
        if (fchmod(fd, static_cast<mode_t>(mode)) != 0)
            Fail(path, "設定できません", errno);
    }

    void Sync(int fd, const std::string& path) override {
        if (fsync(fd) != 0)
            Fail(path, "書き込めません", errno);
    }

    void Close(int fd, const std::string& path) override {
        if (::close(fd) != 0)
            Fail(path, "書き込めません", errno);
    }

    void Rename(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0)
            Fail(to, "置き換えられません", errno);
    }

    bool Link(const std::string& from, const std::string& to) override {
        // AT_SYMLINK_FOLLOW gives the new name to the file a link leads to; any failure returns
        // false without throwing.
        return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }

    void Remove(const std::string& path) override {
        // ENOENT is ignored, so removing a path that is already gone succeeds.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            Fail(path, "削除できません", errno);
    }

    void SyncFolder(const std::string& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            Fail(folder, "開けません", errno);
        const int rc = fsync(fd);
        // errno is saved before close, which may change it.
        const int err = errno;
        ::close(fd);
        // Some file systems cannot sync a folder; their renames are as durable as they get.
        if (rc != 0 && err != EINVAL && err != ENOTSUP)
            Fail(folder, "書き込めません", err);
    }

    FileLook Look(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            // Absent with mode 0, the defaults of FileLook.
            if (errno == ENOENT)
                return {};
            Fail(path, "調べられません", errno);
        }
        if (!S_ISREG(st.st_mode))
            return {FileKind::Other, 0};
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
        return {FileKind::Regular, static_cast<unsigned>(st.st_mode & 07777)};
    }

    std::string ReadAll(const std::string& path) override {
        // Opening a FIFO or a device could wait for ever: only a file is opened,
        // and without waiting should it have been swapped since.
        if (Look(path).kind == FileKind::Other)
            throw IoError(path + " はファイルではありません");
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            Fail(path, "開けません", errno);
        std::string bytes;
        struct stat st {};
        // Checks the opened descriptor again, so a path swapped between Look and open still cannot
        // be read as a file. If fstat fails, st stays zeroed and reading goes on with no
        // reservation.
        if (fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
            ::close(fd);
            throw IoError(path + " はファイルではありません");
        }
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buf[65536];
        // Reads in 64 KiB chunks until read returns 0 at end of file, retrying on EINTR.
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                const int err = errno;
                ::close(fd);
                Fail(path, "読めません", err);
            }
            if (n == 0)
                break;
            bytes.append(buf, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return bytes;
    }

    std::vector<std::string> ListFolder(const std::string& folder) override {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir)
            Fail(folder, "開けません", errno);
        std::vector<std::string> names;
        // readdir returns null both at the end and on error; clearing errno beforehand tells the
        // two apart.
        errno = 0;
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        const int err = errno;
        ::closedir(dir);
        if (err != 0)
            Fail(folder, "読めません", err);
        return names;
    }

    EntryLook LookAtEntry(const std::string& path) override {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return {};
            Fail(path, "調べられません", errno);
        }
        const unsigned mode = static_cast<unsigned>(st.st_mode & 07777);
        // lstat describes the link itself, so a link to a folder is Link, not Folder.
        if (S_ISLNK(st.st_mode))
            return {EntryKind::Link, mode};
        if (S_ISDIR(st.st_mode))
            return {EntryKind::Folder, mode};
        return {S_ISREG(st.st_mode) ? EntryKind::File : EntryKind::Other, mode};
    }

    void MakeFolder(const std::string& folder, unsigned mode) override {
        if (::mkdir(folder.c_str(), static_cast<mode_t>(mode)) != 0)
            Fail(folder, "作れません", errno);
    }

    void RemoveFolder(const std::string& folder) override {
        if (::rmdir(folder.c_str()) != 0 && errno != ENOENT)
            Fail(folder, "削除できません", errno);
    }

    std::string ResolveLinks(const std::string& path) override {
        std::string current = path;
        // A loop of links ends here as the system's own lookups end it.
        for (int hops = 0; hops < 40; ++hops) {
            char target[PATH_MAX];
            // readlink writes no terminating NUL, so exactly n bytes are taken as the target.
            const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
            if (n < 0) {
                if (errno == EINVAL || errno == ENOENT)
                    return current;  // not a link, or nothing there yet
                Fail(current, "調べられません", errno);
            }
            const fs::path next(std::string(target, static_cast<std::size_t>(n)));
            // A link /a/b/c pointing to ../d becomes /a/b/../d, joined without normalizing.
            current =
                next.is_absolute() ? next.string() : (fs::path(FolderOf(current)) / next).string();
        }
        // Reached after 40 hops that all landed on another link.
        Fail(path, "調べられません", ELOOP);
    }
};

}  // namespace

FileLook LookAtFile(const std::string& path, FileSystem& files) {
    const FileLook look = files.Look(path);
    // Other throws here, so callers only ever see Absent or Regular.
    if (look.kind == FileKind::Other)
        throw IoError(path + " はファイルではありません");
    return look;
}

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare name such as a.txt has an empty parent_path, so "." is returned.
    return parent.empty() ? "." : parent.string();
}

FileSystem& SystemFiles() {
    // A function-local static, built on first use and shared by every caller.
    static PosixFiles files;
    return files;
}

}  // namespace morvane
