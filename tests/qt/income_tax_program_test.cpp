// 収入の内訳 and 消費税 in the program with real Qt events: a one-period return
// computed through the question and the prompts and handed to the journal;
// pictures of both screens with figures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "core/engine/posting.h"
#include "core/reports/tax_return.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

// Grabs the window into an image and checks that its width equals the window's width. The file is
// written only when MORVANE_SCREENSHOTS names a directory, as that directory plus "/" plus name.
void Picture(QWidget* window, const char* name) {
    const QImage picture = window->grab().toImage();
    EXPECT_EQ(picture.width(), window->width());
    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
        EXPECT_TRUE(picture.save(QString::fromStdString(std::string(dir) + "/" + name)));
    }
}

// Builds one tenant whose start month is read from the first two characters of kikan, so
// "04/01--12/31" gives 4. Every month from there through 12 is marked 済. A kikan that does not
// start with digits makes std::stoi throw.
morvane::TTenantSyuArray Tenant(const char* name, const char* kikan, const char* rent,
                                const char* deposit) {
    morvane::TTenantSyuArray t;
    t.TSName = name;
    t.TSKikan = kikan;
    t.TSBgnTuki = std::stoi(std::string(kikan).substr(0, 2));
    t.TSYachin = rent;
    t.TSSikikin = deposit;
    for (int m = t.TSBgnTuki; m <= 12; ++m) t.TSKeika[m] = "済";
    return t;
}

class IncomeTaxProgramTest : public ProgramFixture {
  protected:
    // A new year (2016) in the simplified mode with three tenants and a year of rent.
    void OpenYear(const char* year = "2016") {
        // Opens the year through the start-up dialog, with the boxes answered by this BoxAnswerer.
        BoxAnswerer boxes;
        StartNewYear(boxes, year);
        morvane::Books& books = shell.State().books;
        books.TaxSimplified = 1;
        books.TenantSyuArray = {Tenant("101 佐藤", "01/01--12/31", "80000", "160000"),
                                Tenant("102 鈴木", "04/01--12/31", "75000", "150000"),
                                Tenant("店舗 田中商店", "01/01--12/31", "120000", "240000")};
        // Kept equal to the three tenants just stored.
        books.TenantCount = 3;
        // Appends one row with equal debit and credit amounts and the next serial number, then
        // posts it into period 0's totals. SwkCount is raised before posting, so SwkCount - 1 is
        // the index of the row just pushed. Messages from posting go to a local recorder.
        auto add = [&](const std::string& monDay, const char* debit, const char* debitName,
                       const char* credit, const char* creditName, const std::string& amount,
                       const std::string& comnt) {
            morvane::TSwkArray r;
            r.SerNo = std::to_string(books.SwkCount + 1);
            r.MonDay = monDay;
            r.KariCode = debit;
            r.KariName = debitName;
            r.KariKin = amount;
            r.KasiCode = credit;
            r.KasiName = creditName;
            r.KasiKin = amount;
            r.Comnt = comnt;
            books.SwkArray.push_back(r);
            books.SwkCount += 1;
            morvane::testing::RecordingMessages quiet;
            morvane::PostSwkRow(books, quiet, morvane::Sign::Plus, morvane::Area::Period(0),
                                morvane::Count::UseCounts, books.SwkCount - 1);
        };
        // A year of income rows. 80,000 × 12 = 960,000; 75,000 × 9 = 675,000; 120,000 × 12 =
        // 1,440,000; parking 10,000 × 12 = 120,000; and 礼金 150,000. Together they make 3,345,000,
        // the sales figure the tax question expects. The 敷金 goes to 420 and is not counted.
        for (int m = 1; m <= 12; ++m) {
            // Zero-pads the month, so 4 becomes "04" and the dates read like "04/05".
            const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
            add(mm + "/05", "110", "普通預金", "700", "賃貸料", "80,000",
                "101 佐藤 " + mm + "月分");
            if (m == 4) {
                add("04/01", "110", "普通預金", "710", "礼金･権利金･更新料", "150,000",
                    "102 鈴木 礼金");
                add("04/01", "110", "普通預金", "420", "保証金･敷金", "150,000", "102 鈴木 敷金");
            }
            if (m >= 4)
                add(mm + "/06", "110", "普通預金", "700", "賃貸料", "75,000",
                    "102 鈴木 " + mm + "月分");
            add(mm + "/07", "110", "普通預金", "700", "賃貸料", "120,000",
                "店舗 田中商店 " + mm + "月分");
            add(mm + "/07", "110", "普通預金", "720", "その他の収入", "10,000",
                "店舗 田中商店 駐車場");
        }
        // The year's one expense row.
        add("06/30", "740", "租税公課", "110", "普通預金", "86,000", "固定資産税");
        // The journal and the menu's buttons are told of the year only after every row is posted.
        shell.Journal().YearOpened();
        shell.Menu().RefreshTenantAndTaxButtons();
        menu = WindowOf(app, shell.Menu());
    }

