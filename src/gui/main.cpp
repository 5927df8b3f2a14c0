// Velmira, the desktop program: wires the clock, the saved inputs file and
// the main window's form to the Qt shell, and runs the event loop.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EphemerisSky.h"
#include "platform/PosixSavedInputsFile.h"
#include "platform/SystemClock.h"
#include "platform/TimeZone.h"
#include "app/MainForm.h"
#include "app/WindowArguments.h"
#include "gui/QtShell.h"

namespace {

// The window on the precise model, with the clocks of the zone.
int RunPrecise(const velmira::WindowOptions& options, velmira::SavedInputsFile& savedInputs) {
    const std::string zone = options.Zone ? *options.Zone : velmira::LocalZoneName();
    if (!velmira::ZoneIsKnown(zone)) {
        std::fprintf(stderr, "velmira: %s\n", velmira::UnknownWindowZoneMessage(zone).c_str());
        return 2;
    }
    // Desktops match the window to its own launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmira.Velmira.Ephemeris"));
    velmira::ZoneSystemClock clock(zone);
    velmira::EphemerisSky sky(zone);
    velmira::PreciseMode mode(clock, sky);
    velmira::MainForm form(clock, savedInputs, mode);
    velmira::QtShell shell(form);
    shell.Start();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Under a file-size limit (ulimit -f) a save past it fails with EFBIG and
    // is reported like any failed save, instead of the signal ending the
    // program with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("velmira"));
        QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmira.Velmira"));
        QApplication::setWindowIcon(velmira::ProgramIcon());

        // Qt has taken its own arguments out of argv.
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        const auto options = velmira::ParseWindowArguments(args);
        if (!options) {
            std::fprintf(stderr, "velmira: %s\n", options.failure().c_str());
            return 2;
        }

        velmira::PosixSavedInputsFile savedInputs(
            velmira::SavedInputsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
        if (options.value().Precise) return RunPrecise(options.value(), savedInputs);
        velmira::SystemClock clock;
        velmira::MainForm form(clock, savedInputs);
        velmira::QtShell shell(form);
        shell.Start();
        return QApplication::exec();
    } catch (const std::exception& e) {
        qCritical("velmira: %s", e.what());
        return EXIT_FAILURE;
    }
}
