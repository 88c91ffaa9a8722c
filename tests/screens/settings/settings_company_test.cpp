// Company fields, deduction box, tax mode, showing and closing.

#include <filesystem>

#include "core/books/business_scale.h"
#include "settings_fixture.h"

namespace screens::testing {
namespace {

// Open fills every control from the fixture's books. The caption joins the screen title with
// YearTitle, the close box is disabled and the company name takes the focus. Filling stores
// nothing, so CtrlChanged stays 0.
TEST_F(SettingsTest, ShowingFillsTheGridAndFocusesTheCompanyName) {
    books().CompanyName = "大和不動産";
    Open();
    EXPECT_EQ(screen.Caption(), "初期設定：2016年（平成28年）");
    EXPECT_FALSE(screen.CloseBoxEnabled());
    EXPECT_TRUE(screen.companyName.Focused());
    EXPECT_EQ(screen.companyName.Text(), "大和不動産");
    EXPECT_EQ(screen.yearPanel.Caption(), "2016");
    EXPECT_EQ(screen.deductionBox.Text(), "65万円");
    EXPECT_TRUE(screen.exemptTax.Checked());
    EXPECT_EQ(screen.taxModePanel.Caption(), "免 税");
    // Every account but the total lines, indented by level.
    EXPECT_EQ(screen.accountGrid.RowCount(), 1 + 77 - 10);
    // Codes and names are indented by level: 1111 sits two spaces in within column 2, and the name
    // of 111 one space in within column 3.
    EXPECT_EQ(screen.accountGrid.Cell(2, GridRow("1111")), "  1111");
    EXPECT_EQ(screen.accountGrid.Cell(3, GridRow("111")), " 補助111");
    EXPECT_EQ(screen.accountGrid.Cell(0, GridRow("700")), "収益");
    // Code 340 has no row in the grid, so GridRow finds nothing and returns 0.
    EXPECT_EQ(GridRow("340"), 0);
    EXPECT_EQ(books().CtrlChanged, 0);
}

// Enter stores the field in the books, sets CtrlChanged and moves the focus to the next company
// field, here from companyName to address1.
TEST_F(SettingsTest, EnterStoresACompanyFieldAndMovesOn) {
    Open();
    EnterText(screen.companyName, "大和不動産");
    EXPECT_EQ(books().CompanyName, "大和不動産");
    EXPECT_EQ(books().CtrlChanged, 1);
    EXPECT_TRUE(screen.address1.Focused());
    // Typing alone changes the flag but not the books.
    books().CtrlChanged = 0;
    Type(screen.address1, "東京都");
    EXPECT_EQ(books().Address1, "");
    EXPECT_EQ(books().CtrlChanged, 1);
    // Enter on address1 stores the typed text. The Enter presses on the later, empty fields walk
    // the focus on to owner.
    for (ui::Edit* e :
         {&screen.address1, &screen.address2, &screen.address3, &screen.phone, &screen.fax})
        PressEnter(*e);
    EXPECT_EQ(books().Address1, "東京都");
    // owner is the last company field, so its Enter hands the focus to the deduction box.
    EnterText(screen.owner, "山田");
    EXPECT_EQ(books().Owner, "山田");
    EXPECT_TRUE(screen.deductionBox.Focused());
}

// The fixture measures text in CP932 bytes, so fifteen full-width characters make 30 bytes, which
// is the limit.
TEST_F(SettingsTest, ACompanyFieldOverFifteenFullWidthCharactersIsNotStored) {
    Open();
    Type(screen.companyName, "あいうえおかきくけこさしすせそ");  // 30 bytes: still accepted
    // The sixteenth character makes 32 bytes. The edit still takes it, and the refusal comes only
    // with the Enter below.
    Type(screen.companyName, "た");
    EXPECT_EQ(screen.companyName.Text(), "あいうえおかきくけこさしすせそた");
    app.Dialogs().ExpectInfo("全角相当文字が15字を越えています");
    // Enter shows the message, stores nothing and keeps the focus in the field.
    PressEnter(screen.companyName);
    EXPECT_EQ(books().CompanyName, "");
    EXPECT_TRUE(screen.companyName.Focused());
    // Backspace is measured by nobody: it shortens the text.
    PressKey(screen.companyName, ui::Key::Backspace);
    // Back at 30 bytes, the same Enter stores the text.
    PressEnter(screen.companyName);
    EXPECT_EQ(books().CompanyName, "あいうえおかきくけこさしすせそ");
}

TEST_F(SettingsTest, CtrlUpWalksBackThroughTheCompanyFields) {
    Open();
    Focus(screen.deductionBox);
    const std::vector<ui::Control*> back = {&screen.owner,      &screen.fax,      &screen.phone,
                                            &screen.address3,   &screen.address2, &screen.address1,
                                            &screen.companyName};
    // From the deduction box, each Ctrl+Up steps back one company field, in reverse order, down to
    // companyName.
    for (ui::Control* expected : back) {
        PressKey(*screen.Focused(), ui::Key::Up, ui::Ctrl);
        EXPECT_EQ(screen.Focused(), expected) << expected->Name();
    }
    // companyName is the first field, so Ctrl+Up has nowhere further back to go and the focus
    // stays.
    PressKey(screen.companyName, ui::Key::Up, ui::Ctrl);
    EXPECT_TRUE(screen.companyName.Focused());
    EXPECT_EQ(books().BlueDeduction, "65万円");  // walking through the box takes nothing
}

// Three ways of leaving a field each store the shown text without Enter and set CtrlChanged once.
// Each case pairs a field with the books member that must receive its text.
TEST_F(SettingsTest, AFieldLeftWithoutEnterStoresWhatItShows) {
    Open();
    enum class Leave { Tab, ClickElsewhere, CtrlUp };
    const struct {
        ui::Edit& field;
        std::string& stored;
        const char* text;
        Leave leave;
    } cases[] = {{screen.companyName, books().CompanyName, "大和不動産", Leave::Tab},
                 {screen.address2, books().Address2, "港北区", Leave::ClickElsewhere},
                 {screen.owner, books().Owner, "山田　花子", Leave::CtrlUp}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        books().CtrlChanged = 0;
        Focus(c.field);
        Type(c.field, c.text);
        // Typing alone leaves the books untouched, so the text is stored only when the field is
        // left.
        EXPECT_EQ(c.stored, "");
        if (c.leave == Leave::Tab)
            PressKey(c.field, ui::Key::Tab);
        else if (c.leave == Leave::CtrlUp)
            PressKey(c.field, ui::Key::Up, ui::Ctrl);
        else
            Focus(screen.code);
        EXPECT_FALSE(c.field.Focused());
        EXPECT_EQ(c.stored, c.text);
        EXPECT_EQ(books().CtrlChanged, 1);
    }
}

// Leaving with Tab runs the same 30-byte check as Enter. Over the limit, the message is shown, the
// focus stays and nothing is stored. One Backspace brings the text to 30 bytes, and the next Tab
// stores it and moves on to address1.
TEST_F(SettingsTest, AFieldTooLongToStoreKeepsTheFocusWhenLeft) {
    Open();
    screen.companyName.SetText("あいうえおかきくけこさしすせそた");
    app.Dialogs().ExpectInfo("全角相当文字が15字を越えています");
    PressKey(screen.companyName, ui::Key::Tab);
    EXPECT_TRUE(screen.companyName.Focused());
    EXPECT_EQ(books().CompanyName, "");
    PressKey(screen.companyName, ui::Key::Backspace);
    PressKey(screen.companyName, ui::Key::Tab);
    EXPECT_EQ(books().CompanyName, "あいうえおかきくけこさしすせそ");
    EXPECT_TRUE(screen.address1.Focused());
}

// Company data is written without quotes: a comma or a quote is refused when
// the field is left or Enter is pressed, and nothing is stored.
TEST_F(SettingsTest, ACompanyTextItsFileCouldNotKeepIsRefusedAtTheField) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {{"港北,一丁目", "この欄にはカンマ（,）を入力できません"},
                 {"\"港北\"", "この欄には引用符（\"）を入力できません"}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // SetText fills the field without key presses, so the check runs only when the field is
        // left or confirmed.
        screen.address1.SetText(c.text);
        Focus(screen.address1);
        // Each case is refused twice, once on Tab and once on Enter, so its message is expected
        // before each.
        app.Dialogs().ExpectInfo(c.message);
        PressKey(screen.address1, ui::Key::Tab);
        EXPECT_TRUE(screen.address1.Focused());
        app.Dialogs().ExpectInfo(c.message);
        PressEnter(screen.address1);
        EXPECT_TRUE(screen.address1.Focused());
        // Refused both ways, Address1 in the books stays empty.
        EXPECT_EQ(books().Address1, "");
    }
}

// With scaleDeclared set, selecting any item brings no message. Each selection stores the text and
// the amount that DeductionFromText derives from it, sets CtrlChanged and moves the focus to code.
TEST_F(SettingsTest, TheDeductionBoxOffersTheYearsChoicesInAmountOrder) {
    const struct {
        const char* year;
        std::vector<std::string> items;
    } years[] = {{"2019", {"なし", "10万円", "65万円"}},
                 {"2020", {"なし", "10万円", "55万円", "65万円"}}};
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        // 2019 offers three items, and 2020 adds 55万円 between 10万円 and 65万円.
        books().TargetYear = y.year;
        books().Details.scaleDeclared = true;
        Open();
        ASSERT_EQ(screen.deductionBox.Items(), y.items);
        for (int item = 0; item < static_cast<int>(y.items.size()); ++item) {
            // The flag is reset before each selection so that every one is counted alone.
            books().CtrlChanged = 0;
            Focus(screen.deductionBox);
            SelectItem(screen.deductionBox, item);
            EXPECT_EQ(books().BlueDeduction, y.items[item]);
            EXPECT_EQ(books().DeductionAmount, morvane::DeductionFromText(y.items[item]));
            EXPECT_EQ(books().CtrlChanged, 1);
            EXPECT_TRUE(screen.code.Focused());
        }
    }
}

