#include "support/program_fixture.h"

#include <QRadioButton>
#include <QTest>

#include "core/books/encoding.h"

namespace qt::testing {

ProgramFixture::ProgramFixture() {
    app.SetTextWidth([](std::string_view t) { return morvane::Cp932Length(t); });
    shell.OnQuit = [this] { quit = true; };
}

void ProgramFixture::StartNewYear(BoxAnswerer& boxes) {
    boxes.Expect("新しい年次です。処理を続けますか", "はい");
    Script script;
    script.When([] { return ModalWindowNamed("startup") != nullptr; },
                [] {
                    QWidget* dialog = ModalWindowNamed("startup");
                    QTest::mouseClick(Find<QRadioButton>(dialog, "bookkeepingRadio"),
                                      Qt::LeftButton);
                    QTest::keyClicks(dialog->focusWidget(), "2016");
                    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                });
    shell.Start();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(boxes.Done());
}

}  // namespace qt::testing
