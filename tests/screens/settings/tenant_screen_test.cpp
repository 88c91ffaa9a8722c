// The tenant screen: the input row's checks, the four actions, the mark-field
// keys and the list's clicks.

#include "screens/settings/tenant_screen.h"

#include <gtest/gtest.h>

#include "core/books/encoding.h"
#include "core/support/test_support.h"
#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"

namespace screens::testing {
namespace {

using namespace ui::testing;

// The four causes are expected together in one message.
constexpr const char* kPeriodError =
    "契約期間のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない\n 4 指定の形式でない";
constexpr const char* kAmountError =
    "賃貸料(月額)か敷金のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない\n 4 "
    "指定の形式でない";
constexpr const char* kNumberError =
    "連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない\n 4 指定の形式でない";
constexpr const char* kTooHigh = "連番が登録数を越えています\n再入力してください";

// Unlike the details fixture, this one verifies only dialogs, since none of its tests open a modal
// screen.
class TenantTest : public ::testing::Test {
  protected:
    TenantTest() {
        state.books = morvane::testing::MakeYearBooks(root.File("ZEMTARw"), "2016");
        state.books.YearTitle = "2016年（平成28年）";
        app.SetTextWidth([](std::string_view s) { return morvane::Cp932Length(s); });
    }
    void TearDown() override { app.Dialogs().VerifyAllShown(); }

    // TenantCount is set to the array's size after each call, so it stays in step even when the
    // helper is called repeatedly, one name at a time.
    void AddTenants(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            morvane::TenantFields f{n, "01/01--12/31", "50000", "100000", {}};
            state.books.TenantSyuArray.push_back(morvane::TenantRecord(f));
        }
        state.books.TenantCount = static_cast<int>(state.books.TenantSyuArray.size());
    }
    // The number n counts from 1, like the list's rows, and must lie between 1 and the number of
    // records.
    const morvane::TTenantSyuArray& Tenant(int n) { return state.books.TenantSyuArray[n - 1]; }
    void Open() { screen.Show(); }
    // No focus is taken here, so the focus moves only through the screen's own Enter handling, and
    // the tests check exactly that.
    void EnterText(ui::Edit& field, const std::string& text) {
        field.SelectAll();
        Type(field, text);
        PressEnter(field);
    }
    // Name, period, rent and deposit confirmed, the marks passed with Enter.
    void EnterTenant(const std::string& name, const std::string& period, const std::string& rent,
                     const std::string& deposit) {
        EnterText(screen.tenantName, name);
        EnterText(screen.period, period);
        EnterText(screen.rent, rent);
        EnterText(screen.deposit, deposit);
        // Enter on each mark moves the focus to the next one, and after the last it reaches the
        // action button.
        for (ui::Edit* m : screen.marks) PressEnter(*m);
        EXPECT_TRUE(screen.actionButton.Focused());
    }

