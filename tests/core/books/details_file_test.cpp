// 決算書明細.txt: bytes read and written back alike, a malformed line refused with
// the file and the line, a value the reader would refuse never written, the
// details saved with the year's other files, kept in its generations and
// restored with them.

#include "core/books/details_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "../support/test_support.h"
#include "core/books/backup_generations.h"
#include "core/books/encoding.h"
#include "core/books/errors.h"
#include "core/books/restore_generation.h"
#include "core/books/save_year.h"
#include "core/engine/open_year.h"
#include "text/utf8.h"
#include "year_files_fixture.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Every record once, in the order the writer puts them down.
const char* const kFullFile =
    "O,\"ヤマダ　ハナコ\",\"不動産賃貸業\",1\r\n"
    "A,\"横浜市中区本町１－１\",\"税理士　川口　誠\",\"045-111-2222\"\r\n"
    "P,1,\"アパート\",\"住宅用\",\"横浜市港北区日吉本町１－２－３\",\"52.3㎡×6\",1,6\r\n"
    "P,2,\"店舗\",\"住宅用以外\",\"横浜市港北区日吉２－５\",\"80㎡\",1,1\r\n"
    "T,\"佐藤　一郎\",\"横浜市港北区日吉本町１－２－３－１０１\",1,2014/04,2018/03,6,82000,\"\"\r\n"
    "T,\"田中商店\",\"\",2,2016/01,,0,0,\"住宅用以外\"\r\n"
    "T,\"高橋　健\",\"東京都大田区\",0,,,0,0,\"住宅用\"\r\n"
    "R,\"横浜市港北区日吉１\",\"日吉地所\",\"駐車場 2台\",0,20000,240000,240000\r\n"
    "I,\"東京都港区\",\"山田　太郎\",3000000,45000,45000\r\n"
    "F,\"横浜市中区本町１－１\",\"川口　誠\",120000,120000,12252\r\n"
    "S,\"5月に田中商店の賃料を改定（\"\"店舗\"\"部分）\"\r\n"
    "S,\"\"\r\n"
    "S,\"9月に外壁を修繕, 費用は修繕費に計上\"\r\n"
    "E,\"01201\",\"1234567890123456\"\r\n";

// Encodes a UTF-8 literal to the CP932 bytes that the reader takes and the writer returns, so
// every expectation here compares file bytes rather than UTF-8 text.
std::string Cp932(const std::string& text) {
    return Utf8ToCp932(text);
}

// Builds the value that kFullFile holds, field for field. The first test checks the file against
// it in both directions, so a change to either must be made to the other as well.
StatementDetails FullDetails() {
    StatementDetails d;
    d.ownerKana = "ヤマダ　ハナコ";
    d.occupation = "不動産賃貸業";
    d.scaleDeclared = true;
    // Address, name and phone, in the order of the A line's three fields.
    d.accountant = {"横浜市中区本町１－１", "税理士　川口　誠", "045-111-2222"};
    // Each property lists its number, kind, use, address, size and the two counts in the order of
    // its P line. 住宅用 reads as Housing and 住宅用以外 as NonHousing.
    d.properties = {
        {1, "アパート", PropertyUse::Housing, "横浜市港北区日吉本町１－２－３", "52.3㎡×6", 1, 6},
        {2, "店舗", PropertyUse::NonHousing, "横浜市港北区日吉２－５", "80㎡", 1, 1}};
    // The T line puts the address before the property number, but the struct takes the property
    // number second. An empty use field is std::nullopt and an empty month field is a default
    // YearMonth, as the other two tenants show.
    d.tenants = {{"佐藤　一郎",
                  1,
                  "横浜市港北区日吉本町１－２－３－１０１",
                  {2014, 4},
                  {2018, 3},
                  6,
                  82000,
                  std::nullopt},
                 {"田中商店", 2, "", {2016, 1}, {}, 0, 0, PropertyUse::NonHousing},
                 {"高橋　健", 0, "東京都大田区", {}, {}, 0, 0, PropertyUse::Housing}};
    // Address, name, the text field, then the four amounts, matching the order of the R line.
    d.rentPayees = {{"横浜市港北区日吉１", "日吉地所", "駐車場 2台", 0, 20000, 240000, 240000}};
    d.interestPayees = {{"東京都港区", "山田　太郎", 3000000, 45000, 45000}};
    d.feePayees = {{"横浜市中区本町１－１", "川口　誠", 120000, 120000, 12252}};
    // The doubled quotes stay doubled, because the reader strips only the enclosing quotes and the
    // stored note equals the text between them. The empty note keeps its place, and the comma
    // inside quotes does not split the field.
    d.notes = {"5月に田中商店の賃料を改定（\"\"店舗\"\"部分）", "",
               "9月に外壁を修繕, 費用は修繕費に計上"};
    // The office number, then the 16-digit user number, in the order of the E line.
    d.etax = {"01201", "1234567890123456"};
    return d;
}

