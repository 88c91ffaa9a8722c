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

bool DataFilePresent(const std::string& path, FileSystem& files) {
    return LookAtFile(path, files).kind == FileKind::Regular;
}

bool FolderPresent(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string DataRootIn(const std::string& home) {
    return (fs::path(home.empty() ? "." : home) / "ZEMTARw").string();
}

}  // namespace morvane
