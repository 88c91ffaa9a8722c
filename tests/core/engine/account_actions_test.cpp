/*
 * Checks the chart-of-accounts actions against a standard chart that has sub-accounts at every
 * level. These are the code checks and their order, the fields an entry leaves editable at each
 * level, and correcting, registering and deleting accounts. It also covers how SumKisyuZan
 * rebuilds parent opening balances. Each test changes the fixture's books through ApplyCtrlAction,
 * or sets fields directly and then calls SumKisyuZan. It then compares levels (Attr), parent links
 * (TotLvl), opening balances and the messages recorded. A refused action must leave CtrlArray
 * equal to its copy taken beforehand.
 */
#include "core/engine/account_actions.h"

#include <gtest/gtest.h>

#include "core/books/text_fields.h"
#include "core/engine/openings.h"
#include "engine_fixture.h"

namespace morvane::testing {
namespace {

// The fixture chart has 111 and 112 under 110, 1111 and 1112 under 111, and 7401 directly under
// 740, so each level from 11 to 32 has an account to test.
class AccountActions : public ::testing::Test {
  protected:
    AccountActions() { SetStandardChart(books, {"111", "1111", "1112", "112", "7401"}); }

    // The four strings go to ApplyCtrlAction in the order code, name, opening, memo. Infos and
    // questions land in messages, which also hands out any canned answers.
    ActionResult Apply(CtrlMode mode, const std::string& code, const std::string& name = "",
                       const std::string& opening = "", const std::string& memo = "") {
        return ApplyCtrlAction(books, mode, {code, name, opening, memo}, messages);
    }
    bool Has(const std::string& code) {
        // The search starts before the first row (-1) and goes forward; only an exact match counts
        // as registered, so a prefix or neighbouring code does not.
        return FindCtrlCode(books, SearchDir::Fwd, code, -1).result == CodeFound::Exact;
    }

