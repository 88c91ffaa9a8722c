#include "core/books/file_ops.h"

#include <filesystem>

#include "core/books/errors.h"

namespace morvane {

namespace fs = std::filesystem;

void ForceFileDir(const std::string& path) {
    fs::path p(path);
    // Only the last name decides: a folder above may well have a dot in its name.
    fs::path dir = p.filename().string().find('.') != std::string::npos ? p.parent_path() : p;
    if (dir.empty())
        return;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        throw IoError(dir.string() + " を作れません: " + ec.message());
}

int RenameToBak(const std::string& dataPath, const std::string& bakPath) {
    std::error_code ec;
    if (!fs::exists(dataPath, ec))
        return 0;
    if (fs::exists(bakPath, ec)) {
        fs::remove(bakPath, ec);
        if (ec || fs::exists(bakPath))
            return 1;
    }
    fs::rename(dataPath, bakPath, ec);
    return ec ? 2 : 0;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool DataFilePresent(const std::string& path, FileSystem& files) {
    switch (files.Look(path).kind) {
        case FileKind::Absent:
            return false;
        case FileKind::Regular:
            return true;
        case FileKind::Other:
            break;
    }
    throw IoError(path + " はファイルではありません");
}

std::string DataRootIn(const std::string& home) {
    return (fs::path(home.empty() ? "." : home) / "ZEMTARw").string();
}

}  // namespace morvane