    morvane::testing::TempDir root;
    TestApplication app;
    ProgramState state;
    TenantScreen screen{app, state};
};

TEST_F(TenantTest, ShowingFillsTheListWithoutAnAction) {
    AddTenants({"山田", "佐藤"});
    state.books.TenantSyuArray[1].TSKeika[4] = "--";
    Open();
    EXPECT_EQ(screen.Caption(), "賃借人設定：2016年（平成28年）");
    // The close box is expected to be disabled on this screen.
    EXPECT_FALSE(screen.CloseBoxEnabled());
    EXPECT_FALSE(screen.actionButton.Enabled());
    EXPECT_EQ(screen.actionButton.Caption(), "ｱｸｼｮﾝ");
    ASSERT_EQ(screen.tenantList.RowCount(), 3);
    EXPECT_EQ(screen.tenantList.Cell(2, 2), "2");
    EXPECT_EQ(screen.tenantList.Cell(3, 2), "佐藤");
    EXPECT_EQ(screen.tenantList.Cell(4, 2), "01/01--12/31");
    // Amounts are shown with thousands commas.
    EXPECT_EQ(screen.tenantList.Cell(5, 2), "50,000");
    EXPECT_EQ(screen.tenantList.Cell(6, 2), "100,000");
    EXPECT_EQ(screen.tenantList.Cell(11, 2), "--");  // April
    EXPECT_EQ(screen.tenantList.Cell(4, 0), "本年中の\n賃貸期間");
    // Without an action Enter and the list are refused.
    Focus(screen.number);
    // A refusal is expected for the Enter without an action and another for the right click, and
    // neither changes anything.
    app.Dialogs().ExpectInfo("アクションの指定がありません");
    EnterText(screen.number, "1");
    app.Dialogs().ExpectInfo("アクションの指定がありません");
    ClickCell(screen.tenantList, 3, 1, ui::MouseButton::Right);
    // The right click leaves the current column at 1 and copies no name.
    EXPECT_EQ(screen.tenantList.Col(), 1);
    EXPECT_EQ(screen.tenantName.Text(), "");
}

TEST_F(TenantTest, ANewTenantIsAppendedNormalisedAndMarked) {
    AddTenants({"山田"});
    Open();
    Click(screen.newAction);
    EXPECT_EQ(screen.actionButton.Caption(), "新 規");
    // The number is hidden for a new tenant, which is always appended.
    EXPECT_FALSE(screen.number.Visible());
    EXPECT_TRUE(screen.tenantName.Focused());
    // The name is trimmed, and the period gets two-digit months and days.
    EnterTenant(" 鈴木 ", "4/1--3/31", "120,000", "0");
    EXPECT_EQ(screen.period.Text(), "04/01--03/31");
    EXPECT_EQ(screen.rent.Text(), "120,000");
    Click(screen.actionButton);
    ASSERT_EQ(state.books.TenantCount, 2);
    ASSERT_EQ(state.books.TenantSyuArray.size(), 2u);
    EXPECT_EQ(Tenant(2).TSName, "鈴木");
    EXPECT_EQ(Tenant(2).TSKikan, "04/01--03/31");
    // TSBgnTuki takes the start month from the period, 4 from "04/01".
    EXPECT_EQ(Tenant(2).TSBgnTuki, 4);
    // The rent is stored without the comma it is shown with.
    EXPECT_EQ(Tenant(2).TSYachin, "120000");
    EXPECT_EQ(Tenant(2).TSSikikin, "0");
    EXPECT_EQ(state.books.TenantChanged, 1);
    // The new row gets the "*" mark in column 0, and the input row is cleared for the next entry.
    EXPECT_EQ(screen.MarkRow(), 2);
    EXPECT_EQ(screen.tenantList.Cell(0, 2), "*");
    EXPECT_EQ(screen.tenantList.Cell(6, 2), "0");
    EXPECT_EQ(screen.tenantName.Text(), "");
    EXPECT_TRUE(screen.tenantName.Focused());
    // An empty period and name are accepted.
    EnterTenant("", "", "0", "0");
    Click(screen.actionButton);
    // An empty period leaves TSBgnTuki at -1.
    EXPECT_EQ(Tenant(3).TSBgnTuki, -1);
    EXPECT_EQ(Tenant(3).TSKikan, "");
}

TEST_F(TenantTest, PeriodsAndAmountsAreCheckedAtEnter) {
    Open();
    Click(screen.newAction);
    EnterText(screen.tenantName, "鈴木");
    // A single dash, April 31 and a period missing its start or its end are each refused, and the
    // focus stays.
    for (const char* period : {"4/1-3/31", "4/31--5/1", "--5/1", "4/1--"}) {
        app.Dialogs().ExpectInfo(kPeriodError);
        EnterText(screen.period, period);
        EXPECT_TRUE(screen.period.Focused()) << period;
    }
    app.Dialogs().ExpectInfo("半角相当の12桁を越えています");
    // Thirteen characters pass the limit of twelve.
    EnterText(screen.period, "04/01--03/311");
    EnterText(screen.period, "4/1--3/31");
    app.Dialogs().ExpectInfo("半角相当の7桁を越えています");
    // Eight digits pass the limit of seven.
    EnterText(screen.rent, "12345678");
    for (const char* rent : {"abc", "-1"}) {
        app.Dialogs().ExpectInfo(kAmountError);
        EnterText(screen.rent, rent);
    }
    screen.rent.SetText("");
    // An empty rent is refused at Enter too.
    app.Dialogs().ExpectInfo(kAmountError);
    PressEnter(screen.rent);
    EnterText(screen.rent, "1,200,000");  // seven digits once the commas are gone
    EXPECT_EQ(screen.rent.Text(), "1,200,000");
    // The accepted rent sends the focus to the deposit, and the deposit sends it to the first
    // mark.
    EXPECT_TRUE(screen.deposit.Focused());
    EnterText(screen.deposit, "0");
    EXPECT_EQ(screen.deposit.Text(), "0");
    EXPECT_TRUE(screen.marks[0]->Focused());
}

// A tenant's name is written between quotes: an odd quote is refused at Enter
// and by the action button, quotes in pairs are kept.
TEST_F(TenantTest, ANameItsFileCouldNotKeepIsRefusedAtTheField) {
    const std::string unpaired =
        "引用符（\"）は2つ一組で入力してください\n（閉じていない引用符があります）";
    Open();
    Click(screen.newAction);
    app.Dialogs().ExpectInfo(unpaired);
    EnterText(screen.tenantName, "鈴木\"一郎");
    EXPECT_TRUE(screen.tenantName.Focused());
    screen.tenantName.SetText("鈴木");
    EnterTenant("鈴木", "4/1--3/31", "80000", "0");
    // The name is changed after all the fields were confirmed, so only the button's own recheck
    // can catch it.
    screen.tenantName.SetText("鈴木\"一郎");
    app.Dialogs().ExpectInfo(unpaired);
    Click(screen.actionButton);
    EXPECT_TRUE(screen.tenantName.Focused());
    EXPECT_EQ(state.books.TenantCount, 0);
    // Quotes that pair up are kept as typed.
    screen.tenantName.SetText("\"つばき荘\"鈴木");
    Click(screen.actionButton);
    ASSERT_EQ(state.books.TenantCount, 1);
    EXPECT_EQ(Tenant(1).TSName, "\"つばき荘\"鈴木");
}

TEST_F(TenantTest, NumbersOutsideTheListAreRefused) {
    AddTenants({"山田", "佐藤"});
    Open();
    Click(screen.correctAction);
    EXPECT_TRUE(screen.number.Focused());
    app.Dialogs().ExpectInfo(kTooHigh);
    // 3 is past the two tenants, 0 is refused as a number, and 100 is three characters where two
    // fit.
    EnterText(screen.number, "3");
    app.Dialogs().ExpectInfo(kNumberError);
    EnterText(screen.number, "0");
    app.Dialogs().ExpectInfo("半角相当の2桁を越えています");
    EnterText(screen.number, "100");
    // A valid number loads that tenant into the row, shows its rent with a comma and moves the
    // focus to the name.
    EnterText(screen.number, "2");
    EXPECT_EQ(screen.tenantName.Text(), "佐藤");
    EXPECT_EQ(screen.rent.Text(), "50,000");
    EXPECT_TRUE(screen.tenantName.Focused());
    // The button with a number typed but never confirmed acts on nothing outside the list.
    screen.number.SetText("7");
    app.Dialogs().ExpectInfo(kTooHigh);
    Click(screen.actionButton);
    EXPECT_TRUE(screen.number.Focused());
    EXPECT_EQ(state.books.TenantChanged, 0);
}

TEST_F(TenantTest, CorrectingAsksAndAPeriodIsNeverStoredUnnormalised) {
    AddTenants({"山田", "佐藤"});
    Open();
    Click(screen.correctAction);
    EnterText(screen.number, "1");
    screen.period.SetText("4/31--5/1");  // typed, not confirmed
    app.Dialogs().ExpectInfo(kPeriodError);
    Click(screen.actionButton);
    EXPECT_TRUE(screen.period.Focused());
    screen.period.SetText("5/1--12/31");
    // Answering No leaves the record untouched.
    app.Dialogs().ExpectConfirm("本当に訂正していいのですか", ui::Answer::No);
    Click(screen.actionButton);
    EXPECT_EQ(Tenant(1).TSKikan, "01/01--12/31");
    app.Dialogs().ExpectConfirm("本当に訂正していいのですか", ui::Answer::Yes);
    Click(screen.actionButton);
    // The corrected period is normalised, and its start month updates while the name and the count
    // stay the same.
    EXPECT_EQ(Tenant(1).TSKikan, "05/01--12/31");
    EXPECT_EQ(Tenant(1).TSBgnTuki, 5);
    EXPECT_EQ(Tenant(1).TSName, "山田");
    EXPECT_EQ(state.books.TenantCount, 2);
}

TEST_F(TenantTest, InsertingBeforeTheSecondOfThree) {
    AddTenants({"A", "B", "C"});
    Open();
    Click(screen.insertAction);
    EXPECT_EQ(screen.actionButton.Caption(), "挿 入");
    EnterText(screen.number, "2");
    // An insertion starts from an empty row, unlike a correction.
    EXPECT_EQ(screen.tenantName.Text(), "");  // nothing is copied for an insertion
    EnterTenant("N", "6/1--12/31", "80,000", "160,000");
    Click(screen.actionButton);
    // N goes in before the second record and B moves down to 3; the mark and the number follow B,
    // so the next insertion would go in front of it again.
    ASSERT_EQ(state.books.TenantCount, 4);
    EXPECT_EQ(Tenant(2).TSName, "N");
    EXPECT_EQ(Tenant(3).TSName, "B");
    EXPECT_EQ(screen.tenantList.Cell(3, 3), "B");
    EXPECT_EQ(screen.tenantList.Cell(0, 3), "*");
    EXPECT_EQ(screen.MarkRow(), 3);
    EXPECT_EQ(screen.number.Text(), "3");
    EXPECT_TRUE(screen.number.Focused());
}

TEST_F(TenantTest, DeletingTheOnlyTenantEmptiesTheList) {
    AddTenants({"山田"});
    Open();
    Click(screen.deleteAction);
    EnterText(screen.number, "1");
    EXPECT_TRUE(screen.actionButton.Focused());
    EXPECT_EQ(screen.tenantName.Text(), "山田");
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    Click(screen.actionButton);
    EXPECT_EQ(state.books.TenantCount, 0);
    EXPECT_TRUE(state.books.TenantSyuArray.empty());
    // The list keeps one empty data row, every cell blank, and the mark is cleared.
    EXPECT_EQ(screen.tenantList.RowCount(), 2);
    for (int c = 0; c < screen.tenantList.ColCount(); ++c)
        EXPECT_EQ(screen.tenantList.Cell(c, 1), "") << c;
    EXPECT_EQ(screen.MarkRow(), 0);
    EXPECT_EQ(state.books.TenantChanged, 1);
}

TEST_F(TenantTest, MarkFieldKeys) {
    Open();
    Click(screen.newAction);
    Focus(*screen.marks[0]);
    // Right writes "--" and moves on, typed text is kept with Enter, and Delete empties the field
    // and moves on.
    PressKey(*screen.marks[0], ui::Key::Right);
    EXPECT_EQ(screen.marks[0]->Text(), "--");
    EXPECT_TRUE(screen.marks[1]->Focused());
    Type(*screen.marks[1], "済");
    PressEnter(*screen.marks[1]);
    EXPECT_EQ(screen.marks[1]->Text(), "済");
    EXPECT_TRUE(screen.marks[2]->Focused());
    screen.marks[2]->SetText("x");
    PressKey(*screen.marks[2], ui::Key::Delete);
    EXPECT_EQ(screen.marks[2]->Text(), "");
    EXPECT_TRUE(screen.marks[3]->Focused());
    // With Shift held, Right neither writes a mark nor moves the focus.
    PressKey(*screen.marks[3], ui::Key::Right, ui::Shift);  // with a modifier: no mark
    EXPECT_EQ(screen.marks[3]->Text(), "");
    EXPECT_TRUE(screen.marks[3]->Focused());
    Focus(*screen.marks[12]);
    PressEnter(*screen.marks[12]);
    EXPECT_TRUE(screen.actionButton.Focused());
    // On the last mark, Right writes "--" too and then goes to the action button.
    Focus(*screen.marks[12]);
    PressKey(*screen.marks[12], ui::Key::Right);
    EXPECT_EQ(screen.marks[12]->Text(), "--");
    EXPECT_TRUE(screen.actionButton.Focused());
}

// Ctrl+Left walks back from the first mark to the number and stops there; when the number is
// hidden for a new tenant, it stops at the name.
TEST_F(TenantTest, CtrlLeftMovesBackButNotIntoAHiddenNumber) {
    Open();
    Click(screen.correctAction);
    Focus(*screen.marks[0]);
    const std::vector<ui::Control*> back = {&screen.deposit, &screen.rent, &screen.period,
                                            &screen.tenantName, &screen.number};
    for (ui::Control* expected : back) {
        PressKey(*screen.Focused(), ui::Key::Left, ui::Ctrl);
        EXPECT_EQ(screen.Focused(), expected) << expected->Name();
    }
    PressKey(screen.number, ui::Key::Left, ui::Ctrl);
    EXPECT_TRUE(screen.number.Focused());
    Click(screen.newAction);
    PressKey(screen.tenantName, ui::Key::Left, ui::Ctrl);
    EXPECT_TRUE(screen.tenantName.Focused());
}

TEST_F(TenantTest, ListClicksPerActionAndColumn) {
    AddTenants({"山田", "佐藤"});
    state.books.TenantSyuArray[1].TSKeika[0] = "--";
    Open();
    Click(screen.correctAction);
    // Under correct, a left click only acts in column 0, loading that row and moving the mark to
    // it.
    ClickCell(screen.tenantList, 3, 2);  // a left click outside column 0 does nothing
    EXPECT_EQ(screen.number.Text(), "");
    ClickCell(screen.tenantList, 0, 2);
    EXPECT_EQ(screen.number.Text(), "2");
    EXPECT_EQ(screen.tenantName.Text(), "佐藤");
    EXPECT_EQ(screen.MarkRow(), 2);
    EXPECT_TRUE(screen.number.Focused());
    // A right click on the number column of another row moves the mark there and clears the old
    // "*".
    ClickCell(screen.tenantList, 2, 1, ui::MouseButton::Right);
    EXPECT_EQ(screen.MarkRow(), 1);
    EXPECT_EQ(screen.tenantList.Cell(0, 2), "");
    // A right click on the rent column copies that rent and focuses its field.
    ClickCell(screen.tenantList, 5, 2, ui::MouseButton::Right);
    EXPECT_EQ(screen.rent.Text(), "50,000");
    EXPECT_TRUE(screen.rent.Focused());
    // A right click on column 12 sets marks[0] to "--", the value the test put in TSKeika[0] of
    // the second tenant, and moves the focus to the action button.
    ClickCell(screen.tenantList, 12, 2, ui::MouseButton::Right);
    EXPECT_EQ(screen.marks[0]->Text(), "--");
    EXPECT_TRUE(screen.actionButton.Focused());
    // 削除: only the number columns act.
    Click(screen.deleteAction);
    screen.tenantName.SetText("");
    // Under delete, a right click on the name column does nothing, and one on the number column
    // loads the row and focuses the action button.
    ClickCell(screen.tenantList, 3, 1, ui::MouseButton::Right);
    EXPECT_EQ(screen.tenantName.Text(), "");
    ClickCell(screen.tenantList, 2, 1, ui::MouseButton::Right);
    EXPECT_EQ(screen.tenantName.Text(), "山田");
    EXPECT_TRUE(screen.actionButton.Focused());
}

TEST_F(TenantTest, ScrollingAManyTenantList) {
    // Fifteen tenants make 16 rows, counting the header.
    for (int i = 0; i < 15; ++i) AddTenants({"T"});
    Open();
    ui::StringGrid& list = screen.tenantList;
    EXPECT_EQ(list.VisibleRowCount(), 10);
    // The last-row button puts the top at 7, then a wheel of -5 moves it up by only one row, to 6.
    Click(screen.lastRowButton);
    EXPECT_EQ(list.TopRow(), 16 - 9);
    Wheel(list, -5);
    EXPECT_EQ(list.TopRow(), 16 - 10);
    Click(screen.firstRowButton);
    // After the first-row button, the wheel leaves the top at 1.
    Wheel(list, 2);
    EXPECT_EQ(list.TopRow(), 1);
    Click(screen.newAction);  // more than 11 tenants: the end comes into view
    // A new action on a long list scrolls so that the end is in view and remembers that top row.
    EXPECT_EQ(list.TopRow(), 15 - 8);
    EXPECT_EQ(screen.RememberedTopRow(), 15 - 8);
}

}  // namespace
}  // namespace screens::testing
