/*
 * Writes PDF bytes through WriteOutputFile into the folder under the given name, and builds each
 * document's page footer from the books' target year and the print date.
 */
#include "print/pdf_file.h"

#include <filesystem>

#include "core/books/file_ops.h"
#include "core/books/safe_write.h"

namespace morvane::print {

std::string WritePdfFile(const std::string& folder, std::string_view name,
                         const std::string& bytes) {
    return WriteOutputFile(folder, name, bytes);
}

PageFooter FooterOf(const Books& books, std::string_view printDate) {
    return {books.TargetYear + "年分", std::string(printDate)};
}

}  // namespace morvane::print