    FormWindow* menu = nullptr;
};

// Every line of a label is drawn whole inside it, in the window's font.
void ExpectShownWhole(QLabel* label) {
    // Measures each line with the label's own font. The widest line must fit the contents width,
    // and the line count times the line spacing must fit the height. For example, two lines at a
    // spacing of 16 need 32 pixels.
    ASSERT_NE(label, nullptr);
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    EXPECT_LE(widest, label->contentsRect().width()) << label->text().toStdString();
    EXPECT_LE(lines.size() * metrics.lineSpacing(), label->contentsRect().height())
        << label->text().toStdString();
}

// A year of the 2割特例: the line that compares both methods is read whole.
TEST_F(IncomeTaxProgramTest, TheComparisonOfBothMethodsIsReadWhole) {
    OpenYear("2024");
    QTest::mouseClick(Find<QPushButton>(menu, "consumptionTaxButton"), Qt::LeftButton);
    screens::TaxReturnScreen* tax = shell.Reports().TaxReturn();
    ASSERT_NE(tax, nullptr);
    FormWindow* window = WindowOf(app, *tax);
    ASSERT_TRUE(window && window->isVisible());
    // Lets pending events run before the label is read and measured.
    QApplication::processEvents();
    QLabel* cheaper = Find<QLabel>(window, "cheaperLabel");
    ASSERT_NE(cheaper, nullptr);
    // The comparison line must name 簡易課税 with the figure that follows it.
    EXPECT_TRUE(cheaper->text().contains(QString::fromUtf8("（簡易課税 ")))
        << cheaper->text().toStdString();
    ExpectShownWhole(cheaper);
    Picture(window, "consumption-tax-2024.png");
}

