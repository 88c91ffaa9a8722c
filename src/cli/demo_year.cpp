/*
 * Builds and writes a two-year sample data root. WriteDemoYear assembles one year's Books in a
 * fixed order. First come the company fields, then either a fresh chart with the added accounts
 * and openings or the previous year's chart rolled forward. Next come tenants and journal models,
 * the statement details filtered by those tenants, the fixed-asset register, and the generated
 * journal, whose closing rows come from that register. It then writes the journal, recounts totals
 * and writes the chart, asset and details files. MakeDemo refuses a root that already holds years,
 * writes a first year and a second carried from it, and prints the paths.
 */
#include "cli/demo_year.h"

#include <cstdlib>
#include <iostream>

#include "cli/commands.h"
#include "cli/demo_journal.h"
#include "cli/usage_error.h"
#include "core/books/account_codes.h"
#include "core/books/asset_file.h"
#include "core/books/code_sets.h"
#include "core/books/ctrl_file.h"
#include "core/books/details_file.h"
#include "core/books/file_ops.h"
#include "core/books/safe_write.h"
#include "core/books/save_year.h"
#include "core/books/swk_file.h"
#include "core/books/text_fields.h"
#include "core/books/year_folders.h"
#include "core/engine/depreciation.h"
#include "core/engine/openings.h"
#include "core/engine/recount.h"

