#include "cli/open_year.h"

#include <filesystem>
#include <iostream>

#include "cli/usage_error.h"
#include "core/books/errors.h"
#include "core/books/save_year.h"
#include "core/books/year_folders.h"
#include "core/engine/open_year.h"

namespace cli {

namespace {

std::string RegisteredYearFolder(const std::string& dataRoot, const std::string& year) {
    const std::string folder = "Y" + year;
    if (!morvane::IsYearFolderName(folder))
        throw UsageError("年は西暦4桁で指定してください: " + year);
    const std::filesystem::path path = std::filesystem::path(dataRoot) / folder;
    if (!std::filesystem::is_directory(path))
        throw UsageError(year + "年は登録されていません: " + dataRoot);
    return path.string();
}

// Reading needs no lock of its own; the user is told that what is read may be
// changing in the other program, or that nothing can be written there.
void NoteUseElsewhere(const std::string& folder) {
    try {
        const morvane::YearLock probe(folder, std::chrono::milliseconds(0));
    } catch (const morvane::YearInUse& e) {
        std::cerr << "morvane-cli: " << e.what() << " 保存済みの内容を読み取り専用で読みます\n";
    } catch (const morvane::YearReadOnly& e) {
        std::cerr << "morvane-cli: " << e.what() << " 読み取り専用で読みます\n";
    }
}

}  // namespace

std::unique_ptr<morvane::YearLock> OpenRegisteredYear(morvane::Books& books,
                                                      const std::string& dataRoot,
                                                      const std::string& year, YearUse use,
                                                      morvane::Messages& messages) {
    const std::string folder = RegisteredYearFolder(dataRoot, year);
    std::unique_ptr<morvane::YearLock> lock;
    if (use != YearUse::Read)
        lock = std::make_unique<morvane::YearLock>(folder);
    else
        NoteUseElsewhere(folder);
    morvane::ResetYearState(books);
    if (lock)
        morvane::RemoveYearLeftovers(folder);
    morvane::LoadYearBooks(books, dataRoot, year, use == YearUse::Rebuild, messages);
    // As any damaged file of the year: read, but never changed and saved over.
    if (use != YearUse::Read && !books.Log.damage.empty())
        throw morvane::ConversionError(books.Log.damage +
                                       "\n仕訳履歴が読めないため、この年次は変更できません");
    return lock;
}

}  // namespace cli
