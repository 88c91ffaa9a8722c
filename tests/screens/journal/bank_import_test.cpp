// 銀行明細の取込 from the journal: reading a statement for a bank account, the
// states of its lines, a line completed by hand, booking, the rule remembered,
// and one undo taking the import back.

#include <filesystem>

#include "core/bank/column_choices.h"
#include "core/bank/proposal_rows.h"
#include "journal_fixture.h"
#include "screens/journal/bank_import_screen.h"
#include "screens/journal/journal_messages.h"
#include "screens/models/model_screens.h"

namespace screens::testing {
namespace {

// Builds a statement path in the bank folder under the fixtures root named by MORVANE_FIXTURES.
std::string Statement(const std::string& name) {
    return std::string(MORVANE_FIXTURES) + "/bank/" + name;
}

// A journal fixture with two bank rules written before each test, plus helpers that drive the
// import dialog as a modal opened from the journal's button.
class BankImportTest : public JournalTest {
  protected:
    // A statement read into account 1111 whose header is not found: the screen asks
    // for the columns.
    void ReadWithoutHeader(BankImportScreen& s, const std::string& file) {
        // The info message is queued before the read button is clicked, because the read shows it
        // while the click runs.
        s.accountCode.SetText("1111");
        s.fileName.SetText(file);
        app.Dialogs().ExpectInfo(
            "明細の見出し（日付・摘要・金額の列）が見つかりません。\n"
            "列の対応を入れて「この対応で読み直す」を押してください");
        Click(s.readButton);
    }
    BankImportTest() {
        // DataRoot is created first so the rules file can be written into it. The first rule's {月}
        // takes the month of the line's date, so the 04/25 rent line is booked as 4月分家賃.
        std::filesystem::create_directories(state.app.DataRoot);
        morvane::testing::WriteCp932Lines(
            RulesPath(), {"ﾔﾏﾀﾞ ﾀﾛｳ,in,700,{月}分家賃", "ｺﾃｲｼｻﾝｾﾞｲ,out,740,固定資産税"});
    }
    std::string RulesPath() const { return state.app.DataRoot + "/BankRules.txt"; }

    // Opens the import from the journal's button and runs `script` on it.
    void Import(std::function<void(BankImportScreen&)> script) {
        // The script runs once the dialog is shown. If it leaves the dialog without a result, the
        // close button ends it so the modal returns to the journal.
        app.ExpectModal("bankImport", [script](ui::Form& f) {
            auto& s = static_cast<BankImportScreen&>(f);
            script(s);
            if (s.ModalResult() == ui::ModalResult::None)
                Click(s.closeButton);
        });
        // The modal expectation is registered first, because clicking this button is what opens
        // the dialog.
        Click(screen.bankImportButton);
    }

    static void Read(BankImportScreen& s, const std::string& account, const std::string& file) {
        s.accountCode.SetText(account);
        s.fileName.SetText(Statement(file));
        Click(s.readButton);
    }
    // Row 0 of the proposal grid is its header, so cells are gathered from row 1 on.
    static std::vector<std::string> Column(const BankImportScreen& s, int col) {
        std::vector<std::string> out;
        for (int r = 1; r < s.proposalGrid.RowCount(); ++r)
            out.push_back(s.proposalGrid.Cell(col, r));
        return out;
    }

