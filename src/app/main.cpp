// morvane [--data-root DIR]: the desktop program.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/options.h"
#include "app/print_port.h"
#include "app/program_icon.h"
#include "core/books/encoding.h"
#include "qt/qt_application.h"
#include "screens/shell/program_shell.h"

namespace {

std::vector<std::string> Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// MORVANE_TIMING=1: how long after main() each window was first painted, and
// when (milliseconds since the epoch, to compare with the time of the launch).
void ReportTiming(qt::QtApplication& app, std::chrono::steady_clock::time_point started) {
    app.SetOnFirstPaint([started](const ui::Form& form) {
        using std::chrono::milliseconds;
        const auto ms =
            std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - started);
        const auto at = std::chrono::duration_cast<milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(stderr, "morvane: %s painted after %lld ms (at %lld)\n", form.Name().c_str(),
                     static_cast<long long>(ms.count()), static_cast<long long>(at.count()));
    });
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    const char* home = std::getenv("HOME");
    if (app::WantsHelp(Arguments(argc, argv))) {
        std::printf("%s\n", app::kUsage);
        return 0;
    }
    QApplication qt_app(argc, argv);  // takes Qt's own options (-platform …) out of argv
    app::UseProgramIcon();
    const auto options = app::ParseOptions(Arguments(argc, argv), home ? home : "");
    if (!options) {
        std::fprintf(stderr, "%s\n", app::kUsage);
        return 2;
    }
    qt::QtApplication app;
    app.SetTextWidth([](std::string_view text) { return morvane::Cp932Length(text); });
    if (const char* timing = std::getenv("MORVANE_TIMING"); timing && *timing == '1')
        ReportTiming(app, started);

    screens::ProgramShell shell(app, options->dataRoot);
    shell.print = app::MakePrintPort();
    bool ended = false;
    shell.OnQuit = [&ended] {
        ended = true;
        QCoreApplication::quit();
    };
    shell.Start();  // returns once the year is open, or the user ended at once
    return ended ? 0 : qt_app.exec();
}
