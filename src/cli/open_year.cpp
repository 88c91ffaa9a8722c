#include "cli/open_year.h"

#include <filesystem>

#include "cli/usage_error.h"
#include "core/books/year_folders.h"
#include "core/engine/open_year.h"

namespace cli {

void OpenRegisteredYear(morvane::Books& books, const std::string& dataRoot, const std::string& year,
                        bool rebuild, morvane::Messages& messages) {
    const std::string folder = "Y" + year;
    if (!morvane::IsYearFolderName(folder))
        throw UsageError("年は西暦4桁で指定してください: " + year);
    if (!std::filesystem::is_directory(std::filesystem::path(dataRoot) / folder))
        throw UsageError(year + "年は登録されていません: " + dataRoot);
    morvane::AppState app;
    morvane::ResetYearState(books, app);
    morvane::LoadYearBooks(books, dataRoot, year, rebuild, messages);
}

}  // namespace cli