// In 2020 a single housing property with 9 rooms is not of business scale, so choosing 55万円 draws
// the message. The box still stores the choice in BlueDeduction, while AllowedDeduction computes
// 100000.
TEST_F(SettingsTest, ADeductionTheScaleDoesNotAllowIsToldAndKept) {
    books().TargetYear = "2020";
    books().Details.properties = {{1, "アパート", morvane::PropertyUse::Housing, "", "", 1, 9}};
    Open();
    Focus(screen.deductionBox);
    app.Dialogs().ExpectInfo(
        "青色申告特別控除の55万円は事業的規模（おおむね5棟10室以上）の貸付けに限られます。"
        "10万円で計算します。\n事業的規模であれば、初期設定の「決算書の明細」で「事業的規模として"
        "申告する」に印を付けてください。");
    SelectItem(screen.deductionBox, 2);
    EXPECT_EQ(books().BlueDeduction, "55万円");
    EXPECT_EQ(morvane::AllowedDeduction(books()), 100000);
    books().Details.properties[0].rooms = 10;  // the tenth room makes it a business
    // With 10 rooms the same property qualifies, so 65万円 is allowed in full and no message is
    // expected.
    SelectItem(screen.deductionBox, 3);
    EXPECT_EQ(morvane::AllowedDeduction(books()), 650000);
}

