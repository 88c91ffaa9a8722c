// The test kit itself: scripted answers, recorded messages, failures for
// anything unexpected, and scripts for modal forms.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ui/testing/actions.h"
#include "ui/testing/test_application.h"
#include "ui/ui.h"

namespace {

using namespace ui;
using namespace ui::testing;

// Questions are answered in queue order, and every message is recorded with its kind, buttons and
// position.
TEST(ScriptedDialogsTest, AnswersQueuedQuestionsAndRecordsEveryMessage) {
    ScriptedDialogs d;
    d.ExpectConfirm("本当に削除していいのですか", Answer::Yes);
    d.ExpectInfo("削除しました。\n\n「何をしたいですか」から\n始めてください");
    d.ExpectConfirm("変更ﾌｧｲﾙを保存しますか", Answer::Cancel);
    EXPECT_EQ(d.Confirm("本当に削除していいのですか"), Answer::Yes);
    d.Info("削除しました。\n\n「何をしたいですか」から\n始めてください");
    // The buttons and position passed here show up in the third record. The first Confirm used the
    // defaults.
    EXPECT_EQ(d.Confirm("変更ﾌｧｲﾙを保存しますか", Buttons::YesNoCancel, Point{250, 400}),
              Answer::Cancel);
    ASSERT_EQ(d.Shown().size(), 3u);
    EXPECT_EQ(d.Shown()[1].kind, MessageKind::Info);
    EXPECT_EQ(d.Shown()[2].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(d.Shown()[2].at, (Point{250, 400}));
}

TEST(ScriptedDialogsTest, AnythingUnexpectedFailsTheTestWithItsText) {
    struct Case {
        const char* name;
        std::function<void(ScriptedDialogs&)> act;
        const char* failure;
    };
    // Each case runs on a fresh ScriptedDialogs. The failure is nonfatal, and its text must
    // contain the given fragment.
    const Case cases[] = {
        {"nothing queued", [](ScriptedDialogs& d) { d.Info("アクションの指定がありません"); },
         "unexpected information message: \"アクションの指定がありません\""},
        {"other text",
         [](ScriptedDialogs& d) {
             // Same kind but different text, so the failure quotes the expected message.
             d.ExpectWarning("連番が無指定です");
             d.Warning("連番が登録数を越えています");
         },
         "expected warning message: \"連番が無指定です\""},
        {"other kind",
         [](ScriptedDialogs& d) {
             // Same text but another kind, so the failure names the kind actually shown.
             d.ExpectInfo("月/日のあやまり");
             d.Error("月/日のあやまり");
         },
         "unexpected error message: \"月/日のあやまり\""},
        {"cancel without a cancel button",
         [](ScriptedDialogs& d) {
             // Confirm with no buttons argument offers no Cancel, so a scripted Cancel answer
             // cannot be given.
             d.ExpectConfirm("本当に訂正していいのですか", Answer::Cancel);
             d.Confirm("本当に訂正していいのですか");
         },
         "has no Cancel button"},
        {"expected but never shown",
         [](ScriptedDialogs& d) {
             d.ExpectInfo("「引継ぎ」がおわりました");
             // VerifyAllShown reports each queued message that was never shown.
             d.VerifyAllShown();
         },
         "expected information message was not shown: \"「引継ぎ」がおわりました\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs d;
        EXPECT_NONFATAL_FAILURE(c.act(d), c.failure);
    }
}

TEST(ScriptedDialogsTest, AnUnexpectedQuestionIsAnsweredNo) {
    ScriptedDialogs d;
    Answer a = Answer::Yes;
    // An unscripted question fails the test but still returns No, so the code under test goes on
    // along the No path.
    EXPECT_NONFATAL_FAILURE(a = d.Confirm("新しい年次です。処理を続けますか"),
                            "unexpected question");
    EXPECT_EQ(a, Answer::No);
}

class ModalScriptTest : public ::testing::Test {
  protected:
    TestApplication app;
    Form dialog{app, "yearDialog"};
    Edit& year = dialog.Add<Edit>("yearEdit");
    Button& ok = dialog.Add<Button>("okButton");
};

TEST_F(ModalScriptTest, ShowModalRunsTheScriptOnTheShownForm) {
    // Clicking ok then ends the modal loop with Ok.
    ok.SetModalResult(ModalResult::Ok);
    bool shown = false;
    dialog.OnShow = [&](Control&) { shown = true; };
    // The script runs during ShowModal while the form is visible and modal. Afterwards the form is
    // hidden again, and its name is recorded in ModalsShown.
    app.ExpectModal("yearDialog", [&](Form& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(f.IsModal());
        Type(year, "2016");
        Click(ok);
    });
    EXPECT_EQ(dialog.ShowModal(), ModalResult::Ok);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(year.Text(), "2016");
    EXPECT_EQ(app.ModalsShown(), (std::vector<std::string>{"yearDialog"}));
}

TEST_F(ModalScriptTest, CloseOfAModalFormEndsItWithCancel) {
    // With no button having set a result, Close ends ShowModal with Cancel.
    app.ExpectModal("yearDialog", [](Form& f) { f.Close(); });
    EXPECT_EQ(dialog.ShowModal(), ModalResult::Cancel);
}

TEST_F(ModalScriptTest, AModalWithoutAScriptOrLeftOpenFailsTheTest) {
    // There are three separate failures here. One comes from no queued script at all. One comes
    // from a script that leaves the form open. The last is a queued script that is never used,
    // reported by VerifyAllModalsShown.
    EXPECT_NONFATAL_FAILURE(dialog.ShowModal(), "unexpected modal form yearDialog");
    app.ExpectModal("yearDialog", [](Form&) {});
    EXPECT_NONFATAL_FAILURE(dialog.ShowModal(),
                            "modal form yearDialog is still open after its script");
    app.ExpectModal("yearDialog", [](Form&) {});
    EXPECT_NONFATAL_FAILURE(app.VerifyAllModalsShown(),
                            "expected modal form yearDialog was not shown");
}

// The test application starts with fixed values for today, the screen size and the clipboard, and
// the setters replace them.
TEST(TestApplicationTest, FixedDateScreenAndClipboard) {
    TestApplication app;
    EXPECT_EQ(app.Today(), "2017/03/15");
    app.SetToday("2016/12/31");
    EXPECT_EQ(app.Today(), "2016/12/31");
    EXPECT_EQ(app.ScreenSize(), (Size{1920, 1080}));
    app.SetClipboardText("雑記");
    EXPECT_EQ(app.ClipboardText(), "雑記");
}

}  // namespace
