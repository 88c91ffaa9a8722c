/*
 * Reads and writes the fixed asset register. ForEachCp932Line hands each non-empty line to
 * ParseAssetLine, which needs exactly kAssetFieldCount fields. It checks them in order and reports
 * the first bad one through FieldReader::Fail with its number. BuildAssetFileBytes writes the same
 * fields in the same order. Rates are kept as integers in thousandths.
 */
#include "core/books/asset_file.h"

#include <algorithm>

#include "core/books/errors.h"
#include "core/books/field_reader.h"
#include "core/books/text_fields.h"
#include "core/books/text_file.h"

namespace morvane {

namespace {

bool AllDigits(std::string_view s) {
    // An empty field is not digits, so a blank number fails.
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int BoundedInteger(const FieldReader& fields, int n, int low, int high, const char* what) {
    const std::string& text = fields.Plain(n);
    // The length test comes before std::stoi, which therefore never sees more than four digits; a
    // life of 101 fails the 0..100 bound.
    if (!AllDigits(text) || text.size() > 4 || std::stoi(text) < low || std::stoi(text) > high)
        fields.Fail(n, "\"" + text + "\" は" + what + "ではありません");
    return std::stoi(text);
}

AssetYen AssetAmount(const FieldReader& fields, int n) {
    const std::string& text = fields.Plain(n);
    // Ten digits at most, which always fits a long long and stays within kAssetYenLimit.
    if (!AllDigits(text) || text.size() > 10)
        fields.Fail(n, "\"" + text + "\" は10桁までの円単位の金額ではありません");
    return std::stoll(text);
}

void ReadAcquired(const FieldReader& fields, int n, FixedAsset& asset) {
    const std::string& text = fields.Plain(n);
    const auto slash = text.find('/');
    // The slash must be at index 4 with digits after it and at most seven characters: 2016/4 and
    // 2016/04 pass, 2016/ fails.
    if (slash != 4 || !AllDigits(text.substr(0, 4)) || !AllDigits(text.substr(5)) ||
        text.size() > 7)
        fields.Fail(n, "\"" + text + "\" は取得年月 (YYYY/MM) ではありません");
    asset.acquiredYear = std::stoi(text.substr(0, 4));
    asset.acquiredMonth = std::stoi(text.substr(5));
    if (asset.acquiredMonth < 1 || asset.acquiredMonth > 12)
        fields.Fail(n, "\"" + text + "\" の月が正しくありません");
}

std::string Code(const FieldReader& fields, int n) {
    const std::string& text = fields.Plain(n);
    // An empty code is allowed.
    if (!text.empty() && !AllDigits(text))
        fields.Fail(n, "\"" + text + "\" は科目コードではありません");
    return text;
}

FixedAsset ParseAssetLine(const std::string& line, int lineNo, const std::string& path) {
    const FieldReader fields(path, lineNo, line);
    const int count = static_cast<int>(SplitCsvFields(line).size());
    if (count != kAssetFieldCount)
        fields.Fail(std::min(count, kAssetFieldCount),
                    "項目の数が" + std::to_string(kAssetFieldCount) + "ではありません");
    FixedAsset asset;
    asset.name = fields.Quoted(1);
    asset.quantity = fields.Quoted(2);
    ReadAcquired(fields, 3, asset);
    asset.cost = AssetAmount(fields, 4);
    if (!DepreciationMethodFromName(fields.Plain(5), asset.method))
        fields.Fail(5, "\"" + fields.Text(5) + "\" は償却方法ではありません");
    asset.life = BoundedInteger(fields, 6, 0, 100, "耐用年数");
    asset.rate = ParseRateText(fields.Plain(7));
    if (asset.rate < 0)
        fields.Fail(7, "\"" + fields.Text(7) + "\" は償却率ではありません");
    asset.months = BoundedInteger(fields, 8, 0, 12, "月数");
    asset.businessPercent = BoundedInteger(fields, 9, 1, 100, "事業専用割合");
    asset.openingBook = AssetAmount(fields, 10);
    asset.debitCode = Code(fields, 11);
    asset.creditCode = Code(fields, 12);
    asset.memo = fields.Quoted(13);
    // The line number is kept with the asset.
    asset.fileLine = lineNo;
    return asset;
}

}  // namespace

int ParseRateText(std::string_view text) {
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view part = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    // One whole digit and up to three decimals; "0." and "" are refused.
    if (!AllDigits(whole) || whole.size() > 1 || part.size() > 3 ||
        (!part.empty() && !AllDigits(part)) || (dot != std::string_view::npos && part.empty()))
        return -1;
    int rate = (whole[0] - '0') * kRateScale;
    int scale = kRateScale / 10;
    for (char c : part) {
        rate += (c - '0') * scale;
        scale /= 10;
    }
    // "0.046" is 0 + 4×10 + 6 = 46; "1.5" is 1500, above the scale, and gives -1.
    return rate <= kRateScale ? rate : -1;
}

std::string RateText(int rate) {
    std::string digits = std::to_string(rate % kRateScale);
    // Padding to three digits: 46 gives "0.046", 1000 gives "1.000".
    digits.insert(0, 3 - digits.size(), '0');
    return std::to_string(rate / kRateScale) + "." + digits;
}

std::vector<FixedAsset> ParseAssetFileBytes(const std::string& bytes, const std::string& path) {
    std::vector<FixedAsset> assets;
    ForEachCp932Line(bytes, path, [&](const std::string& line, int lineNo) {
        if (!line.empty())
            assets.push_back(ParseAssetLine(line, lineNo, path));
    });
    return assets;
}

std::vector<FixedAsset> ReadAssetFile(const std::string& path) {
    return ParseAssetFileBytes(ReadFileBytes(path), path);
}

std::string BuildAssetFileBytes(const std::vector<FixedAsset>& assets) {
    TextFileWriter writer;
    for (const FixedAsset& a : assets) {
        // Name, quantity and memo are written quoted, the rest bare, in the order ParseAssetLine
        // reads them.
        writer.Line("\"" + a.name + "\",\"" + a.quantity + "\"," + AcquiredText(a) + "," +
                    std::to_string(a.cost) + "," + std::string(DepreciationMethodName(a.method)) +
                    "," + std::to_string(a.life) + "," + RateText(a.rate) + "," +
                    std::to_string(a.months) + "," + std::to_string(a.businessPercent) + "," +
                    std::to_string(a.openingBook) + "," + a.debitCode + "," + a.creditCode + ",\"" +
                    a.memo + "\"");
    }
    return writer.Bytes();
}

}  // namespace morvane