    // Model screens share the fixture's app, state and journal screen; the account help test
    // reaches AccountHelp through this member.
    ModelScreens models{app, state, screen};
};

TEST_F(BankImportTest, CompletesALineBooksTheTickedRowsAndOneUndoTakesThemBack) {
    // The existing 05/25 bank rent row of 80,000 is why the statement's matching line shows 仕訳済.
    // bankDebit is taken after these rows are loaded, so it already includes that row.
    SetRows({Row("04/30", "100", "1,000", "700", "1,000", "現金家賃"),
             Row("05/25", "1111", "80,000", "700", "80,000", "5月分家賃")});
    Open();
    // Totals are taken before the import, so the later checks measure only what the import and its
    // undo move.
    const morvane::Extended bankDebit = Debit("1111"), rentCredit = Credit("700");
    Import([&](BankImportScreen& s) {
        Read(s, "1111", "in_out_western.csv");
        EXPECT_EQ(s.accountName.Text(), "みなと銀行（別口）");
        EXPECT_EQ(s.headerLine.Text(), "3");
        EXPECT_EQ(
            Column(s, morvane::kState),
            (std::vector<std::string>{"照合", "要入力", "照合", "仕訳済", "要入力", "年度外"}));
        EXPECT_EQ(Column(s, morvane::kTick), (std::vector<std::string>{"○", "", "○", "", "", ""}));
        EXPECT_EQ(
            s.unreadList.Lines(),
            (std::vector<std::string>{"9 行目: 日付を読めません: ５月末,利息,,12,\"1,339,402\""}));
        EXPECT_EQ(s.summaryLabel.Caption(),
                  "照合 2　要入力 2　入力済 0　仕訳済 1　年度外 1　読めない行 1　／　登録する行 2");

        // Ticking the out-of-year row 6 is refused with a message, so the rows to book stay at 2.
        app.Dialogs().ExpectInfo("会計年度の外の日付です。登録できません");
        ClickCell(s.proposalGrid, morvane::kTick, 6);
        // The water bill: an unknown code is refused as the journal refuses it.
        ClickCell(s.proposalGrid, morvane::kBankText, 2);
        EXPECT_EQ(s.Focused(), &s.counterCode);
        app.Dialogs().ExpectInfo("借方科目ｺｰﾄﾞのあやまり");
        // 999 is refused on Enter. The text is then selected and replaced by 750, whose name 損害保険料
        // is looked up on the next Enter.
        Type(s.counterCode, "999");
        PressEnter(s.counterCode);
        s.counterCode.SelectAll();
        Type(s.counterCode, "750");
        PressEnter(s.counterCode);
        EXPECT_EQ(s.counterName.Text(), "損害保険料");
        EXPECT_EQ(s.Focused(), &s.description);
        // CTRL+← goes back to the counter code, as in the journal's input row.
        PressKey(s.description, ui::Key::Left, ui::Ctrl);
        EXPECT_EQ(s.Focused(), &s.counterCode);
        PressEnter(s.counterCode);
        // Enter on the description completes row 2: its state becomes 入力済, it is ticked, and the
        // rows to book rise from 2 to 3.
        PressEnter(s.description);
        EXPECT_EQ(s.proposalGrid.Cell(morvane::kState, 2), "入力済");
        EXPECT_EQ(s.summaryLabel.Caption(),
                  "照合 2　要入力 1　入力済 1　仕訳済 1　年度外 1　読めない行 1　／　登録する行 3");
        EXPECT_EQ(s.proposalGrid.Cell(morvane::kTick, 2), "○");
        EXPECT_EQ(s.proposalGrid.Cell(morvane::kKariCode, 2), "750");

        // The three confirmations are queued in the order the book button asks them: remember the
        // columns for 1111, book three rows, then remember the water bill's text as a rule.
        app.Dialogs().ExpectConfirm(
            "この列の対応を口座 1111 "
            "の明細の読み方として\n記憶しますか（次からはこの対応で読みます）",
            ui::Answer::Yes);
        app.Dialogs().ExpectConfirm("3 行を仕訳日記帳に登録しますか", ui::Answer::Yes);
        app.Dialogs().ExpectConfirm(
            "「ｽｲﾄﾞｳ, ﾄｳｷｮｳ」を規則に記憶しますか\n次からは相手科目 750 "
            "損害保険料、摘要「{摘要}」にします",
            ui::Answer::Yes);
        Click(s.bookButton);
        // Ok is set by the booking, so Import's helper does not click the close button.
        EXPECT_EQ(s.ModalResult(), ui::ModalResult::Ok);
    });
    // The booked rows fall among the existing ones in date order. The rows dated 04/25, 04/27 and
    // 05/06 come from the statement; 04/30 and 05/25 were already there.
    EXPECT_EQ(ListColumn(kMonDay),
              (std::vector<std::string>{"04/25", "04/27", "04/30", "05/06", "05/25"}));
    EXPECT_EQ(ListColumn(kComnt), (std::vector<std::string>{"4月分家賃", "ｽｲﾄﾞｳ, ﾄｳｷｮｳ", "現金家賃",
                                                            "固定資産税", "5月分家賃"}));
    // Account 1111 is debited the 80,000 rent received. It is credited 3,210 for the water bill
    // plus 12,000 for the tax, which gives the 3210 + 12000 below.
    EXPECT_EQ(Debit("1111"), bankDebit + 80000);
    EXPECT_EQ(Credit("1111"), 3210 + 12000);
    EXPECT_EQ(Debit("750"), 3210);
    EXPECT_EQ(Credit("700"), rentCredit + 80000);
    EXPECT_EQ(books().SwkChanged, 1);
    EXPECT_TRUE(screen.undoButton.Enabled());
    // Answering Yes to the columns question stored a column choice for account 1111 in the bank
    // columns file under DataRoot.
    EXPECT_EQ(morvane::ColumnChoiceOf(morvane::BankColumnsPath(state.app.DataRoot), "1111"),
              (morvane::ColumnMap{3, 1, 2, 3, 4, 0, 5}));

    // One Ctrl+Z on the journal takes back all three booked rows together and restores the totals
    // captured before the import.
    PressKey(*screen.Focused(), ui::LetterKey('Z'), ui::Ctrl);
    EXPECT_EQ(ListColumn(kMonDay), (std::vector<std::string>{"04/30", "05/25"}));
    EXPECT_EQ(Debit("1111"), bankDebit);
    EXPECT_EQ(Credit("1111"), 0);
    EXPECT_EQ(Debit("750"), 0);

    // The next import: the remembered rule matches the water bill, the columns
    // are the account's, and no question about them is asked.
    Import([&](BankImportScreen& s) {
        Read(s, "1111", "in_out_western.csv");
        EXPECT_EQ(s.proposalGrid.Cell(morvane::kState, 2), "照合");
        EXPECT_EQ(s.proposalGrid.Cell(morvane::kKariCode, 2), "750");
        // No to the booking question leaves the script without a result, so Import's helper closes
        // the dialog.
        app.Dialogs().ExpectConfirm("3 行を仕訳日記帳に登録しますか", ui::Answer::No);
        Click(s.bookButton);
    });
}

// Each refusal leaves the journal untouched: the row count stays 9,998, the bank debit stays 0 and
// undo stays disabled.
TEST_F(BankImportTest, RefusalsLeaveTheJournalAsItWas) {
    SetRows(Rows(9998));
    Open();
    Import([&](BankImportScreen& s) {
        // Booking before any read, an unknown account code and an empty file name are each refused
        // with their own message.
        app.Dialogs().ExpectInfo("明細を読み込んでください");
        Click(s.bookButton);
        app.Dialogs().ExpectInfo("口座の科目ｺｰﾄﾞのあやまり");
        Read(s, "999", "utf8_bom.csv");
        // The file name is emptied and the account fixed, so the next read is refused on the
        // missing file and not on the account.
        s.fileName.SetText("");
        app.Dialogs().ExpectInfo("明細ﾌｧｲﾙを選んでください");
        s.accountCode.SetText("1111");
        Click(s.readButton);
        // The browse button takes the path queued as the next file choice and puts it in the file
        // name.
        app.QueueFileChoice(Statement("utf8_bom.csv"));
        Click(s.browseButton);
        EXPECT_EQ(s.fileName.Text(), Statement("utf8_bom.csv"));
        Click(s.readButton);
        EXPECT_EQ(Column(s, morvane::kState),
                  (std::vector<std::string>{"照合", "要入力", "要入力"}));
        // A description that starts like a spreadsheet formula is shown with a leading quote, and
        // its quotes appear full-width.
        EXPECT_EQ(s.proposalGrid.Cell(morvane::kComnt, 2), "'=HYPERLINK(＂x＂)");
        // Row 3 has no counter account, so ticking it shows this message and moves the focus to
        // the counter code instead.
        app.Dialogs().ExpectInfo("相手科目がありません。\n行を選んで相手科目を入れてください");
        ClickCell(s.proposalGrid, morvane::kTick, 3);
        EXPECT_EQ(s.Focused(), &s.counterCode);
        EnterText(s.counterCode, "740");
        // Apply sets 740 on the selected row, which makes two rows to book.
        Click(s.applyButton);
        // 9,998 rows and two more would pass the limit: nothing is booked.
        app.Dialogs().ExpectConfirm(
            "この列の対応を口座 1111 "
            "の明細の読み方として\n記憶しますか（次からはこの対応で読みます）",
            ui::Answer::Yes);
        app.Dialogs().ExpectConfirm("2 行を仕訳日記帳に登録しますか", ui::Answer::Yes);
        app.Dialogs().ExpectWarning(msg::kPastRowLimit);
        Click(s.bookButton);
        // After the limit warning no result is set, so the dialog stays open.
        EXPECT_EQ(s.ModalResult(), ui::ModalResult::None);
    });
    EXPECT_EQ(books().SwkCount, 9998);
    EXPECT_EQ(Debit("1111"), 0);
    EXPECT_FALSE(screen.undoButton.Enabled());
}

// A right click in the account help sends the account to the counter code of the selected line,
// with 借 方 shown as the destination, and the help then hides.
TEST_F(BankImportTest, TheAccountHelpSendsTheCounterAccount) {
    Open();
    Import([&](BankImportScreen& s) {
        Read(s, "1111", "utf8_bom.csv");
        ClickCell(s.proposalGrid, morvane::kBankText, 3);
        Click(s.accountHelpPanel);
        AccountHelp& help = models.Help();
        ASSERT_TRUE(help.Visible());
        EXPECT_EQ(help.destinationPanel.Caption(), "借 方");
        // The loop finds the help grid row whose code column 2, trimmed, reads 740; row 0 is the
        // header.
        int row = 0;
        for (int r = 1; r < help.accountGrid.RowCount(); ++r)
            if (morvane::Trim(help.accountGrid.Cell(2, r)) == "740")
                row = r;
        ASSERT_GT(row, 0);
        ClickCell(help.accountGrid, 3, row, ui::MouseButton::Right);
        EXPECT_FALSE(help.Visible());
        EXPECT_EQ(s.counterCode.Text(), "740");
        EXPECT_EQ(s.counterName.Text(), "租税公課");
        EXPECT_EQ(s.Focused(), &s.counterCode);
        Click(s.applyButton);
        EXPECT_EQ(s.proposalGrid.Cell(morvane::kKariCode, 3), "740");
        EXPECT_EQ(s.proposalGrid.Cell(morvane::kState, 3), "入力済");
    });
    // The help is still hidden after the import dialog has closed.
    EXPECT_FALSE(models.Help().Visible());
}

TEST_F(BankImportTest, AStatementWithoutHeaderIsReadWithTheColumnsTyped) {
    Open();
    const std::string file = root.File("noheader.csv");
    morvane::testing::WriteCp932Lines(file,
                                      {"2016/04/25,ﾔﾏﾀﾞ ﾀﾛｳ,80000", "2016/05/06,ｺﾃｲｼｻﾝｾﾞｲ,-12000"});
    Import([&](BankImportScreen& s) {
        ReadWithoutHeader(s, file);
        EXPECT_EQ(s.summaryLabel.Caption(),
                  "照合 0　要入力 0　入力済 0　仕訳済 0　年度外 0　読めない行 0　／　登録する行 0");
        app.Dialogs().ExpectInfo("日付・摘要の列と、出金と入金の列か金額±の列が要ります");
        Click(s.rereadButton);
        s.headerLine.SetText("0");
        s.dateColumn.SetText("1");
        s.textColumn.SetText("2");
        s.amountColumn.SetText("3");
        Click(s.rereadButton);
        EXPECT_EQ(Column(s, morvane::kState), (std::vector<std::string>{"照合", "照合"}));
        // The -12000 on the second line lands in the out column as 12,000.
        EXPECT_EQ(Column(s, morvane::kOut), (std::vector<std::string>{"", "12,000"}));
    });
}

TEST_F(BankImportTest, ARuleRememberedFromALineKeepsTheMonthAndTheTenantAsPlaceholders) {
    // TenantCount is set along with the array, so the one tenant 佐藤次郎 is counted.
    books().TenantSyuArray.resize(1);
    books().TenantSyuArray[0].TSName = "佐藤次郎";
    books().TenantCount = 1;
    Open();
    const std::string file = root.File("rent.csv");
    morvane::testing::WriteCp932Lines(
        file, {"日付,摘要,出金,入金", "2016/04/26,ｻﾄｳ ｼﾞﾛｳ,,60000", "2016/05/26,ｻﾄｳ ｼﾞﾛｳ,,60000"});
    const auto read = [&](BankImportScreen& s) {
        s.accountCode.SetText("1111");
        s.fileName.SetText(file);
        Click(s.readButton);
    };
    Import([&](BankImportScreen& s) {
        read(s);
        ClickCell(s.proposalGrid, morvane::kBankText, 1);
        EnterText(s.counterCode, "700");
        EnterText(s.description, "4月分家賃 佐藤次郎");
        app.Dialogs().ExpectConfirm(
            "この列の対応を口座 1111 "
            "の明細の読み方として\n記憶しますか（次からはこの対応で読みます）",
            ui::Answer::Yes);
        app.Dialogs().ExpectConfirm("1 行を仕訳日記帳に登録しますか", ui::Answer::Yes);
        // The remembered template turns the month and the tenant's name into {月} and {借主}, and it
        // puts the tenant first.
        app.Dialogs().ExpectConfirm(
            "「ｻﾄｳ ｼﾞﾛｳ」を規則に記憶しますか\n次からは相手科目 700 賃貸料、摘要「{借主} "
            "{月}分家賃」にします",
            ui::Answer::Yes);
        Click(s.bookButton);
    });
    EXPECT_EQ(ListColumn(kComnt), (std::vector<std::string>{"4月分家賃 佐藤次郎"}));
    Import([&](BankImportScreen& s) {
        read(s);
        // On the second read the April line shows 仕訳済, and the May line is matched by the new
        // rule. Its text is rebuilt for May as 佐藤次郎 5月分家賃, while the booked April row keeps the
        // text as typed.
        EXPECT_EQ(Column(s, morvane::kState), (std::vector<std::string>{"仕訳済", "照合"}));
        EXPECT_EQ(s.proposalGrid.Cell(morvane::kComnt, 2), "佐藤次郎 5月分家賃");
    });
}

// いいえ to the columns only keeps them from being remembered: the rows are booked.
TEST_F(BankImportTest, ColumnsNotRememberedStillBookTheRows) {
    Open();
    const std::string columnsQuestion =
        "この列の対応を口座 1111 "
        "の明細の読み方として\n記憶しますか（次からはこの対応で読みます）";
    const std::string file = root.File("tax.csv");
    // The single 12,000 payment is matched by the fixture's 固定資産税 rule, so it needs no input
    // before booking.
    morvane::testing::WriteCp932Lines(file, {"日付,摘要,出金,入金", "2016/05/06,ｺﾃｲｼｻﾝｾﾞｲ,12000,"});
    Import([&](BankImportScreen& s) {
        s.accountCode.SetText("1111");
        s.fileName.SetText(file);
        Click(s.readButton);
        app.Dialogs().ExpectConfirm(columnsQuestion, ui::Answer::No);
        app.Dialogs().ExpectConfirm("1 行を仕訳日記帳に登録しますか", ui::Answer::Yes);
        Click(s.bookButton);
        EXPECT_EQ(s.ModalResult(), ui::ModalResult::Ok);
    });
    EXPECT_EQ(ListColumn(kComnt), (std::vector<std::string>{"固定資産税"}));
    EXPECT_EQ(Credit("1111"), 12000);
    // No column choice was stored for 1111.
    EXPECT_EQ(morvane::ColumnChoiceOf(morvane::BankColumnsPath(state.app.DataRoot), "1111"),
              std::nullopt);
}

TEST_F(BankImportTest, CharactersTheJournalCannotHoldAreShownAndToldBeforeBooking) {
    Open();
    const std::string file = root.File("shop.csv");
    // The statement is written as raw bytes, because 𠮷 has no CP932 form. The journal text shows
    // it as ?, and the state column names the replacement.
    morvane::testing::WriteBytes(file, "日付,摘要,出金,入金\n2016/04/26,𠮷野家 ﾖｼﾉﾔ,1200,\n");
    morvane::testing::WriteCp932Lines(RulesPath(), {"ﾖｼﾉﾔ,out,750,{摘要}"});
    Import([&](BankImportScreen& s) {
        s.accountCode.SetText("1111");
        s.fileName.SetText(file);
        Click(s.readButton);
        EXPECT_EQ(Column(s, morvane::kComnt), (std::vector<std::string>{"?野家 ﾖｼﾉﾔ"}));
        EXPECT_EQ(Column(s, morvane::kState), (std::vector<std::string>{"照合　𠮷→?"}));
        app.Dialogs().ExpectConfirm(
            "この列の対応を口座 1111 "
            "の明細の読み方として\n記憶しますか（次からはこの対応で読みます）",
            ui::Answer::Yes);
        // The booking question lists the replaced character with the file line it came from. No
        // leaves the journal empty.
        app.Dialogs().ExpectConfirm(
            "1 行を仕訳日記帳に登録しますか\n2 行目: 摘要の 𠮷 は保存できないため ? になります",
            ui::Answer::No);
        Click(s.bookButton);
    });
    EXPECT_EQ(state.books.SwkCount, 0);
}

TEST_F(BankImportTest, AHeaderNameNotKnownIsShownWithTheColumnsFound) {
    Open();
    const std::string file = root.File("unknown.csv");
    morvane::testing::WriteCp932Lines(file,
                                      {"日付,摘要,振替額,残高", "2016/04/25,ﾔﾏﾀﾞ ﾀﾛｳ,80000,80000"});
    Import([&](BankImportScreen& s) {
        ReadWithoutHeader(s, file);
        // The header's names are listed with their column numbers, so the amount column can be
        // chosen by hand.
        EXPECT_EQ(s.headerNamesLabel.Caption(), "見出し：1 日付　2 摘要　3 振替額　4 残高");
        // The edits are gathered in the same order as the expected values below.
        const ui::Edit* map[] = {&s.headerLine, &s.dateColumn, &s.textColumn,
                                 &s.outColumn,  &s.inColumn,   &s.amountColumn};
        std::vector<std::string> shown;
        for (const ui::Edit* e : map) shown.push_back(e->Text());
        // Only the header line and the date and text columns are found; out, in and amount stay 0
        // until the amount column is typed as 3.
        EXPECT_EQ(shown, (std::vector<std::string>{"1", "1", "2", "0", "0", "0"}));
        s.amountColumn.SetText("3");
        Click(s.rereadButton);
        EXPECT_EQ(Column(s, morvane::kState), (std::vector<std::string>{"照合"}));
    });
}

}  // namespace
}  // namespace screens::testing
