// 減価償却 in the program with real Qt events: an asset registered with the keys,
// the year's depreciation sent to the journal's input row, the year left with
// saving and the next year's carry-over opening the asset at its book value
// (with a picture of the screen).

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/books/account_codes.h"
#include "core/books/asset_file.h"
#include "core/books/ctrl_file.h"
#include "core/books/default_chart.h"
#include "core/books/file_ops.h"
#include "core/books/safe_write.h"
#include "core/books/save_year.h"
#include "core/engine/depreciation.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

using M = morvane::DepreciationMethod;

class DepreciationProgramTest : public ProgramFixture {
  protected:
    // 2015 with two buildings in its register; the start-up dialog offers the last year.
    DepreciationProgramTest() { WriteYear("2015"); }
    // A year begun with a chart of its own.
    void WriteYear(const char* year) {
        {
            morvane::Books b;
            morvane::SetYearPaths(b, data_root, year);
            morvane::BuildDefaultChart(b);
            morvane::RecomputeLevels(b);
            morvane::ForceFileDir(b.CtrlFile);
            morvane::WriteCtrlFile(b);
            if (std::string(year) == "2015")
                morvane::WriteFileAtomic(
                    b.AssetFile,
                    morvane::BuildAssetFileBytes(
                        {{"ひまわり荘 建物", "木造 6室", 2010, 4, 10000000, M::StraightLine, 22, 46,
                          12, 100, 7815000, "770", "200", "住宅用"},
                         {"倉庫", "1棟", 1990, 5, 3000000, M::OldStraightLine, 24, 42, 12, 100,
                          150000, "770", "200", "95%到達済み"}}));
        }
    }
    QWidget* OpenDepreciation() {
        QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "depreciationButton"),
                          Qt::LeftButton);
        screens::DepreciationScreen* screen = shell.Reports().Depreciation();
        EXPECT_NE(screen, nullptr);
        FormWindow* window = screen ? WindowOf(app, *screen) : nullptr;
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }
    // 新規 with the fields up to the method typed, as a person types them.
    void BeginNew(QWidget* window, const char* name, const char* quantity, const char* acquired,
                  const char* cost) {
        QTest::mouseClick(Find<QRadioButton>(window, "newAction"), Qt::LeftButton);
        CommitInFocus(window, "assetName", name);
        CommitInFocus(window, "quantity", quantity);
        EnterInFocus(window, "acquired", acquired);
        EnterInFocus(window, "cost", cost);
        EnterInFocus(window, "method", "");
    }
};

TEST_F(DepreciationProgramTest, AnAssetTypedInGoesToTheJournalAndIntoTheNextYear) {
    OpenRegisteredYear("2015");
    QWidget* window = OpenDepreciation();
    ASSERT_NE(window, nullptr);
    BeginNew(window, "つばき荘 建物", "木造 4室", "2015/4", "12000000");
    EnterInFocus(window, "life", "22");
    EnterInFocus(window, "elapsed", "");
    EnterInFocus(window, "rate", "");
    EnterInFocus(window, "months", "");
    EnterInFocus(window, "business", "");
    EnterInFocus(window, "openingBook", "");
    EnterInFocus(window, "debitCode", "");
    EnterInFocus(window, "creditCode", "200");
    CommitInFocus(window, "memo", "新築");
    ASSERT_EQ(window->focusWidget(), Find<QPushButton>(window, "actionButton"));
    QTest::mouseClick(Find<QPushButton>(window, "actionButton"), Qt::LeftButton);

    const morvane::Books& books = shell.State().books;
    ASSERT_EQ(books.Assets.assets.size(), 3u);
    const morvane::FixedAsset& typed = books.Assets.assets[2];
    EXPECT_EQ(typed.name, "つばき荘 建物");
    EXPECT_EQ(typed.months, 9);
    EXPECT_EQ(typed.rate, 46);
    EXPECT_EQ(typed.openingBook, 12000000);
    // 460,000 + the tank's spread (150,000 − 1) / 5 + 12,000,000 × 0.046 × 9/12.
    EXPECT_EQ(morvane::TotalsOf(books.Assets.assets).deductible, 460000 + 29999 + 414000);
    SavePicture(window, "depreciation.png");

    QTest::mouseClick(Find<QPushButton>(window, "transferAllButton"), Qt::LeftButton);
    screens::JournalScreen& j = shell.Journal();
    ASSERT_TRUE(WindowOf(app, j)->isVisible());
    EXPECT_EQ((std::vector<std::string>{
                  j.debitCode.Text(), j.debitName.Text(), j.debitAmount.Text(), j.creditCode.Text(),
                  j.creditName.Text(), j.creditAmount.Text(), j.description.Text()}),
              (std::vector<std::string>{"770", "減価償却費", "903,999", "200", "建　物", "903,999",
                                        "減価償却費"}));

    // Left with saving; 2016, begun meanwhile, carries 2015 over.
    WriteYear("2016");
    QTest::mouseClick(Find<QPushButton>(WindowOf(app, j), "menuButton"), Qt::LeftButton);
    BoxAnswerer boxes;
    boxes.Expect("いま処理中の年次を終了して\nから別の年次を処理します。\n\n実行していいですか。",
                 "はい");
    boxes.Expect("変更ﾌｧｲﾙを保存しますか", "はい");
    boxes.Expect("変更ﾌｧｲﾙの保存がおわりました", "OK");
    OpenRegisteredYear("2016");
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(shell.State().books.Assets.assets.empty());
    boxes.Expect("本当に「引継ぎ」をしてもいいのですか", "はい");
    boxes.Expect(
        "新しい年の制御ﾌｧｲﾙがあります。引継ぎ\nをすると科目と期首残高、会社データ、仕訳ﾓﾃﾞﾙ、\n"
        "前年からの入居者と決算書の明細が前年の内容に\n置き換わります。この年に加えた入居者、\n"
        "e-Taxの登録と消費税の区分は残ります。\n"
        "初期設定画面、仕訳ﾓﾃﾞﾙ登録画面で\n確認してください\n\n実行してよいですか？",
        "はい");
    boxes.ExpectStartingWith("「引継ぎ」がおわりました", "OK");
    QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "carryOverButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());

    window = OpenDepreciation();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(Find<QRadioButton>(window, "correctAction"), Qt::LeftButton);
    EnterInFocus(window, "number", "3");
    screens::DepreciationScreen& screen = *shell.Reports().Depreciation();
    EXPECT_EQ(screen.assetName.Text(), "つばき荘 建物");
    EXPECT_EQ(screen.openingBook.Text(), "11,586,000");  // 12,000,000 − 414,000
    EXPECT_EQ(screen.months.Text(), "12");
    EXPECT_EQ(screen.assetList.Cell(16, 3), "11,034,000");  // − 552,000 in 2016
    EXPECT_EQ(screen.assetList.Cell(16, 2), "90,002");      // the tank's second spread year
}

