// The actions of the model registration: the input row with its checks, the
// comment and separator models, and what each action does to the list, its
// marks and the display screen.

#include "core/books/ctrl_file.h"
#include "screens/announced.h"
#include "screens/models/model_fixture.h"

namespace screens::testing {
namespace {

using ui::MouseButton;

// Only the journal is opened here. Each test sets its own models before opening the registration.
class ModelActionsTest : public ModelTest {
  protected:
    void SetUp() override { Open(); }
    // This is valid only after OpenRegistration has created the registration screen.
    ModelRegistrationScreen& reg() { return *registration; }
    // A plain click on the first row, then a Ctrl+click on the last, selects a range. When from
    // equals to, only the single click is made.
    void Range(int from, int to) {
        ClickCell(reg().modelGrid, 0, from);
        if (to != from)
            ClickCell(reg().modelGrid, 0, to, MouseButton::Left, ui::Ctrl);
    }
    // SetModels gives model n the description "m<n>", as loading number 2 later shows. This helper
    // builds the expected description list from model numbers.
    std::vector<std::string> Expected(std::initializer_list<int> numbers) {
        std::vector<std::string> out;
        for (int n : numbers) out.push_back("m" + std::to_string(n));
        return out;
    }
};

TEST_F(ModelActionsTest, AModelTypedWithEnterIsAppendedAndShownOnBothScreens) {
    SetModels(2);
    OpenRegistration();
    EXPECT_EQ(reg().Caption(), "仕訳モデルの登録：" + books().YearTitle);
    Click(reg().newAction);
    EXPECT_FALSE(reg().modelNumber.Visible());
    EXPECT_EQ(reg().actionButton.Caption(), "新 規");
    EXPECT_EQ(reg().Focused(), &reg().debitCode);
    // "New" puts the field number at 3 and focus on the debit code.
    EXPECT_EQ(state.app.MdlFieldNo, 3);
    // 110 has sub-accounts: asked, then taken.
    app.Dialogs().ExpectConfirm("110 は子(孫)があります\n処理していいですか", ui::Answer::Yes);
    EnterText(reg().debitCode, "110");
    EXPECT_EQ(reg().debitName.Text(), "普通預金");
    EXPECT_EQ(reg().Focused(), &reg().debitAmount);
    EnterText(reg().debitAmount, "100000");
    // An amount entered with Enter is shown with thousands separators.
    EXPECT_EQ(reg().debitAmount.Text(), "100,000");
    EnterText(reg().creditCode, "700");
    EXPECT_EQ(reg().creditName.Text(), "賃貸料");
    // An empty credit amount takes the debit amount.
    EnterText(reg().creditAmount, "");
    EXPECT_EQ(reg().creditAmount.Text(), "100,000");
    EnterText(reg().description, "家賃 101号室");
    // After the description, focus goes to the action button, which is shown in bold.
    EXPECT_EQ(reg().Focused(), &reg().actionButton);
    EXPECT_TRUE(reg().actionButton.Font().bold);
    // The change flag is reset and notifications are counted from here on. The 1s checked below
    // then come from this press alone.
    books().CtrlChanged = 0;
    const Announced announced(state.books);
    Click(reg().actionButton);
    ASSERT_EQ(books().SwkMdlCount, 3);
    const morvane::TSwkMdlArray expected{"110",    "普通預金", "100,000",     "700",
                                         "賃貸料", "100,000",  "家賃 101号室"};
    EXPECT_EQ(books().SwkMdlArray[2], expected);
    EXPECT_EQ(books().CtrlChanged, 1);
    EXPECT_EQ(announced.Count(morvane::Changed::Models), 1);
    // The appended model is row 3 of the grid and carries the "*" mark. The display screen's grid
    // is updated as well.
    EXPECT_EQ(reg().modelGrid.Cell(mdl_grid::kComnt, 3), "家賃 101号室");
    EXPECT_EQ(reg().modelGrid.Cell(mdl_grid::kMark, 3), "*");
    EXPECT_EQ(models.Display().modelGrid.Cell(mdl_grid::kKariKin, 3), "100,000");
    // The input row is cleared for the next model while the action stays on "new".
    EXPECT_EQ(reg().debitCode.Text(), "");
    EXPECT_EQ(reg().Focused(), &reg().debitCode);
    EXPECT_EQ(reg().actionButton.Caption(), "新 規");
}

TEST_F(ModelActionsTest, TheInputRowRefusesWhatTheJournalRefuses) {
    SetModels(3);
    OpenRegistration();
    app.Dialogs().ExpectInfo("アクションの指定がありません");
    // Enter in the number field before any action is chosen only gives an info message.
    PressEnter(reg().modelNumber);
    Click(reg().correctAction);
    app.Dialogs().ExpectInfo("連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない");
    // "0" is refused as all zeros, "4" as more than the 3 models and "00001" as over four digits.
    // "2" loads model 2 and moves focus to the debit code.
    EnterText(reg().modelNumber, "0");
    app.Dialogs().ExpectInfo("連番が登録数を越えています\n再入力してください");
    EnterText(reg().modelNumber, "4");
    app.Dialogs().ExpectInfo("半角相当の4桁を越えています");
    EnterText(reg().modelNumber, "00001");
    EnterText(reg().modelNumber, "2");
    EXPECT_EQ(reg().description.Text(), "m2");
    EXPECT_EQ(reg().Focused(), &reg().debitCode);
    app.Dialogs().ExpectInfo(
        "借方ｺｰﾄﾞのあやまり\n 1 入力されてない\n 2 3,4桁でない\n 3 規定の番号でない\n 4 "
        "数字でない");
    // "999" is not a registered code and "290" exists but has no name, so both are refused. "100"
    // is accepted.
    EnterText(reg().debitCode, "999");
    app.Dialogs().ExpectInfo("借方科目名が空白です\n初期設定してください");
    EnterText(reg().debitCode, "290");
    EnterText(reg().debitCode, "100");
    app.Dialogs().ExpectInfo("金額のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない");
    // "0" is refused and nine digits are over the eight-digit limit. "1,234" is taken as typed,
    // and Enter moves to the credit code.
    EnterText(reg().debitAmount, "0");
    app.Dialogs().ExpectInfo("半角相当の8桁を越えています");
    EnterText(reg().debitAmount, "123456789");
    EnterText(reg().debitAmount, "1,234");
    EXPECT_EQ(reg().debitAmount.Text(), "1,234");
    EXPECT_EQ(reg().Focused(), &reg().creditCode);
    app.Dialogs().ExpectInfo(
        "貸方ｺｰﾄﾞのあやまり\n 1 入力されてない\n 2 3,4桁でない\n 3 規定の番号でない\n 4 "
        "数字でない");
    // A lone "-" is refused in the credit code. In the debit code it makes a separator, as the
    // separator test shows.
    EnterText(reg().creditCode, "-");
    // CTRL+← walks back over the names.
    PressKey(reg().creditCode, ui::Key::Left, ui::Ctrl);
    EXPECT_EQ(reg().Focused(), &reg().debitAmount);
    PressKey(reg().debitAmount, ui::Key::Left, ui::Ctrl);
    PressKey(reg().debitCode, ui::Key::Left, ui::Ctrl);
    EXPECT_EQ(reg().Focused(), &reg().modelNumber);
    Focus(reg().description);
    // This is 21 half-width letters plus 10 full-width ones, which count as 20, giving 41 against
    // a limit of 40. Enter is refused, focus stays, and model 2 keeps "m2".
    reg().description.SetText(std::string(21, 'a') + "あいうえおかきさくけ");
    app.Dialogs().ExpectInfo("半角相当の40桁を越えています");
    PressEnter(reg().description);
    EXPECT_EQ(reg().Focused(), &reg().description);
    EXPECT_EQ(books().SwkMdlArray[1].Comnt, "m2");
}

TEST_F(ModelActionsTest, AmountsLeftToTheJournalAreRegisteredAndKeptByTheFile) {
    SetModels(0);
    OpenRegistration();
    Click(reg().newAction);
    const struct {
        const char *debit, *credit;              // typed
        const char *storedDebit, *storedCredit;  // in the model
    } cases[] = {
        {"----", "", "----", "----"},  // the empty credit takes the debit's, as for a number
        {"", "", "", ""},
        {"", "----", "", "----"},
        {" ----------- ", "2,000", "-----------", "2,000"},  // the separator's width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.debit) + "/" + c.credit);
        EnterText(reg().debitCode, "100");
        EnterText(reg().debitAmount, c.debit);
        // Dashes or an empty amount still pass Enter and move on like a number.
        EXPECT_EQ(reg().Focused(), &reg().creditCode);
        EnterText(reg().creditCode, "700");
        EnterText(reg().creditAmount, c.credit);
        EXPECT_EQ(reg().Focused(), &reg().description);
        EnterText(reg().description, "家賃");
        Click(reg().actionButton);
        const morvane::TSwkMdlArray& m = books().SwkMdlArray.back();
        EXPECT_EQ(m.KariKin, c.storedDebit);
        EXPECT_EQ(m.KasiKin, c.storedCredit);
    }
    ASSERT_EQ(books().SwkMdlCount, 4);
    // The models are written to the control file bytes and read back with only the model records.
    // Both arrays must be equal, so dash and empty amounts survive the file.
    const std::string file = root.File("Control.txt");
    morvane::testing::WriteBytes(file, morvane::BuildCtrlFileBytes(books()));
    morvane::Books read;
    morvane::ReadCtrlFile(read, file, morvane::CtrlRecords::Models);
    EXPECT_EQ(read.SwkMdlArray, books().SwkMdlArray);
}

TEST_F(ModelActionsTest, ADescriptionPastedPastItsLimitIsToldAndKept) {
    SetModels(1);
    OpenRegistration();
    Click(reg().newAction);
    Focus(reg().description);
    Type(reg().description, "管理費");
    // Three full-width characters (6) plus 22 full-width ones (44) make 50 against a limit of 40.
    // The paste is refused and the text typed so far is kept.
    app.SetClipboardText("４月分　管理会社より請求　共用部分清掃費用を含む");  // 22 full-width
    app.Dialogs().ExpectInfo("半角相当の40桁を越えています");
    PressKey(reg().description, ui::LetterKey('V'), ui::Ctrl);
    EXPECT_EQ(reg().description.Text(), "管理費");
}

TEST_F(ModelActionsTest, CodesTypedWithoutEnterAreCheckedByTheButton) {
    SetModels(1);
    OpenRegistration();
    Click(reg().newAction);
    // SetText skips the per-field Enter checks, so an invalid debit code is only caught when the
    // action button is pressed. The press then adds nothing and focuses the debit code.
    reg().debitCode.SetText("745");
    reg().debitAmount.SetText("1,000");
    reg().creditCode.SetText("700");
    reg().creditAmount.SetText("1,000");
    reg().description.SetText("固定資産税");
    app.Dialogs().ExpectInfo(
        "借方ｺｰﾄﾞのあやまり\n 1 入力されてない\n 2 3,4桁でない\n 3 規定の番号でない\n 4 "
        "数字でない");
    Click(reg().actionButton);
    EXPECT_EQ(books().SwkMdlCount, 1);
    EXPECT_EQ(reg().Focused(), &reg().debitCode);
    // Once the code is valid, the press fills both names from the chart even though no name was
    // ever entered.
    reg().debitCode.SetText("740");
    Click(reg().actionButton);
    ASSERT_EQ(books().SwkMdlCount, 2);
    EXPECT_EQ(books().SwkMdlArray[1].KariName, "租税公課");
    EXPECT_EQ(books().SwkMdlArray[1].KasiName, "賃貸料");
}

TEST_F(ModelActionsTest, SeparatorAndCommentModels) {
    SetModels(1);
    OpenRegistration();
    Click(reg().newAction);
    // A "-" debit code asks whether a separator is meant, then jumps straight to the action
    // button.
    app.Dialogs().ExpectConfirm("借方ｺｰﾄﾞの - は区切りです\nこれでいいですか", ui::Answer::Yes);
    EnterText(reg().debitCode, "-");
    EXPECT_EQ(reg().Focused(), &reg().actionButton);
    Click(reg().actionButton);
    // A separator is stored with fixed widths of 4, 19, 11, 4, 19, 11 and 30 dashes.
    const morvane::TSwkMdlArray separator{"----",
                                          std::string(19, '-'),
                                          std::string(11, '-'),
                                          "----",
                                          std::string(19, '-'),
                                          std::string(11, '-'),
                                          std::string(30, '-')};
    EXPECT_EQ(books().SwkMdlArray[1], separator);

    EnterText(reg().debitCode, "100");
    EnterText(reg().debitAmount, "500");
    reg().description.SetText("四半期の分");
    // Clearing the debit code and pressing Enter also clears the debit amount and moves on to the
    // credit code.
    Focus(reg().debitCode);
    reg().debitCode.SetText("");
    PressEnter(reg().debitCode);
    EXPECT_EQ(reg().debitAmount.Text(), "");
    EXPECT_EQ(reg().Focused(), &reg().creditCode);
    // With both codes empty, the press asks whether to make a comment. "No" keeps focus on the
    // credit code.
    app.Dialogs().ExpectConfirm("借方ｺｰﾄﾞも空白なのでｺﾒﾝﾄになり\nます。ｺﾒﾝﾄにしていいですか",
                                ui::Answer::No);
    PressEnter(reg().creditCode);
    EXPECT_EQ(reg().Focused(), &reg().creditCode);
    reg().creditCode.SetText("700");
    reg().creditAmount.SetText("500");
    // On "yes", the amounts typed earlier are dropped. Only the description is stored in the
    // comment model.
    reg().creditCode.SetText("");
    app.Dialogs().ExpectConfirm("借方ｺｰﾄﾞも空白なのでｺﾒﾝﾄになり\nます。ｺﾒﾝﾄにしていいですか",
                                ui::Answer::Yes);
    PressEnter(reg().creditCode);
    EXPECT_EQ(reg().Focused(), &reg().description);
    Click(reg().actionButton);
    const morvane::TSwkMdlArray comment{"", "", "", "", "", "", "四半期の分"};
    EXPECT_EQ(books().SwkMdlArray[2], comment);
    EXPECT_EQ(books().SwkMdlCount, 3);
}

TEST_F(ModelActionsTest, MoveAndCopyOfRangesWithTheirMarks) {
    struct Case {
        const char* name;
        ui::RadioButton& (*choice)(ModelRegistrationScreen&);
        // Target 0 means no target row is clicked; the to-end actions need none.
        int from, to, target;  // target 0: to the end
        std::vector<int> order;
        // The marks have one character per row. "T" marks the rows moved or copied to, "F" marks
        // the source rows a copy leaves behind, and "." marks every other row.
        std::string marks;
    } cases[] = {
        {"move 5-6 before 2",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.moveAction; },
         5,
         6,
         2,
         {1, 5, 6, 2, 3, 4, 7, 8},
         ".TT....."},
        {"copy 5-6 before 2",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.copyAction; },
         5,
         6,
         2,
         {1, 5, 6, 2, 3, 4, 5, 6, 7, 8},
         ".TT...FF.."},
        {"move 2-3 to the end",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.moveToEndAction; },
         2,
         3,
         0,
         {1, 4, 5, 6, 7, 8, 2, 3},
         "......TT"},
        {"copy 2-3 to the end",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.copyToEndAction; },
         2,
         3,
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 2, 3},
         ".FF.....TT"},
        {"move 3-5 before 4 (inside itself)",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.moveAction; },
         3,
         5,
         4,
         {1, 2, 3, 4, 5, 6, 7, 8},
         "..TTT..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetModels(8);
        OpenRegistration();
        Click(c.choice(reg()));
        Range(c.from, c.to);
        if (c.target > 0)
            ClickCell(reg().modelGrid, 0, c.target);
        // Once the selection is complete, focus goes to the action button.
        EXPECT_EQ(reg().Focused(), &reg().actionButton);
        Click(reg().actionButton);
        std::vector<std::string> order;
        for (int n : c.order) order.push_back("m" + std::to_string(n));
        EXPECT_EQ(Descriptions(), order);
        EXPECT_EQ(Marks(reg().modelGrid, static_cast<int>(c.order.size())), c.marks);
        // After the action, the selection is cleared and the display grid has one row per model
        // plus its header.
        EXPECT_EQ(reg().SelState(), MdlSel::None);
        EXPECT_EQ(models.Display().modelGrid.RowCount(), static_cast<int>(c.order.size()) + 1);
        // The registration is closed so the next case reopens it over a fresh set of eight models.
        registration.reset();
    }
}

