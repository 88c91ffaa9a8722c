// The settings screen in the program with real Qt events: a sub-account with an
// opening balance registered from the keyboard and found in the chart, the grid
// and Control.txt; company data left with Tab found in Control.txt and on the
// statement; pictures of the settings, tenant and candidate screens.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "app/print_port.h"
#include "core/books/encoding.h"
#include "core/books/tenant_rules.h"
#include "core/books/text_fields.h"
#include "print/pdf_text.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

namespace fs = std::filesystem;

// Converts the saved 2016 Control.txt from CP932 to UTF-8 so the tests can search it as ordinary
// text; a failed conversion fails the test without stopping it, and whatever control holds is
// still returned.
std::string ControlText(const std::string& dataRoot) {
    std::string control;
    EXPECT_TRUE(morvane::Cp932ToUtf8(
        morvane::testing::ReadBytes((fs::path(dataRoot) / "Y2016" / "Control.txt").string()),
        control));
    return control;
}

// 終　了 on the menu, answering that the changes are saved.
void QuitWithSaving(QWidget* menu) {
    // The two boxes must come in this order: the save question is answered はい, then the notice
    // that saving is finished is closed with OK; the answerer's destructor fails the test if
    // either never appears.
    BoxAnswerer boxes;
    boxes.Expect("変更ﾌｧｲﾙを保存しますか", "はい");
    boxes.Expect("変更ﾌｧｲﾙの保存がおわりました", "OK");
    QTest::mouseClick(Find<QPushButton>(menu, "quitButton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
}

// Grid coordinates here count the fixed header row and column, so grid row r, column c is model
// index (r-1, c-1); row 3, column 2, for example, reads model row 2, column 1. A missing grid
// gives an empty string after Find has already failed the test.
std::string CellText(QWidget* window, const char* grid, int col, int row) {
    auto* table = Find<QTableView>(window, grid);
    if (!table)
        return {};
    return table->model()->index(row - 1, col - 1).data().toString().toStdString();
}

class SettingsProgramTest : public ProgramFixture {
  protected:
    // Starts a new 2016 year through the start-up dialog, then opens settings from the menu; the
    // answerer lives only in this function, so the new-year confirmation must have appeared before
    // it returns.
    QWidget* OpenSettings() {
        BoxAnswerer boxes;
        StartNewYear(boxes);
        QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "settingsButton"),
                          Qt::LeftButton);
        FormWindow* settings = WindowOf(app, shell.Settings());
        EXPECT_TRUE(settings && settings->isVisible());
        return settings;
    }
    // A sub-account registered with the keyboard.
    void Register(QWidget* settings, const char* code, const char* name, const char* opening,
                  const char* memo) {
        // The fields are filled in focus order, each closed with Return. The code and the opening
        // balance are typed as keys, and the name and memo are committed the way an input method
        // does. After the memo, focus must rest on the action button, so a change in focus order
        // stops the registration here instead of clicking with the wrong field filled.
        EnterInFocus(settings, "code", code);
        CommitInFocus(settings, "name", name);
        EnterInFocus(settings, "opening", opening);
        CommitInFocus(settings, "memo", memo);
        QWidget* button = settings->focusWidget();
        ASSERT_EQ(button, Find<QPushButton>(settings, "actionButton"));
        QTest::mouseClick(Find<QPushButton>(settings, "actionButton"), Qt::LeftButton);
    }
    // Scans the data rows from 1, since row 0 is the header, and compares the trimmed code column;
    // 0 means not found, because no data row is ever 0.
    int GridRow(QWidget* settings, const std::string& code) {
        for (int r = 1; r < shell.Settings().accountGrid.RowCount(); ++r)
            if (morvane::Trim(CellText(settings, "accountGrid", 2, r)) == code)
                return r;
        return 0;
    }
};

