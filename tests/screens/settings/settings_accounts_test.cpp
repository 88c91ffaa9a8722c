// The chart's input fields and actions.

#include "settings_fixture.h"

namespace screens::testing {
namespace {

// Messages the tests below check, each shared by several cases.
constexpr const char* kCodeLength = "科目ｺｰﾄﾞ長さの誤りです";
constexpr const char* kBadChars =
    "左3桁目か4桁目に不正な文字があります\n4桁コードは左3桁目を0以外にします";
constexpr const char* kAmountError = "金額のあやまり\n 1 入力されてない\n 2 数字でない";

class SettingsAccounts : public SettingsTest {
  protected:
    void SetUp() override {
        // Each test starts on the chart screen with the focus in the code field.
        Open();
        Focus(screen.code);
    }
    void Choose(ui::RadioButton& action) {
        Click(action);
        // Choosing an action sends the focus back to the code field.
        EXPECT_TRUE(screen.code.Focused());
    }
};

TEST_F(SettingsAccounts, RefusedCodesKeepTheFocus) {
    const struct {
        const char* code;
        const char* message;
    } cases[] = {{"11", kCodeLength},
                 {"351", "科目ｺｰﾄﾞの左2桁が誤りです"},
                 {"340", "この番号は入力できません"},
                 {"731", "この番号は入力できません"},
                 {"1101", kBadChars},
                 {"11#", kBadChars}};
    for (const auto& c : cases) {
        app.Dialogs().ExpectInfo(c.message);
        EnterText(screen.code, c.code);
        EXPECT_TRUE(screen.code.Focused()) << c.code;
    }
    // Five characters: the limit, before Enter is looked at.
    app.Dialogs().ExpectInfo("半角換算で4桁を越えています");
    // Five characters are over the code field's limit of four, so it is refused before Enter is
    // looked at.
    EnterText(screen.code, "12345");
    EXPECT_TRUE(screen.code.Focused());
}

TEST_F(SettingsAccounts, EachCodeOpensItsFields) {
    Acc("100").KisyuZanF = 500000;
    Acc("100").Memo = "手許";
    const struct {
        const char* code;
        bool nameReadOnly, openingReadOnly;
        const char* name;
        const char* opening;
        const char* focused;
    } cases[] = {
        {"100", true, false, "現　金", "500,000", "opening"},  // 11, fixed name
        {"110", true, true, "普通預金", "0", "memo"},          // 12
        {"111", false, true, "補助111", "0", "name"},          // 22
        {"1111", false, false, "補助1111", "0", "name"},       // 32
        {"121", false, false, "", "0", "name"},                // new, balance class
        {"7411", false, true, "", "", "name"},                 // new, outside
        {"700", true, true, "賃貸料", "", "memo"},             // 11 outside the class
    };
    for (const auto& c : cases) {
        screen.name.SetText("");
        EnterText(screen.code, c.code);
        EXPECT_EQ(screen.name.ReadOnly(), c.nameReadOnly) << c.code;
        EXPECT_EQ(screen.opening.ReadOnly(), c.openingReadOnly) << c.code;
        EXPECT_EQ(screen.name.Text(), c.name) << c.code;
        EXPECT_EQ(screen.opening.Text(), c.opening) << c.code;
        // The focus moves to the first field that is open for that code.
        EXPECT_EQ(screen.Focused()->Name(), c.focused) << c.code;
        // Back to the code field for the next case.
        Focus(screen.code);
    }
}

TEST_F(SettingsAccounts, NewSubAccountWithAnOpeningBalance) {
    Choose(screen.newAction);
    EXPECT_EQ(screen.actionButton.Caption(), "新規に登録");
    // The register button stays disabled until the new account's fields are all filled.
    EXPECT_FALSE(screen.actionButton.Enabled());
    EnterText(screen.code, "121");
    EXPECT_EQ(screen.opening.Text(), "0");
    EnterText(screen.name, "みなと銀行定期");
    EnterText(screen.opening, "1,500,000");
    EXPECT_EQ(screen.opening.Text(), "1,500,000");
    EXPECT_TRUE(screen.memo.Focused());
    EnterText(screen.memo, "A銀行");
    EXPECT_TRUE(screen.actionButton.Enabled());
    EXPECT_TRUE(screen.actionButton.Font().bold);
    EXPECT_TRUE(screen.actionButton.Focused());
    Click(screen.actionButton);
    // GridRow returns 0 when a code is not in the grid, so a positive row means 121 was added.
    const int row = GridRow("121");
    ASSERT_GT(row, 0);
    EXPECT_EQ(screen.accountGrid.Cell(2, row), " 121");
    EXPECT_EQ(screen.accountGrid.Cell(3, row), " みなと銀行定期");
    EXPECT_EQ(screen.accountGrid.Cell(4, row), "1,500,000");
    EXPECT_EQ(screen.accountGrid.Cell(5, row), "A銀行");
    // The new account's balance also appears on its parent's row, and the account sits just below
    // it.
    EXPECT_EQ(screen.accountGrid.Cell(4, GridRow("120")), "1,500,000");
    EXPECT_EQ(row, GridRow("120") + 1);
    EXPECT_EQ(Acc("120").Attr, 12);
    EXPECT_EQ(books().CtrlChanged, 1);
    EXPECT_EQ(chartChanges, 1);
    // The fields are cleared for the next account; the action stays.
    EXPECT_EQ(screen.code.Text(), "");
    EXPECT_EQ(screen.memo.Text(), "");
    EXPECT_FALSE(screen.actionButton.Enabled());
    EXPECT_TRUE(screen.code.Focused());
    // The fields are cleared for the next account, but the chosen action stays.
    EXPECT_EQ(screen.Action(), AccountAction::New);
}

TEST_F(SettingsAccounts, CorrectingAskAndNoChangesNothing) {
    Choose(screen.correctAction);
    EXPECT_EQ(screen.actionButton.Caption(), "登録の訂正");
    EnterAccount("1111", "別口預金", "2,000", "");
    // No leaves the account as it was and keeps the typed fields for another try.
    app.Dialogs().ExpectConfirm("本当に訂正していいのですか", ui::Answer::No);
    Click(screen.actionButton);
    EXPECT_EQ(Acc("1111").Name, "補助1111");
    EXPECT_TRUE(screen.code.Focused());
    EXPECT_EQ(screen.name.Text(), "別口預金");  // the fields stay for another try
    app.Dialogs().ExpectConfirm("本当に訂正していいのですか", ui::Answer::Yes);
    Click(screen.actionButton);
    EXPECT_EQ(Acc("1111").Name, "別口預金");
    // The 2,000 opening balance typed for 1111 is kept on 110, and the grid shows it there.
    EXPECT_EQ(Acc("110").KisyuZanF, 2000);
    EXPECT_EQ(screen.accountGrid.Cell(4, GridRow("110")), "2,000");
}

TEST_F(SettingsAccounts, RefusedNamesAndAmounts) {
    EnterText(screen.code, "121");
    app.Dialogs().ExpectInfo("空白です。入力してください");
    // An empty name is refused on Enter, and the focus stays.
    PressEnter(screen.name);
    EXPECT_TRUE(screen.name.Focused());
    EnterText(screen.name, "定期");
    // A minus sign, a decimal point and a letter O are each refused as not a number.
    for (const char* typed : {"-5", "1.5", "1O0"}) {
        app.Dialogs().ExpectInfo(kAmountError);
        EnterText(screen.opening, typed);
        EXPECT_TRUE(screen.opening.Focused()) << typed;
    }
    app.Dialogs().ExpectInfo("半角換算で10桁を越えています");
    // 12,345,678,901 is 14 characters, over the 10 allowed.
    EnterText(screen.opening, "12,345,678,901");
    screen.opening.SetText("");
    PressEnter(screen.opening);  // empty counts as 0
    EXPECT_EQ(screen.opening.Text(), "0");
    app.Dialogs().ExpectInfo("半角換算で20桁を越えています");
    // 11 full-width characters count as 22 half-width, over the memo's 20.
    EnterText(screen.memo, "あいうえおかきくけこさ");
}

TEST_F(SettingsAccounts, AnActionMustBeChosen) {
    EnterAccount("121", "定期", "0", "");
    app.Dialogs().ExpectInfo("ｱｸｼｮﾝが無指定です。指定してください");
    // Without a chosen action nothing is added, and 121 stays out of the grid.
    Click(screen.actionButton);
    EXPECT_EQ(GridRow("121"), 0);
}

TEST_F(SettingsAccounts, DeletingAnAccountInUseIsRefusedAndTheFieldsCleared) {
    // A nonzero CnoUseSu marks 1111 in yellow in the grid, and it is refused for deletion.
    Acc("1111").CnoUseSu = 2;
    screen.FillCtrlGrid();
    EXPECT_EQ(screen.accountGrid.StyleAt(2, GridRow("1111")).background, ui::colors::Yellow);
    EXPECT_NE(screen.accountGrid.StyleAt(2, GridRow("1112")).background, ui::colors::Yellow);
    Choose(screen.deleteAction);
    EXPECT_EQ(screen.actionButton.Caption(), "登録を削除");
    EnterText(screen.code, "1111");  // 削除 needs the code only
    EXPECT_TRUE(screen.actionButton.Focused());
    EXPECT_TRUE(screen.actionButton.Enabled());
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    app.Dialogs().ExpectInfo("ｺｰﾄﾞ：1111 は使用\n中で削除できません");
    // The refusal comes after the Yes to the question, and the fields are still cleared.
    Click(screen.actionButton);
    EXPECT_GT(GridRow("1111"), 0);
    EXPECT_EQ(screen.code.Text(), "");
    EXPECT_EQ(books().CtrlChanged, 1);
}

TEST_F(SettingsAccounts, DeletingAChildWithGrandchildrenLiftsThem) {
    Choose(screen.deleteAction);
    EnterText(screen.code, "111");
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    // Deleting 111 asks a second question, because its children move up a level.
    app.Dialogs().ExpectConfirm("ｺｰﾄﾞ：111 の孫が子ﾚﾍﾞﾙになります。\n実行していいですか。",
                                ui::Answer::Yes);
    Click(screen.actionButton);
    EXPECT_EQ(GridRow("111"), 0);
    EXPECT_EQ(screen.accountGrid.Cell(2, GridRow("1111")), " 1111");
    EXPECT_EQ(screen.accountGrid.Cell(2, GridRow("1112")), " 1112");
    // The lifted account's Attr changes from its old value to 31.
    EXPECT_EQ(Acc("1111").Attr, 31);
}

TEST_F(SettingsAccounts, DeletingTopLevelAccounts) {
    Acc("280").Name = "建設仮勘定";
    Acc("100").KisyuZanF = 300;
    screen.FillCtrlGrid();
    Choose(screen.deleteAction);
    // 280 and 100 are deleted one after the other with the action kept; 100's row stays with its
    // fixed name and a balance of 0.
    for (const char* code : {"280", "100"}) {
        EnterText(screen.code, code);
        app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
        Click(screen.actionButton);
    }
    EXPECT_EQ(screen.accountGrid.Cell(3, GridRow("280")), "");
    EXPECT_EQ(screen.accountGrid.Cell(3, GridRow("100")), "現　金");
    EXPECT_EQ(screen.accountGrid.Cell(4, GridRow("100")), "0");
    // 110 has children.
    EnterText(screen.code, "110");
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    // An account with children is refused even after Yes.
    app.Dialogs().ExpectInfo("ｺｰﾄﾞ：110は子科目があります\n削除できません");
    Click(screen.actionButton);
    EXPECT_GT(GridRow("110"), 0);
}

TEST_F(SettingsAccounts, CtrlUpInTheInputFields) {
    EnterText(screen.code, "1111");
    ASSERT_TRUE(screen.name.Focused());
    // Ctrl+Up moves to the previous input field: name to code, memo to opening, opening to name.
    PressKey(screen.name, ui::Key::Up, ui::Ctrl);
    EXPECT_TRUE(screen.code.Focused());
    Focus(screen.memo);
    PressKey(screen.memo, ui::Key::Up, ui::Ctrl);
    EXPECT_TRUE(screen.opening.Focused());
    PressKey(screen.opening, ui::Key::Up, ui::Ctrl);
    EXPECT_TRUE(screen.name.Focused());
    // A row without a balance disables 期首残高: メモ goes back to 科目名.
    screen.accountGrid.SetTopRow(GridRow("700"));
    ClickCell(screen.accountGrid, 0, GridRow("700"));
    EXPECT_FALSE(screen.opening.Enabled());
    Focus(screen.memo);
    // With opening disabled, Ctrl+Up from memo skips over it to name.
    PressKey(screen.memo, ui::Key::Up, ui::Ctrl);
    EXPECT_TRUE(screen.name.Focused());
    Click(screen.cancelButton);
    // Cancel enables the opening balance field and its label again.
    EXPECT_TRUE(screen.opening.Enabled());
    EXPECT_TRUE(screen.openingLabel.Enabled());
}

}  // namespace
}  // namespace screens::testing