namespace cli {

namespace {

using morvane::Books;

// An account to add to or adjust in the default chart. opening is applied only where the code
// belongs to the opening-balance set.
struct NewAccount {
    const char* code;
    const char* name;
    const char* memo;
    long long opening;  // first year only; leaves of the balance sheet
};

// Named free slots and sub-accounts on levels 2 and 3.
const NewAccount kAccounts[] = {
    {"100", "", "手元の現金", 150000},
    {"111", "みなと銀行", "家賃の振込口座", 1200000},
    {"112", "さくら信金", "ローン返済用", 0},
    {"1121", "さくら信金 返済口", "毎月10日引落", 300000},
    {"200", "", "ひまわり荘・つばき荘", 17155000},  // the register's opening book values
    {"210", "", "給湯設備ほか", 1332030},
    {"250", "", "", 25000000},
    {"280", "車両運搬具", "軽トラック", 600000},
    {"401", "さくら信金ローン", "2010年借入 20年", 12000000},
    {"420", "", "敷金の預り", 400000},
    {"430", "預り金", "", 0},
    {"701", "ひまわり荘", "アパート 6室", 0},
    {"702", "つばき荘", "店舗付住宅", 0},
    {"741", "固定資産税", "", 0},
    {"7411", "固定資産税 ひまわり荘", "年4回", 0},
    {"7412", "固定資産税 つばき荘", "年4回", 0},
    {"742", "印紙税", "", 0},
    {"810", "水道光熱費", "共用部", 0},
    {"820", "消耗品費", "", 0},
    {"830", "支払手数料", "管理会社", 0},
    {"840", "通信費", "", 0},
    {"850", "雑費", "", 0},
};

// A missing code is inserted where FindCtrlCode says it belongs, or at the end when the index is
// negative. An existing row keeps its name when the entry's name is empty, but always takes the
// entry's memo.
void AddAccounts(Books& b) {
    for (const NewAccount& n : kAccounts) {
        auto found = morvane::FindCtrlCode(b, morvane::SearchDir::Fwd, n.code, -1);
        if (found.result != morvane::CodeFound::Exact) {
            const int at = found.index < 0 ? b.CtrlCount : found.index;
            morvane::InsertCtrlRow(b, at);
            b.CtrlArray[at] = morvane::TCtrlArray{};
            b.CtrlArray[at].Code = morvane::StoredCode(n.code);
            found.index = at;
        }
        morvane::TCtrlArray& a = b.CtrlArray[found.index];
        if (*n.name)
            a.Name = n.name;
        a.Memo = n.memo;
        // A code outside KisyuZanCodes gets -1 instead of an opening, whatever the table gives it.
        a.KisyuZanF = morvane::CodeInSet(a.Code, morvane::KisyuZanCodes) ? n.opening : -1;
    }
    // Levels are recomputed once, after all insertions, since the inserts may have shifted rows.
    morvane::RecomputeLevels(b);
}

// The first year's 元入金 is what its opening assets leave after the liabilities.
void SetCapital(Books& b) {
    // Runs after SumKisyuZan in WriteDemoYear, so OpeningCapital sees the openings that
    // AddAccounts set. Nothing changes when 620 is absent.
    const auto found = morvane::FindCtrlCode(b, morvane::SearchDir::Fwd, "620", -1);
    if (found.result == morvane::CodeFound::Exact)
        b.CtrlArray[found.index].KisyuZanF = morvane::OpeningCapital(b);
}

// The previous year's chart with its closing balances as the openings.
void CarryChart(Books& b, const Books& previous) {
    // The roll works on a local copy, so the const previous year is left as it was. Only the chart
    // array and its count are taken over.
    Books rolled = previous;
    morvane::RollChartIntoNextYear(rolled);
    b.CtrlArray = rolled.CtrlArray;
    b.CtrlCount = rolled.CtrlCount;
    morvane::RecomputeLevels(b);
}

// The rent rows of the journal begin with the tenant's name, as the income
// breakdown finds them.
void AddTenantsAndModels(Books& b, int year) {
    struct Tenant {
        const char *name, *kikan, *rent, *deposit;
        int firstMonth;
    } tenants[] = {{"佐藤　一郎", "01/01--12/31", "80000", "160000", 1},
                   {"鈴木　花子", "04/01--12/31", "75000", "150000", 4},
                   {"田中商店", "01/01--12/31", "120000", "240000", 1}};
    for (const Tenant& t : tenants) {
        // Tenants starting in month 4 are left out before the move-in year, which keeps
        // DemoDetails consistent with this list.
        if (year < kDemoMoveInYear && t.firstMonth == 4)
            continue;
        morvane::TTenantSyuArray r;
        r.TSName = t.name;
        r.TSNameLng = morvane::Utf16Length(r.TSName);
        r.TSKikan = t.kikan;
        // atoi reads the leading digits and stops at '/', so "04/01--12/31" gives 4.
        r.TSBgnTuki = std::atoi(t.kikan);
        r.TSYachin = t.rent;
        r.TSSikikin = t.deposit;
        // Months from the first month through December are marked. TSKeika is indexed from 0, so
        // April is index 3.
        for (int m = t.firstMonth; m <= 12; ++m) r.TSKeika[m - 1] = "済";
        b.TenantSyuArray.push_back(r);
    }
    // The counts mirror the vector sizes and must stay in step with them.
    b.TenantCount = static_cast<int>(b.TenantSyuArray.size());
    b.SwkMdlArray = {
        {"111", "みなと銀行", "80,000", "701", "ひまわり荘", "80,000", "佐藤　一郎 家賃 月分"},
        {"7411", "固定資産税 ひまわり荘", "----", "111", "みなと銀行", "----", "固定資産税 第 期"},
        {"401", "さくら信金ローン", "50,000", "", "", "", "ローン返済 元金"},
        {"780", "借入金利子", "----", "", "", "", "ローン返済 利息"},
        {"", "", "", "1121", "さくら信金 返済口", "----", "さくら信金 引落"},
        {"810", "水道光熱費", "----", "111", "みなと銀行", "----", "共用部電気代"}};
    b.SwkMdlCount = static_cast<int>(b.SwkMdlArray.size());
}

// The first year's register; the second year's is carried from it.
std::vector<morvane::FixedAsset> FirstYearAssets() {
    using M = morvane::DepreciationMethod;
    return {
        {"ひまわり荘 建物", "木造 6室", 2010, 4, 10000000, M::StraightLine, 22, 46, 12, 100,
         7815000, "770", "200", "住宅用 木造"},
        {"つばき荘 建物", "鉄筋コンクリート造", 2012, 1, 10000000, M::StraightLine, 47, 22, 12, 100,
         9340000, "770", "200", "店舗付住宅"},
        {"つばき荘 給湯設備", "一式", 2012, 7, 1500000, M::StraightLine, 15, 67, 12, 100, 1248750,
         "770", "210", ""},
        {"ひまわり荘 受水槽", "1基", 1999, 5, 1200000, M::OldStraightLine, 15, 66, 12, 100, 83280,
         "770", "210", "旧定額法"},
        {"軽トラック", "1台", 2014, 1, 800000, M::StraightLine, 4, 250, 12, 100, 600000, "770",
         "280", "管理用"},
    };
}

// The closing rows of the register: one per asset account, in the order of the accounts.
std::vector<DemoDepreciation> DepreciationRows(const std::vector<morvane::FixedAsset>& assets) {
    // The asset accounts come in a fixed order. An asset whose creditCode matches none of them
    // adds nothing, and an account with no asset still yields a closing row of 0.
    std::vector<DemoDepreciation> rows = {{"200", 0, "建物 減価償却"},
                                          {"210", 0, "建物付属設備 減価償却"},
                                          {"280", 0, "車両運搬具 減価償却"}};
    for (const morvane::FixedAsset& asset : assets)
        for (DemoDepreciation& row : rows)
            if (row.creditCode == asset.creditCode)
                row.amount += morvane::DepreciateAsset(asset).deductible;
    return rows;
}

void SetCompany(Books& b, const std::string& year) {
    b.CompanyName = "ひまわり荘・つばき荘";
    b.Address1 = "横浜市港北区日吉本町１－２－３";
    b.Phone = "045-000-1234";
    b.Owner = "山田　花子";
    // Eight rooms are below business scale (5棟10室): 10万円 is the deduction allowed.
    b.BlueDeduction = "10万円";
    b.DeductionAmount = 100000;
    // Only the year string compared here is marked simplified-tax. WorkTax in the tax export
    // refuses any year where this is not 1.
    b.TaxSimplified = year == "2016" ? 1 : 0;
}

// The properties and contracts the statement's page 2 shows, each tenant with
// the area of its room. ひまわり荘 is let as housing; つばき荘 has a shop
// (田中商店) below a flat (鈴木 花子).
morvane::StatementDetails DemoDetails(const Books& b) {
    // Contract periods are relative to the first demo year, so changing kDemoFirstYear moves them
    // too.
    constexpr int first = kDemoFirstYear;
    using morvane::PropertyUse;
    morvane::StatementDetails d;
    d.properties = {
        {1, "アパート", PropertyUse::Housing, "横浜市港北区日吉本町１－２－５", "180㎡", 1, 6},
        {2, "店舗付住宅", PropertyUse::Housing, "横浜市港北区日吉本町１－２－７", "120㎡", 1, 2}};
    d.tenants = {{"佐藤　一郎",
                  1,
                  "横浜市港北区日吉本町１－２－５－101",
                  {first - 1, 4},
                  {first + 3, 3},
                  0,
                  0,
                  std::nullopt,
                  "30㎡"},
                 {"鈴木　花子",
                  2,
                  "横浜市港北区日吉本町１－２－７－201",
                  {kDemoMoveInYear, 4},
                  {kDemoMoveInYear + 2, 3},
                  0,
                  0,
                  std::nullopt,
                  "60㎡"},
                 {"田中商店",
                  2,
                  "横浜市港北区日吉本町１－２－７－101",
                  {first - 3, 1},
                  {first + 2, 12},
                  0,
                  0,
                  PropertyUse::NonHousing,
                  "60㎡"}};
    // Tenants not listed in TenantSyuArray are dropped by name, so this must run after
    // AddTenantsAndModels. In the first year the tenant who moves in later drops out.
    std::erase_if(d.tenants, [&b](const morvane::TenantDetail& t) {
        for (const morvane::TTenantSyuArray& listed : b.TenantSyuArray)
            if (listed.TSName == t.tenant)
                return false;
        return true;
    });
    d.ownerKana = "ヤマダ　ハナコ";
    d.occupation = "不動産貸付業";
    d.notes = {"敷金は普通預金（みなと銀行）で保管しています。"};
    d.changed = true;
    return d;
}

}  // namespace

Books WriteDemoYear(const std::string& dataRoot, const std::string& year, const Books* previous) {
    Books b;
    morvane::ResetYearState(b);
    morvane::SetYearPaths(b, dataRoot, year);
    b.SwkFileVer = "2", b.MdlRecVer = "2", b.CtrlMemoFlag = "Y";
    SetCompany(b, year);
    // The first year builds the default chart, adds the demo accounts, sums the openings and then
    // derives capital from them. A later year takes its whole chart from the previous year.
    if (previous) {
        CarryChart(b, *previous);
    } else {
        morvane::BuildDefaultChart(b);
        AddAccounts(b);
        morvane::SumKisyuZan(b);
        SetCapital(b);
    }
    AddTenantsAndModels(b, std::atoi(year.c_str()));
    b.Details = DemoDetails(b);
    // A later year carries the previous register into its own year; the first year uses the fixed
    // list.
    b.Assets.assets = previous
                          ? morvane::CarriedAssets(previous->Assets.assets, std::atoi(year.c_str()))
                          : FirstYearAssets();
    // Must follow the chart and the assets: the name lookup reads the chart, and the closing rows
    // come from this year's register.
    b.SwkArray = DemoJournal(
        std::atoi(year.c_str()),
        [&b](const std::string& code) {
            return morvane::Trim(
                b.CtrlArray[morvane::FindCtrlCode(b, morvane::SearchDir::Fwd, code, -1).index]
                    .Name);
        },
        DepreciationRows(b.Assets.assets));
    b.SwkCount = static_cast<int>(b.SwkArray.size());
    // The folder is created before the year's first file is written.
    morvane::ForceFileDir(b.SwkFile);
    morvane::WriteSwkFile(b);
    morvane::SilentMessages silent;
    // Totals are recounted after the journal is written and before the chart file is written, so
    // that file holds them. The recount's messages go to a SilentMessages object.
    morvane::RecountTotals(b, silent, morvane::RecountMode::AfterCarryOver);
    morvane::WriteCtrlFile(b);
    morvane::WriteFileAtomic(b.AssetFile, morvane::BuildAssetFileBytes(b.Assets.assets));
    morvane::WriteFileAtomic(b.DetailsFile, morvane::BuildDetailsFileBytes(b.Details));
    return b;
}

int MakeDemo(const std::string& dataRoot, std::ostream& out) {
    // Any existing year folder stops the command before anything is created.
    if (!morvane::ScanYearFolders(dataRoot).empty())
        throw UsageError(dataRoot +
                         " にはすでに年次があります。空のデータフォルダを指定してください");
    morvane::ForceFileDir(dataRoot);
    const Books first = WriteDemoYear(dataRoot, std::to_string(kDemoFirstYear), nullptr);
    // The second year is carried from the returned first Books, not reread from disk.
    const Books second = WriteDemoYear(dataRoot, std::to_string(kDemoFirstYear + 1), &first);
    // Three paths per year, six lines in all.
    for (const Books* b : {&first, &second})
        out << b->SwkFile << '\n' << b->CtrlFile << '\n' << b->AssetFile << '\n';
    return 0;
}

}  // namespace cli
