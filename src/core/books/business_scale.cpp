#include "core/books/business_scale.h"

namespace morvane {

namespace {

bool IsLandOrParking(const std::string& kind) {
    return kind.find("駐車場") != std::string::npos || kind.find("貸地") != std::string::npos ||
           kind.find("土地") != std::string::npos;
}

}  // namespace

int RoomEquivalentTenths(const StatementDetails& details) {
    int tenths = 0;
    for (const RentalProperty& p : details.properties) {
        if (IsLandOrParking(p.kind))
            tenths += 2 * (p.rooms > 0 ? p.rooms : p.buildings);
        else if (p.rooms > 0)
            tenths += 10 * p.rooms;
        else
            tenths += 20 * p.buildings;
    }
    return tenths;
}

bool AtBusinessScale(const StatementDetails& details) {
    return details.scaleDeclared || RoomEquivalentTenths(details) >= 100;
}

Extended AllowedDeduction(const Books& books) {
    if (books.DeductionAmount > kSmallScaleDeduction && !AtBusinessScale(books.Details))
        return kSmallScaleDeduction;
    return books.DeductionAmount;
}

std::optional<std::string> DeductionNotAllowed(const Books& books) {
    if (AllowedDeduction(books) == books.DeductionAmount)
        return std::nullopt;
    return "青色申告特別控除の" + books.BlueDeduction +
           "は事業的規模（おおむね5棟10室以上）の貸付けに限られます。10万円で計算します。\n" +
           "事業的規模であれば、初期設定の「決算書の明細」で「事業的規模として申告する」に"
           "印を付けてください。";
}

}  // namespace morvane
