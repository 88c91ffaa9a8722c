// The start-up dialog's バックアップ世代から復元 with real Qt events: the list
// of a year's generations, and pictures of both dialogs.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "core/books/backup_generations.h"
#include "core/books/ctrl_file.h"
#include "core/books/save_year.h"
#include "support/program_fixture.h"

namespace qt::testing {
namespace {

namespace fs = std::filesystem;

class GenerationsProgramTest : public ProgramFixture {};

TEST_F(GenerationsProgramTest, TheYearsGenerationsAreListedNewestFirst) {
    // A 2016 control file is written first, then three backup generations of the year's files,
    // each named by a stamp.
    morvane::Books books;
    morvane::SetYearPaths(books, data_root, "2016");
    fs::create_directories(morvane::FolderOf(books.CtrlFile));
    morvane::BuildDefaultChart(books);
    morvane::WriteCtrlFile(books);
    for (const char* stamp : {"20261214-091500", "20261215-183012", "20261216-142501"})
        morvane::WriteGeneration(morvane::FolderOf(books.CtrlFile), morvane::YearDataFiles(books),
                                 stamp, morvane::SystemFiles());
    // Pictures are saved only when MORVANE_SCREENSHOTS is set.
    const char* dir = std::getenv("MORVANE_SCREENSHOTS");
    std::string newest;
    Script script;
    script.When([] { return ModalWindowNamed("startup") != nullptr; },
                [dir] {
                    QWidget* startup = ModalWindowNamed("startup");
                    if (dir)
                        startup->grab().save(QString(dir) + "/startup-dialog.png");
                    // The generation list opens inside this click, so it is handled by its own
                    // script.
                    QTest::mouseClick(Find<QPushButton>(startup, "backupsButton"), Qt::LeftButton);
                });
    Script list;  // its own timer: the list runs inside the dialog's click
    list.When([] { return ModalWindowNamed("generations") != nullptr; },
              [dir, &newest] {
                  QWidget* generations = ModalWindowNamed("generations");
                  auto* table = Find<QTableView>(generations, "generationGrid");
                  // Row 0, column 0 is read before closing. Its value must be the last stamp,
                  // shown in YYYY/MM/DD HH:MM:SS form, which proves the newest generation comes
                  // first.
                  newest = table->model()->index(0, 0).data().toString().toStdString();
                  if (dir)
                      generations->grab().save(QString(dir) + "/generations.png");
                  QTest::mouseClick(Find<QPushButton>(generations, "closeButton"), Qt::LeftButton);
              });
    // The second step waits for the start-up dialog again, after the list has closed, and quits it
    // so that Start returns.
    script.When([] { return ModalWindowNamed("startup") != nullptr; },
                [] {
                    QTest::mouseClick(Find<QPushButton>(ModalWindowNamed("startup"), "quitButton"),
                                      Qt::LeftButton);
                });
    // Start runs the start-up dialog, and both scripts act while it is open.
    shell.Start();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(list.Done());
    EXPECT_EQ(newest, "2026/12/16 14:25:01");
}

}  // namespace
}  // namespace qt::testing
