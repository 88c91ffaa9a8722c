/*
 * Checks the account list report: the rows of its on-screen grid and the CP932, CRLF-ended bytes
 * of its print file. ListChart builds a 2016 chart with nested codes, a blank name, a total line
 * and memos. It sets openings and use counts, then sums the openings up the tree before either
 * test reads the chart.
 */
#include "core/reports/account_list.h"

#include <gtest/gtest.h>

#include "core/books/account_codes.h"
#include "core/books/encoding.h"
#include "core/engine/openings.h"
#include "core/support/test_support.h"

namespace morvane::testing {
namespace {

// Levels 11 to 32, a blank and a zero opening balance in the balance class,
// memos, a free slot and a total line.
Books ListChart() {
    Books books = MakeYearBooks("/nowhere", "2016");
    std::vector<TCtrlArray> chart = {
        Account("100", "現　金"),     Account("110", "普通預金"), Account("111", "みなと銀行"),
        Account("1111", "別口"),      Account("112", "信金"),     Account("120", "定期預金"),
        Account("130", "その他"),     Account("280", ""),         Account("340", "合　計"),
        Account("400", "借入金"),     Account("700", "賃貸料"),   Account("740", "租税公課"),
        Account("7401", "固定資産税")};
    SetChart(books, chart);
    // Finds an account by its stored code and throws with that code when none matches, so a
    // mistyped fixture code fails at once.
    auto at = [&books](const char* code) -> TCtrlArray& {
        for (TCtrlArray& a : books.CtrlArray)
            if (a.Code == StoredCode(code))
                return a;
        throw std::runtime_error(code);
    };
    at("100").KisyuZanF = 1500000;
    at("100").Memo = "A銀行";
    at("100").CnoUseSu = 4;
    at("1111").KisyuZanF = 2000;
    at("112").KisyuZanF = 300;
    at("120").KisyuZanF = -1;  // blank
    // Unlike 120's -1, a real zero shows as 0 in both the grid and the file.
    at("130").KisyuZanF = 0;
    at("400").Memo = "住宅ローン";
    at("7401").CnoUseSu = 1;
    // The openings roll up: 111 takes 1111's 2,000, and 110 shows 2,000 + 300 = 2,300 from 111 and
    // 112; 120's -1 adds nothing.
    SumKisyuZan(books);
    return books;
}

TEST(AccountList, GridShowsABlankBalanceAsAnEmptyCell) {
    const ReportGrid grid = CtrlGridRows(ListChart());
    ASSERT_EQ(grid.rows.size(), 12u);  // every account but the total line
    const struct {
        int row;
        std::vector<std::string> cells;
    } expected[] = {
        {1, {"資産", "", "100", "現　金", "1,500,000", "A銀行"}},
        {2, {"資産", "", "110", "普通預金", "2,300", ""}},
        {3, {"資産", "", " 111", " みなと銀行", "2,000", ""}},
        {4, {"資産", "", "  1111", "  別口", "2,000", ""}},
        {5, {"資産", "", " 112", " 信金", "300", ""}},
        {6, {"資産", "", "120", "定期預金", "", ""}},
        {7, {"資産", "", "130", "その他", "0", ""}},
        {8, {"資産", "", "280", "", "0", ""}},
        {12, {"費用", "", " 7401", " 固定資産税", "", ""}},
    };
    // Indentation grows with the level, one space for 111 and two for 1111. A balance-class
    // account with no opening, such as 280, shows 0, while the expense account 7401 stays empty.
    for (const auto& e : expected) EXPECT_EQ(grid.rows[e.row - 1], e.cells) << e.row;
}

TEST(AccountList, FileBytes) {
    const Books books = ListChart();
    // The file stars the accounts that have a use count and drops the indentation. It leaves out
    // the blank-named 280 and the total line, and EOCSVR carries 13, the number of lines above it.
    const std::vector<std::string> lines = {
        "勘定科目一覧：     2016年,2016/12/31,",
        "使用,区分,ｺｰﾄﾞ,科　目,期首残高,メモ,",
        "*,資産,100,現　金,1500000,\"A銀行\",",
        ",資産,110,普通預金,2300,,",
        ",資産,111,みなと銀行,2000,,",
        ",資産,1111,別口,2000,,",
        ",資産,112,信金,300,,",
        ",資産,120,定期預金,,,",
        ",資産,130,その他,0,,",
        ",負債,400,借入金,0,\"住宅ローン\",",
        ",収益,700,賃貸料,,,",
        ",費用,740,租税公課,,,",
        "*,費用,7401,固定資産税,,,",
        "EOCSVR,13,",
    };
    std::string expected;
    // Each expected line is turned into CP932 and ended with CRLF, to match the file bytes.
    for (const std::string& line : lines) expected += Utf8ToCp932(line) + "\r\n";
    const PrintFile file = AccountListFile(books);
    EXPECT_EQ(file.name, "勘定科目一覧.txt");
    EXPECT_TRUE(PrintFileBytes(file, "2016/12/31") == expected);
    // The folder is the data folder plus Y and the year of the books.
    EXPECT_EQ(AccountListFolder("/data", books), "/data/Y2016");
}

}  // namespace
}  // namespace morvane::testing
