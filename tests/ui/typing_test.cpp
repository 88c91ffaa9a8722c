// Keys go to the focused control; a handler consumes a key by zeroing it;
// typing honours ReadOnly and MaxLength.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "ui/testing/actions.h"

namespace {

using namespace ui;
using namespace ui::testing;

class TypingTest : public FormFixture {
  protected:
    // Shown at construction, so edit, which is first in the focus order, holds the focus in every
    // test.
    TypingTest() { form.Show(); }
    // Added after edit, so it comes later in the focus order and starts without the focus.
    Edit& other = form.Add<Edit>("otherEdit");
};

TEST_F(TypingTest, TypingInsertsKeyByKeyThroughTheEvents) {
    std::string events;
    edit.OnKeyDown = [&](Control&, Key& k, Modifiers) {
        events += "d" + std::to_string(int(k)) + " ";
    };
    edit.OnKeyPress = [&](Control&, char32_t& ch) {
        events += "p" + std::to_string(int(ch)) + " ";
    };
    edit.OnKeyUp = [&](Control&, Key& k, Modifiers) {
        events += "u" + std::to_string(int(k)) + " ";
    };
    int changes = 0;
    edit.OnChange = [&](Control&) { ++changes; };
    // Type sends KeyDown, KeyPress and KeyUp for each character, and each inserted character fires
    // OnChange, so three characters give 3 changes. A digit's key code equals its character code:
    // 4 is 52 in both.
    Type(edit, "4/5");
    EXPECT_EQ(edit.Text(), "4/5");
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(edit.Modified());
    // '/' has no key of its own: Key::Other (0x300 = 768).
    EXPECT_EQ(events, "d52 p52 u52 d768 p47 u768 d53 p53 u53 ");
}

TEST_F(TypingTest, ConsumedKeysTypeNothing) {
    struct Case {
        const char* name;
        bool in_key_down;
        Key key;
        char32_t ch;
    };
    // Zeroing the key in OnKeyDown stops OnKeyPress from running at all. Zeroing the character in
    // OnKeyPress still counts one press but inserts nothing.
    const Case cases[] = {
        {"Enter consumed in OnKeyPress", false, Key::Enter, U'\r'},
        {"digit consumed in OnKeyDown", true, DigitKey(7), U'7'},
        {"letter consumed in OnKeyPress", false, LetterKey('D'), U'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.SetText("ab");
        int presses = 0;
        // The handlers capture the loop variable by reference. They are replaced each round before
        // UserKey runs, so each one sees its own case.
        edit.OnKeyDown = [&](Control&, Key& k, Modifiers) {
            if (c.in_key_down && k == c.key)
                k = Key::None;
        };
        edit.OnKeyPress = [&](Control&, char32_t& ch) {
            ++presses;
            if (!c.in_key_down && ch == c.ch)
                ch = 0;
        };
        // UserKey goes to the focused control, which is edit.
        form.UserKey(c.key, NoMod, c.ch);
        EXPECT_EQ(edit.Text(), "ab");
        EXPECT_EQ(presses, c.in_key_down ? 0 : 1);
    }
}

TEST_F(TypingTest, ReadOnlyAndMaxLengthLimitTyping) {
    struct Case {
        const char* name;
        int max_length;
        bool read_only;
        const char* typed;
        const char* expected;
        const char* refusal;  // told for the key that does not fit
    };
    // The limit counts width, and 0 means no limit. Half-width characters, including half-width
    // katakana, count 1 and full-width ones count 2. With 5, あい is 4, 1 makes 5, and う would make
    // 7, so it is refused.
    const Case cases[] = {
        {"no limit", 0, false, "12345", "12345", nullptr},
        {"half-width count 1", 4, false, "12345", "1234", "半角相当の4桁を越えています"},
        {"full-width count 2", 5, false, "あいう", "あい", "半角相当の5桁を越えています"},
        {"a half-width char still fits", 5, false, "あい1う", "あい1",
         "半角相当の5桁を越えています"},
        {"half-width katakana count 1", 3, false, "ｱｲｳｴ", "ｱｲｳ", "半角相当の3桁を越えています"},
        {"read-only", 0, true, "12", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit.SetText("");
        edit.SetMaxLength(c.max_length);
        edit.SetReadOnly(c.read_only);
        // The message is queued only for overflowing cases. VerifyAllShown then checks that it
        // appeared, while an unqueued message would fail the test.
        if (c.refusal)
            app.Dialogs().ExpectInfo(c.refusal);
        Type(edit, c.typed);
        EXPECT_EQ(edit.Text(), c.expected);
        app.Dialogs().VerifyAllShown();
    }
}

TEST_F(TypingTest, TheInjectedCounterDecidesMaxLength) {
    // The injected counter replaces the width rule. With byte length each kana counts 3, so a
    // limit of 6 admits two.
    app.SetTextWidth([](std::string_view s) { return s.size(); });  // UTF-8 bytes: 3 per kana
    edit.SetMaxLength(6);
    app.Dialogs().ExpectInfo("半角相当の6桁を越えています");
    Type(edit, "あいう");
    EXPECT_EQ(edit.Text(), "あい");
}

TEST_F(TypingTest, EditingKeysAndTheClipboard) {
    // Left puts the caret between c and d, and Backspace removes the character before it.
    Type(edit, "abcd");
    PressKey(edit, Key::Left);
    PressKey(edit, Key::Backspace);  // removes c
    EXPECT_EQ(edit.Text(), "abd");
    PressKey(edit, Key::Home);
    PressKey(edit, Key::Delete);
    EXPECT_EQ(edit.Text(), "bd");
    // Ctrl+A selects all and Ctrl+C copies the selection.
    PressKey(edit, LetterKey('A'), Ctrl);
    PressKey(edit, LetterKey('C'), Ctrl);
    EXPECT_EQ(app.ClipboardText(), "bd");
    app.SetClipboardText("1234\nsecond line");
    // Only the first line is pasted, and 1234 is exactly 4 wide, so it fits.
    edit.SetMaxLength(4);
    PressKey(edit, LetterKey('V'), Ctrl);  // replaces the selection with the first line
    EXPECT_EQ(edit.Text(), "1234");
}

TEST_F(TypingTest, APastePastTheLimitIsRefusedWholeAndTold) {
    edit.SetMaxLength(8);
    Type(edit, "ab");
    app.SetClipboardText("123456789");
    app.Dialogs().ExpectInfo("半角相当の8桁を越えています");
    // 2 + 9 = 11 exceeds 8, so the paste inserts nothing and the caret stays at 2.
    PressKey(edit, LetterKey('V'), Ctrl);
    EXPECT_EQ(edit.Text(), "ab");
    EXPECT_EQ(edit.SelStart(), 2);
    // A screen may tell its limit in its own words.
    edit.SetLimitMessage("半角換算で8桁を越えています");
    app.Dialogs().ExpectInfo("半角換算で8桁を越えています");
    PressKey(edit, LetterKey('V'), Ctrl);
    EXPECT_EQ(edit.Text(), "ab");
    app.SetClipboardText("123456");
    // 2 + 6 = 8 fits exactly, so this paste goes through.
    PressKey(edit, LetterKey('V'), Ctrl);
    EXPECT_EQ(edit.Text(), "ab123456");
}

TEST_F(TypingTest, FocusArrivingSelectsTheTextSoTypingReplacesIt) {
    // Arriving by focus selects the whole text, so the first typed key replaces 04/05.
    edit.SetText("04/05");
    Focus(other);
    Focus(edit);
    Type(edit, "12");
    EXPECT_EQ(edit.Text(), "12");
}

TEST_F(TypingTest, KeyPreviewLetsTheFormConsumeFirst) {
    // With key preview the form's OnKeyDown runs first. A key it sets to None never reaches the
    // edit.
    form.SetKeyPreview(true);
    bool edit_saw_key = false;
    form.OnKeyDown = [](Control&, Key& k, Modifiers m) {
        if (k == Key::F1 && m == NoMod)
            k = Key::None;
    };
    edit.OnKeyDown = [&](Control&, Key&, Modifiers) { edit_saw_key = true; };
    PressKey(edit, Key::F1);
    EXPECT_FALSE(edit_saw_key);
    PressKey(edit, Key::F2);
    EXPECT_TRUE(edit_saw_key);
}

TEST_F(TypingTest, EnterClicksTheFocusedButtonOrElseTheDefaultButton) {
    Button& ok = form.Add<Button>("okButton");
    Button& other_button = form.Add<Button>("otherButton");
    std::vector<std::string> clicks;
    ok.OnClick = [&](Control& s) { clicks.push_back(s.Name()); };
    other_button.OnClick = [&](Control& s) { clicks.push_back(s.Name()); };
    // Enter on an edit clicks the default button. On a focused button it clicks that button
    // instead of the default one.
    ok.SetDefault(true);
    PressEnter(edit);
    Focus(other_button);
    PressEnter(other_button);
    EXPECT_EQ(clicks, (std::vector<std::string>{"okButton", "otherButton"}));
}

TEST_F(TypingTest, MemoTakesEnterAsANewLine) {
    // A memo keeps Enter as a line break. Text ends each line with a newline, including the last.
    Memo& memo = form.Add<Memo>("memo");
    Focus(memo);
    Type(memo, "one");
    PressEnter(memo);
    Type(memo, "two");
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"one", "two"}));
    memo.SetLines({"a", "b"});
    EXPECT_EQ(memo.Text(), "a\nb\n");
}

TEST_F(TypingTest, TypingIntoAControlWithoutTheFocusFailsTheTest) {
    // Type checks the focus before sending keys, fails naming both controls, and types nothing.
    EXPECT_NONFATAL_FAILURE(Type(other, "1"), "Type: otherEdit does not have the focus (edit has)");
    EXPECT_EQ(other.Text(), "");
}

}  // namespace
