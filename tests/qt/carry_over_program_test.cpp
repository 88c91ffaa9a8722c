// The carry-over and the other-year journal in the program with real Qt events:
// 前年初期設定の引継ぎ from the menu with both questions answered, and a run of
// last year's rows marked with the mouse and sent to the journal (with a picture).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "core/books/account_codes.h"
#include "core/books/ctrl_file.h"
#include "core/books/file_ops.h"
#include "core/books/save_year.h"
#include "core/books/swk_file.h"
#include "core/engine/recount.h"
#include "qt/grid_view.h"
#include "screens/journal/other_year_columns.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

namespace fs = std::filesystem;
namespace col = screens::other_year_list;

// A year of rent and expenses, as a landlord books it.
std::vector<morvane::TSwkArray> YearOfRows() {
    // Each kind is one balanced entry pattern: debit code and name, credit code and name, the
    // amount as display text with a thousands separator, and the tail of its description.
    struct Kind {
        const char *kariCode, *kariName, *kasiCode, *kasiName, *amount, *comnt;
    } kinds[] = {
        {"110", "普通預金", "700", "賃貸料", "80,000", "月分家賃 101号室"},
        {"110", "普通預金", "700", "賃貸料", "75,000", "月分家賃 102号室"},
        {"740", "租税公課", "110", "普通預金", "42,300", "固定資産税"},
        {"100", "現　金", "110", "普通預金", "30,000", "現金引出し"},
        {"330", "事業主貸", "100", "現　金", "20,000", "生活費"},
    };
    std::vector<morvane::TSwkArray> rows;
    // Sixty rows make twelve months of the five kinds. i % 5 picks the kind and i / 5 + 1 the
    // month, so i = 7 is the tax row of month 2.
    for (int i = 0; i < 60; ++i) {
        const Kind& k = kinds[i % 5];
        const int month = i / 5 + 1;
        morvane::TSwkArray r;
        // Only the first row of each month gets a voucher number: i = 0, 5, 10 … get "1", "2", "3"
        // …, and the other rows stay empty.
        r.DenNo = i % 5 == 0 ? std::to_string(month) : "";
        // The month is zero-padded and the day steps 10, 14, 18, 22, 26 with the kind: i = 7 gives
        // "02/18".
        r.MonDay =
            (month < 10 ? "0" : "") + std::to_string(month) + "/" + std::to_string(10 + i % 5 * 4);
        r.KariCode = k.kariCode;
        r.KariName = k.kariName;
        r.KariKin = k.amount;
        r.KasiCode = k.kasiCode;
        r.KasiName = k.kasiName;
        // Debit and credit carry the same amount text, so each row balances on its own.
        r.KasiKin = k.amount;
        // Only the two rent kinds get the month in front: i = 5 gives "2月分家賃 101号室", the
        // description the second test expects in the journal.
        r.Comnt = i % 5 < 2 ? std::to_string(month) + k.comnt : k.comnt;
        rows.push_back(r);
    }
    return rows;
}

