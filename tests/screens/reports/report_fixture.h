#pragma once
// Report screens on a small chart of 2016, driven as a person does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/books/default_chart.h"
#include "core/books/encoding.h"
#include "core/books/text_fields.h"
#include "core/engine/posting.h"
#include "core/reports/print_file.h"
#include "core/support/test_support.h"
#include "screens/common/program_state.h"
#include "screens/reports/month_report_screen.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens::testing {

using namespace ui::testing;
using morvane::testing::Account;
using morvane::testing::Row;

class ReportTest : public ::testing::Test {
  protected:
    explicit ReportTest(const std::string& year = "2016") {
        const std::string dataRoot = root.File("ZEMTARw");
        state.books = morvane::testing::MakeYearBooks(dataRoot, year);
        state.app.DataRoot = dataRoot;
        state.app.MotoReset = 0;
        morvane::testing::SetChart(state.books, chart);
        app.SetToday("2016/12/31");
    }
    void TearDown() override {
        app.Dialogs().VerifyAllShown();
        app.VerifyAllModalsShown();
    }

    // 100 現　金 (opening 500,000), 110 普通預金 over 111 みなと銀行 over 1111,
    // 120 売掛金 (opening 30,000, never used), 290 without a name, 420 預り敷金,
    // 700 賃貸料, 740 租税公課, 750 損害保険料.
    static std::vector<morvane::TCtrlArray> Chart() {
        std::vector<morvane::TCtrlArray> chart = {
            Account("100", "現　金"),    Account("110", "普通預金"), Account("111", "みなと銀行"),
            Account("1111", "別口"),     Account("120", "売掛金"),   Account("290", ""),
            Account("420", "預り敷金"),  Account("700", "賃貸料"),   Account("740", "租税公課"),
            Account("750", "損害保険料")};
        chart[0].KisyuZanF = 500000;
        chart[4].KisyuZanF = 30000;
        return chart;
    }

    // A year with every kind of ledger line: month totals, a closing month, a
    // compound group (諸口), a transfer inside a family and a balance below zero.
    static std::vector<morvane::TSwkArray> Year() {
        return {Row("01/10", "100", "10,000", "700", "10,000", "1月分家賃"),
                Row("01/20", "740", "3,000", "100", "3,000", "固定資産税"),
                Row("02/05", "111", "50,000", "100", "50,000", "預け入れ"),
                Row("02/06", "1111", "1,000", "111", "1,000", "振替"),
                Row("03/01", "750", "20,000", "", "", "保険料"),
                Row("03/01", "", "", "100", "20,000", "保険料"),
                Row("04/01", "740", "600,000", "100", "600,000", "大きな支払"),
                Row("13/31", "740", "1,000", "100", "1,000", "決算")};
    }

    // The journal as it was saved: rows named, numbered and posted into fresh totals.
    void SetRows(std::vector<morvane::TSwkArray> rows) {
        morvane::testing::SetChart(state.books, chart);
        for (morvane::TSwkArray& r : rows) {
            r.KariName = NameOf(r.KariCode);
            r.KasiName = NameOf(r.KasiCode);
        }
        state.books.SwkArray.clear();
        morvane::testing::SetJournal(state.books, std::move(rows));
        morvane::testing::RecordingMessages quiet;
        for (int i = 0; i < state.books.SwkCount; ++i)
            morvane::PostSwkRow(state.books, quiet, morvane::Sign::Plus, morvane::Area::Period(0),
                                morvane::Count::UseCounts, i);
    }

    std::string NameOf(const std::string& code) const {
        for (const morvane::TCtrlArray& a : chart)
            if (!code.empty() && morvane::Trim(a.Code) == code)
                return a.Name;
        return "";
    }

    // The lines of a print file, decoded; the date of the title line stays.
    std::vector<std::string> FileLines(const std::string& name) const {
        const std::string path = morvane::PrintFolder(state.app.DataRoot, state.books) + "/" + name;
        std::string text;
        EXPECT_TRUE(morvane::Cp932ToUtf8(morvane::testing::ReadBytes(path), text)) << name;
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << name << ": a line without CR LF";
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    bool FileExists(const std::string& name) const {
        return std::filesystem::exists(morvane::PrintFolder(state.app.DataRoot, state.books) + "/" +
                                       name);
    }

    // One grid row as shown, from the first column.
    static std::vector<std::string> RowCells(const ui::StringGrid& grid, int row, int first = 0) {
        std::vector<std::string> cells;
        for (int c = first; c < grid.ColCount(); ++c) cells.push_back(grid.Cell(c, row));
        return cells;
    }

    // Picks the month from the screen's box, then 表示.
    static void Choose(MonthReportScreen& screen, const std::string& month) {
        const auto& items = screen.monthBox.Items();
        SelectItem(screen.monthBox,
                   static_cast<int>(std::find(items.begin(), items.end(), month) - items.begin()));
    }
    static void Display(MonthReportScreen& screen, const std::string& month) {
        Choose(screen, month);
        Click(screen.displayButton);
    }

    // The notice names the file written (the folder, when several were).
    void ExpectExport(const std::string& written) {
        app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", ui::Answer::Yes);
        app.Dialogs().ExpectInfo("ＣＳＶ出力が終わりました\n" + written);
    }
    void ExpectExport() {
        app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", ui::Answer::Yes);
        app.Dialogs().ExpectInfoStartingWith("ＣＳＶ出力が終わりました\n" +
                                             morvane::PrintFolder(state.app.DataRoot, state.books));
    }

    // ＣＳＶ出力 of a month report answered Yes: the button is disabled after
    // it; the lines of the file written.
    std::vector<std::string> Export(MonthReportScreen& screen, const std::string& name) {
        ExpectExport();
        Click(screen.csvButton);
        EXPECT_FALSE(screen.csvButton.Enabled());
        return FileLines(name);
    }

    // The 74 lines of a new year, 現　金 with an opening balance of 500,000.
    static std::vector<morvane::TCtrlArray> DefaultChart() {
        std::vector<morvane::TCtrlArray> chart;
        for (const morvane::DefaultChartLine& line : morvane::kDefaultChart)
            chart.push_back(Account(std::string(line.code), std::string(line.name)));
        chart[0].KisyuZanF = 500000;
        return chart;
    }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramState state;
    std::vector<morvane::TCtrlArray> chart = Chart();  // the chart SetRows starts from
};

}  // namespace screens::testing
