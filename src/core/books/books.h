#pragma once
// The open year. Code receives it by reference; there are no hidden globals.

#include <string>
#include <vector>

#include "core/books/books_changes.h"
#include "core/books/fixed_assets.h"
#include "core/books/journal_log.h"
#include "core/books/records.h"
#include "core/books/statement_details.h"

namespace morvane {

struct Books {
    // Paths of the open year.
    std::string YearDir;  // "Y" + TargetYear
    std::string SwkFile, SwkBakFile, CtrlFile, CtrlBakFile;
    std::string MemoFile;
    std::string AssetFile, AssetBakFile;      // 固定資産台帳
    std::string DetailsFile, DetailsBakFile;  // 決算書明細
    std::string LogFile;                      // 仕訳履歴

    // Year values.
    std::string TargetYear;
    std::string HeiseiYear;
    std::string FebLastDay;  // "28" or "29"
    std::string YearTitle;

    // Arrays of the year with their counts.
    std::vector<TSwkArray> SwkArray;
    int SwkCount = 0;
    std::vector<TCtrlArray> CtrlArray;
    int CtrlCount = 0;
    std::vector<TSwkMdlArray> SwkMdlArray;
    int SwkMdlCount = 0;
    std::vector<TTenantSyuArray> TenantSyuArray;
    int TenantCount = 0;

    // Company data.
    std::string CompanyName, Address1, Address2, Address3, Phone, Fax, Owner;

    // Blue-return deduction and consumption-tax mode.
    std::string BlueDeduction;  // "なし", "10万円", "65万円", "55万円"
    Extended DeductionAmount = 0;
    int DeductionLineNo = 0;  // Control.txt's line of it, for what the opening tells
    int TaxSimplified = 0;    // 1 = 簡易課税, 0 = 免税

    // Layout versions of the control file's Z record.
    std::string SwkFileVer = "1";
    std::string MdlRecVer = "1";
    std::string CtrlMemoFlag = "N";

    // Change flags, set through MarkChanged.
    int SwkChanged = 0;
    int CtrlChanged = 0;
    int TenantChanged = 0;  // survives ResetYearState

    // The asset register; changed marks it for the next save.
    AssetRegister Assets;

    // The statement's data the journal does not hold; changed marks it for the next save.
    StatementDetails Details;

    // The journal's history of changes; its pending entries go out with the next save.
    JournalLog Log;

    // Who is told of a change (MarkChanged).
    ChangeAnnouncer Announcer;

    // The 24 candidate account lines of a new chart.
    std::vector<std::string> CandidateLines;
};

// The action chosen in the journal's input row; the values are the tags of
// its radio buttons.
enum class JournalAction {
    None = 0,
    New = 1,      // 新規
    Correct = 2,  // 訂正
    Delete = 3,   // 削除
    Insert = 4,   // 前に挿入
};

// Puts the year's state back before a year is opened.
void ResetYearState(Books& books);

}  // namespace morvane
