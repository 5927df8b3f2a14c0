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

#include <QScreen>

#include "design/Design.h"
#include "dialwindow/DialSession.h"
#include "gui/QtDialWindow.h"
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

int ThisYear() { return static_cast<int>(velmira::ReadDialClock().LocalDate.year()); }

// velmira --help: the usage on standard output, without Qt.
int PrintHelp(const std::string& help) {
    if (std::fwrite(help.data(), 1, help.size(), stdout) == help.size() && std::fflush(stdout) == 0) return 0;
    const int error = errno;
    std::fprintf(stderr, "velmira: impossibile scrivere sullo standard output: %s\n",
                 velmira::messages::DescribeFileError(error).c_str());
    return 1;
}

// velmira --dial: the dial's options read (and the dial made, as
// velmira-cli dial makes it) before Qt starts, with Qt's beside them; then
// the dial's window.
int RunDial(int argc, char* argv[], const velmira::WindowOptions& window) {
    const std::size_t from = *window.DialFrom;
    const std::vector<std::string_view> args(argv + 1 + from, argv + argc);
    const std::vector<const velmira::options::Declaration*> qt = velmira::QtOptionDeclarations();
    using Outcome = velmira::design::DialFromArguments::Outcome;
    const velmira::design::DialFromArguments made =
        velmira::design::DesignFromArguments(args, ThisYear, velmira::StandardOffsetOnDate, qt);
    // Qt's arguments, and the dial's: none at all starts from the saved ones.
    std::vector<bool> isQt(args.size(), false);
    for (const std::size_t at : made.parsed.passed) isQt[at] = true;
    std::vector<std::string> given;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (!isQt[k]) given.emplace_back(args[k]);
    }
    // The window shows planar dials (the others are velmira-cli dial's),
    // with the lines of azimuth and altitude at their steps' defaults.
    if (!given.empty() && made.outcome == Outcome::Drawn) {
        for (const std::string_view name : made.parsed.given) {
            if (name != "--type" && name != "--azimuth-step" && name != "--altitude-step") continue;
            const bool type = name == "--type";
            if (type && made.parsed.options.type == velmira::dial::DialType::Planar) continue;
            std::fprintf(stderr, "velmira: %.*s: %s\n", static_cast<int>(name.size()), name.data(),
                         type ? "la finestra mostra le meridiane piane; la meridiana analemmatica e l'orologio del "
                                "pastore li disegna velmira-cli dial --type"
                              : "la finestra disegna le linee d'azimut ogni 15 gradi e quelle d'altezza ogni 10; "
                                "altri passi li disegna velmira-cli dial");
            return 2;
        }
    }
    switch (given.empty() ? Outcome::Drawn : made.outcome) {
        case Outcome::Help: return PrintHelp(velmira::dialwindow::DialWindowHelpText());
        case Outcome::Invalid:
        case Outcome::Refused: std::fprintf(stderr, "velmira: %s\n", made.message.c_str()); return 2;
        case Outcome::UnknownZone:
            std::fprintf(stderr, "velmira: %s\n", velmira::UnknownWindowZoneMessage(made.parsed.options.zone).c_str());
            return 2;
        case Outcome::Failed: std::fprintf(stderr, "velmira: %s\n", made.message.c_str()); return 1;
        case Outcome::Drawn: break;
    }
    // Qt is given its own, from before --dial and after it.
    std::vector<char*> qtArgs{argv[0]};
    for (const std::size_t at : window.QtArguments) qtArgs.push_back(argv[1 + at]);
    for (const std::size_t at : made.parsed.passed) qtArgs.push_back(argv[1 + from + at]);
    qtArgs.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgs.size()) - 1;

    QApplication app(qtArgc, qtArgs.data());
    QApplication::setApplicationName(QStringLiteral("velmira"));
    // Desktops match the window to its own launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmira.Velmira.Dial"));
    QApplication::setWindowIcon(velmira::ProgramIcon());
    velmira::PosixSavedInputsFile file(velmira::DialInputsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
                                       velmira::PosixSavedInputsFile::SystemCalls(),
                                       velmira::dialwindow::IsStartOfDialInputs);
    velmira::dialwindow::DialSession session(file, ThisYear);
    const velmira::dialwindow::DialSession::Started started = session.Start(given);
    const QScreen* screen = QGuiApplication::primaryScreen();
    velmira::QtDialWindow dial(session, started.Inputs, velmira::ReadDialClock,
                               screen != nullptr ? screen->availableGeometry() : QRect());
    if (!started.Note.empty()) dial.ShowNote(QString::fromStdString(started.Note));
    dial.show();
    return QApplication::exec();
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
        if (options.value().Help) return PrintHelp(velmira::WindowHelpText());
        if (options.value().DialFrom) return RunDial(argc, argv, options.value());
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
