// 消費税申告書 as a person uses it: the line (15) question, the amount prompts,
// one or two rate periods, the print file and the rate file.

#include "screens/reports/tax_return_screen.h"

#include "core/reports/etax_tax_return.h"
#include "core/reports/tax_method.h"
#include "core/reports/tax_return.h"
#include "screens/reports/tax_amount_prompt.h"

#include "screens/reports/report_fixture.h"

namespace screens::testing {
namespace {

using Cells = std::vector<std::string>;

// Builds the expected line (15) question for a given amount, so tests that only need to answer it
// Yes, No or Cancel need not spell out the whole text that the first test checks.
std::string SalesQuestion(const std::string& amount) {
    return morvane::TaxSalesQuestion(amount);
}

// Each test starts from the three journal rows set in the constructor and a screen built on the
// fixture's app and state; tests that change the year set state.books.TargetYear and then build or
// show a screen.
class TaxReturnScreenTest : public ReportTest {
  protected:
    TaxReturnScreenTest() {
        // 10,800,000 at 8 %: (1) 10,000,000, (2) 630,000, (4) 315,000.
        SetRows({Row("01/31", "100", "5,400,000", "700", "5,400,000", "家賃"),
                 Row("02/28", "740", "3,000", "100", "3,000", "固定資産税"),
                 Row("12/31", "100", "5,400,000", "700", "5,400,000", "家賃")});
    }

    // One showing of the prompt: the text typed, then Enter; 戻る when the
    // prompt is still open. `check` looks at the screen while the prompt shows.
    void Prompt(const std::string& typed, std::function<void(TaxAmountPrompt&)> check = {}) {
        // The expectation must be registered before the button click that runs the calculation,
        // since each prompt opens as a modal inside that click.
        app.ExpectModal("taxAmountPrompt", [this, typed, check](ui::Form& f) {
            auto& p = dynamic_cast<TaxAmountPrompt&>(f);
            // Every showing starts empty with the focus in the amount field, so typing goes
            // straight into it.
            EXPECT_EQ(p.Focused(), &p.amountEdit);
            EXPECT_EQ(p.amountEdit.Text(), "");
            if (check)
                check(p);
            if (!typed.empty())
                Type(p.amountEdit, typed);
            // Enter with a valid amount leaves the prompt open and moves the focus to 戻る (the (16)
            // case shows this), so 戻る is clicked only when Enter has not already closed it.
            PressEnter(p.amountEdit);
            if (p.ModalResult() == ui::ModalResult::None)
                Click(p.backButton);
        });
    }
    void EmptyPrompts(int count) {
        // An empty entry leaves its line blank, or 0 where the form computes from it.
        for (int i = 0; i < count; ++i) Prompt("");
    }
    // The amount column of lines 1..26 as shown.
    Cells Amounts() const {
        // The result holds 26 entries, one per line (1)..(26), so index 14 is line (15) and index
        // 25 is line (26).
        Cells cells;
        // Row 0 of each grid is a heading, so both loops start at 1, and column 3 holds the
        // amount.
        for (int r = 1; r < screen.nationalGrid.RowCount(); ++r)
            cells.push_back(screen.nationalGrid.Cell(3, r));
        for (int r = 1; r < screen.localGrid.RowCount(); ++r)
            cells.push_back(screen.localGrid.Cell(3, r));
        return cells;
    }
    // Runs one calculation with the question answered Yes and the six amount prompts left empty,
    // the number a Yes answer brings up in these tests.
    void Calculate(ui::Button& button, const std::string& sales) {
        app.Dialogs().ExpectConfirm(SalesQuestion(sales), ui::Answer::Yes);
        EmptyPrompts(6);
        Click(button);
    }