TEST_F(IncomeTaxProgramTest, AReturnComputedWithKeysGoesIntoTheJournal) {
    OpenYear();
    QPushButton* taxButton = Find<QPushButton>(menu, "consumptionTaxButton");
    ASSERT_TRUE(taxButton && taxButton->isEnabled());
    QTest::mouseClick(taxButton, Qt::LeftButton);
    screens::TaxReturnScreen* tax = shell.Reports().TaxReturn();
    ASSERT_NE(tax, nullptr);
    FormWindow* window = WindowOf(app, *tax);
    ASSERT_TRUE(window && window->isVisible());

    BoxAnswerer boxes;
    // The sales question must carry 3,345,000, the total of the income rows posted by OpenYear. It
    // is answered はい.
    boxes.Expect(morvane::TaxSalesQuestion("3,345,000"), "はい");
    // Each prompt: the amount typed, Enter; 戻る when it is still up.
    Script script;
    const struct {
        const char* label;
        const char* keys;
    } prompts[] = {{"(3)貸倒回収に係る消費税額", ""},
                   {"(5)返還等対価に係る税額", ""},
                   {"(6)貸倒れに係る税額", ""},
                   {"(10)中間納付税額", "12345"},
                   {"(16)基準期間の課税売上高", "3000000"},
                   {"(21)中間納付譲渡割額", ""}};
    // Label and keys are copied into strings captured by value, so each pair of lambdas carries
    // its own prompt.
    for (const auto& p : prompts) {
        const std::string label = p.label;
        const std::string keys = p.keys;
        script.When(
            [label] {
                QWidget* w = ModalWindowNamed("taxAmountPrompt");
                // A step matches only the prompt whose line label equals its own, so each amount
                // goes to the line it belongs to.
                return w && w->isVisible() &&
                       w->findChild<QLabel*>("lineLabel")->text().toStdString() == label;
            },
            [keys] {
                QWidget* w = ModalWindowNamed("taxAmountPrompt");
                QWidget* edit = Find<QLineEdit>(w, "amountEdit");
                QTest::keyClicks(edit, QString::fromStdString(keys));
                QTest::keyClick(edit, Qt::Key_Return);
                if (!keys.empty())
                    QTest::mouseClick(Find<QPushButton>(w, "backButton"), Qt::LeftButton);
            });
    }
    // The steps and boxes are set before the click that starts the calculation. Done checks
    // afterwards that every prompt and box was met.
    QTest::mouseClick(Find<QPushButton>(window, "firstCalcButton"), Qt::LeftButton);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(boxes.Done());

    // 3,345,000 at 8 %: (1) 3,097,000, (2) 195,111, (4) 97,555, (9) 97,500,
    // (10) 12,300, (11) 85,200; (20) 97,500 × 17 ÷ 63 = 26,309 → 26,300.
    const morvane::TaxLines& lines = tax->Shown();
    EXPECT_EQ(morvane::TaxAmountText(lines, 1), "3,097,000");
    // The 12345 typed at (10) is shown as 12,300, with the part below hundreds dropped.
    EXPECT_EQ(morvane::TaxAmountText(lines, 10), "12,300");
    EXPECT_EQ(morvane::TaxAmountText(lines, 11), "85,200");
    EXPECT_EQ(morvane::TaxAmountText(lines, 20), "26,300");
    // (26) 111,500 is (11) 85,200 plus (20) 26,300. It is the amount handed to the journal.
    EXPECT_EQ(morvane::TaxAmountText(lines, 26), "111,500");
    EXPECT_EQ(Find<QLabel>(window, "headingLabel")->text().toStdString(), "(8％)");
    QApplication::processEvents();
    Picture(window, "consumption-tax.png");

    // The journal button closes the tax screen and leaves a row in the journal's fields: 740 debit
    // and 410 credit, both 111,500, described as 消費税.
    QTest::mouseClick(Find<QPushButton>(window, "journalButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(shell.Reports().TaxReturn(), nullptr);
    FormWindow* journal = WindowOf(app, shell.Journal());
    ASSERT_TRUE(journal && journal->isVisible());
    EXPECT_EQ(Find<QLineEdit>(journal, "debitCode")->text().toStdString(), "740");
    EXPECT_EQ(Find<QLineEdit>(journal, "debitAmount")->text().toStdString(), "111,500");
    EXPECT_EQ(Find<QLineEdit>(journal, "creditCode")->text().toStdString(), "410");
    EXPECT_EQ(Find<QLineEdit>(journal, "creditAmount")->text().toStdString(), "111,500");
    EXPECT_EQ(Find<QLineEdit>(journal, "description")->text().toStdString(), "消費税");
}

TEST_F(IncomeTaxProgramTest, PictureOfTheIncomeBreakdownOfTheYear) {
    OpenYear();
    BoxAnswerer boxes;
    Script script;
    // The breakdown's steps are set before the menu button that opens it is clicked. The picture
    // is taken after 表示, and the menu button closes the window.
    script.When([] { return ModalWindowNamed("incomeBreakdown") != nullptr; },
                [this] {
                    QWidget* w = ModalWindowNamed("incomeBreakdown");
                    QTest::mouseClick(Find<QPushButton>(w, "displayButton"), Qt::LeftButton);
                    QApplication::processEvents();
                    Picture(w, "income-breakdown.png");
                    QTest::mouseClick(Find<QPushButton>(w, "menuButton"), Qt::LeftButton);
                });
    QTest::mouseClick(Find<QPushButton>(menu, "incomeBreakdownButton"), Qt::LeftButton);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(boxes.Done());
    // After the breakdown is closed, the menu is shown again.
    EXPECT_TRUE(menu->isVisible());
}

}  // namespace
}  // namespace qt::testing