// Open shows whatever BlueDeduction holds, even a value the year does not offer. A 55万円 held in
// 2016 is added as a fourth item.
TEST_F(SettingsTest, TheDeductionBoxShowsWhatTheBooksHold) {
    const struct {
        const char* year;
        const char* held;
        const char* shown;
        int items;
    } cases[] = {{"2016", "", "", 3},  // a new year: none chosen yet
                 {"2016", "10万円", "10万円", 3},
                 {"2016", "55万円", "55万円", 4},  // stored before it existed: still in view
                 {"2021", "55万円", "55万円", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + c.held);
        books().TargetYear = c.year;
        books().BlueDeduction = c.held;
        books().DeductionAmount = morvane::DeductionFromText(c.held);
        Open();
        EXPECT_EQ(screen.deductionBox.Text(), c.shown);
        // No item is selected (index -1) only when the held value is empty.
        EXPECT_EQ(screen.deductionBox.ItemIndex() == -1, *c.held == 0);
        EXPECT_EQ(static_cast<int>(screen.deductionBox.Items().size()), c.items);
        // Showing the held value does not count as a change.
        EXPECT_EQ(books().CtrlChanged, 0);
    }
}

// Each deduction is written to the control file and read back into fresh books of the same year.
// The copied values must fill the box with the same text and amount.
TEST_F(SettingsTest, AStoredDeductionReadsBackToItsItem) {
    // The year's folder is created first so that the control file can be written into it.
    std::filesystem::create_directories(std::filesystem::path(books().CtrlFile).parent_path());
    for (const char* text : {"55万円", "10万円", "なし", "65万円"}) {
        books().BlueDeduction = text;
        books().DeductionAmount = morvane::DeductionFromText(text);
        morvane::WriteCtrlFile(books());
        morvane::Books read = morvane::testing::MakeYearBooks(state.app.DataRoot, "2016");
        morvane::ReadCtrlFile(read, read.CtrlFile, morvane::CtrlRecords::All);
        books().BlueDeduction = read.BlueDeduction;
        books().DeductionAmount = read.DeductionAmount;
        screen.ShowCompanyToSettings();
        EXPECT_EQ(screen.deductionBox.Text(), text);
        EXPECT_EQ(books().DeductionAmount, morvane::DeductionFromText(text));
    }
    // The loop ends on 65万円, so 650000 is the amount that remains.
    EXPECT_EQ(books().DeductionAmount, 650000);
}