// Each text is parsed, built again and must give the same bytes. The single-record cases show that
// a file may hold any one record alone, and the empty text gives an empty file. 999999999999 is
// the largest twelve-digit amount, one below the thirteen digits the reader refuses.
TEST(DetailsFile, BytesReadAndWrittenBackAlike) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"every record", kFullFile},
        {"nothing", ""},
        {"the owner alone", "O,\"\",\"会社員\",0\r\n"},
        {"the scale alone", "O,\"\",\"\",1\r\n"},
        {"the accountant alone", "A,\"\",\"\",\"03-0000-0000\"\r\n"},
        {"a property without tenants", "P,7,\"駐車場\",\"住宅用以外\",\"\",\"\",0,12\r\n"},
        {"a payee without amounts", "R,\"\",\"大家\",\"\",0,0,0,0\r\n"},
        {"the largest amount", "F,\"\",\"\",999999999999,0,0\r\n"},
        {"a note with a comma and quotes", "S,\"A棟, \"\"B棟\"\"\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = Cp932(c.text);
        // The file name only names the file in an error message.
        const StatementDetails details = ParseDetailsFileBytes(bytes, "決算書明細.txt");
        EXPECT_EQ(BuildDetailsFileBytes(details), bytes);
    }
    // Comparing with FullDetails as well stops a reader and writer that agree on a wrong value
    // from passing on the byte check alone.
    EXPECT_EQ(ParseDetailsFileBytes(Cp932(kFullFile), "x"), FullDetails());
    EXPECT_EQ(BuildDetailsFileBytes(FullDetails()), Cp932(kFullFile));
}

// The tenant names property 3 before its P line appears, so property numbers are resolved only
// after every line is read. Empty lines, blank-only lines and LF endings are also accepted.
TEST(DetailsFile, LinesInAnotherOrderBlankLinesAndLfAreRead) {
    const std::string text =
        "S,\"note\"\n\nT,\"A\",\"\",3,,,0,0,\"\"\n  \nP,3,\"貸地\",\"住宅用以外\",\"\",\"\",0,0\n";
    const StatementDetails d = ParseDetailsFileBytes(Cp932(text), "x");
    ASSERT_EQ(d.tenants.size(), 1u);
    EXPECT_EQ(d.tenants[0].property, 3);
    EXPECT_EQ(d.Property(3)->kind, "貸地");
    EXPECT_EQ(d.notes, std::vector<std::string>{"note"});
}