// A second-hand building: the elapsed years stay in their field after Enter with
// the life they gave; an empty 貸方 is told as empty.
TEST_F(DepreciationProgramTest, TheElapsedYearsStayAndAnEmptyCreditIsToldAsEmpty) {
    OpenRegisteredYear("2015");
    QWidget* window = OpenDepreciation();
    ASSERT_NE(window, nullptr);
    BeginNew(window, "中古アパート", "木造 6室", "2015/1", "8000000");
    EnterInFocus(window, "life", "22");
    EnterInFocus(window, "elapsed", "10");  // (22 − 10) + 10 × 20 % = 14
    EXPECT_EQ(Find<QLineEdit>(window, "elapsed")->text().toStdString(), "10");
    EXPECT_EQ(Find<QLineEdit>(window, "life")->text().toStdString(), "14");
    EnterInFocus(window, "rate", "");
    EnterInFocus(window, "months", "");
    EnterInFocus(window, "business", "");
    EnterInFocus(window, "openingBook", "");
    EnterInFocus(window, "debitCode", "");
    BoxAnswerer boxes;
    boxes.Expect("貸方のｺｰﾄﾞが空です\n資産の科目ｺｰﾄﾞ（建物は 200 など）を入れてください", "OK");
    EnterInFocus(window, "creditCode", "");
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(window->focusWidget(), Find<QLineEdit>(window, "creditCode"));
    EXPECT_EQ(Find<QLineEdit>(window, "elapsed")->text().toStdString(), "10");
    SavePicture(window, "depreciation-second-hand.png");

    // A pooled asset has no life to work the value when let from: told why.
    auto* method = Find<QComboBox>(window, "method");
    method->showPopup();
    ASSERT_TRUE(WaitUntil([&] { return method->view()->isVisible(); }));
    const QRect pool = method->view()->visualRect(method->model()->index(2, 0));
    QTest::mouseClick(method->view()->viewport(), Qt::LeftButton, {}, pool.center());
    EXPECT_EQ(shell.Reports().Depreciation()->method.Text(), "一括償却");
    boxes.Expect(
        "償却方法が一括償却の資産は耐用年数で償却しないので、この計算はしません\n"
        "定額法・旧定額法の資産に使ってください",
        "OK");
    QTest::mouseClick(Find<QPushButton>(window, "privateButton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
}

// A home lived in since 2005 and let from 2015: its life picked from the list
// with the mouse, its value when let worked out in the box below the row.
TEST_F(DepreciationProgramTest, ThePickListAndThePrivateHomeBoxFillTheInputRow) {
    OpenRegisteredYear("2015");
    QWidget* window = OpenDepreciation();
    ASSERT_NE(window, nullptr);
    BeginNew(window, "さくら荘（旧自宅）", "木造 2階建", "2005/4", "20000000");

    auto* lives = Find<QComboBox>(window, "lifeChoice");
    ASSERT_NE(lives, nullptr);
    const int wood = lives->findText("建物（住宅用） 木造・合成樹脂造 22年 0.046");
    ASSERT_GE(wood, 0);
    lives->showPopup();
    ASSERT_TRUE(WaitUntil([&] { return lives->view()->isVisible(); }));
    const QRect item = lives->view()->visualRect(lives->model()->index(wood, 0));
    QTest::mouseClick(lives->view()->viewport(), Qt::LeftButton, {}, item.center());
    screens::DepreciationScreen& screen = *shell.Reports().Depreciation();
    EXPECT_EQ(screen.life.Text(), "22");
    EXPECT_EQ(screen.rate.Text(), "0.046");
    EXPECT_EQ(lives->currentText().toStdString(), "建物（住宅用） 木造・合成樹脂造 22年 0.046");

    // Lived in for 9 years 9 months: 10 years at 33 years' old rate 0.031.
    auto* period = Find<QLineEdit>(window, "privatePeriod");
    QTest::mouseClick(period, Qt::LeftButton);
    QTest::keyClicks(period, "9/9");
    QTest::mouseClick(Find<QPushButton>(window, "privateButton"), Qt::LeftButton);
    EXPECT_EQ(screen.openingBook.Text(), "14,420,000");  // − 20,000,000 × 0.9 × 0.031 × 10
    EXPECT_EQ(Find<QLineEdit>(window, "openingBook")->text().toStdString(), "14,420,000");
    EXPECT_EQ(screen.privateRate.Text(), "0.031");
    SavePicture(window, "depreciation-lives.png");
}

}  // namespace
}  // namespace qt::testing