    Books books;
    RecordingMessages messages;
};

// Each code fails at the first check in the order length, top-level prefix, total line,
// characters. "あ1" is three bytes, so it passes the length check, but its first two bytes are no
// top-level code. "1101" and "2801" fail on the 0 in their third place, while "2811" passes.
TEST_F(AccountActions, CodeChecksInTheirOrder) {
    const struct {
        const char* code;
        CodeCheck expected;
    } cases[] = {
        {"11", CodeCheck::TooShort},    {"1", CodeCheck::TooShort},
        {"351", CodeCheck::NoTopLevel},  // no 350
        {"あ1", CodeCheck::NoTopLevel},  // three bytes, not a prefix
        {"340", CodeCheck::TotalLine},  {"731", CodeCheck::TotalLine},
        {"921", CodeCheck::TotalLine},  {"1101", CodeCheck::BadChars},
        {"11-", CodeCheck::BadChars},   {"111-", CodeCheck::BadChars},
        {"11あ", CodeCheck::BadChars},  {"111", CodeCheck::Ok},
        {"11A", CodeCheck::Ok},         {"11a9", CodeCheck::Ok},
        {"2801", CodeCheck::BadChars},  {"2811", CodeCheck::Ok},
        {"100", CodeCheck::Ok},
    };
    // Streaming the code names the failing case in the output, since the loop is one test.
    for (const auto& c : cases) EXPECT_EQ(CheckAccountCode(books, c.code), c.expected) << c.code;
    EXPECT_EQ(CodeCheckMessage(CodeCheck::BadChars),
              "左3桁目か4桁目に不正な文字があります\n4桁コードは左3桁目を0以外にします");
    EXPECT_EQ(CodeCheckMessage(CodeCheck::NoTopLevel), "科目ｺｰﾄﾞの左2桁が誤りです");
}

// A true result means bad: digits and letters pass in the third or fourth place, while
// punctuation, a space, or a 0 third in a four-character code fail.
TEST_F(AccountActions, CheckCodeCharsTellsTheBadThirdOrFourthCharacter) {
    const struct {
        const char* code;
        bool bad;
    } cases[] = {{"110", false}, {"11Z", false}, {"1111", false}, {"111b", false},
                 {"1101", true}, {"11_", true},  {"111.", true},  {"11 1", true}};
    for (const auto& c : cases) EXPECT_EQ(CheckCodeChars(c.code), c.bad) << c.code;
}

TEST_F(AccountActions, EachLevelLeavesItsFieldsOpenOrShut) {
    // 100 gets a balance and a memo so its entry shows "500,000" formatted with commas. 7401's
    // name is cleared so its entry has no name text. SumKisyuZan fills the parents first.
    Acc(books, "100").KisyuZanF = 500000;
    Acc(books, "100").Memo = "手許";
    Acc(books, "7401").Name = "";
    SumKisyuZan(books);
    const struct {
        const char* code;
        bool registered, name, opening;
        std::optional<std::string> openingText, nameText;
    } cases[] = {
        // 113 is new; 121 is new and 1211 not there; 7402 new outside the balance class
        {"113", false, true, true, "0", std::nullopt},
        {"7402", false, true, false, "", std::nullopt},
        {"100", true, false, true, "500,000", "現　金"},          // level 11, fixed name
        {"280", true, true, true, std::nullopt, std::nullopt},    // free slot keeps the fields
        {"110", true, false, false, "0", "普通預金"},             // level 12
        {"740", true, false, false, "", "租税公課"},              // 12 outside the class, blank
        {"111", true, true, false, "0", "補助111"},               // level 22
        {"112", true, true, true, "0", "補助112"},                // level 21
        {"1111", true, true, true, "0", "補助1111"},              // level 32
        {"7401", true, true, false, std::nullopt, std::nullopt},  // level 31, no name
    };
    for (const auto& c : cases) {
        // std::nullopt in a case means the entry supplies no text for that field, as for the free
        // slot 280 and the nameless 7401.
        const CodeEntry e = EntryForCode(books, c.code);
        EXPECT_EQ(e.registered, c.registered) << c.code;
        EXPECT_EQ(e.nameEditable, c.name) << c.code;
        EXPECT_EQ(e.openingEditable, c.opening) << c.code;
        EXPECT_EQ(e.opening, c.openingText) << c.code;
        EXPECT_EQ(e.name, c.nameText) << c.code;
    }
    EXPECT_EQ(EntryForCode(books, "100").memo, "手許");
}

TEST_F(AccountActions, ANewThreeCharacterCodeAboveRegisteredOnesOpensNoBalance) {
    Books chart;
    SetStandardChart(chart, {"1211"});
    // A chart holding only 1211 makes 121 unregistered yet above a registered code. Its name can
    // be typed, but its opening shows "0" and cannot, because the balance comes from below.
    const CodeEntry e = EntryForCode(chart, "121");
    EXPECT_TRUE(e.nameEditable);
    EXPECT_FALSE(e.openingEditable);
    EXPECT_EQ(e.opening, "0");
    // 8111 is outside the balance class, so it shows a blank opening rather than "0".
    EXPECT_EQ(EntryForCode(chart, "8111").opening, "");
}

TEST_F(AccountActions, RegisteringASubAccountMakesItsParentASum) {
    Books chart;
    SetStandardChart(chart);
    // The spaces around " 111 " are dropped and the code is stored padded to four characters, as
    // "111 ". The opening "1,500,000" is parsed to 1500000.
    ASSERT_EQ(ApplyCtrlAction(chart, CtrlMode::Correct,
                              {" 111 ", "みなと銀行", "1,500,000", "A銀行"}, messages),
              ActionResult::Done);
    const TCtrlArray& added = Acc(chart, "111");
    EXPECT_EQ(added.Code, "111 ");
    EXPECT_EQ(added.Attr, 21);
    EXPECT_EQ(added.KisyuZanF, 1500000);
    EXPECT_EQ(added.Memo, "A銀行");
    // TotLvl is the index of the parent row. Registering 111 turns 110 into a level-12 sum that
    // holds 1,500,000.
    EXPECT_EQ(chart.CtrlArray[added.TotLvl].Code, "110 ");
    EXPECT_EQ(Acc(chart, "110").Attr, 12);
    EXPECT_EQ(Acc(chart, "110").KisyuZanF, 1500000);
    EXPECT_EQ(chart.CtrlCount, 75);
    // A sub-account outside the balance class stays blank, its parent too.
    ASSERT_EQ(ApplyCtrlAction(chart, CtrlMode::Correct, {"7511", "火災保険", "", ""}, messages),
              ActionResult::Done);
    // -1 is the blank balance of an account outside the balance class; the new parent 750 stays
    // blank as well instead of summing to 0.
    EXPECT_EQ(Acc(chart, "7511").KisyuZanF, -1);
    EXPECT_EQ(Acc(chart, "7511").Attr, 31);
    EXPECT_EQ(Acc(chart, "750").KisyuZanF, -1);
    EXPECT_TRUE(messages.infos.empty());
}

TEST_F(AccountActions, SumKisyuZanOverThreeLevelsAndABlankParent) {
    Acc(books, "1111").KisyuZanF = 100;
    Acc(books, "1112").KisyuZanF = 200;
    Acc(books, "112").KisyuZanF = 50;
    // Blank parents in the balance class (stored while their field was empty).
    Acc(books, "111").KisyuZanF = -1;
    Acc(books, "110").KisyuZanF = -1;
    SumKisyuZan(books);
    // 1111 + 1112 = 100 + 200 = 300 goes into 111. Then 300 + 50 from 112 = 350 goes into 110,
    // overwriting the -1 stored in both parents.
    EXPECT_EQ(Acc(books, "111").KisyuZanF, 300);
    EXPECT_EQ(Acc(books, "110").KisyuZanF, 350);
    EXPECT_EQ(Acc(books, "740").KisyuZanF, -1);  // outside the class: stays blank
    // Old sums are not added again.
    SumKisyuZan(books);
    EXPECT_EQ(Acc(books, "110").KisyuZanF, 350);
}

TEST_F(AccountActions, CorrectingChangesNameMemoAndBalanceAndResums) {
    ASSERT_EQ(Apply(CtrlMode::Correct, "1111", "別口", "2,000", "メモ"), ActionResult::Done);
    EXPECT_EQ(Acc(books, "1111").Name, "別口");
    EXPECT_EQ(Acc(books, "1111").Memo, "メモ");
    // Correcting 1111's opening to 2,000 resums the chain, and 110 shows 2,000 because 1112 and
    // 112 are still 0.
    EXPECT_EQ(Acc(books, "110").KisyuZanF, 2000);
    // A free slot is named the same way.
    ASSERT_EQ(Apply(CtrlMode::Correct, "280", "建設仮勘定", "", ""), ActionResult::Done);
    EXPECT_EQ(Acc(books, "280").Name, "建設仮勘定");
    // An empty opening on the free slot 280 is stored as the blank -1.
    EXPECT_EQ(Acc(books, "280").KisyuZanF, -1);
}

TEST_F(AccountActions, RefusedInputChangesNothing) {
    const std::vector<TCtrlArray> before = books.CtrlArray;
    EXPECT_EQ(Apply(CtrlMode::Correct, "351", "x", "0"), ActionResult::Refused);
    EXPECT_EQ(Apply(CtrlMode::Correct, "1101", "x", "0"), ActionResult::Refused);
    EXPECT_EQ(Apply(CtrlMode::Correct, "113", "x", "-5"), ActionResult::Refused);
    EXPECT_EQ(Apply(CtrlMode::Correct, "1111", "x", "1.5"), ActionResult::Refused);
    EXPECT_EQ(Apply(CtrlMode::Delete, "113"), ActionResult::Refused);  // not registered
    // Five calls give four infos. The unregistered 113 is refused for deletion without any
    // message. Both the negative and the fractional opening report kOpeningError.
    EXPECT_EQ(messages.infos,
              (std::vector<std::string>{"科目ｺｰﾄﾞの左2桁が誤りです",
                                        CodeCheckMessage(CodeCheck::BadChars),
                                        std::string(kOpeningError), std::string(kOpeningError)}));
    EXPECT_EQ(books.CtrlArray, before);
}

TEST_F(AccountActions, DeletingAtEachLevel) {
    Acc(books, "1111").KisyuZanF = 100;
    Acc(books, "112").KisyuZanF = 7;
    // Starting sums: 110 = 100 + 7 = 107. Deleting 1111 drops it to 7, and deleting 112 drops it
    // to 0.
    SumKisyuZan(books);
    // 32 and 21 go, the parents' sums follow.
    ASSERT_EQ(Apply(CtrlMode::Delete, "1111"), ActionResult::Done);
    EXPECT_FALSE(Has("1111"));
    EXPECT_EQ(Acc(books, "110").KisyuZanF, 7);
    ASSERT_EQ(Apply(CtrlMode::Delete, "112"), ActionResult::Done);
    EXPECT_EQ(Acc(books, "110").KisyuZanF, 0);
    // 31 goes; its top-level account becomes level 11 again.
    ASSERT_EQ(Apply(CtrlMode::Delete, "7401"), ActionResult::Done);
    // With 7401 gone, 740 has no children left and returns to level 11.
    EXPECT_EQ(Acc(books, "740").Attr, 11);
    // 12 is refused while it has children.
    EXPECT_EQ(Apply(CtrlMode::Delete, "110"), ActionResult::Refused);
    EXPECT_EQ(messages.infos.back(), "ｺｰﾄﾞ：110は子科目があります\n削除できません");
    // A parent with children is refused outright, without asking a question.
    EXPECT_TRUE(messages.questions.empty());
}

TEST_F(AccountActions, DeletingALevel11AccountEmptiesItInPlace) {
    Acc(books, "280").Name = "建設仮勘定";
    Acc(books, "280").KisyuZanF = 9000;
    Acc(books, "280").Memo = "m";
    Acc(books, "100").KisyuZanF = 500000;
    Acc(books, "810").Name = "外注管理費";
    const int count = books.CtrlCount;
    // Level-11 rows are emptied in place, so CtrlCount does not change.
    for (const char* code : {"280", "100", "810"})
        ASSERT_EQ(Apply(CtrlMode::Delete, code), ActionResult::Done) << code;
    EXPECT_EQ(books.CtrlCount, count);
    EXPECT_EQ(Acc(books, "280").Name, "");
    // 280 lies in the balance class and gets 0; 810 lies outside it and gets the blank -1. A
    // standard account such as 100 keeps its fixed name.
    EXPECT_EQ(Acc(books, "280").KisyuZanF, 0);
    EXPECT_EQ(Acc(books, "280").Memo, "");
    EXPECT_EQ(Acc(books, "100").Name, "現　金");  // a standard account keeps its name
    EXPECT_EQ(Acc(books, "100").KisyuZanF, 0);
    EXPECT_EQ(Acc(books, "810").Name, "");
    EXPECT_EQ(Acc(books, "810").KisyuZanF, -1);
}

TEST_F(AccountActions, AnAccountInUseIsNotDeleted) {
    // A non-zero CnoUseSu refuses deletion, whatever the account's level.
    Acc(books, "112").CnoUseSu = 3;
    Acc(books, "700").CnoUseSu = 1;
    const std::vector<TCtrlArray> before = books.CtrlArray;
    EXPECT_EQ(Apply(CtrlMode::Delete, "112"), ActionResult::Refused);
    EXPECT_EQ(Apply(CtrlMode::Delete, "700"), ActionResult::Refused);
    EXPECT_EQ(messages.infos, (std::vector<std::string>{"ｺｰﾄﾞ：112 は使用\n中で削除できません",
                                                        "ｺｰﾄﾞ：700 は使用\n中で削除できません"}));
    EXPECT_EQ(books.CtrlArray, before);
}

TEST_F(AccountActions, DeletingAChildWithGrandchildrenAsksFirst) {
    Acc(books, "1111").KisyuZanF = 100;
    Acc(books, "1112").KisyuZanF = 200;
    SumKisyuZan(books);
    const std::vector<TCtrlArray> before = books.CtrlArray;
    // The answers are used in order: the first "no" refuses and leaves CtrlArray as it was, and
    // the second "yes" lets the deletion go ahead.
    messages.answers = {false, true};
    EXPECT_EQ(Apply(CtrlMode::Delete, "111"), ActionResult::Refused);
    EXPECT_EQ(books.CtrlArray, before);
    EXPECT_EQ(Apply(CtrlMode::Delete, "111"), ActionResult::Done);
    EXPECT_EQ(messages.questions.front(),
              "ｺｰﾄﾞ：111 の孫が子ﾚﾍﾞﾙになります。\n実行していいですか。");
    EXPECT_FALSE(Has("111"));
    for (const char* code : {"1111", "1112"}) {
        // The grandchildren of 111 move up to level 31 under 110, and 110 still sums their 100 +
        // 200 = 300.
        EXPECT_EQ(Acc(books, code).Attr, 31) << code;
        EXPECT_EQ(books.CtrlArray[Acc(books, code).TotLvl].Code, "110 ") << code;
    }
    EXPECT_EQ(Acc(books, "110").KisyuZanF, 300);
}

}  // namespace
}  // namespace morvane::testing