TEST_F(ModelActionsTest, ADeletionAsksForEachModelOfTheRange) {
    SetModels(8);
    OpenRegistration();
    Click(reg().deleteAction);
    Range(3, 5);
    // One confirmation is asked per model of the range 3–5. "No" on the first keeps m3, and m4 and
    // m5 are deleted. The "*" then lands on row 3.
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::No);
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    Click(reg().actionButton);
    EXPECT_EQ(Descriptions(), Expected({1, 2, 3, 6, 7, 8}));
    EXPECT_EQ(Marks(reg().modelGrid, 6), "..*...");
    // A single model confirmed in the number field.
    EnterText(reg().modelNumber, "6");
    EXPECT_EQ(reg().description.Text(), "m8");
    EXPECT_EQ(reg().Focused(), &reg().actionButton);
    app.Dialogs().ExpectConfirm("本当に削除していいのですか", ui::Answer::Yes);
    Click(reg().actionButton);
    EXPECT_EQ(Descriptions(), Expected({1, 2, 3, 6, 7}));
}

TEST_F(ModelActionsTest, InsertionCorrectionAndTheirNumbers) {
    SetModels(8);
    OpenRegistration();
    Click(reg().insertAction);
    // Insertion at 4 places the new model before m4. The number field then shows 5, which is the
    // row that gets the mark.
    EnterText(reg().modelNumber, "4");
    EXPECT_EQ(reg().Focused(), &reg().debitCode);
    reg().description.SetText("new");
    Click(reg().actionButton);
    EXPECT_EQ(Descriptions(),
              (std::vector<std::string>{"m1", "m2", "m3", "new", "m4", "m5", "m6", "m7", "m8"}));
    EXPECT_EQ(reg().modelNumber.Text(), "5");
    EXPECT_EQ(Marks(reg().modelGrid, 9), "....*....");
    Click(reg().correctAction);
    // Clicking row 1 in correct mode loads model 1. "No" leaves it unchanged. The second press
    // needs no new click, and "yes" writes the description while keeping the other loaded fields.
    ClickCell(reg().modelGrid, 0, 1);
    reg().description.SetText("first");
    app.Dialogs().ExpectConfirm("本当に訂正していいのですか", ui::Answer::No);
    Click(reg().actionButton);
    EXPECT_EQ(books().SwkMdlArray[0].Comnt, "m1");
    app.Dialogs().ExpectConfirm("本当に訂正していいのですか", ui::Answer::Yes);
    Click(reg().actionButton);
    EXPECT_EQ(books().SwkMdlArray[0].Comnt, "first");
    EXPECT_EQ(books().SwkMdlArray[0].KariCode, "100");
    EXPECT_EQ(books().SwkMdlCount, 9);
}