    // Declared after the fixture members it takes, so app and state exist when the screen is
    // built.
    TaxReturnScreen screen{app, state};
};

// The question shows the books' amount with tax, line (15) the same without it:
// the question says so before the form shows the smaller amount.
TEST_F(TaxReturnScreenTest, TheSalesQuestionSaysWhyLine15ShowsLess) {
    // The question appears only once the calculate button is clicked, so its expectation is set up
    // before that click.
    screen.Show();
    app.Dialogs().ExpectConfirm(
        "(15) この課税期間の課税売上高\n\n   【 10,800,000円 】\n\n"
        " が計算の基礎になります。この金額で計算しますか？\n"
        " （帳簿の税込みの金額です。申告書の(15)には\n"
        " 　消費税分を除いた税抜きの金額が入ります）\n\n"
        " 　この金額で計算するとき...「はい」\n"
        " 　金額を変更するとき.........「いいえ」\n"
        " 　計算をやめるとき..............「キャンセル」",
        ui::Answer::Yes);
    EmptyPrompts(6);
    Click(screen.firstCalcButton);
    // 10,800,000 with 8 % tax included gives 10,800,000 × 100 ÷ 108 = 10,000,000 on line (15).
    EXPECT_EQ(Amounts()[14], "10,000,000");
}

TEST_F(TaxReturnScreenTest, OnePeriodWithEveryKindOfPromptEntry) {
    screen.Show();
    // Only one rate applies in 2016, so the second calculation and the sum buttons are hidden, and
    // nothing can go out before a calculation.
    EXPECT_EQ(screen.Caption(), "消費税申告書：2016年(平成28年)");
    EXPECT_EQ(screen.firstCalcButton.Caption(), "消費税の計算");
    EXPECT_FALSE(screen.secondCalcButton.Visible());
    EXPECT_FALSE(screen.combinedButton.Visible());
    EXPECT_FALSE(screen.csvButton.Enabled());
    EXPECT_FALSE(screen.journalButton.Enabled());
    EXPECT_EQ(screen.rateLabel.Caption(), "税率 8.0％（国 6.3％・地方 1.7％）　みなし仕入率 50％");
    EXPECT_EQ(screen.nationalGrid.Cell(2, 0), " *** 消費税の税額の計算 ***");
    EXPECT_EQ(screen.localGrid.Cell(2, 10), "(26) 消費税,地方消費税の合計");

    app.Dialogs().ExpectConfirm(SalesQuestion("10,800,000"), ui::Answer::Yes);
    // While a prompt is open, its line is marked with * on a yellow background in column 1, and
    // the amounts already known, such as (1), are shown.
    Prompt("", [this](TaxAmountPrompt& p) {
        EXPECT_EQ(p.lineLabel.Caption(), "(3)貸倒回収に係る消費税額");
        EXPECT_EQ(screen.nationalGrid.Cell(1, 3), "*");
        EXPECT_EQ(screen.nationalGrid.StyleAt(1, 3).background, ui::Rgb(255, 255, 0));
        EXPECT_EQ(screen.nationalGrid.Cell(3, 1), "10,000,000");
        EXPECT_EQ(screen.nationalGrid.Cell(3, 4), "");  // (4) waits for (5)
        EXPECT_EQ(screen.headingLabel.Caption(), "(8％)");
    });
    // The six prompts of a Yes run come in this order: (3), (5), (6), (10), (16) and one more,
    // each line filled from its entry.
    Prompt("");
    Prompt("15,000");
    // (10): "12,345" is shown as typed at Enter and taken as 12,300 at 戻る.
    Prompt("12345",
           [](TaxAmountPrompt& p) { EXPECT_EQ(p.lineLabel.Caption(), "(10)中間納付税額"); });
    // (16): a letter is refused at Enter, the prompt stays for a correction.
    app.ExpectModal("taxAmountPrompt", [this](ui::Form& f) {
        auto& p = dynamic_cast<TaxAmountPrompt&>(f);
        // 5百万 holds a kanji, so it is not a number, and both Enter and 戻る refuse it with the same
        // message.
        Type(p.amountEdit, "5百万");
        app.Dialogs().ExpectInfo("数字を入力してください");
        PressEnter(p.amountEdit);
        EXPECT_EQ(p.ModalResult(), ui::ModalResult::None);
        EXPECT_EQ(p.Focused(), &p.amountEdit);
        // 戻る with such a text takes nothing either.
        app.Dialogs().ExpectInfo("数字を入力してください");
        Click(p.backButton);
        EXPECT_EQ(p.ModalResult(), ui::ModalResult::None);
        // The text is cleared first, because Type adds to what the field already holds.
        p.amountEdit.SetText("");
        Type(p.amountEdit, "9,000,000");
        PressEnter(p.amountEdit);
        EXPECT_EQ(p.amountEdit.Text(), "9,000,000");
        // A valid Enter moves the focus to 戻る instead of closing, which is why the later click is
        // needed.
        EXPECT_EQ(p.Focused(), &p.backButton);
        Click(p.backButton);
    });
    Prompt("");
    Click(screen.firstCalcButton);

    // (4) 315,000; (7) 330,000 with (6) 15,000; (9) 300,000; (11) 287,700;
    // (20) 300,000 × 17 ÷ 63 = 80,952 → 80,900; (26) 287,700 + 80,900.
    EXPECT_EQ(Amounts(),
              (Cells{"10,000,000", "630,000",   "",       "315,000", "",       "15,000", "330,000",
                     "",           "300,000",   "12,300", "287,700", "",       "",       "",
                     "10,000,000", "9,000,000", "",       "300,000", "",       "80,900", "",
                     "80,900",     "",          "",       "",        "368,600"}));
    // Once the run ends, the * marks of the prompts are cleared from column 1.
    EXPECT_EQ(screen.nationalGrid.Cell(1, 10), "");  // marks gone
    EXPECT_TRUE(screen.csvButton.Enabled());
    EXPECT_TRUE(screen.journalButton.Enabled());
    app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", ui::Answer::Yes);
    // The file goes to the books' print folder under a fixed name, and the message gives the full
    // path.
    app.Dialogs().ExpectInfo("ＣＳＶ出力が終わりました\n" +
                             morvane::PrintFolder(state.app.DataRoot, state.books) +
                             "/005 消費税申告書.txt");
    Click(screen.csvButton);
    // After one output the button is disabled, so the same return is not written twice.
    EXPECT_FALSE(screen.csvButton.Enabled());
    const Cells lines = FileLines("005 消費税申告書.txt");
    // The file has 30 lines, and the trailer's count of 29 equals the number of lines above it.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "消費税申告書：2016年,2016/12/31,");
    EXPECT_EQ(lines[11], "\"(10) 中間納付税額\",12300,");
    EXPECT_EQ(lines[29], "EOCSVR,29,");
}

TEST_F(TaxReturnScreenTest, BackTakesTheTypedAmountWithoutEnterRoundedDown) {
    screen.Show();
    app.Dialogs().ExpectConfirm(SalesQuestion("10,800,000"), ui::Answer::Yes);
    EmptyPrompts(3);
    app.ExpectModal("taxAmountPrompt", [](ui::Form& f) {
        auto& p = dynamic_cast<TaxAmountPrompt&>(f);
        // 戻る without Enter still takes the text: 12,399 is cut to whole hundreds, giving 12,300.
        Type(p.amountEdit, "12,399");
        Click(p.backButton);
        EXPECT_EQ(p.ModalResult(), ui::ModalResult::Ok);
    });
    EmptyPrompts(2);
    Click(screen.firstCalcButton);
    EXPECT_EQ(screen.nationalGrid.Cell(3, 10), "12,300");
    EXPECT_EQ(screen.nationalGrid.Cell(3, 11), "302,700");  // 315,000 − 12,300
}

TEST_F(TaxReturnScreenTest, CancelAtLineFifteenEndsTheRunWithNothingShown) {
    screen.Show();
    // The first run fills the form and enables output, so the test can check that a cancelled
    // second run takes all of that away.
    Calculate(screen.firstCalcButton, "10,800,000");
    ASSERT_TRUE(screen.csvButton.Enabled());
    app.Dialogs().ExpectConfirm(SalesQuestion("10,800,000"), ui::Answer::Cancel);
    Click(screen.firstCalcButton);
    // Cancel clears every amount, the marks and the period heading; it does not leave the previous
    // run's figures.
    EXPECT_EQ(Amounts(), Cells(26, ""));
    EXPECT_EQ(screen.nationalGrid.Cell(1, 15), "");
    EXPECT_EQ(screen.headingLabel.Caption(), "");
    // What is shown is no return: neither a file nor a transfer of it.
    EXPECT_FALSE(screen.csvButton.Enabled());
    EXPECT_FALSE(screen.journalButton.Enabled());
}

TEST_F(TaxReturnScreenTest, NoAtLineFifteenAndAnEmptyPromptComputeFromNothing) {
    screen.Show();
    // No brings up one more prompt, for line (15) itself, before the usual six.
    app.Dialogs().ExpectConfirm(SalesQuestion("10,800,000"), ui::Answer::No);
    Prompt("", [this](TaxAmountPrompt& p) {
        EXPECT_EQ(p.lineLabel.Caption(), "(15)この課税期間の課税売上高");
        EXPECT_EQ(screen.nationalGrid.Cell(1, 15), "*");
    });
    EmptyPrompts(6);
    Click(screen.firstCalcButton);
    const Cells a = Amounts();
    // With (15) left empty, (1) is 0 and the form works through to a (26) of 0, while (15) itself
    // stays blank.
    EXPECT_EQ(a[0], "0");
    EXPECT_EQ(a[14], "");
    EXPECT_EQ(a[25], "0");
}

TEST_F(TaxReturnScreenTest, TwoPeriodsGiveTheirSumAndOnlyTheSumGoesOut) {
    // 2014 has two rates, 5 % for months 1 to 3 and 8 % for months 4 to 13, so the form calculates
    // two periods and then their sum.
    state.books.TargetYear = "2014";
    screen.Show();
    EXPECT_EQ(screen.firstCalcButton.Caption(), "改正前の計算");
    EXPECT_TRUE(screen.secondCalcButton.Visible());
    EXPECT_TRUE(screen.combinedButton.Visible());
    EXPECT_EQ(screen.rateLabel.Caption(),
              "改正前 1～3月：税率 5.0％（国 4.0％・地方 1.0％）　みなし仕入率 50％\n"
              "改正後 4～13月：税率 8.0％（国 6.3％・地方 1.7％）　みなし仕入率 50％");
    app.Dialogs().ExpectInfo("改正前の計算がされていません");
    // The sum needs both periods, and the message names the first one missing.
    Click(screen.combinedButton);
    // Only the 01/31 row of 5,400,000 falls in the first period, and only the 12/31 row in the
    // second.
    Calculate(screen.firstCalcButton, "5,400,000");
    EXPECT_EQ(screen.headingLabel.Caption(), "(改正前 5％)");
    // 5,400,000 × 100 ÷ 105 = 5,142,857, shown on (1) cut to thousands as 5,142,000.
    EXPECT_EQ(screen.nationalGrid.Cell(3, 1), "5,142,000");
    // A single period's figures are not a return, so output stays disabled until the sum is shown.
    EXPECT_FALSE(screen.csvButton.Enabled());
    app.Dialogs().ExpectInfo("改正後の計算がされていません");
    Click(screen.combinedButton);
    Calculate(screen.secondCalcButton, "5,400,000");
    EXPECT_EQ(screen.headingLabel.Caption(), "(改正後 8％)");
    EXPECT_EQ(screen.nationalGrid.Cell(3, 1), "5,000,000");
    EXPECT_FALSE(screen.journalButton.Enabled());
    Click(screen.combinedButton);
    EXPECT_EQ(screen.headingLabel.Caption(), "(合計)");
    // The sum adds the already cut line (1) amounts, 5,142,000 + 5,000,000.
    EXPECT_EQ(screen.nationalGrid.Cell(3, 1), "10,142,000");
    EXPECT_EQ(screen.nationalGrid.Cell(3, 13), "0");
    EXPECT_EQ(screen.nationalGrid.Cell(3, 15), "10,142,857");  // 5,142,857 + 5,000,000
    EXPECT_TRUE(screen.csvButton.Enabled());
    EXPECT_TRUE(screen.journalButton.Enabled());
}

TEST_F(TaxReturnScreenTest, TheTwoTenthsRuleIsOfferedFrom2023To2026Only) {
    screen.Show();
    EXPECT_EQ(screen.cheaperLabel.Caption(), "2割特例は2023年から2026年までの年分です");
    // Outside 2023 to 2026 the 2割特例 choice is refused, and the selection falls back to 簡易課税.
    app.Dialogs().ExpectInfo(std::string(morvane::kTwoTenthsRefused));
    Click(screen.twoTenthsChoice);
    EXPECT_TRUE(screen.simplifiedChoice.Checked());
    EXPECT_FALSE(screen.twoTenthsChoice.Checked());
    // Closed before a second screen is built with the year changed.
    screen.Close();

    state.books.TargetYear = "2024";
    TaxReturnScreen y2024{app, state};
    y2024.Show();
    // 10,800,000: (1) 9,818,000, (2) 765,804; 40 % 306,321 or 80 % 612,643 deducted.
    EXPECT_EQ(y2024.cheaperLabel.Caption(),
              "2割特例の方が 392,700円 少なくなります\n（簡易課税 588,900円・2割特例 196,200円）");
    Click(y2024.twoTenthsChoice);
    // Choosing 2割特例 changes the grid heading and the rate label before any calculation.
    EXPECT_EQ(y2024.nationalGrid.Cell(2, 0), " *** 消費税の税額の計算（2割特例・付表6） ***");
    EXPECT_NE(y2024.rateLabel.Caption().find("2割特例（付表6）"), std::string::npos);
    app.Dialogs().ExpectConfirm(SalesQuestion("10,800,000"), ui::Answer::Yes);
    EmptyPrompts(6);
    Click(y2024.firstCalcButton);
    // Under 2割特例, (4) is 80 % of (2): 765,804 × 0.8 = 612,643.
    EXPECT_EQ(y2024.nationalGrid.Cell(3, 4), "612,643");
    EXPECT_EQ(y2024.localGrid.Cell(3, 10), "196,200");
    // e-Tax: the registration first, then the file.
    app.Dialogs().ExpectInfo(std::string(morvane::kEtaxTaxNoRegistration));
    Click(y2024.etaxButton);
    // Set directly in the books between the two clicks; the screen reads the registration only
    // when the button is clicked.
    state.books.Details.etax = {"01101", "1234567890123456"};
    const std::string path =
        morvane::PrintFolder(state.app.DataRoot, state.books) + "/005 消費税申告書.xtx";
    app.Dialogs().ExpectInfo("e-Tax の消費税申告データを作成しました\n" + path);
    Click(y2024.etaxButton);
    // The written file is checked for the 612,643 of line (4).
    EXPECT_NE(morvane::testing::ReadBytes(path).find("<AYC00040>612643</AYC00040>"),
              std::string::npos);
    // Back to the simplified method: nothing finished is shown, nothing goes out.
    Click(y2024.simplifiedChoice);
    // Going back to 簡易課税 throws away the finished 2割特例 figures, so nothing computed under the
    // other method can be output.
    EXPECT_EQ(y2024.localGrid.Cell(3, 10), "");
    EXPECT_FALSE(y2024.etaxButton.Enabled());
    EXPECT_FALSE(y2024.csvButton.Enabled());
}

TEST_F(TaxReturnScreenTest, AYearWithoutRatesOrJournalCannotBeCalculated) {
    // Each case builds its own screen; the message appears while Show runs, so the expectation
    // comes first.
    const struct {
        const char* year;
        bool rows;
        const char* message;
    } cases[] = {{"2004", true, "処理中の年次の税率がありません。\nメニューに戻ってください"},
                 {"2016", false, "仕訳日記帳が記帳されていません。\nメニューに戻ってください"}};
    for (const auto& c : cases) {
        state.books.TargetYear = c.year;
        // The second case also removes every journal row, while its year, 2016, has rates.
        if (!c.rows)
            SetRows({});
        TaxReturnScreen s(app, state);
        app.Dialogs().ExpectInfo(c.message);
        s.Show();
        EXPECT_FALSE(s.firstCalcButton.Enabled()) << c.year;
        EXPECT_FALSE(s.journalButton.Enabled()) << c.year;
        // With nothing to calculate, the only way on is the menu button, and it takes the focus.
        EXPECT_EQ(s.Focused(), &s.menuButton) << c.year;
    }
}

TEST_F(TaxReturnScreenTest, TheUsersRateFileIsUsedOrRefusedButNeverPassedOver) {
    // A rate file in the data root is read in place of the built-in rates.
    const std::string file = state.app.DataRoot + "/消費税率.txt";
    std::filesystem::create_directories(state.app.DataRoot);
    // The file is written as CP932 lines, the encoding the screen reads.
    morvane::testing::WriteCp932Lines(file, {"L,2016,01-13, 8.0, 6.3, 1.7, 40,"});
    {
        TaxReturnScreen s(app, state);
        s.Show();
        EXPECT_EQ(s.rateLabel.Caption(),
                  "税率 8.0％（国 6.3％・地方 1.7％）　みなし仕入率 40％　［消費税率.txt］");
        app.Dialogs().ExpectConfirm(SalesQuestion("10,800,000"), ui::Answer::Yes);
        EmptyPrompts(6);
        Click(s.firstCalcButton);
        // The file's rate of 40 % is the one used: 630,000 × 40 % = 252,000.
        EXPECT_EQ(s.nationalGrid.Cell(3, 4), "252,000");  // 40 % of 630,000
    }
    morvane::testing::WriteCp932Lines(file, {"# 2016", "L,2016,01-13, 8.0, 6.3, 1.7, 4O,"});
    TaxReturnScreen s(app, state);
    // The error names the file, the line and the field, and quotes the line as it was read.
    app.Dialogs().ExpectError(file + " の 2 行目: 7 番目の項目はみなし仕入率 0 から 100 です: " +
                              "L,2016,01-13, 8.0, 6.3, 1.7, 4O,");
    s.Show();
    // A faulty file is not skipped in favour of the built-in rates: no rate is shown and nothing
    // can be calculated.
    EXPECT_FALSE(s.firstCalcButton.Enabled());
    EXPECT_EQ(s.rateLabel.Caption(), "");
}

}  // namespace
}  // namespace screens::testing
