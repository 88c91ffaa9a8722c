/*
 * Decides how much blue-return deduction the books may take. A stored choice must first be one the
 * law has for the year (ChoiceInLaw); a choice above the small-scale amount also needs business
 * scale, counted from the statement's properties in tenths of a room. AllowedDeduction gives the
 * resulting amount, and DeductionNotAllowed and DeductionChoiceFault turn either refusal into the
 * text shown.
 */
#include "core/books/business_scale.h"

#include "core/books/errors.h"
#include "core/books/field_reader.h"
#include "core/books/record_checks.h"
#include "core/books/text_fields.h"

namespace morvane {

namespace {

// Any kind whose text contains parking, let land or land anywhere counts as lots.
bool IsLandOrParking(const std::string& kind) {
    return kind.find("駐車場") != std::string::npos || kind.find("貸地") != std::string::npos ||
           kind.find("土地") != std::string::npos;
}

// An unreadable TargetYear gives year 0, and that 0 is what the law's table is asked about.
int YearOf(const Books& books) {
    try {
        return ParseInt(books.TargetYear);
    } catch (const ConversionError&) {
        return 0;
    }
}

// No choice at all counts as lawful, so a new year with nothing picked yet raises no fault.
bool ChoiceInLaw(const Books& books) {
    return books.BlueDeduction.empty() || BlueDeductionOf(books.BlueDeduction, YearOf(books));
}

}  // namespace

int RoomEquivalentTenths(const StatementDetails& details) {
    int tenths = 0;
    for (const RentalProperty& p : details.properties) {
        // Land or parking counts its rooms as lots, or its buildings when rooms is 0; any other
        // property counts its rooms, or its buildings as houses when it has none.
        if (IsLandOrParking(p.kind))
            tenths += kLotTenths * (p.rooms > 0 ? p.rooms : p.buildings);
        else if (p.rooms > 0)
            tenths += kRoomTenths * p.rooms;
        else
            tenths += kHouseTenths * p.buildings;
    }
    return tenths;
}

bool AtBusinessScale(const StatementDetails& details) {
    return details.scaleDeclared || RoomEquivalentTenths(details) >= kBusinessScaleTenths;
}

std::string DeductionChoiceFault(const Books& books) {
    if (ChoiceInLaw(books))
        return {};
    const int year = YearOf(books);
    return "青色申告控除額 " + Shown(books.BlueDeduction) + " は" + std::to_string(year) +
           "年分の青色申告特別控除の額（" + BlueDeductionChoiceList(year) +
           "）ではありません。控除なしで計算します。初期設定で選び直してください。";
}

std::string DeductionChoiceFinding(const Books& books) {
    const std::string fault = DeductionChoiceFault(books);
    if (fault.empty())
        return {};
    // DeductionLineNo is the B record's line from the last read of Control.txt, and 3 is its
    // amount field.
    return FieldPlace(books.CtrlFile, books.DeductionLineNo, 3) + fault;
}

Extended AllowedDeduction(const Books& books) {
    if (!ChoiceInLaw(books))
        return 0;
    // Only a choice above kSmallScaleDeduction is cut back; a smaller one, or any choice at
    // business scale, passes unchanged.
    if (books.DeductionAmount > kSmallScaleDeduction && !AtBusinessScale(books.Details))
        return kSmallScaleDeduction;
    return books.DeductionAmount;
}

std::optional<std::string> DeductionNotAllowed(const Books& books) {
    if (!ChoiceInLaw(books))
        return DeductionChoiceFault(books);
    // Equal means nothing was cut, so there is no message; otherwise the cap applied, and the
    // message names the chosen amount.
    if (AllowedDeduction(books) == books.DeductionAmount)
        return std::nullopt;
    return "青色申告特別控除の" + books.BlueDeduction +
           "は事業的規模（おおむね5棟10室以上）の貸付けに限られます。10万円で計算します。\n" +
           "事業的規模であれば、初期設定の「決算書の明細」で「事業的規模として申告する」に"
           "印を付けてください。";
}

}  // namespace morvane