// Each bad line is the second line, after a good P line that declares property 1. Every message
// therefore starts with the path and 2 行目, then the 1-based field number. Cases whose message ends
// after the field number pin only where the fault is, not its wording. Property 1 exists, so the
// duplicate-number and tenant cases use it; property 5 does not exist.
TEST(DetailsFile, AMalformedLineIsRefusedWithTheFileAndTheLine) {
    const std::string good = "P,1,\"アパート\",\"住宅用\",\"\",\"\",1,6";
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"X,1", "1 番目の項目: \"X\" は決算書明細の行の種類 (O A P T R I F S E L) ではありません"},
        {"P,2,\"アパート\",\"住宅用\",\"\",\"\",1",
         "7 番目の項目: 物件の行の項目の数が8ではありません（7 個）"},
        {"S,\"a\",\"b\"", "2 番目の項目: 特殊事情の行の項目の数が2ではありません（3 個）"},
        {"P,1,\"貸家\",\"住宅用\",\"\",\"\",1,1", "2 番目の項目: 物件番号 1 が2度あります"},
        {"P,0,\"貸家\",\"住宅用\",\"\",\"\",1,1",
         "2 番目の項目: \"0\" は物件番号（1〜999）ではありません"},
        {"P,2,\"貸家\",\"住居\",\"\",\"\",1,1",
         "4 番目の項目: \"住居\" は用途（住宅用 か 住宅用以外）ではありません"},
        {"P,2,\"貸家\",\"住宅用\",\"\",\"\",1,六",
         "8 番目の項目: \"六\" は室数（0〜9999）ではありません"},
        {"P,2,\"貸家\",\"住宅用\",\"横浜,\"\",\"\",1,1", "5 番目の項目: "},
        {"T,\"\",\"\",0,,,0,0,\"\"", "2 番目の項目: 賃借人の名前がありません"},
        {"T,\"A\",\"\",5,,,0,0,\"\"", "4 番目の項目: 物件番号 5 の物件 (P の行) がありません"},
        {"T,\"A\",\"\",1,2016/4,,0,0,\"\"",
         "5 番目の項目: \"2016/4\" は年月 (YYYY/MM) ではありません"},
        {"T,\"A\",\"\",1,,2016/13,0,0,\"\"",
         "6 番目の項目: \"2016/13\" は年月 (YYYY/MM) ではありません"},
        {"T,\"A\",\"\",1,,,12,0,\"\"",
         "7 番目の項目: \"12\" は賃料の変わる前の月（0〜11）ではありません"},
        {"T,\"A\",\"\",1,,,6,-5,\"\"",
         "8 番目の項目: \"-5\" は12桁までの円単位の金額ではありません"},
        {"T,\"A\",\"\",1,,,6,\"5\",\"\"", "8 番目の項目: "},
        {"R,\"\",\"\",\"\",0,0,1234567890123,0",
         "7 番目の項目: \"1234567890123\" は12桁までの円単位の金額ではありません"},
        {"I,\"\",\"\",1,000,0,0",
         "6 番目の項目: 借入金利子の行の項目の数が6ではありません（7 個）"},
        {"F,\"\",\"\",1,2,3 ", "6 番目の項目: \"3 \" は12桁までの円単位の金額ではありません"},
        {"O,\"\",\"\",2", "4 番目の項目: \"2\" は事業的規模の 1（申告する）か 0 ではありません"},
        {"S,\"\"\"\"\"", "2 番目の項目: "},
        {"E,\"01200\",\"\"", "2 番目の項目: 税務署番号 01200 の税務署はありません"},
        {"E,\"01201\",\"123456789012345\"",
         "3 番目の項目: 利用者識別番号は16桁の数字です: 123456789012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The good line gives property 1, which the duplicate-number case collides with and the
        // tenant cases refer to.
        const std::string bytes = Cp932(good + "\r\n" + c.line + "\r\n");
        try {
            ParseDetailsFileBytes(bytes, "Y2016/決算書明細.txt");
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& e) {
            // rfind from position 0 can only match at the start, so this is a prefix check.
            EXPECT_EQ(
                std::string(e.what()).rfind("Y2016/決算書明細.txt の 2 行目、" + c.message, 0), 0u)
                << e.what();
        }
    }
    // A record that may come once, and a tenant named twice: the second line.
    for (const std::string& twice :
         {std::string("O,\"\",\"\",0"), std::string("A,\"\",\"\",\"\""), std::string("E,\"\",\"\""),
          std::string("T,\"A\",\"\",0,,,0,0,\"\"")}) {
        // One such line alone is accepted by the first test, so the throw can only come from the
        // repeat.
        SCOPED_TRACE(twice);
        EXPECT_THROW(ParseDetailsFileBytes(Cp932(twice + "\r\n" + twice + "\r\n"), "x"),
                     ConversionError);
    }
}

