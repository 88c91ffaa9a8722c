#include "core/engine/carry_over.h"

#include "core/books/account_codes.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/swk_file.h"
#include "core/books/text_fields.h"
#include "core/books/year_lock.h"
#include "core/books/year_log.h"
#include "core/engine/depreciation.h"
#include "core/engine/open_year.h"
#include "core/engine/openings.h"
#include "core/engine/recount.h"

namespace morvane {

const char* const kNoPreviousYearText =
    "引継ぐべき前年分ﾌｧｲﾙがありません。\n新しい年次は初期設定から始めてください";

namespace {

// The carried books belong to the open year: its paths, its year values, its
// candidate lines and the layout its own journal file is written in.
void TakeYearPlace(Books& carried, const Books& open) {
    carried.YearDir = open.YearDir;
    carried.SwkFile = open.SwkFile;
    carried.SwkBakFile = open.SwkBakFile;
    carried.CtrlFile = open.CtrlFile;
    carried.CtrlBakFile = open.CtrlBakFile;
    carried.MemoFile = open.MemoFile;
    carried.AssetFile = open.AssetFile;
    carried.AssetBakFile = open.AssetBakFile;
    carried.DetailsFile = open.DetailsFile;
    carried.DetailsBakFile = open.DetailsBakFile;
    carried.LogFile = open.LogFile;
    carried.TargetYear = open.TargetYear;
    carried.HeiseiYear = open.HeiseiYear;
    carried.FebLastDay = open.FebLastDay;
    carried.YearTitle = open.YearTitle;
    carried.CandidateLines = open.CandidateLines;
    carried.SwkFileVer = open.SwkFileVer;
    carried.TenantChanged = open.TenantChanged;
}

// The open year's journal as last saved, posted into the carried chart.
void RepostOwnJournal(Books& carried, Messages& messages) {
    carried.SwkArray.clear();
    carried.SwkCount = 0;
    carried.SwkChanged = 0;
    {
        const YearFilesGuard guard(FolderOf(carried.CtrlFile), FilesAccess::Read);
        if (DataFilePresent(carried.SwkFile))
            ReadSwkFile(carried, carried.SwkFile);
    }
    RecountTotals(carried, messages, RecountMode::AfterCarryOver);
}

// The statement's details of the year before, with each tenant's rent change
// folded into the tenant list's monthly rent.
void CarryDetails(Books& carried, const Books& open) {
    for (int i = 0; i < carried.TenantCount; ++i) {
        TTenantSyuArray& tenant = carried.TenantSyuArray[i];
        if (const TenantDetail* detail = carried.Details.Tenant(tenant.TSName);
            detail && detail->changeMonth > 0)
            tenant.TSYachin = std::to_string(detail->rentAfter);
    }
    carried.Details = CarriedDetails(carried.Details);
    carried.Details.changed =
        carried.Details != StatementDetails{} || open.Details != StatementDetails{};
}

const char* TaxModeName(const Books& books) {
    return books.TaxSimplified == 1 ? "簡易課税" : "免税";
}

// What the open year added keeps its place: the tenants the year before did not
// have (by name, with their details and the properties they name), the e-Tax
// registration, and the tax mode unless the user takes the year before's.
void KeepOpenYearsOwn(Books& carried, const Books& open, Messages& messages) {
    for (int i = 0; i < open.TenantCount; ++i) {
        const TTenantSyuArray& tenant = open.TenantSyuArray[i];
        bool known = false;
        for (int k = 0; k < carried.TenantCount; ++k)
            known = known || carried.TenantSyuArray[k].TSName == tenant.TSName;
        if (known)
            continue;
        carried.TenantSyuArray.resize(carried.TenantCount);
        carried.TenantSyuArray.push_back(tenant);
        carried.TenantCount += 1;
        const TenantDetail* detail = open.Details.Tenant(tenant.TSName);
        if (!detail || carried.Details.Tenant(tenant.TSName))
            continue;
        carried.Details.tenants.push_back(*detail);
        const RentalProperty* property = open.Details.Property(detail->property);
        if (property && !carried.Details.Property(property->number))
            carried.Details.properties.push_back(*property);
    }
    if (open.Details.etax != EtaxRegistration{})
        carried.Details.etax = open.Details.etax;
    carried.Details.changed = carried.Details.changed || open.Details != StatementDetails{};
    // A year with no control file of its own has no mode of its own either.
    if (carried.TaxSimplified != open.TaxSimplified && DataFilePresent(open.CtrlFile) &&
        messages.Confirm(
            std::string("消費税の区分が前年は「") + TaxModeName(carried) + "」、この年は「" +
            TaxModeName(open) +
            "」です。\nこの年の区分のままにしますか\n（いいえ：前年の区分に変えます）"))
        carried.TaxSimplified = open.TaxSimplified;
}

}  // namespace

std::optional<Books> CarriedYear(const Books& books, const std::string& dataRoot,
                                 Messages& messages) {
    const std::string previousYear = std::to_string(ParseInt(books.TargetYear) - 1);
    Books carried;
    SetYearPaths(carried, dataRoot, previousYear);
    if (!DataFilePresent(carried.CtrlFile))
        return std::nullopt;
    LoadYearBooks(carried, dataRoot, previousYear, false, messages);
    RollChartIntoNextYear(carried);
    carried.Assets.assets = CarriedAssets(carried.Assets.assets, ParseInt(books.TargetYear));
    carried.Assets.changed = !carried.Assets.assets.empty() || !books.Assets.assets.empty();
    CarryDetails(carried, books);
    KeepOpenYearsOwn(carried, books, messages);
    TakeYearPlace(carried, books);
    RepostOwnJournal(carried, messages);
    // The open year's history, which goes on from its journal as last saved.
    OpenJournalLog(carried);
    RecomputeLevels(carried);
    carried.CtrlChanged = 1;
    return carried;
}

CarryOverResult CarryOverPreviousYear(Books& books, const std::string& dataRoot,
                                      Messages& messages) {
    std::optional<Books> carried = CarriedYear(books, dataRoot, messages);
    if (!carried)
        return CarryOverResult::NoPreviousYear;
    books = std::move(*carried);
    return CarryOverResult::Done;
}

}  // namespace morvane
