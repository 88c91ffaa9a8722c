// Proposals: the bank account's side, the rule's account and description, lines
// already in the journal, lines of another year, and the description made safe.

#include <gtest/gtest.h>

#include "bank_fixture.h"
#include "core/bank/import_description.h"
#include "core/bank/import_proposals.h"
#include "core/books/match_text.h"

namespace morvane::testing {
namespace {

// Each rule gives bank text, direction, account code, description pattern and tenant name; the
// third names code 9999, which the chart does not hold.
std::vector<BankRule> LandlordRules() {
    return {{"ﾔﾏﾀﾞ ﾀﾛｳ", MoneyWay::In, "700", "{月}分家賃 {借主}", "山田太郎"},
            {"ｺﾃｲｼｻﾝｾﾞｲ", MoneyWay::Out, "740", "固定資産税", ""},
            {"ｶﾝﾘﾋ", MoneyWay::Out, "9999", "管理費", ""}};  // a code not in the chart
}

class ImportProposalsTest : public BankYearTest {};

TEST_F(ImportProposalsTest, StatesCodesAndDescriptionsOfEachLine) {
    // The journal already has the May rent (110 on the debit side, 80,000 on 05/25).
    SetJournal(books, {Row("05/25", "110", "80,000", "700", "80,000", "5月分家賃")});
    // Traced per line: the April rent matches and is ticked; the water bill matches no rule, so
    // only the bank side is set and the bank text is the description; the tax matches; the May
    // rent finds the journal row of 05/25 and is InJournal, unticked; 9999 has no chart name, so
    // it waits for completion; the 2017 rent is OutsideYear. Only the Matched lines are ticked.
    const auto p = ProposeRows(books, ReadFixtureStatement("in_out_western.csv"),
                               RuleMatcher(LandlordRules()), "110");
    struct Expected {
        ProposalState state;
        bool ticked;
        const char *kari, *kariName, *kasi, *kasiName, *comnt;
    };
    const Expected expected[] = {
        {ProposalState::Matched, true, "110", "普通預金", "700", "賃貸料", "4月分家賃 山田太郎"},
        {ProposalState::ToComplete, false, "", "", "110", "普通預金", "ｽｲﾄﾞｳ, ﾄｳｷｮｳ"},
        {ProposalState::Matched, true, "740", "租税公課", "110", "普通預金", "固定資産税"},
        {ProposalState::InJournal, false, "110", "普通預金", "700", "賃貸料", "5月分家賃 山田太郎"},
        {ProposalState::ToComplete, false, "9999", "", "110", "普通預金", "管理費"},
        {ProposalState::OutsideYear, false, "110", "普通預金", "700", "賃貸料",
         "1月分家賃 山田太郎"},
    };
    ASSERT_EQ(p.size(), std::size(expected));
    for (std::size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i);
        const Expected& e = expected[i];
        EXPECT_EQ(p[i].state, e.state);
        EXPECT_EQ(p[i].ticked, e.ticked);
        EXPECT_EQ(p[i].kariCode, e.kari);
        EXPECT_EQ(p[i].kariName, e.kariName);
        EXPECT_EQ(p[i].kasiCode, e.kasi);
        EXPECT_EQ(p[i].kasiName, e.kasiName);
        EXPECT_EQ(p[i].comnt, e.comnt);
    }
}

// Both journal rows are 80,000 on 04/25, but only the first has 110 on the debit side, as an
// incoming line would. The first statement line takes it; the second finds it used and is Matched;
// 79,999 and 04/26 differ in amount or date.
TEST_F(ImportProposalsTest, OneJournalRowAnswersForOneStatementLine) {
    // Two equal rents on one day: the journal has one of them, the other is new.
    SetJournal(books, {Row("04/25", "110", "80,000", "700", "80,000"),
                       Row("04/25", "700", "80,000", "110", "80,000")});  // bank on the other side
    const std::string bytes = Cp932Statement(
        {"日付,摘要,出金,入金", "2016/04/25,ﾔﾏﾀﾞ ﾀﾛｳ,,80000", "2016/04/25,ﾔﾏﾀﾞ ﾀﾛｳ,,80000",
         "2016/04/25,ﾔﾏﾀﾞ ﾀﾛｳ,,79999", "2016/04/26,ﾔﾏﾀﾞ ﾀﾛｳ,,80000"});
    const auto p =
        ProposeRows(books, ReadStatement(bytes, std::nullopt), RuleMatcher(LandlordRules()), "110");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].state, ProposalState::InJournal);
    EXPECT_EQ(p[1].state, ProposalState::Matched);
    EXPECT_EQ(p[2].state, ProposalState::Matched);
    EXPECT_EQ(p[3].state, ProposalState::Matched);
}

