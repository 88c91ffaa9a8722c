/*
 * Builds the program shell on a fresh data root for the tests and drives its start-up dialog. The
 * constructor has text widths measured as CP932 lengths and turns the shell's quit into a flag.
 * Both year helpers queue a Script step that fills the start-up dialog once it is the active modal
 * window, then start the shell or click the menu. The step therefore runs inside the dialog's
 * modal loop.
 */
#include "support/program_fixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/books/encoding.h"

namespace qt::testing {

ProgramFixture::ProgramFixture() {
    app.SetTextWidth([](std::string_view t) { return morvane::Cp932Length(t); });
    shell.OnQuit = [this] { quit = true; };
}

// The new-year confirmation goes on the caller's answerer, so the caller can expect further boxes
// on it and keep it alive past this call.
void ProgramFixture::StartNewYear(BoxAnswerer& boxes, const char* year) {
    boxes.Expect("新しい年次です。処理を続けますか", "はい");
    Script script;
    script.When([] { return ModalWindowNamed("startup") != nullptr; },
                [year] {
                    QWidget* dialog = ModalWindowNamed("startup");
                    QTest::mouseClick(Find<QRadioButton>(dialog, "bookkeepingRadio"),
                                      Qt::LeftButton);
                    QTest::keyClicks(dialog->focusWidget(), year);
                    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                });
    shell.Start();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(boxes.Done());
}

void ProgramFixture::OpenRegisteredYear(const char* year) {
    Script script;
    script.When([] { return ModalWindowNamed("startup") != nullptr; },
                [year] {
                    QWidget* dialog = ModalWindowNamed("startup");
                    QTest::mouseClick(Find<QRadioButton>(dialog, "bookkeepingRadio"),
                                      Qt::LeftButton);
                    QTest::keyClicks(dialog->focusWidget(), year);
                    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                    QTest::mouseClick(Find<QPushButton>(dialog, "okButton"), Qt::LeftButton);
                });
    // An empty TargetYear means no year is open yet, so the shell is started; otherwise the menu's
    // other-year button brings the start-up dialog back.
    if (shell.State().books.TargetYear.empty())
        shell.Start();
    else
        QTest::mouseClick(Find<QPushButton>(WindowOf(app, shell.Menu()), "otherYearButton"),
                          Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return script.Done(); }));
    ASSERT_EQ(shell.State().books.TargetYear, year);
}

}  // namespace qt::testing
