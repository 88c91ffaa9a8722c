// The statement's details in the program with real Qt events: a tenant's
// details typed into the tenant screen and the property list beside it, the
// settings' 決算書の明細 with its check box, the year saved and the file on disk;
// pictures of the three screens (MORVANE_SCREENSHOTS=dir).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "core/books/encoding.h"
#include "core/books/tenant_rules.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

namespace fs = std::filesystem;

// The next item of a pick list, chosen with the arrow key as a person does.
void ChooseNext(QWidget* window, const char* name) {
    auto* box = Find<QComboBox>(window, name);
    // The click opens the popup and hidePopup closes it, so the focused box takes the Down key and
    // moves to its next item.
    QTest::mouseClick(box, Qt::LeftButton);
    box->hidePopup();
    QTest::keyClick(box, Qt::Key_Down);
}

class DetailsProgramTest : public ProgramFixture {
  protected:
    // This starts a new year, puts three tenants and the statement details straight into the
    // books, and then opens the settings screen from the menu.
    QWidget* OpenSettings() {
        BoxAnswerer boxes;
        StartNewYear(boxes);
        morvane::Books& books = shell.State().books;
        const struct {
            const char *name, *period, *rent;
        } tenants[] = {{"佐藤　一郎", "01/01--12/31", "80000"},
                       {"鈴木商店", "01/01--12/31", "120000"},
                       {"田中　花子", "06/01--12/31", "65000"}};
        for (const auto& t : tenants) {
            // The fields are name, period, rent, "0" and an empty last part, in that order.
            morvane::TenantFields f{t.name, t.period, t.rent, "0", {}};
            books.TenantSyuArray.push_back(morvane::TenantRecord(f));
        }
        // The count is set to match the three pushed records.
        books.TenantCount = 3;
        books.Details.properties = {
            {1, "アパート", morvane::PropertyUse::Housing, "横浜市港北区日吉本町１－２－３",
             "52.3㎡×6", 1, 6},
            {2, "店舗", morvane::PropertyUse::NonHousing, "横浜市港北区日吉２－５", "80㎡", 1, 1},
            {3, "駐車場", morvane::PropertyUse::NonHousing, "横浜市港北区箕輪町１", "200㎡", 0,
             12}};
        // One tenant detail is there from the start, so the one typed later becomes the second, at
        // index 1.
        books.Details.tenants = {
            {"鈴木商店", 2, "横浜市港北区日吉２－５", {2015, 1}, {2019, 12}, 0, 0, {}}};
        books.Details.rentPayees = {
            {"横浜市港北区日吉１－１", "日吉地所", "駐車場 2台", 0, 20000, 240000, 240000}};
        books.Details.interestPayees = {
            {"東京都港区芝１－２", "山田　太郎", 3000000, 45000, 45000}};
        books.Details.feePayees = {{"横浜市中区本町１－１", "川口　誠", 120000, 120000, 12252}};
        books.Details.notes = {"7月に佐藤様の賃料を改定しました。", "外壁を修繕（修繕費）。"};
        QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "settingsButton"),
                          Qt::LeftButton);
        FormWindow* settings = WindowOf(app, shell.Settings());
        EXPECT_TRUE(settings && settings->isVisible());
        return settings;
    }
};

