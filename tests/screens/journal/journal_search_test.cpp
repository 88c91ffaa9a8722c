// The search box with its five choices, and the bulk code change.

#include "journal_fixture.h"
#include "screens/journal/search_target.h"

namespace screens::testing {
namespace {

// Adds a fixed 40-row journal, plus helpers that run one search and read back which rows are
// highlighted.
class JournalSearchTest : public JournalTest {
  protected:
    // 40 rows; row 10 voucher A7, amount 12,000 and "固定資産税 第1期"; row 25 the same
    // again with "第2期"; row 30 marked; rows 31-40 in May.
    void SetUp() override {
        auto rows = Rows(40);
        // Rows 10 and 25 are replaced whole, debiting 740 and crediting 100, so both match the
        // voucher, amount, description and code searches.
        for (int r : {10, 25}) {
            rows[r - 1] = Row("04/20", "740", "12,000", "100", "12,000",
                              r == 10 ? "固定資産税 第1期" : "固定資産税 第2期");
            rows[r - 1].DenNo = "A7";
        }
        rows[29].Fusen = "v";
        for (int r = 31; r <= 40; ++r) rows[r - 1].MonDay = "05/02";
        SetRows(rows);
        Open();
        // Open would leave the top at 24 (40 - 17 + 1), so the list is moved back to row 1.
        Click(screen.firstPageButton);
    }
    void Search(ui::RadioButton& choice, const std::string& text) {
        Click(choice);
        screen.searchText.SetText(text);
        Click(screen.searchButton);
    }
    int Top() { return screen.journalList.TopRow(); }
    // The rows drawn in the colour of a search hit.
    std::vector<int> MarkedRows() {
        std::vector<int> rows;
        // Row 0 is the header. A hit is detected by the background colour of the serial cell.
        for (int r = 1; r < screen.journalList.RowCount(); ++r)
            if (screen.journalList.StyleAt(kSerNo, r).background == kFoundRowColor)
                rows.push_back(r);
        return rows;
    }
};

TEST_F(JournalSearchTest, EachChoiceFindsItsRowsOnwardMarksThemAndWrapsToTheTop) {
    struct Case {
        const char* name;
        ui::RadioButton& choice;
        const char* text;
        int hits[3];  // three searches in a row
    } cases[] = {
        {"voucher", screen.searchVoucher, "A7", {10, 25, 10}},
        {"amount without commas", screen.searchAmount, "12000", {10, 25, 10}},
        {"description part", screen.searchDescription, "固定資産", {10, 25, 10}},
        {"code", screen.searchCode, "  740 租税公課", {10, 25, 10}},
        {"mark", screen.searchMarkOrMonth, "付箋", {30, 30, 30}},
        {"month", screen.searchMarkOrMonth, "5月", {31, 32, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(screen.firstPageButton);
        Click(c.choice);
        screen.searchText.SetText(c.text);
        for (int hit : c.hits) {
            Click(screen.searchButton);
            EXPECT_EQ(Top(), hit);
            // Only the latest hit stays highlighted; the previous one is cleared.
            EXPECT_EQ(MarkedRows(), std::vector<int>{hit});
        }
    }
    EXPECT_EQ(screen.searchText.Text(), "5月");
}

TEST_F(JournalSearchTest, ARepeatGoesOnAfterTheFoundRowWhereverTheListWasScrolled) {
    Search(screen.searchVoucher, "A7");
    EXPECT_EQ(Top(), 10);
    // The next search goes on from the found row 10, not from the scrolled top 35, so it finds row
    // 25.
    screen.journalList.SetTopRow(35);
    Click(screen.searchButton);
    EXPECT_EQ(Top(), 25);
    // Typing into the box starts afresh from the first row.
    Focus(screen.searchText);
    screen.searchText.SelectAll();
    Type(screen.searchText, "A7");
    // Typing in the box resets the stored find row to 0, so the next search starts from the top.
    EXPECT_EQ(state.app.SwkFindRow, 0);
    Click(screen.searchButton);
    EXPECT_EQ(Top(), 10);
}

TEST_F(JournalSearchTest, ChoicesPrepareTheBox) {
    Click(screen.searchMarkOrMonth);
    // The mark or month choice fills the drop-down with 14 entries, ending in 13月.
    EXPECT_EQ(screen.searchText.Items().size(), 14u);
    EXPECT_EQ(screen.searchText.Items()[13], "13月");
    EXPECT_EQ(screen.searchText.Text(), "付箋");
    EXPECT_EQ(screen.searchHintPanel.Caption(), "▼で選びます");
    Click(screen.searchCode);
    // The code list holds each code used in the journal, then two spaces and the account name.
    EXPECT_EQ(screen.searchText.Items(),
              (std::vector<std::string>{"100  現　金", "700  賃貸料", "740  租税公課"}));
    Click(screen.searchDescription);
    EXPECT_EQ(screen.searchText.Text(), "'で囲まない");
    EXPECT_EQ(screen.searchHintPanel.Caption(), "下に入力します");
    // The description choice switches the input mode to hiragana and focuses the box.
    EXPECT_EQ(screen.searchText.ImeMode(), ui::ImeMode::Hiragana);
    EXPECT_EQ(Focused(), &screen.searchText);
    Click(screen.searchAmount);
    EXPECT_EQ(screen.searchText.Text(), "");
    EXPECT_EQ(screen.searchText.ImeMode(), ui::ImeMode::Off);
}

TEST_F(JournalSearchTest, EnterInTheBoxFormatsAnAmount) {
    Click(screen.searchAmount);
    Type(screen.searchText, "12000");
    PressEnter(screen.searchText);
    // Enter formats a plain number with thousands commas and moves focus on to the search button.
    EXPECT_EQ(screen.searchText.Text(), "12,000");
    EXPECT_EQ(Focused(), &screen.searchButton);
    Focus(screen.searchText);
    screen.searchText.SelectAll();
    Type(screen.searchText, "12x");
    app.Dialogs().ExpectInfo("数字ではありません");
    PressEnter(screen.searchText);
    // A non-numeric amount keeps focus in the box after the message.
    EXPECT_EQ(Focused(), &screen.searchText);
}

TEST_F(JournalSearchTest, Refusals) {
    struct Case {
        ui::RadioButton* choice;
        const char* text;
        const char* message;
    } cases[] = {{&screen.searchVoucher, "ABCDE", "長さが4桁を越えています"},
                 {&screen.searchAmount, "123456789012", "数字部分が11桁を越えています"},
                 {&screen.searchAmount, "12a", "数字ではありません"},
                 {&screen.searchDescription, "", "「」はありません"},
                 {&screen.searchMarkOrMonth, "春", "「春月」はありません"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        app.Dialogs().ExpectInfo(c.message);
        Search(*c.choice, c.text);
        // A refused search leaves the top at row 1 and highlights nothing.
        EXPECT_EQ(Top(), 1);
        EXPECT_TRUE(MarkedRows().empty());
    }
}

TEST_F(JournalTest, SearchNeedsAJournalAndAChoice) {
    Open();
    app.Dialogs().ExpectInfo("仕訳日記帳はできていません");
    // With no journal loaded the search is refused before the choice is checked.
    Click(screen.searchButton);
    SetRows(Rows(2));
    app.Dialogs().ExpectInfo("検索項目選択ﾎﾞﾀﾝがﾁｪｯｸされていません");
    Click(screen.searchButton);
}

TEST_F(JournalTest, BulkChangeMovesEveryUseOfACode) {
    auto rows = Rows(3);
    rows.push_back(Row("04/02", "740", "500", "100", "500"));
    rows.push_back(Row("04/03", "100", "300", "100", "300"));
    SetRows(rows);
    Open();
    Focus(screen.oldCode);
    EnterText(screen.oldCode, "100");
    EXPECT_EQ(Focused(), &screen.newCode);
    // The question is about the new code 111 having child accounts; answering Yes lets the change
    // go on.
    app.Dialogs().ExpectConfirm("111 は子(孫)があります\n処理していいですか", ui::Answer::Yes);
    EnterText(screen.newCode, "111");
    EXPECT_EQ(Focused(), &screen.changeCodeButton);
    app.Dialogs().ExpectInfo("変更が終わりました");
    Click(screen.changeCodeButton);
    EXPECT_EQ(books().SwkArray[0].KariCode, "111");
    EXPECT_EQ(books().SwkArray[0].KariName, "みなと銀行");
    EXPECT_EQ(books().SwkArray[3].KasiCode, "111");
    EXPECT_EQ(books().SwkArray[4].KariCode, "111");
    // Row 5 had 100 on both sides, and only its debit side moves, so its credit stays 100.
    EXPECT_EQ(books().SwkArray[4].KasiCode, "100");
    EXPECT_EQ(Cell(kKariCode, 1), "111");
    EXPECT_EQ(Cell(kKariName, 1), "みなと銀行");
    EXPECT_EQ(Cell(kKasiName, 4), "みなと銀行");
    EXPECT_EQ(Cell(kKasiCode, 5), "100");
    // Debit to 111 is three rows of 1,000 plus 300, giving 3,300; its credit is the 500 from row
    // 4.
    EXPECT_EQ(Debit("111"), 3300);
    EXPECT_EQ(Credit("111"), 500);
    EXPECT_EQ(Debit("110"), 3300);  // the parent rolls up
    EXPECT_EQ(Debit("100"), 0);
    EXPECT_EQ(Credit("100"), 300);
    // Rows 1-5 each use 111 once now, while 100 remains only on row 5's credit side.
    EXPECT_EQ(Uses("111"), 5);
    EXPECT_EQ(Uses("100"), 1);
    EXPECT_EQ(books().SwkChanged, 1);
    EXPECT_EQ(books().CtrlChanged, 1);
}

TEST_F(JournalTest, BulkChangeChecksFieldsNotConfirmedWithEnter) {
    SetRows(Rows(2));
    Open();
    struct Case {
        const char* oldCode;
        const char* newCode;
        const char* message;
        ui::Control& focus;
    } cases[] = {{"", "700", "変更前科目ｺｰﾄﾞが空白です\n確認してください", screen.oldCode},
                 {"100", "", "変更後科目ｺｰﾄﾞが空白です\n確認してください", screen.newCode},
                 {"999", "700", "変更前科目ｺｰﾄﾞのあやまり", screen.oldCode},
                 {"100", "290", "変更後科目名が空白です\n初期設定してください", screen.newCode}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        screen.oldCode.SetText(c.oldCode);
        screen.newCode.SetText(c.newCode);
        app.Dialogs().ExpectInfo(c.message);
        Click(screen.changeCodeButton);
        EXPECT_EQ(Focused(), &c.focus);
        // A refused change leaves the first entry's debit code at 100.
        EXPECT_EQ(books().SwkArray[0].KariCode, "100");
    }
    // The same code twice asks; No goes back to the old code.
    screen.oldCode.SetText("100");
    screen.newCode.SetText("100");
    app.Dialogs().ExpectConfirm("同じ科目ｺｰﾄﾞです\n処理していいですか。", ui::Answer::No);
    Click(screen.changeCodeButton);
    EXPECT_EQ(Focused(), &screen.oldCode);
    // Answering No changes nothing, so the changed flag stays 0.
    EXPECT_EQ(books().SwkChanged, 0);
    // Typed without Enter but valid: the change is made.
    screen.newCode.SetText("750");
    app.Dialogs().ExpectInfo("変更が終わりました");
    Click(screen.changeCodeButton);
    // Values typed without Enter are still checked when the button is clicked; being valid, the
    // change goes through.
    EXPECT_EQ(books().SwkArray[1].KariCode, "750");
}

}  // namespace
}  // namespace screens::testing