TEST_F(SettingsProgramTest, ASubAccountRegisteredWithKeysIsInTheChartTheGridAndTheFile) {
    QWidget* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // 新規 is chosen first so the registration adds a new account rather than correcting one.
    QTest::mouseClick(Find<QRadioButton>(settings, "newAction"), Qt::LeftButton);
    Register(settings, "111", "みなと銀行", "1,500,000", "家賃口座");

    const morvane::Books& books = shell.State().books;
    // The count after the addition, with the new account expected at index 2, directly after 110
    // at index 1.
    ASSERT_EQ(books.CtrlCount, 75);
    const morvane::TCtrlArray& added = books.CtrlArray[2];
    // Codes are stored with a trailing space, and the typed "1,500,000" is kept as the integer
    // 1500000 without commas.
    EXPECT_EQ(added.Code, "111 ");
    EXPECT_EQ(added.Name, "みなと銀行");
    EXPECT_EQ(added.KisyuZanF, 1500000);
    EXPECT_EQ(added.Attr, 21);
    EXPECT_EQ(books.CtrlArray[1].KisyuZanF, 1500000);  // 110 sums it
    const int row = GridRow(settings, "111");
    ASSERT_EQ(row, 3);
    // In the grid, the code and name carry a leading space and amounts are shown with commas; row
    // 2, which is 110, shows the same 1,500,000.
    EXPECT_EQ(CellText(settings, "accountGrid", 2, row), " 111");
    EXPECT_EQ(CellText(settings, "accountGrid", 3, row), " みなと銀行");
    EXPECT_EQ(CellText(settings, "accountGrid", 4, row), "1,500,000");
    EXPECT_EQ(CellText(settings, "accountGrid", 4, 2), "1,500,000");
    // After a registration, focus returns to the code field, ready for the next account.
    EXPECT_EQ(settings->focusWidget()->objectName().toStdString(), "code");

    // Back to the menu, told that 元入金 does not follow, and 終　了 with saving.
    {
        // The answerer is scoped to this block so it checks only the box shown on leaving. The
        // check compares assets 1,500,000 minus liabilities 0 with 元入金 0, a difference of
        // 1,500,000, and a single OK closes it before the menu comes back.
        BoxAnswerer warning;
        warning.Expect(
            "期首残高の資産と負債の差が元入金と合いません\n資産 1,500,000 － 負債 0 ＝ 1,500,000\n"
            "元入金 0（差額 1,500,000）",
            "OK");
        QTest::mouseClick(Find<QPushButton>(settings, "menuButton"), Qt::LeftButton);
        EXPECT_TRUE(warning.Done());
    }
    FormWindow* menu = WindowOf(app, shell.Menu());
    ASSERT_TRUE(menu && menu->isVisible());
    QuitWithSaving(menu);
    // The saved file separates records with CRLF. The new account's E record carries its memo in
    // quotes and the balance without commas, and 110 carries the same 1500000.
    const std::string control = ControlText(data_root);
    EXPECT_NE(control.find("\r\nE,110,普通預金,,1500000,"), std::string::npos);
    EXPECT_NE(control.find("\r\nE,111,みなと銀行,\"家賃口座\",1500000,0,"), std::string::npos);
}

