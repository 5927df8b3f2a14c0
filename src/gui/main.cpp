// Velmira, the desktop program: wires the clock, the saved inputs file and
// the main window's form to the Qt shell, and runs the event loop.
#include <QApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PosixSavedInputsFile.h"
#include "platform/SystemClock.h"
#include "precise/EphemerisSky.h"
#include "timezone/TimeZone.h"
#include "app/MainForm.h"
#include "app/Messages.h"
#include "app/WindowArguments.h"
#include "gui/QtShell.h"

namespace {

// The window on the precise model, with the clocks of the zone.
int RunPrecise(const std::string& zone, velmira::SavedInputsFile& savedInputs) {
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

// velmira --help: the usage on standard output, without Qt.
int PrintHelp() {
    const std::string help = velmira::WindowHelpText();
    if (std::fwrite(help.data(), 1, help.size(), stdout) == help.size() && std::fflush(stdout) == 0) return 0;
    const int error = errno;
    std::fprintf(stderr, "velmira: impossibile scrivere sullo standard output: %s\n",
                 velmira::messages::DescribeFileError(error).c_str());
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Under a file-size limit (ulimit -f) a save past it fails with EFBIG and
    // is reported like any failed save, instead of the signal ending the
    // program with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // The arguments are read before Qt starts, so that --help and a
        // refusal need no display; Qt is given its own arguments alone.
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        const auto options = velmira::ParseWindowArguments(args);
        if (!options) {
            std::fprintf(stderr, "velmira: %s\n", options.failure().c_str());
            return 2;
        }
        if (options.value().Help) return PrintHelp();
        const std::string zone = options.value().Precise ? options.value().Zone.value_or(velmira::LocalZoneName()) : "";
        if (options.value().Precise && !velmira::ZoneIsKnown(zone)) {
            std::fprintf(stderr, "velmira: %s\n", velmira::UnknownWindowZoneMessage(zone).c_str());
            return 2;
        }
        std::vector<char*> qtArgs{argv[0]};
        for (const std::size_t at : options.value().QtArguments) qtArgs.push_back(argv[1 + at]);
        qtArgs.push_back(nullptr);
        int qtArgc = static_cast<int>(qtArgs.size()) - 1;

        QApplication app(qtArgc, qtArgs.data());
        QApplication::setApplicationName(QStringLiteral("velmira"));
        QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmira.Velmira"));
        QApplication::setWindowIcon(velmira::ProgramIcon());

        velmira::PosixSavedInputsFile savedInputs(
            velmira::SavedInputsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
        if (options.value().Precise) return RunPrecise(zone, savedInputs);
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
