/*
 * Builds the settings screen's account grid and, from it, the account list file. AccountListFile
 * pairs grid row r with pick mark r from BuildPickMarks in KamoZ mode, so that grid's row filter
 * must stay in step with what the marks are built for. The folder is the data root joined with the
 * year directory.
 */
#include "core/reports/account_list.h"

#include <filesystem>

#include "core/books/account_codes.h"
#include "core/books/code_sets.h"
#include "core/books/text_fields.h"
#include "core/reports/account_rows.h"

namespace morvane {

namespace {

// The settings grid shows a blank opening balance as an empty cell, not as 0.
std::string OpeningOrBlank(const TCtrlArray& a) {
    // KisyuZanF -1 marks an account with no opening balance.
    return a.KisyuZanF == -1 ? "" : OpeningCell(a);
}

}  // namespace

ReportGrid CtrlGridRows(const Books& books) {
    ReportGrid grid;
    grid.headers = {"区分", "", "ｺｰﾄﾞ", "科　　　目", "期首残高", "メモ(参考)"};
    grid.amountColumns = {false, false, false, false, true, false};
    for (int i = 0; i < books.CtrlCount; ++i) {
        const TCtrlArray& a = books.CtrlArray[i];
        // Unlike the help list, unnamed accounts stay in this grid, so row indices line up with
        // the pick marks.
        if (CodeInSet(a.Code, TotalLineCodes))
            continue;
        const std::string indent = LevelIndent(a.Attr);
        grid.AddRow() = {AccountClassName(a.Code), "",    indent + Trim(a.Code), indent + a.Name,
                         OpeningOrBlank(a),        a.Memo};
    }
    return grid;
}

std::string AccountListFolder(const std::string& dataRoot, const Books& books) {
    return (std::filesystem::path(dataRoot) / books.YearDir).string();
}

PrintFile AccountListFile(const Books& books) {
    const ReportGrid grid = CtrlGridRows(books);
    const std::vector<std::string> marks = BuildPickMarks(books, PickMode::KamoZ);
    PrintFile file;
    file.name = std::string(kAccountListName);
    file.title = TitleText("勘定科目一覧：", books.TargetYear);
    file.lines.push_back("使用,区分,ｺｰﾄﾞ,科　目,期首残高,メモ,");
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const auto& row = grid.rows[r];
        // The name cell carries the level indent, hence the trim. Unnamed rows are skipped here,
        // after r has already been used for the mark.
        const std::string name = Trim(row[3]);
        if (name.empty())
            continue;
        const std::string memo = Trim(row[5]);
        // The code is trimmed of its indent, the balance goes through RightAlignPlain with width
        // 0, and the memo is quoted only when not empty. Every line ends with a comma, like the
        // header.
        file.lines.push_back(marks[r] + "," + row[0] + "," + Trim(row[2]) + "," + name + "," +
                             RightAlignPlain(row[4], 0) + "," +
                             (memo.empty() ? "" : "\"" + memo + "\"") + ",");
    }
    file.after = AfterExport::KeepButton;
    return file;
}

}  // namespace morvane