// A press of the action button without the rows it needs changes nothing.
TEST_F(ModelActionsTest, APressWithoutACompleteSelectionChangesNothing) {
    struct Case {
        const char* name;
        ui::RadioButton& (*choice)(ModelRegistrationScreen&);
        std::vector<int> clicks;
        const char* message;
    } cases[] = {
        {"delete with nothing chosen",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.deleteAction; },
         {},
         "行の指定がありません"},
        {"move without a target",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.moveAction; },
         {2},
         "行の指定がありません"},
        {"copy without a target",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.copyAction; },
         {2},
         "行の指定がありません"},
        {"to the end with nothing chosen",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.copyToEndAction; },
         {},
         "行の指定がありません"},
        {"correct without a number",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.correctAction; },
         {},
         "連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない"},
        {"insert without a number",
         [](ModelRegistrationScreen& s) -> ui::RadioButton& { return s.insertAction; },
         {},
         "連番のあやまり\n 1 入力されてない\n 2 すべてゼロ数字\n 3 数字でない"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetModels(4);
        books().CtrlChanged = 0;
        OpenRegistration();
        // The action button stays disabled until an action is chosen.
        EXPECT_FALSE(reg().actionButton.Enabled());
        Click(c.choice(reg()));
        for (int row : c.clicks) ClickCell(reg().modelGrid, 0, row);
        // What the number field holds does not stand in for the rows.
        reg().modelNumber.SetText("x");
        app.Dialogs().ExpectInfo(c.message);
        Click(reg().actionButton);
        EXPECT_EQ(Descriptions(), Expected({1, 2, 3, 4}));
        // Because the change flag stays 0, none of the refused presses marked the books as
        // changed.
        EXPECT_EQ(books().CtrlChanged, 0);
        registration.reset();
    }
}

TEST_F(ModelActionsTest, TheSavedDescriptionAndTheClearButton) {
    SetModels(1);
    // The registration opens with the journal's debit code and description copied into its input
    // row, with focus on the model number.
    screen.debitCode.SetText("740");
    screen.description.SetText("固定資産税 第1期");
    OpenRegistration();
    EXPECT_EQ(reg().debitCode.Text(), "740");
    EXPECT_EQ(reg().description.Text(), "固定資産税 第1期");
    EXPECT_EQ(reg().Focused(), &reg().modelNumber);
    // The saved description outlives the clear button and can be put back with the restore button.
    Click(reg().saveDescriptionButton);
    EXPECT_EQ(reg().savedDescription.Text(), "固定資産税 第1期");
    Click(reg().clearInputButton);
    EXPECT_EQ(reg().description.Text(), "");
    EXPECT_EQ(reg().debitCode.Text(), "");
    Click(reg().restoreDescriptionButton);
    EXPECT_EQ(reg().description.Text(), "固定資産税 第1期");
}

}  // namespace
}  // namespace screens::testing