TEST_F(SettingsProgramTest, CompanyDataLeftWithTabIsOnTheStatementAndInTheSavedFile) {
    // A real print port is needed so the menu's 決算書PDF button actually writes the file checked
    // below.
    shell.print = app::MakePrintPort();
    QWidget* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // Each company field is left with Tab instead of Return. The two bare Tabs after the address
    // skip two fields to reach the phone, and the two after the phone skip ahead to the owner
    // field.
    CommitInFocus(settings, "companyName", "港北アパート", Qt::Key_Tab);
    CommitInFocus(settings, "address1", "横浜市港北区１－２－３", Qt::Key_Tab);
    QTest::keyClick(settings->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(settings->focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(settings->focusWidget(), "045-000-0000");
    QTest::keyClick(settings->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(settings->focusWidget(), Qt::Key_Tab);
    CommitInFocus(settings, "owner", "山田　花子", Qt::Key_Tab);
    QTest::mouseClick(Find<QPushButton>(settings, "menuButton"), Qt::LeftButton);
    FormWindow* menu = WindowOf(app, shell.Menu());
    ASSERT_TRUE(menu && menu->isVisible());

    // The statement's header, from the menu's 決算書PDF.
    const fs::path pdf = fs::path(data_root) / "Y2016" / "ExcelInp" / "010 青色申告決算書.pdf";
    {
        // The expected message names the written path and ends saying no application to show PDFs
        // exists, so the test expects a run where no viewer is found.
        BoxAnswerer told;
        told.Expect("ＰＤＦを作成しました\n" + pdf.string() +
                        "\nＰＤＦを表示するアプリケーションがありません",
                    "OK");
        QTest::mouseClick(Find<QPushButton>(menu, "statementPdfButton"), Qt::LeftButton);
        // The box is awaited with WaitUntil rather than checked straight after the click returns.
        ASSERT_TRUE(WaitUntil([&] { return told.Done(); }));
    }
    const std::string header =
        morvane::testing::Squeezed(morvane::testing::PdfText(pdf.string(), 1, 1));
    for (const char* part : {"横浜市港北区１－２－３", "港北アパート", "山田花子", "045-000-0000"})
        EXPECT_NE(header.find(part), std::string::npos) << part << "\n" << header;

    QuitWithSaving(menu);
    const std::string control = ControlText(data_root);
    // In the saved file the owner keeps its full-width space, and each A record must be a whole
    // CRLF-bounded line, numbered 1, 2, 5 and 7.
    for (const char* line :
         {"\r\nA,1,企業名,港北アパート,\r\n", "\r\nA,2,住所1,横浜市港北区１－２－３,\r\n",
          "\r\nA,5,電話,045-000-0000,\r\n", "\r\nA,7,ｵｰﾅｰ,山田　花子,\r\n"})
        EXPECT_NE(control.find(line), std::string::npos) << line;
}

// 65万円 chosen without the rooms of a business: the box names the screen and the
// box where the business is declared.
TEST_F(SettingsProgramTest, ADeductionTheScaleDoesNotAllowNamesWhereToDeclareTheBusiness) {
    QWidget* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    auto* deduction = Find<QComboBox>(settings, "deductionBox");
    ASSERT_NE(deduction, nullptr);
    // The item's row is found first so that it can be clicked in the open popup, the same path a
    // user's pick takes.
    const int item = deduction->findText(QString::fromUtf8("65万円"));
    ASSERT_GE(item, 0);
    BoxAnswerer boxes;
    // The box is expected before the popup opens, because it appears as a result of the click on
    // the item.
    boxes.Expect(
        "青色申告特別控除の65万円は事業的規模（おおむね5棟10室以上）の貸付けに限られます。"
        "10万円で計算します。\n事業的規模であれば、初期設定の「決算書の明細」で「事業的規模として"
        "申告する」に印を付けてください。",
        "OK");
    deduction->showPopup();
    // The popup's view becomes visible only after events are handled, so the item's rectangle is
    // taken after waiting for it.
    ASSERT_TRUE(WaitUntil([&] { return deduction->view()->isVisible(); }));
    const QRect cell = deduction->view()->visualRect(deduction->model()->index(item, 0));
    QTest::mouseClick(deduction->view()->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(WaitUntil([&] { return boxes.Done(); }));
    // The choice stays 65万円 in the books even though the box says 10万円 is used for the
    // calculation.
    EXPECT_EQ(shell.State().books.BlueDeduction, "65万円");
}

TEST_F(SettingsProgramTest, PicturesOfTheSettingsTenantAndCandidateScreens) {
    QWidget* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // The books are filled directly rather than through the keyboard, and ShowCompanyToSettings
    // then copies them into the screen's fields.
    morvane::Books& books = shell.State().books;
    books.CompanyName = "港北アパート";
    books.Address1 = "横浜市港北区１－２－３";
    books.Phone = "045-000-0000";
    books.Owner = "山田　花子";
    books.TaxSimplified = 1;
    books.BlueDeduction = "65万円";
    const struct {
        const char *name, *period, *rent, *deposit;
    } tenants[] = {{"佐藤　一郎", "04/01--03/31", "80000", "160000"},
                   {"鈴木商店", "01/01--12/31", "120000", "240000"},
                   {"田中　花子", "06/01--12/31", "65000", "130000"},
                   {"高橋　健", "", "72000", "0"}};
    // Every tenant gets 済 for months 1 to 6 and -- for month 7. TenantCount is set to 4 separately
    // so that it matches the four pushed records.
    for (const auto& t : tenants) {
        morvane::TenantFields f{t.name, t.period, t.rent, t.deposit, {}};
        for (int m = 1; m <= 6; ++m) f.marks[m] = "済";
        f.marks[7] = "--";
        books.TenantSyuArray.push_back(morvane::TenantRecord(f));
    }
    books.TenantCount = 4;
    shell.Settings().ShowCompanyToSettings();
    QTest::mouseClick(Find<QRadioButton>(settings, "newAction"), Qt::LeftButton);
    Register(settings, "111", "みなと銀行", "1,500,000", "家賃口座");
    Register(settings, "1111", "みなと銀行 別口", "200,000", "");
    Register(settings, "112", "さくら信金", "300,000", "ローン返済用");
    // After the books are changed directly, FillCtrlGrid redraws the grid from them so the picture
    // shows the change.
    books.CtrlArray[0].CnoUseSu = 3;
    shell.Settings().FillCtrlGrid();
    // A code is typed and entered before the picture, so the screen is pictured with an entry in
    // progress.
    EnterInFocus(settings, "code", "280");
    SavePicture(settings, "settings.png");

    // The tenant screen is modal, so the click below returns only after it closes. The script acts
    // from its timer inside that modal loop: it chooses correcting, checks row 2 (鈴木商店, 120,000),
    // takes the picture and closes the screen.
    Script script;
    script.When([] { return ModalWindowNamed("tenants") != nullptr; },
                [] {
                    QWidget* tenants = ModalWindowNamed("tenants");
                    QTest::mouseClick(Find<QRadioButton>(tenants, "correctAction"), Qt::LeftButton);
                    EXPECT_EQ(CellText(tenants, "tenantList", 3, 2), "鈴木商店");
                    EXPECT_EQ(CellText(tenants, "tenantList", 5, 2), "120,000");
                    SavePicture(tenants, "tenants.png");
                    QTest::mouseClick(Find<QPushButton>(tenants, "closeButton"), Qt::LeftButton);
                });
    QTest::mouseClick(Find<QPushButton>(settings, "tenantButton"), Qt::LeftButton);
    EXPECT_TRUE(script.Done());

    Script candidates;
    candidates.When([] { return ModalWindowNamed("candidates") != nullptr; },
                    [] {
                        QWidget* list = ModalWindowNamed("candidates");
                        // The candidate list also shows the account name with a leading space,
                        // read inside the modal loop before closing.
                        EXPECT_EQ(CellText(list, "candidateGrid", 3, 2), " 建設仮勘定");
                        SavePicture(list, "candidates.png");
                        QTest::mouseClick(Find<QPushButton>(list, "closeButton"), Qt::LeftButton);
                    });
    QTest::mouseClick(Find<QPushButton>(settings, "candidatesButton"), Qt::LeftButton);
    EXPECT_TRUE(candidates.Done());
}

}  // namespace
}  // namespace qt::testing
