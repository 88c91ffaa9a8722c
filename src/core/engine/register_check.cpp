#include "core/engine/register_check.h"

#include "core/books/account_codes.h"
#include "core/books/asset_file.h"
#include "core/books/field_reader.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"
#include "core/engine/depreciation.h"

namespace morvane {

namespace {

constexpr int kAcquiredField = 3, kDebitField = 11, kCreditField = 12;

void CheckCode(const Books& books, const FixedAsset& a, int field, const std::string& code,
               std::vector<std::string>& out) {
    if (!code.empty() && LookupCodeName(books, code).kind == LookupKind::UnknownCode)
        out.push_back(FieldPlace(books.AssetFile, a.fileLine, field) + "科目コード " + code +
                      " は勘定科目にありません");
}

}  // namespace

std::vector<std::string> RegisterWarnings(const Books& books) {
    std::vector<std::string> out;
    if (books.Assets.assets.empty())
        return out;
    const int year = ParseInt(books.TargetYear);
    for (const FixedAsset& a : books.Assets.assets) {
        if (a.acquiredYear > year)
            out.push_back(FieldPlace(books.AssetFile, a.fileLine, kAcquiredField) + "取得年 " +
                          std::to_string(a.acquiredYear) + " は対象年 " + books.TargetYear +
                          " より後です");
        CheckCode(books, a, kDebitField, a.debitCode, out);
        CheckCode(books, a, kCreditField, a.creditCode, out);
    }
    return out;
}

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
