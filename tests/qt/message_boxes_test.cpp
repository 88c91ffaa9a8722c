// Message boxes carry the system's text and Japanese button labels.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/qt_driver.h"

namespace qt::testing {
namespace {

// One row of the confirm table: the button set given to Confirm, the label clicked, the answer
// Confirm must return, the labels the box must show in any order, and the label the box reports as
// its default button, the one Enter presses.
struct BoxCase {
    const char* name;
    ui::Buttons buttons;
    const char* click;
    ui::Answer answer;
    std::vector<std::string> labels;
    const char* enterPresses;
};

TEST(MessageBoxesTest, ConfirmShowsJapaneseButtonsAndReturnsTheOneClicked) {
    // In the "default no" row はい is clicked while Enter would press いいえ, so the answer has to come
    // from the click and not from the default.
    const BoxCase cases[] = {
        {"yes", ui::Buttons::YesNo, "はい", ui::Answer::Yes, {"はい", "いいえ"}, "はい"},
        {"no", ui::Buttons::YesNo, "いいえ", ui::Answer::No, {"はい", "いいえ"}, "はい"},
        {"cancel",
         ui::Buttons::YesNoCancel,
         "キャンセル",
         ui::Answer::Cancel,
         {"はい", "いいえ", "キャンセル"},
         "はい"},
        {"default no",
         ui::Buttons::YesNoDefaultNo,
         "はい",
         ui::Answer::Yes,
         {"はい", "いいえ"},
         "いいえ"},
    };
    QtApplication app;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new BoxAnswerer for each case, so Seen() holds only this case's box and the size check
        // of 1 holds per case.
        BoxAnswerer boxes;
        boxes.Expect("変更ﾌｧｲﾙを保存しますか", c.click);
        EXPECT_EQ(app.dialogs().Confirm("変更ﾌｧｲﾙを保存しますか", c.buttons), c.answer);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        std::vector<std::string> labels = boxes.Seen()[0].buttons;
        // Both lists are sorted before the comparison, so only which labels appear counts, not
        // their order on the box.
        std::sort(labels.begin(), labels.end());
        std::vector<std::string> expected = c.labels;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(labels, expected);
        EXPECT_EQ(boxes.Seen()[0].title, "確認");
        EXPECT_EQ(boxes.Seen()[0].defaultButton, c.enterPresses);
    }
}

TEST(MessageBoxesTest, InformationWarningAndErrorHaveOneOkButton) {
    QtApplication app;
    BoxAnswerer boxes;
    // The three texts are expected in the order the three calls below show them.
    boxes.Expect("変更ﾌｧｲﾙの保存がおわりました", "OK");
    boxes.Expect("入力が間違っています\n再入力してください", "OK");
    boxes.Expect("読めません", "OK");
    app.dialogs().Info("変更ﾌｧｲﾙの保存がおわりました");
    app.dialogs().Warning("入力が間違っています\n再入力してください");
    app.dialogs().Error("読めません");
    ASSERT_EQ(boxes.Seen().size(), 3u);
    // Titles by index in Seen(): Info's box at 0 is 情報, Warning's at 1 is 警告, Error's at 2 is エラー.
    const char* titles[] = {"情報", "警告", "エラー"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes.Seen()[i].title, titles[i]);
        EXPECT_EQ(boxes.Seen()[i].buttons, std::vector<std::string>{"OK"});
    }
}

TEST(MessageBoxesTest, ABoxGoesWhereTheScreenPlacesIt) {
    QtApplication app;
    BoxAnswerer boxes;
    boxes.Expect("変更ﾌｧｲﾙを保存しますか", "いいえ");
    app.dialogs().Confirm("変更ﾌｧｲﾙを保存しますか", ui::Buttons::YesNoCancel, ui::Point{250, 400});
    ASSERT_EQ(boxes.Seen().size(), 1u);
    // The Point handed to Confirm, 250 by 400, must arrive unchanged as the box's position.
    EXPECT_EQ(boxes.Seen()[0].pos, QPoint(250, 400));
}

}  // namespace
}  // namespace qt::testing
