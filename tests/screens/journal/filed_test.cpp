// 申告済み on the journal screen: the mark set and shown, and every later change
// of a row asking for a reason first; without one the change is not made.

#include "core/books/year_log.h"
#include "journal_fixture.h"

namespace screens::testing {
namespace {

class FiledTest : public JournalTest {
  protected:
    void SetUp() override {
        SetRows(DescribedRows(3));
        Open();
    }
};

TEST_F(FiledTest, TheMarkIsAskedShownAndKeptForTheSave) {
    EXPECT_EQ(screen.filedLabel.Caption(), "");
    app.Dialogs().ExpectConfirm(kFiledQuestion, ui::Answer::No);
    Click(screen.filedButton);
    EXPECT_EQ(books().Log.filedAt, "");
    EXPECT_TRUE(books().Log.pending.empty());
    MarkFiled();
    ASSERT_EQ(books().Log.pending.size(), 1u);
    EXPECT_EQ(books().Log.pending[0].kind, morvane::LogKind::Filed);
    EXPECT_EQ(screen.filedLabel.Caption(), "申告済み（" + books().Log.filedAt.substr(0, 10) + "）");
    EXPECT_FALSE(screen.filedButton.Enabled());
    EXPECT_EQ(books().SwkChanged, 1);
}

TEST_F(FiledTest, AfterTheMarkEachChangeAsksWhyAndIsMadeOnlyWithAReason) {
    MarkFiled();
    struct Case {
        const char* name;
        std::string reason;
        bool ok;
        int count;
    } cases[] = {{"cancelled", "間違い", false, 3}, {"given", "二重計上", true, 2}};
    // A change not made leaves the input row as it was, ready to try again.
    Click(screen.deleteAction);
    EnterText(screen.serialNumber, "2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectReason(c.reason, c.ok);
        ClickAction(kDelete, ui::Answer::Yes);
        EXPECT_EQ(books().SwkCount, c.count);
    }
    EXPECT_EQ(SerNos(), (std::vector<std::string>{"1", "2"}));
    // ＯＫ on an empty box says why nothing happens and keeps the box open for the reason.
    app.ExpectModal("changeReason", [this](ui::Form& form) {
        auto& prompt = dynamic_cast<ReasonPrompt&>(form);
        app.Dialogs().ExpectInfo(kReasonNeeded);
        Type(prompt.reasonEdit, "  ");
        Click(prompt.okButton);
        EXPECT_EQ(prompt.ModalResult(), ui::ModalResult::None);
        EXPECT_EQ(prompt.Focused(), &prompt.reasonEdit);
        Type(prompt.reasonEdit, "重複");
        Click(prompt.okButton);
        EXPECT_EQ(prompt.ModalResult(), ui::ModalResult::Ok);
    });
    EnterText(screen.serialNumber, "2");
    ClickAction(kDelete, ui::Answer::Yes);
    EXPECT_EQ(SerNos(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(books().Log.pending.back().note, "理由：重複");
    EXPECT_EQ(books().Log.pending.back().kind, morvane::LogKind::Delete);
    EXPECT_EQ(books().Log.reason, "");
    // 元に戻す is a change too.
    ExpectReason("削除の取消し");
    Click(screen.undoButton);
    EXPECT_EQ(books().SwkCount, 2);
    EXPECT_EQ(books().Log.pending.back().kind, morvane::LogKind::Undo);
    EXPECT_EQ(books().Log.pending.back().note, "理由：削除の取消し");
}

}  // namespace
}  // namespace screens::testing
