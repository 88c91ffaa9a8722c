#include "core/books/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/books/errors.h"

namespace morvane {

namespace fs = std::filesystem;

namespace {

std::string SystemError(int err) {
    return std::strerror(err);
}

}  // namespace

std::string WriteTempFile(const std::string& target, const std::string& bytes) {
    std::string temp = target + ".tmpXXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        throw IoError(target + " の一時ファイルを作れません: " + SystemError(errno));
    auto fail = [&](int err) {
        close(fd);
        unlink(temp.c_str());
        throw IoError(target + " を書き込めません: " + SystemError(err));
    };
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(n < 0 ? errno : EIO);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (fchmod(fd, 0644) != 0 || fsync(fd) != 0)
        fail(errno);
    if (close(fd) != 0) {
        int err = errno;
        unlink(temp.c_str());
        throw IoError(target + " を書き込めません: " + SystemError(err));
    }
    return temp;
}

void MoveIntoPlace(const std::string& temp, const std::string& target) {
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw IoError(target + " を置き換えられません: " + ec.message());
    }
}

void WriteFileAtomic(const std::string& target, const std::string& bytes) {
    MoveIntoPlace(WriteTempFile(target, bytes), target);
}

}  // namespace morvane
