/*
 * Lists the year folders found under the data root and deletes folder trees without following
 * links.
 */
#include "core/books/year_folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/books/text_fields.h"

namespace morvane {

namespace fs = std::filesystem;

bool IsYearFolderName(std::string_view name) {
    if (name.size() != 5 || name[0] != 'Y')
        return false;
    // Five characters, 'Y' first, and the last four not classified as NotDigits by CheckDigitText.
    return CheckDigitText(name.substr(1)) != DigitText::NotDigits;
}

std::vector<TYearArray> ScanYearFolders(const std::string& dataRoot) {
    std::vector<TYearArray> years;
    std::error_code ec;
    // An unreadable or missing root ends the loop through ec, which gives an empty list.
    for (fs::directory_iterator it(dataRoot, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!it->is_directory(ec) || !IsYearFolderName(name))
            continue;
        // The second field is the number after 'Y' minus 1988: Y2016 gives 28.
        years.push_back({name, std::atoi(name.c_str() + 1) - 1988});
    }
    std::sort(years.begin(), years.end(),
              [](const TYearArray& a, const TYearArray& b) { return a.Seireki < b.Seireki; });
    return years;
}

bool DeleteFolderTree(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)))
        return true;
    bool ok = true;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        const fs::file_status st = it->symlink_status(e);
        // symlink_status does not follow links, so a link to a folder is removed as a link and
        // never descended into.
        if (fs::is_directory(st)) {
            // The recursive call comes first, so it still runs after an earlier failure.
            ok = DeleteFolderTree(it->path().string()) && ok;
        } else if (!fs::remove(it->path(), e) || e) {
            ok = false;
        }
    }
    if (ec)
        ok = false;
    std::error_code e;
    if (!fs::remove(path, e) || e)
        ok = false;
    return ok;
}

}  // namespace morvane
