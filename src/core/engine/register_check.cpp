/*
 * Checks the open year's fixed-asset register. Rule breaks from AssetRuleBreaks and account codes
 * missing from the chart become findings placed by line and field, and RegisterWarnings turns
 * these into texts. A separate path compares the register against the previous year's register
 * file.
 */
#include "core/engine/register_check.h"

#include "core/books/account_codes.h"
#include "core/books/asset_file.h"
#include "core/books/field_reader.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/text_fields.h"
#include "core/engine/asset_rules.h"
#include "core/engine/depreciation.h"

namespace morvane {

namespace {

constexpr int kDebitField = 11, kCreditField = 12;

int LineOf(const std::vector<FixedAsset>& assets, std::size_t index) {
    const int read = assets[index].fileLine;
    return read > 0 ? read : static_cast<int>(index) + 1;
}

void CheckCode(const Books& books, int line, int field, const std::string& code,
               std::vector<RegisterFinding>& out) {
    // An empty code is not reported.
    if (!code.empty() && LookupCodeName(books, code).kind == LookupKind::UnknownCode)
        out.push_back(
            {books.AssetFile, line, field, "科目コード " + code + " は勘定科目にありません"});
}

}  // namespace

std::vector<RegisterFinding> RegisterFindings(const Books& books) {
    const std::vector<FixedAsset>& assets = books.Assets.assets;
    std::vector<RegisterFinding> out;
    if (assets.empty())
        return out;
    const std::vector<AssetRuleBreak> breaks = AssetRuleBreaks(assets, ParseInt(books.TargetYear));
    auto next = breaks.begin();
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const int line = LineOf(assets, i);
        // Breaks are taken in step with the assets, so they must come ordered by asset index. Each
        // asset's findings run rule breaks first, then the debit code, then the credit code.
        for (; next != breaks.end() && next->asset == i; ++next)
            out.push_back({books.AssetFile, line, static_cast<int>(next->field), next->message});
        CheckCode(books, line, kDebitField, assets[i].debitCode, out);
        CheckCode(books, line, kCreditField, assets[i].creditCode, out);
    }
    return out;
}

std::string FindingText(const RegisterFinding& finding, const std::string& file) {
    return FieldPlace(file, finding.line, finding.field) + finding.message;
}

std::vector<std::string> RegisterWarnings(const Books& books) {
    std::vector<std::string> texts;
    for (const RegisterFinding& finding : RegisterFindings(books))
        texts.push_back(FindingText(finding, finding.file));
    return texts;
}

std::vector<std::string> RegisterBreaksWithPreviousYear(const Books& books,
                                                        const std::string& dataRoot) {
    const int year = ParseInt(books.TargetYear);
    // A scratch Books only supplies the previous year's paths through SetYearPaths.
    Books previous;
    SetYearPaths(previous, dataRoot, std::to_string(year - 1));
    if (!DataFilePresent(previous.AssetFile))
        return {};
    return RegisterBreaks(ReadAssetFile(previous.AssetFile), books.Assets.assets, year);
}

}  // namespace morvane
