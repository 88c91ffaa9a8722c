#include "core/engine/register_check.h"

#include "core/books/asset_file.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"
#include "core/engine/depreciation.h"

namespace morvane {

std::vector<std::string> RegisterBreaksWithPreviousYear(const Books& books,
                                                        const std::string& dataRoot) {
    const int year = ParseInt(books.TargetYear);
    Books previous;
    SetYearPaths(previous, dataRoot, std::to_string(year - 1));
    if (!DataFilePresent(previous.AssetFile))
        return {};
    return RegisterBreaks(ReadAssetFile(previous.AssetFile), books.Assets.assets, year);
}

}  // namespace morvane
