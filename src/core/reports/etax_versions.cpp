#include "core/reports/etax_versions.h"

#include <iterator>

namespace morvane {

namespace {

// As published by the National Tax Agency for each year's returns (e-Tax 仕様公開資料).
// A year is added when its schemas are published.
constexpr IncomeTaxVersions kVersions[] = {
    {2023, "23.1.1", "8.0"},
    {2024, "24.0.1", "8.0"},
    {2025, "25.0.0", "8.0"},
};

}  // namespace

IncomeTaxVersions IncomeTaxVersionsOf(int year) {
    for (const IncomeTaxVersions& v : kVersions)
        if (v.year == year)
            return v;
    IncomeTaxVersions last = *std::prev(std::end(kVersions));
    last.known = false;
    return last;
}

std::string UnknownVersionsText(int year, const IncomeTaxVersions& used) {
    const std::string y = std::to_string(year);
    return y + "年分の e-Tax の手続と様式の版（所得税申告 RKO0010、決算書 KOA220）は" +
           "このプログラムに登録がないため、分かっている最後の " + std::to_string(used.year) +
           "年分の版（RKO0010 " + used.procedure + "、KOA220 " + used.koa220 +
           "）で作成しました。\ne-Taxソフトは版の年分として読み込みます。" + y +
           "年分として提出するときは、国税庁が公開した " + y +
           "年分の版に合わせたプログラムで作り直してください。";
}

}  // namespace morvane