// Clicking a tax radio sets TaxSimplified, changes the panel caption, calls the TaxModeChanged
// callback counted by the fixture and sets CtrlChanged.
TEST_F(SettingsTest, TheTaxModeSetsTheBooksAndTellsTheMenu) {
    Open();
    Click(screen.simplifiedTax);
    EXPECT_EQ(books().TaxSimplified, 1);
    EXPECT_EQ(screen.taxModePanel.Caption(), "簡易課税");
    EXPECT_EQ(taxModeChanges, 1);
    EXPECT_EQ(books().CtrlChanged, 1);
    Click(screen.exemptTax);
    EXPECT_EQ(books().TaxSimplified, 0);
    EXPECT_EQ(screen.taxModePanel.Caption(), "免 税");
    EXPECT_EQ(taxModeChanges, 2);
    // Filling the screen from the books changes nothing.
    books().CtrlChanged = 0;
    books().TaxSimplified = 1;
    screen.ShowCompanyToSettings();
    EXPECT_TRUE(screen.simplifiedTax.Checked());
    EXPECT_EQ(screen.taxModePanel.Caption(), "簡易課税");
    EXPECT_EQ(books().CtrlChanged, 0);
    // ShowCompanyToSettings checks the radio from TaxSimplified without calling the callback.
    EXPECT_EQ(taxModeChanges, 2);
}

// The menu button hides the screen, calls the ShowMenu callback once and resets StartChoice from 1
// to 0.
TEST_F(SettingsTest, MenuButtonHidesTheScreenAndShowsTheMenu) {
    state.app.StartChoice = 1;
    Open();
    Click(screen.menuButton);
    EXPECT_FALSE(screen.Visible());
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(state.app.StartChoice, 0);
}

// Accounts 100 and 620 both open at 1,000,000, which balances. After the correction gives 1111 an
// opening of 60,000, the assets total 1,060,000 against 1,000,000. The 60,000 difference is warned
// about only on the way to the menu.
TEST_F(SettingsTest, OpeningsThatNoLongerBalanceAreToldOnTheWayToTheMenu) {
    Acc("100").KisyuZanF = 1000000;
    Acc("620").KisyuZanF = 1000000;
    Open();
    Click(screen.menuButton);  // balanced: nothing to tell
    EXPECT_EQ(menuShown, 1);

    Open();
    Click(screen.correctAction);
    EnterAccount("1111", "補助1111", "60,000", "");
    app.Dialogs().ExpectConfirm("本当に訂正していいのですか", ui::Answer::Yes);
    Click(screen.actionButton);
    EXPECT_TRUE(screen.Visible());  // nothing told while the openings are being entered
    app.Dialogs().ExpectWarning(
        "期首残高の資産と負債の差が元入金と合いません\n資産 1,060,000 － 負債 0 ＝ 1,060,000\n"
        "元入金 1,000,000（差額 60,000）");
    // The warning does not stop the way: the screen still hides, and the menu is shown a second
    // time.
    Click(screen.menuButton);
    EXPECT_FALSE(screen.Visible());
    EXPECT_EQ(menuShown, 2);
}

}  // namespace
}  // namespace screens::testing
