// Rules: texts compared after compatibility folding, the first match wins, the
// file read and added to as CP932.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "bank_fixture.h"
#include "core/bank/bank_rules.h"
#include "core/books/encoding.h"
#include "core/books/errors.h"
#include "core/books/match_text.h"

namespace morvane::testing {
namespace {

// Tests bank-rule matching and the rules file format. MatchKey folds kana width, spaces and letter
// case, so half- and full-width texts compare equal. RuleMatcher returns the index of the first
// rule whose text is found and whose way fits the money's direction, or -1 when none fits.
// ParseBankRule and BankRuleLine read and write one comma-separated line. ReadBankRules skips
// notes and blank lines, throws IoError naming the file and line of a bad line, and must refuse a
// FIFO without blocking. Rule builds a rule whose pattern is {摘要}.
BankRule Rule(const std::string& text, MoneyWay way, const std::string& code) {
    BankRule r;
    r.text = text;
    r.way = way;
    r.code = code;
    r.pattern = "{摘要}";
    return r;
}

TEST(MatchTextTest, KanaWidthSpacesAndCaseDoNotCount) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"ﾔﾏﾀﾞ ﾀﾛｳ", "ヤマダ タロウ", true},
        {"ﾔﾏﾀﾞ ﾀﾛｳ", "ヤマダ　タロウ", true},
        {"ﾔﾏﾀﾞﾀﾛｳ", "ヤ マ ダ タ ロ ウ", true},
        {"ﾊﾟｰｸ", "パーク", true},
        {"ＡＢＣ　ｶﾝﾘ", "abc カンリ", true},
        {"ヤマダ", "ヤマタ", false},
        {"ﾔﾏﾀﾞ", "やまだ", false},  // katakana and hiragana differ
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        // Only the equality of the two keys is checked, not what the keys look like.
        EXPECT_EQ(MatchKey(c.a) == MatchKey(c.b), c.same);
    }
}

TEST(RuleMatcherTest, MatchesHalfAndFullWidthKanaEitherWay) {
    const RuleMatcher rules(
        {Rule("ヤマダ タロウ", MoneyWay::In, "700"), Rule("ｶﾄｳ ﾊﾅｺ", MoneyWay::In, "700")});
    // The rule's text is found inside a longer description, after a leading word, and half-width
    // input matches a full-width rule.
    EXPECT_EQ(rules.Match("振込 ﾔﾏﾀﾞ ﾀﾛｳ", true), 0);
    EXPECT_EQ(rules.Match("フリコミ　ヤマダ　タロウ", true), 0);
    EXPECT_EQ(rules.Match("フリコミ　カトウ　ハナコ", true), 1);
    EXPECT_EQ(rules.Match("ﾌﾘｺﾐ ｶﾄｳﾊﾅｺ", true), 1);
    // No rule's text is found, so the result is -1.
    EXPECT_EQ(rules.Match("フリコミ　サトウ　ハナコ", true), -1);
}

TEST(RuleMatcherTest, FirstRuleThatFitsTheWayWins) {
    const RuleMatcher rules(
        {Rule("ﾔﾏﾀﾞ", MoneyWay::Out, "860"), Rule("ﾔﾏﾀﾞ ﾀﾛｳ", MoneyWay::In, "710"),
         Rule("ﾔﾏﾀﾞ", MoneyWay::Both, "700"), Rule("ﾀﾛｳ", MoneyWay::Both, "720")});
    struct Case {
        const char* text;
        bool in;
        int rule;
    };
    const Case cases[] = {
        {"ヤマダ タロウ", true, 1},  // rule 0 is for money out only
        {"ヤマダ タロウ", false, 0}, {"ヤマダ ハナコ", true, 2},
        {"スズキ タロウ", false, 3}, {"スズキ ジロウ", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rules.Match(c.text, c.in), c.rule);
    }
}

