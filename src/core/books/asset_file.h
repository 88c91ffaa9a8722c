#pragma once
// 固定資産台帳.txt in the year folder: the asset register, one asset a line, CP932.
//   "名称","面積又は数量",YYYY/MM,取得価額,償却方法,耐用年数,償却率,月数,事業専用割合,
//   期首未償却残高,借方コード,貸方コード,"摘要"
// The control file does not name it: a year without it has an empty register.

#include <string>
#include <string_view>
#include <vector>

#include "core/books/fixed_assets.h"

namespace morvane {

inline constexpr std::string_view kAssetFileName = "固定資産台帳.txt";
inline constexpr std::string_view kAssetBakFileName = "固定資産台帳.BAK";
inline constexpr int kAssetFieldCount = 13;
// Amounts of the register have at most 10 digits.
inline constexpr AssetYen kAssetYenLimit = 9999999999;

// The assets of the file. A malformed line throws ConversionError naming the
// file and the line; the file cannot be read: IoError.
std::vector<FixedAsset> ReadAssetFile(const std::string& path);
// The same over the file's bytes (path only names it in errors).
std::vector<FixedAsset> ParseAssetFileBytes(const std::string& bytes, const std::string& path);

// The file's bytes: CP932, CR LF.
std::string BuildAssetFileBytes(const std::vector<FixedAsset>& assets);

// "0.046" as 46 thousandths; -1 when the text is no rate of at most three decimals in 0..1.
int ParseRateText(std::string_view text);
std::string RateText(int rate);  // 46 → "0.046"

}  // namespace morvane