// Before each test the fixture writes two years under data_root: 2015 with opening balances and
// its journal, and 2016 with only a chart.
class CarryOverProgramTest : public ProgramFixture {
  protected:
    // 2015 with its journal and 2016 begun with a chart of its own.
    CarryOverProgramTest() {
        morvane::Books last;
        morvane::SetYearPaths(last, data_root, "2015");
        morvane::BuildDefaultChart(last);
        morvane::RecomputeLevels(last);
        FindAccount(last, "100").KisyuZanF = 200000;
        FindAccount(last, "110").KisyuZanF = 1500000;
        FindAccount(last, "620").KisyuZanF = 1700000;
        last.CompanyName = "ひまわり荘";
        last.SwkFileVer = "2";
        last.SwkArray = YearOfRows();
        last.SwkCount = static_cast<int>(last.SwkArray.size());
        // Serial numbers run 1 to 60 in row order.
        for (int i = 0; i < last.SwkCount; ++i) last.SwkArray[i].SerNo = std::to_string(i + 1);
        // The directory must exist before the journal file is written into it.
        morvane::ForceFileDir(last.SwkFile);
        morvane::WriteSwkFile(last);
        morvane::SilentMessages quiet;
        // The totals are recounted before the control file is written, so that file is written
        // from the year's recounted figures.
        morvane::RecountTotals(last, quiet, morvane::RecountMode::AfterCarryOver);
        morvane::WriteCtrlFile(last);

        // 2016 gets no opening balances and no journal, so its 100 account opens at 0 until the
        // carry-over.
        morvane::Books next;
        morvane::SetYearPaths(next, data_root, "2016");
        morvane::BuildDefaultChart(next);
        morvane::RecomputeLevels(next);
        morvane::ForceFileDir(next.CtrlFile);
        morvane::WriteCtrlFile(next);
    }
    // The index from FindCtrlCode is used directly, so callers pass codes the default chart holds.
    static morvane::TCtrlArray& FindAccount(morvane::Books& books, const char* code) {
        return books
            .CtrlArray[morvane::FindCtrlCode(books, morvane::SearchDir::Fwd, code, -1).index];
    }
};