TEST_F(ImportProposalsTest, CompletingALineSetsTheCounterSide) {
    auto p = ProposeRows(books, ReadFixtureStatement("utf8_bom.csv"), RuleMatcher({}), "110");
    ASSERT_EQ(p.size(), 3u);
    SetCounterCode(books, p[0], "700");
    EXPECT_EQ(p[0].kasiCode, "700");
    EXPECT_EQ(p[0].kasiName, "賃貸料");
    EXPECT_EQ(p[0].kariCode, "110");
    SetCounterCode(books, p[2], "760");
    EXPECT_EQ(p[2].kariCode, "760");
    EXPECT_EQ(p[2].kariName, "修繕費");
    EXPECT_EQ(CounterCode(p[2]), "760");
}

// Straight double quotes become full-width; text starting with =, +, - or @ gets a leading
// apostrophe; control characters, CR, LF and DEL are dropped, at the start before the check, so a
// formula behind a tab still gets the apostrophe; = inside the text, a leading apostrophe and
// empty text stay as they are.
TEST(ImportDescriptionTest, OutsideTextCannotStartAFormula) {
    struct Case {
        const char* text;
        const char* safe;
    };
    const Case cases[] = {
        {"=HYPERLINK(\"x\")", "'=HYPERLINK(＂x＂)"},
        {"say \"hi\"", "say ＂hi＂"},
        {"+81 振込", "'+81 振込"},
        {"-5", "'-5"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'=1"},
        {"\x01=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"ﾔﾁﾝ\r\n4月\x7f", "ﾔﾁﾝ4月"},
        {"家賃 = 80,000", "家賃 = 80,000"},
        {"'既に", "'既に"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SafeOutsideText(c.text), c.safe);
    }
}

// FillPattern puts in the month, tenant and bank text, but does not expand the text it puts in:
// bank text {月} stays literal, twice.
TEST(ImportDescriptionTest, PatternsAndTheFieldLimit) {
    EXPECT_EQ(FillPattern("{月}分家賃 {借主}（{摘要}）", 4, "ﾔﾏﾀﾞ", "山田"),
              "4月分家賃 山田（ﾔﾏﾀﾞ）");
    EXPECT_EQ(FillPattern("{摘要}{摘要}", 12, "{月}", ""), "{月}{月}");
    struct Case {
        std::string text;
        std::string fitted;
        bool cut;
    };
    // The limit is 40 with a full-width character counting two and half-width katakana one: あ plus
    // 38 a fills 40 exactly, 39 a plus あ would make 41 so あ is dropped whole, and 20 x plus 20
    // kana is 40.
    const Case cases[] = {
        {std::string(40, 'a'), std::string(40, 'a'), false},
        {std::string(41, 'a'), std::string(40, 'a'), true},
        {"あ" + std::string(38, 'a'), "あ" + std::string(38, 'a'), false},
        // a full-width character that would pass the limit is left out whole
        {std::string(39, 'a') + "あ", std::string(39, 'a'), true},
        {std::string(20, 'x') + "ｶﾝﾘﾋｶﾝﾘﾋｶﾝﾘﾋｶﾝﾘﾋｶﾝﾘﾋ",
         std::string(20, 'x') + "ｶﾝﾘﾋｶﾝﾘﾋｶﾝﾘﾋｶﾝﾘﾋｶﾝﾘﾋ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FittedText f = FitBytes(c.text);
        EXPECT_EQ(f.text, c.fitted);
        EXPECT_EQ(f.cut, c.cut);
    }
}

// A hand-written description is turned back into a pattern: the month, in full-width digits too,
// becomes {月}, a known tenant becomes {借主} and is moved to the front, the bank text becomes {摘要}.
// With month 2 the 2 inside 12月 is left as text.
TEST(ImportDescriptionTest, ADescriptionGivenByHandKeepsWhatCameFromTheLineAsPlaceholders) {
    const std::vector<std::string> tenants = {"山田太郎", "加藤花子"};
    struct Case {
        const char* description;
        int month;
        const char* bankText;
        const char* pattern;
        const char* tenant;
    };
    const Case cases[] = {
        {"4月分家賃 山田太郎", 4, "振込 ﾔﾏﾀﾞ ﾀﾛｳ", "{借主} {月}分家賃", "山田太郎"},
        {"４月分家賃　加藤花子", 4, "ﾌﾘｺﾐ", "{借主} {月}分家賃", "加藤花子"},
        {"加藤花子 ４月分家賃", 4, "ﾌﾘｺﾐ", "{借主} {月}分家賃", "加藤花子"},
        {"12月分家賃", 12, "ﾔﾁﾝ", "{月}分家賃", ""},
        {"12月分家賃", 2, "ﾔﾁﾝ", "12月分家賃", ""},  // not the 2月 inside 12月
        {"水道代 ｽｲﾄﾞｳ", 5, "ｽｲﾄﾞｳ", "水道代 {摘要}", ""},
        {"ｽｲﾄﾞｳ", 5, "ｽｲﾄﾞｳ", "{摘要}", ""},
        {"固定資産税", 5, "ｺﾃｲｼｻﾝｾﾞｲ", "固定資産税", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const DescriptionPattern p =
            PatternOfDescription(c.description, c.month, c.bankText, tenants);
        EXPECT_EQ(p.pattern, c.pattern);
        EXPECT_EQ(p.tenant, c.tenant);
        // filled in again, it reads as the description (４月 comes back as 4月), the
        // tenant's name first so that the income breakdown gives the row to the tenant
        const std::string filled = FillPattern(p.pattern, c.month, c.bankText, p.tenant);
        // The expected key is the description's key with the tenant's key moved to the front, so
        // it compares with the refilled pattern whenever the name was moved.
        std::string rest = MatchKey(c.description);
        if (*c.tenant) {
            EXPECT_TRUE(filled.starts_with(c.tenant)) << filled;
            rest.erase(rest.find(MatchKey(c.tenant)), MatchKey(c.tenant).size());
            rest.insert(0, MatchKey(c.tenant));
        }
        EXPECT_EQ(MatchKey(filled), rest);
    }
}

// ﾌﾘｺﾐ and a space take 5 of the 40, so 35 of the 50 A remain and the proposal is marked as cut.
TEST_F(ImportProposalsTest, ALongBankTextIsCutAndMarked) {
    const std::string text = "ﾌﾘｺﾐ " + std::string(50, 'A');
    const std::string bytes =
        Cp932Statement({"日付,摘要,出金,入金", "2016/04/25," + text + ",,100"});
    const auto p = ProposeRows(books, ReadStatement(bytes, std::nullopt), RuleMatcher({}), "110");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].cut);
    EXPECT_EQ(p[0].comnt, "ﾌﾘｺﾐ " + std::string(35, 'A'));  // 5 + 35 half-width
}

}  // namespace
}  // namespace morvane::testing