TEST(BankRuleFileTest, LinesReadBackAsWritten) {
    struct Case {
        const char* line;
        bool rule;
    };
    // The rejected lines have an unknown way, an empty code, a blank text, or too few or too many
    // fields.
    const Case cases[] = {
        {"ﾔﾏﾀﾞ ﾀﾛｳ,in,700,{月}分家賃 {借主},山田太郎", true},
        {"ｽｲﾄﾞｳ,out,860,\"水道代, {摘要}\"", true},
        {"ｶﾝﾘ,both,7601,管理費", true},
        {"ｶﾝﾘ,sideways,760,管理費", false},
        {"ｶﾝﾘ,in,,管理費", false},
        {" ,in,700,x", false},
        {"ｶﾝﾘ,in,700", false},
        {"a,in,700,b,c,d", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        BankRule rule;
        ASSERT_EQ(ParseBankRule(c.line, rule), c.rule);
        if (!c.rule)
            continue;
        BankRule again;
        // Each accepted rule is written back with BankRuleLine and parsed again, and the result
        // must equal the first parse.
        ASSERT_TRUE(ParseBankRule(BankRuleLine(rule), again));
        EXPECT_EQ(again, rule);
    }
    BankRule rule;
    ASSERT_TRUE(ParseBankRule("ﾔﾏﾀﾞ ﾀﾛｳ,in,700,{月}分家賃 {借主},山田太郎", rule));
    // The aggregate takes text, way, code, pattern and the fifth field, in the same order as the
    // line.
    EXPECT_EQ(rule, (BankRule{"ﾔﾏﾀﾞ ﾀﾛｳ", MoneyWay::In, "700", "{月}分家賃 {借主}", "山田太郎"}));
}

TEST(BankRuleFileTest, ReadsCp932SkipsNotesAndNamesABadLine) {
    TempDir dir;
    const std::string path = BankRulesPath(dir.path().string());
    // A file that does not exist reads as no rules rather than as an error.
    EXPECT_TRUE(ReadBankRules(path).empty());
    WriteCp932Lines(path, {"# 家賃", "", "ヤマダ,in,700,家賃"});
    // The note and the blank line are not rules, so one rule is left.
    ASSERT_EQ(ReadBankRules(path).size(), 1u);
    AppendBankRule(path, Rule("ｶﾝﾘ", MoneyWay::Out, "760"));
    // Appending keeps the earlier lines unchanged and adds the new rule in CP932 with CRLF, its
    // pattern written as {摘要}.
    EXPECT_EQ(ReadBytes(path),
              Utf8ToCp932("# 家賃\r\n\r\nヤマダ,in,700,家賃\r\nｶﾝﾘ,out,760,{摘要}\r\n"));
    const auto rules = ReadBankRules(path);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].code, "760");

    WriteCp932Lines(path, {"ヤマダ,in,700,家賃", "ｶﾝﾘ out 760"});
    try {
        ReadBankRules(path);
        FAIL() << "a line that is not a rule was read";
    } catch (const IoError& e) {
        // Lines are counted from 1, so the malformed second line is named as 2.
        EXPECT_EQ(std::string(e.what()), path + " の 2 行目は規則として読めません");
    }
}

TEST(BankRuleFileTest, ARulesFileThatIsNoFileIsRefusedWithoutWaiting) {
    TempDir dir;
    const std::string fifo = dir.File("BankRules.txt");
    // A FIFO stands in place of the rules file; opening it for reading would block until a writer
    // opens its other end.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A reader stuck opening the FIFO is let go after two seconds, so that the test ends.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::atomic<bool> done{false};
    std::thread writer([&] {
        while (!done && Clock::now() - start < std::chrono::seconds(2))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Opening the write end without blocking releases a reader stuck in open; when no reader
        // is waiting, the open fails and nothing happens.
        if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
            ::close(fd);
    });
    EXPECT_THROW(ReadBankRules(fifo), IoError);
    // Refused in under a second, so ReadBankRules never waited for the writer's release at two
    // seconds.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    // Ends the writer's wait early, so the join returns at once.
    done = true;
    writer.join();
}

}  // namespace
}  // namespace morvane::testing
