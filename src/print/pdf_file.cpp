#include "print/pdf_file.h"

#include <filesystem>

#include "core/books/file_ops.h"
#include "core/books/safe_write.h"

namespace morvane::print {

std::string WritePdfFile(const std::string& folder, std::string_view name,
                         const std::string& bytes) {
    const std::string path = (std::filesystem::path(folder) / std::string(name)).string();
    ForceFileDir(folder);
    WriteFileAtomic(path, bytes);
    return path;
}

PageFooter FooterOf(const Books& books, std::string_view printDate) {
    return {books.TargetYear + "年分", std::string(printDate)};
}

}  // namespace morvane::print
