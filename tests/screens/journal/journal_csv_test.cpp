// ＣＳＶ出力: "000 仕訳日記帳.txt" byte for byte, and when nothing is written.

#include <filesystem>

#include "journal_fixture.h"

namespace screens::testing {
namespace {

namespace fs = std::filesystem;

// The file in CP932 with CR LF, written out byte by byte.
const std::string kExpected =
    // 仕訳日記帳     2016年,2017/03/15,
    "\x8E"
    "d\x96\xF3\x93\xFA\x8BL\x92\xA0     2016\x94N,2017/03/15,\r\n"
    // 連番,伝票,月日,借方科目,借方金額,貸方科目,貸方金額,摘　要,
    "\x98"
    "A\x94\xD4,\x93`\x95[,\x8C\x8E\x93\xFA,\x8E\xD8\x95\xFB\x89\xC8\x96\xDA,"
    "\x8E\xD8\x95\xFB\x8B\xE0\x8Az,\x91\xDD\x95\xFB\x89\xC8\x96\xDA,\x91\xDD\x95\xFB\x8B\xE0\x8Az,"
    "\x93"
    "E\x81@\x97v,\r\n"
    // ,,,"*** 04月 ***",,,,,
    ",,,\"*** 04\x8C\x8E ***\",,,,,\r\n"
    // 1,A1,04/05,租税公課,12000,現　金,12000,"固定資産税",
    "1,A1,04/05,\x91"
    "d\x90\xC5\x8C\xF6\x89\xDB,12000,\x8C\xBB\x81@\x8B\xE0,12000,"
    "\"\x8C\xC5\x92\xE8\x8E\x91\x8EY\x90\xC5\",\r\n"
    // 2,,,,,,,"以下, 諸口",
    "2,,,,,,,\"\x88\xC8\x89\xBA, \x8F\x94\x8C\xFB\",\r\n"
    // 3,,04/20,現　金,80000,賃貸料,80000,"家賃 "4月"",
    "3,,04/20,\x8C\xBB\x81@\x8B\xE0,80000,\x92\xC0\x91\xDD\x97\xBF,80000,\"\x89\xC6\x92\xC0 "
    "\"4\x8C\x8E\"\",\r\n"
    // ,,,,,,,,
    ",,,,,,,,\r\n"
    // ,,,"*** 05月 ***",,,,,
    ",,,\"*** 05\x8C\x8E ***\",,,,,\r\n"
    // 4,,05/31,租税公課,1000,現　金,1000,"",
    "4,,05/31,\x91"
    "d\x90\xC5\x8C\xF6\x89\xDB,1000,\x8C\xBB\x81@\x8B\xE0,1000,\"\",\r\n"
    // ,,,,,,,,
    ",,,,,,,,\r\n"
    // ,,,"*** 決算 ***",,,,,
    ",,,\"*** \x8C\x88\x8EZ ***\",,,,,\r\n"
    // 5,,13/31,現　金,5000,賃貸料,5000,"決算",
    "5,,13/31,\x8C\xBB\x81@\x8B\xE0,5000,\x92\xC0\x91\xDD\x97\xBF,5000,\"\x8C\x88\x8EZ\",\r\n"
    // EOCSVR,12,
    "EOCSVR,12,\r\n";
;

// The fixture adds three things: the path of the exported file, a helper that sets account names
// on a row, and an export helper that queues the dialogs before it clicks.
class JournalCsvTest : public JournalTest {
  protected:
    // The path sits under the temporary root, in the data folder set by the fixture constructor,
    // then the year folder for the books made for "2016", then ExcelInp.
    fs::path File() const {
        return root.path() / "ZEMTARw" / "Y2016" / "ExcelInp" / "000 仕訳日記帳.txt";
    }
    // The row is taken by value, so the caller's row is left alone; the names set here are what
    // the file writes in the debit and credit account columns.
    static morvane::TSwkArray Named(morvane::TSwkArray r, const std::string& kariName,
                                    const std::string& kasiName) {
        r.KariName = kariName;
        r.KasiName = kasiName;
        return r;
    }
    // Dialogs must be queued before the click because they appear during it, and TearDown checks
    // that each one was shown. The closing message naming the file is expected only after Yes.
    void Export(ui::Answer answer) {
        app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", answer);
        if (answer == ui::Answer::Yes)
            app.Dialogs().ExpectInfo("ＣＳＶ出力が終わりました\n" + File().string());
        Click(screen.csvButton);
    }
};

// The journal's amounts are typed with commas but written as plain digits. A dated row opens a
// month heading, and a blank line ends each month. Month 13 gets the closing heading instead. The
// undated row 2 stays under the 04 heading. The final count 12 matches the twelve lines before it.
TEST_F(JournalCsvTest, TheJournalFileWithMonthHeadingsAndTheClosingPeriod) {
    auto first =
        Named(Row("04/05", "740", "12,000", "100", "12,000", "固定資産税"), "租税公課", "現　金");
    // The voucher appears only in the second column of the first data line.
    first.DenNo = "A1";
    SetRows(
        {first, Row("", "", "", "", "", "以下, 諸口"),
         Named(Row("04/20", "100", "80,000", "700", "80,000", "家賃 \"4月\""), "現　金", "賃貸料"),
         Named(Row("05/31", "740", "1,000", "100", "1,000"), "租税公課", "現　金"),
         Named(Row("13/31", "100", "5,000", "700", "5,000", "決算"), "現　金", "賃貸料")});
    Open();
    Export(ui::Answer::Yes);
    // The bytes are compared raw, so the encoding and the CR LF line ends must match exactly.
    EXPECT_EQ(morvane::testing::ReadBytes(File().string()), kExpected);
    // A second export replaces the file; the button stays enabled.
    Export(ui::Answer::Yes);
    EXPECT_EQ(morvane::testing::ReadBytes(File().string()), kExpected);
    EXPECT_TRUE(screen.csvButton.Enabled());
    // Exporting leaves the journal's change count at zero.
    EXPECT_EQ(books().SwkChanged, 0);
}

// A lone comment row writes no month heading and no blank line. It is numbered 1, so the count
// line reads 3: two header lines plus that row.
TEST_F(JournalCsvTest, OnlyCommentRowsWriteNoHeading) {
    SetRows({Row("", "", "", "", "", "メモ")});
    Open();
    Export(ui::Answer::Yes);
    EXPECT_EQ(morvane::testing::ReadBytes(File().string()),
              "\x8E"
              "d\x96\xF3\x93\xFA\x8BL\x92\xA0     2016\x94N,2017/03/15,\r\n"
              "\x98"
              "A\x94\xD4,\x93`\x95[,\x8C\x8E\x93\xFA,\x8E\xD8\x95\xFB\x89\xC8\x96\xDA,"
              "\x8E\xD8\x95\xFB\x8B\xE0\x8Az,\x91\xDD\x95\xFB\x89\xC8\x96\xDA,"
              "\x91\xDD\x95\xFB\x8B\xE0\x8Az,\x93"
              "E\x81@\x97v,\r\n"
              "1,,,,,,,\"\x83\x81\x83\x82\",\r\n"
              "EOCSVR,3,\r\n");
}

// Three paths write nothing: an empty journal is refused before any question, a No answer creates
// not even the folder, and a Yes answer fails the date-order check.
TEST_F(JournalCsvTest, NothingIsWrittenWhenRefusedOrDeclined) {
    Open();
    // No confirm is queued here, so the empty-journal refusal has to come before the question.
    app.Dialogs().ExpectInfo("仕訳日記帳は登録されていません\nＣＳＶの書き出しは中止します");
    Click(screen.csvButton);
    // Row 2 is dated 04/01, earlier than row 1's 04/02, and this is what trips the order check
    // after Yes.
    SetRows({Row("04/02", "100", "1", "700", "1"), Row("04/01", "100", "1", "700", "1")});
    Export(ui::Answer::No);
    EXPECT_FALSE(fs::exists(File().parent_path()));
    // The order error is shown only after the confirm, so the confirm is queued first.
    app.Dialogs().ExpectConfirm("ＣＳＶ出力をしていいですか", ui::Answer::Yes);
    app.Dialogs().ExpectInfo(
        "月/日の順序ｴﾗｰです\n\n 連番:2  月/日:04/01\n\n仕訳日記帳に戻り訂正\nをしてください");
    Click(screen.csvButton);
    EXPECT_FALSE(fs::exists(File()));
}

}  // namespace
}  // namespace screens::testing