TEST_F(CarryOverProgramTest, TheMenuCarriesLastYearOverAfterBothQuestions) {
    OpenRegisteredYear("2016");
    morvane::Books& books = shell.State().books;
    EXPECT_EQ(FindAccount(books, "100").KisyuZanF, 0);
    FormWindow* menu = WindowOf(app, shell.Menu());
    ASSERT_TRUE(menu && menu->isVisible());
    // Each Expect pairs a box text with the button to press, and Done() reports whether every
    // expected box came.
    BoxAnswerer boxes;
    boxes.Expect("本当に「引継ぎ」をしてもいいのですか", "はい");
    boxes.Expect(
        "新しい年の制御ﾌｧｲﾙがあります。引継ぎ\nをすると科目と期首残高、会社データ、仕訳ﾓﾃﾞﾙ、\n"
        "前年からの入居者と決算書の明細が前年の内容に\n置き換わります。この年に加えた入居者、\n"
        "e-Taxの登録と消費税の区分は残ります。\n"
        "初期設定画面、仕訳ﾓﾃﾞﾙ登録画面で\n確認してください\n\n実行してよいですか？",
        "はい");
    // Only the start of the closing box is matched, so the rest of its text is left open.
    boxes.ExpectStartingWith("「引継ぎ」がおわりました\n\n引継ぎ前の2016年はバックアップ世代\n",
                             "OK");
    // The whole carry-over, boxes included, runs inside this click.
    QTest::mouseClick(Find<QPushButton>(menu, "carryOverButton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
    // 現金: 200,000 + 12 × 30,000 − 12 × 20,000; 事業主貸 starts again; 元入金 takes
    // the income (rent less tax) and the drawings.
    EXPECT_EQ(FindAccount(books, "100").KisyuZanF, 200000 + 360000 - 240000);
    // This is 1,500,000 + 1,860,000 − 867,600 = 2,492,400.
    EXPECT_EQ(FindAccount(books, "110").KisyuZanF,
              1500000 + 12 * (80000 + 75000) - 12 * (42300 + 30000));
    EXPECT_EQ(FindAccount(books, "330").KisyuZanF, 0);
    // This is 1,700,000 + 12 × 112,700 − 240,000 = 2,812,400.
    EXPECT_EQ(FindAccount(books, "620").KisyuZanF,
              1700000 + 12 * (80000 + 75000 - 42300) - 12 * 20000);
    EXPECT_EQ(books.CompanyName, "ひまわり荘");
    EXPECT_EQ(books.CtrlChanged, 1);
    // The menu stays open after the carry-over.
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(CarryOverProgramTest, RowsOfLastYearMarkedWithTheMouseGoToTheJournal) {
    OpenRegisteredYear("2016");
    FormWindow* menu = WindowOf(app, shell.Menu());
    QTest::mouseClick(Find<QPushButton>(menu, "journalButton"), Qt::LeftButton);
    FormWindow* journal = WindowOf(app, shell.Journal());
    ASSERT_TRUE(journal && journal->isVisible());
    QTest::mouseClick(Find<QRadioButton>(journal, "newAction"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(journal, "otherYearButton"), Qt::LeftButton);
    FormWindow* other = WindowOf(app, shell.OtherYear());
    ASSERT_TRUE(other && other->isVisible());
    EXPECT_EQ(other->windowTitle().toStdString(), "他年次仕訳日記帳(Morvane)");

    auto* years = Find<QComboBox>(other, "yearBox");
    // The only year on disk besides the open 2016 is 2015, so it is the only choice.
    ASSERT_EQ(years->count(), 1);
    EXPECT_EQ(years->itemText(0).toStdString(), "2015年(平成27)");
    // The click opens the popup and hidePopup closes it again, leaving the box focused so the Down
    // key chooses the item as a person would.
    QTest::mouseClick(years, Qt::LeftButton);
    years->hidePopup();
    QTest::keyClick(years, Qt::Key_Down);
    ASSERT_EQ(shell.OtherYear().yearBox.ItemIndex(), 0);
    QTest::mouseClick(Find<QPushButton>(other, "showButton"), Qt::LeftButton);
    ASSERT_EQ(shell.OtherYear().OtherSwkCount(), 60);

    // Rows 6 to 8 (two rents of February and its tax) marked by a left and a right click.
    QTableView& table =
        static_cast<GridView*>(other->ViewOf(shell.OtherYear().journalList))->Table();
    // Grid columns and rows count from 1 and row 1 is the first data row, so grid (c, r) is model
    // index (r − 1, c − 1).
    auto cell = [&table](int c, int r) {
        return table.visualRect(table.model()->index(r - 1, c - 1)).center();
    };
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell(col::kFusen, 6));
    // The right click after the left click marks the whole run from row 6 to row 8.
    QTest::mouseClick(table.viewport(), Qt::RightButton, Qt::NoModifier, cell(col::kFusen, 8));
    // Pending events are handled before the grid cells are read.
    QApplication::processEvents();
    // Rows 5 and 9 just outside the run are checked to stay unmarked.
    for (int r = 5; r <= 9; ++r)
        EXPECT_EQ(shell.OtherYear().journalList.Cell(col::kFusen, r), r >= 6 && r <= 8 ? "v" : "")
            << r;

    BoxAnswerer boxes;
    boxes.Expect(" 転送しました。\n「閉じる」ﾎﾞﾀﾝから「仕訳日記帳」へいきます", "OK");
    QTest::mouseClick(Find<QPushButton>(other, "transferButton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
    // Grid row 6 is i = 5, the first marked row, and its description now stands in the journal's
    // input row.
    EXPECT_EQ(shell.Journal().description.Text(), "2月分家賃 101号室");
    // This is "2" with three rows marked and the first of them already in the input row.
    EXPECT_EQ(shell.Journal().transferLeft.Text(), "2");
    QApplication::processEvents();
    const QImage picture = other->grab().toImage();
    EXPECT_EQ(picture.width(), other->width());
    // The picture is saved only when MORVANE_SCREENSHOTS names a directory.
    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
        EXPECT_TRUE(
            picture.save(QString::fromStdString(std::string(dir) + "/other-year-journal.png")));
    }

    QTest::mouseClick(Find<QPushButton>(other, "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(other->isVisible());
    // Closing the list hands focus back to the journal's voucher number field.
    EXPECT_EQ(journal->focusWidget()->objectName().toStdString(), "voucherNumber");
}

}  // namespace
}  // namespace qt::testing