TEST_F(DetailsProgramTest, DetailsTypedOnTheirScreensAreSavedWithTheYear) {
    QWidget* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    const morvane::Books& books = shell.State().books;

    Script tenantsScript;
    // The action runs once the modal tenant screen is open, while the settings click that opened
    // it is still waiting.
    tenantsScript.When(
        [] { return ModalWindowNamed("tenants") != nullptr; },
        [] {
            QWidget* tenants = ModalWindowNamed("tenants");
            // Moving to the next property is what gives the saved detail property 1.
            ChooseNext(tenants, "detailProperty");
            QTest::mouseClick(Find<QWidget>(tenants, "detailAddress"), Qt::LeftButton);
            CommitInFocus(tenants, "detailAddress", "横浜市港北区日吉本町１－２－３－１０１");
            // Each Enter stores its field and moves on: a contract from 2014/04 to 2018/03 and a
            // rent of 82,000 from month 6.
            EnterInFocus(tenants, "contractFrom", "2014/04");
            EnterInFocus(tenants, "contractTo", "2018/03");
            EnterInFocus(tenants, "changeMonth", "6");
            EnterInFocus(tenants, "rentAfter", "82000");
            // This button stores the typed detail for the chosen tenant. The property list opened
            // next runs inside its own click, and closing the tenant screen ends the settings
            // click.
            QTest::mouseClick(Find<QPushButton>(tenants, "detailButton"), Qt::LeftButton);
            SavePicture(tenants, "tenant-details.png");
            QTest::mouseClick(Find<QPushButton>(tenants, "propertiesButton"), Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(tenants, "closeButton"), Qt::LeftButton);
        });
    Script propertiesScript;  // its own timer: the list runs inside the tenant screen's click
    propertiesScript.When([] { return ModalWindowNamed("properties") != nullptr; },
                          [] {
                              QWidget* properties = ModalWindowNamed("properties");
                              SavePicture(properties, "properties.png");
                              QTest::mouseClick(Find<QPushButton>(properties, "closeButton"),
                                                Qt::LeftButton);
                          });
    QTest::mouseClick(Find<QPushButton>(settings, "tenantButton"), Qt::LeftButton);
    // Both scripts have run by the time the tenant button's click returns.
    EXPECT_TRUE(tenantsScript.Done());
    EXPECT_TRUE(propertiesScript.Done());
    ASSERT_EQ(books.Details.tenants.size(), 2u);
    EXPECT_EQ(books.Details.tenants[1],
              (morvane::TenantDetail{"佐藤　一郎",
                                     1,
                                     "横浜市港北区日吉本町１－２－３－１０１",
                                     {2014, 4},
                                     {2018, 3},
                                     6,
                                     82000,
                                     {}}));

    Script detailsScript;
    // checked is set inside the action because the dialog is closed before the click returns; it
    // needs both the box on screen and the model's flag to be set.
    bool checked = false;
    detailsScript.When([] { return ModalWindowNamed("statementDetails") != nullptr; },
                       [&books, &checked] {
                           QWidget* details = ModalWindowNamed("statementDetails");
                           CommitInFocus(details, "ownerKana", "ヤマダ　ハナコ");
                           CommitInFocus(details, "occupation", "不動産賃貸業");
                           auto* scale = Find<QCheckBox>(details, "scaleDeclared");
                           QTest::mouseClick(scale, Qt::LeftButton);
                           checked = scale->isChecked() && books.Details.scaleDeclared;
                           SavePicture(details, "statement-details.png");
                           QTest::mouseClick(Find<QPushButton>(details, "closeButton"),
                                             Qt::LeftButton);
                       });
    QTest::mouseClick(Find<QPushButton>(settings, "detailsButton"), Qt::LeftButton);
    EXPECT_TRUE(detailsScript.Done());
    EXPECT_TRUE(checked);
    EXPECT_EQ(books.Details.ownerKana, "ヤマダ　ハナコ");
    EXPECT_EQ(books.Details.occupation, "不動産賃貸業");

    QTest::mouseClick(Find<QPushButton>(settings, "menuButton"), Qt::LeftButton);
    FormWindow* menu = WindowOf(app, shell.Menu());
    ASSERT_TRUE(menu && menu->isVisible());
    BoxAnswerer boxes;
    boxes.Expect("変更ﾌｧｲﾙを保存しますか", "はい");
    boxes.Expect("変更ﾌｧｲﾙの保存がおわりました", "OK");
    // Quitting from the menu asks to save, and the save writes the details file into the year's
    // folder.
    QTest::mouseClick(Find<QPushButton>(menu, "quitButton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.Done());
    std::string text;
    // The file is in CP932, so it is turned into UTF-8 before its text is compared.
    ASSERT_TRUE(morvane::Cp932ToUtf8(
        morvane::testing::ReadBytes((fs::path(data_root) / "Y2016" / "決算書明細.txt").string()),
        text));
    // rfind(…, 0) == 0 is a starts-with test: the file begins with the O line of kana, occupation
    // and 1 for the ticked box.
    EXPECT_EQ(text.rfind("O,\"ヤマダ　ハナコ\",\"不動産賃貸業\",1\r\n", 0), 0u) << text;
    // The leading CRLF means the T line for 佐藤 comes after some other line, with property 1, the
    // contract months, change month 6, rent 82,000 and an empty last field.
    EXPECT_NE(text.find("\r\nT,\"佐藤　一郎\",\"横浜市港北区日吉本町１－２－３－１０１\",1,2014/04,"
                        "2018/03,6,82000,\"\"\r\n"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace qt::testing