// Each case spoils one field of FullDetails. The writer checks the value before producing any
// bytes and names the record by tenant name, property number or section, plus the field, rather
// than by line. Only the message's prefix is compared.
TEST(DetailsFile, AValueTheReaderWouldRefuseIsNeverWritten) {
    const struct {
        const char* name;
        void (*change)(StatementDetails&);
        const char* message;
    } cases[] = {
        {"a line break in a note", [](StatementDetails& d) { d.notes = {"a\nb"}; },
         "決算書明細.txt に書けません: 特殊事情の 1 行目: "},
        {"an odd quote in an address", [](StatementDetails& d) { d.tenants[0].address = "1\"2"; },
         "決算書明細.txt に書けません: 賃借人 \"佐藤　一郎\" の住所: "},
        {"a negative amount", [](StatementDetails& d) { d.feePayees[0].withheld = -1; },
         "決算書明細.txt に書けません: 報酬の支払先 \"川口　誠\" の源泉徴収税額: -1 は"},
        {"a tenant of no property", [](StatementDetails& d) { d.tenants[1].property = 9; },
         "決算書明細.txt に書けません: 賃借人 \"田中商店\" の物件番号: 9 の物件がありません"},
        {"a property number twice", [](StatementDetails& d) { d.properties[1].number = 1; },
         "決算書明細.txt に書けません: 物件 1 の番号: 2度あります"},
        {"a change after December", [](StatementDetails& d) { d.tenants[0].changeMonth = 12; },
         "決算書明細.txt に書けません: 賃借人 \"佐藤　一郎\" の賃料の変わる前の月: 12 は"},
        {"a month of no year",
         [](StatementDetails& d) {
             // A month paired with year 0 is refused, while an all-zero YearMonth writes as an
             // empty field.
             d.tenants[0].to = {0, 3};
         },
         "決算書明細.txt に書けません: 賃借人 \"佐藤　一郎\" の契約期間の終わり: "},
        {"a user number of letters",
         [](StatementDetails& d) { d.etax.userId = "12345678abcdefgh"; },
         "決算書明細.txt に書けません: e-Tax の: 利用者識別番号は16桁の数字です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so one spoil never carries into the next.
        StatementDetails d = FullDetails();
        c.change(d);
        try {
            BuildDetailsFileBytes(d);
            ADD_FAILURE() << "written";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

// The text form is a four-digit year, a slash and a two-digit month from 01 to 12. An empty text
// stands for the default YearMonth in both directions. Each of these is refused: a one-digit
// month, a two-digit year, another separator, month 00 or 13, year 0999 and a trailing blank.
TEST(DetailsFile, YearMonthTexts) {
    EXPECT_EQ(ParseYearMonthText("2016/04"), (YearMonth{2016, 4}));
    EXPECT_EQ(ParseYearMonthText(""), YearMonth{});
    for (const char* bad :
         {"2016/4", "16/04", "2016-04", "2016/00", "2016/13", "0999/01", "2016/04 "})
        EXPECT_FALSE(ParseYearMonthText(bad)) << bad;
    EXPECT_EQ(YearMonthText({2016, 4}), "2016/04");
    EXPECT_EQ(YearMonthText({}), "");
}

// The carried details keep the properties, owner, accountant, notes and scale, and clear the
// changed flag. They zero each tenant's rent change and the payees' amounts for the year. The
// interest payee keeps its first amount, 3000000, and zeroes the other two.
TEST(StatementDetails, CarriedWithoutTheYearsAmountsAndWithTheRentChangeFolded) {
    StatementDetails d = FullDetails();
    d.changed = true;
    const StatementDetails next = CarriedDetails(d);
    EXPECT_FALSE(next.changed);
    EXPECT_EQ(next.properties, d.properties);
    EXPECT_EQ(next.ownerKana, d.ownerKana);
    EXPECT_EQ(next.accountant, d.accountant);
    EXPECT_EQ(next.notes, d.notes);
    EXPECT_TRUE(next.scaleDeclared);
    ASSERT_EQ(next.tenants.size(), 3u);
    EXPECT_EQ(next.tenants[0].changeMonth, 0);
    EXPECT_EQ(next.tenants[0].rentAfter, 0);
    EXPECT_EQ(next.tenants[0].from, (YearMonth{2014, 4}));
    EXPECT_EQ(next.tenants[0].address, d.tenants[0].address);
    EXPECT_EQ(next.rentPayees[0],
              (RentPayee{"横浜市港北区日吉１", "日吉地所", "駐車場 2台", 0, 0, 0, 0}));
    EXPECT_EQ(next.interestPayees[0], (InterestPayee{"東京都港区", "山田　太郎", 3000000, 0, 0}));
    EXPECT_EQ(next.feePayees[0], (FeePayee{"横浜市中区本町１－１", "川口　誠", 0, 0, 0}));
    // The first tenant's rent changes to 82000 after month 6, so a rent of 80000 folds to 82000.
    // The second tenant's change month is 0, so 120000 comes back unchanged.
    EXPECT_EQ(FoldedRent(d.tenants[0], 80000), 82000);
    EXPECT_EQ(FoldedRent(d.tenants[1], 120000), 120000);
}

// Notes written before the box was kept to its size are shown cut to it: 15
// lines, 750 characters with the line breaks.
TEST(StatementDetails, NotesAreCutToTheStatementsBox) {
    // 15 lines of 49 characters plus 14 line breaks come to 749, one under the 750-character box.
    const std::vector<std::string> fits(15, std::string(49, 'x'));  // 15 × 49 + 14 = 749
    EXPECT_EQ(NotesFault(fits), "");
    EXPECT_EQ(NotesText(fits).size(), 749u);
    // 4000 lines of 51 characters each, one of them multi-byte, overflow both the line limit and
    // the character limit.
    const std::vector<std::string> huge(4000, std::string(50, 'y') + "あ");
    EXPECT_NE(NotesFault(huge), "");
    const std::string shown = NotesText(huge);
    // Counted in decoded characters rather than bytes, so each multi-byte character counts once.
    // 14 breaks mean the cut text keeps 15 lines.
    EXPECT_EQ(utf8::Decode(shown).size(), kNotesMaxChars);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 14);
    // Lines are joined with a single LF, and no break follows the last one.
    EXPECT_EQ(NotesText({"一", "二"}), "一\n二");
}

// RenameTenantDetail moves a tenant's details to the new name. It returns false when the new name
// already has details or the old name has none.
TEST(StatementDetails, ARenamedTenantKeepsItsDetails) {
    StatementDetails d = FullDetails();
    EXPECT_TRUE(RenameTenantDetail(d, "高橋　健", "高橋　健一"));
    ASSERT_NE(d.Tenant("高橋　健一"), nullptr);
    EXPECT_EQ(d.Tenant("高橋　健一")->address, "東京都大田区");
    EXPECT_EQ(d.Tenant("高橋　健"), nullptr);
    // Not onto a name that has details, not from a name that has none.
    EXPECT_FALSE(RenameTenantDetail(d, "高橋　健一", "田中商店"));
    EXPECT_FALSE(RenameTenantDetail(d, "誰か", "別の人"));
    // Property numbers 1 and 2 give 3; no properties at all gives 1.
    EXPECT_EQ(NextPropertyNumber(d), 3);
    EXPECT_EQ(NextPropertyNumber(StatementDetails{}), 1);
}

using DetailsYearTest = testing::YearFilesTest;

// The fixture supplies the 2016 books under root, plus notebook, messages and Reopen, which reads
// the year from its files again.
TEST_F(DetailsYearTest, SavedWithTheYearAndReadWhenItOpens) {
    EXPECT_EQ(books.DetailsFile, (root.path() / "Y2016" / "決算書明細.txt").string());
    EXPECT_EQ(books.DetailsBakFile, (root.path() / "Y2016" / "決算書明細.BAK").string());
    // A year with no details file opens with empty details.
    EXPECT_EQ(Reopen().Details, StatementDetails{});  // a year without the file
    books.CtrlChanged = 1;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    // Saving with only the control file changed does not create the details file.
    EXPECT_FALSE(fs::exists(books.DetailsFile));  // unchanged details are not written

    books.Details = FullDetails();
    books.Details.changed = true;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    // Changed details are written byte for byte as kFullFile. Opening the year again reads them
    // back with the changed flag clear.
    EXPECT_EQ(testing::ReadBytes(books.DetailsFile), Cp932(kFullFile));
    const Books back = Reopen();
    EXPECT_EQ(back.Details, FullDetails());
    EXPECT_FALSE(back.Details.changed);

    // The second save keeps the first version as the backup and as a generation.
    books.Details.notes.clear();
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    EXPECT_EQ(testing::ReadBytes(books.DetailsBakFile), Cp932(kFullFile));
    EXPECT_TRUE(Reopen().Details.notes.empty());
    // The generations of the year's folder. The last one listed holds the details as they were
    // first saved.
    const std::vector<std::string> stamps =
        ListGenerations(FolderOf(books.CtrlFile), SystemFiles());
    ASSERT_FALSE(stamps.empty());
    EXPECT_EQ(testing::ReadBytes((fs::path(GenerationsFolder(FolderOf(books.CtrlFile))) /
                                  stamps.back() / "決算書明細.txt")
                                     .string()),
              Cp932(kFullFile));

    // The generation puts the notes back.
    RestoreGeneration(books, stamps.back());
    // Restoring that generation and reopening the year gives the notes back.
    EXPECT_EQ(Reopen().Details, FullDetails());
}

// The first save writes only the control file, so the one generation it leaves has no details
// file. Restoring that generation must delete the details file saved after it.
TEST_F(DetailsYearTest, AGenerationMadeBeforeTheDetailsRemovesThem) {
    books.CtrlChanged = 1;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    // The flag is cleared so that the second save writes the details alone.
    books.CtrlChanged = 0;
    books.Details = FullDetails();
    books.Details.changed = true;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    ASSERT_TRUE(fs::exists(books.DetailsFile));
    const std::vector<std::string> stamps =
        ListGenerations(FolderOf(books.CtrlFile), SystemFiles());
    ASSERT_EQ(stamps.size(), 1u);  // the control file alone
    RestoreGeneration(books, stamps.front());
    EXPECT_FALSE(fs::exists(books.DetailsFile));
    EXPECT_EQ(Reopen().Details, StatementDetails{});
}

TEST_F(DetailsYearTest, AMalformedFileStopsTheOpeningAndStaysAsItWas) {
    books.Details = FullDetails();
    books.Details.changed = true;
    ASSERT_TRUE(SaveYearFiles(books, notebook, books.MemoFile, messages));
    std::string bytes = testing::ReadBytes(books.DetailsFile);
    // Replacing 2018/03 with 2018/3x keeps the line's length but breaks the YYYY/MM form.
    bytes.replace(bytes.find("2018/03"), 7, "2018/3x");
    testing::WriteBytes(books.DetailsFile, bytes);
    try {
        Reopen();
        ADD_FAILURE() << "opened";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find(books.DetailsFile + " の 5 行目、6 番目の項目"),
                  std::string::npos)
            << e.what();
    }
    // The reader neither rewrites nor removes a file it refuses.
    EXPECT_EQ(testing::ReadBytes(books.DetailsFile), bytes);
}

}  // namespace
}  // namespace morvane
