// The live program's cost and delay, on the offscreen platform.
//
//   bench_live_shell bare  SECONDS   a bare Qt program running a 1 ms precise timer that does nothing
//   bench_live_shell shell SECONDS   the real shell, live ("AVVIA" pressed at latitude 45 on 21-GIU)
//   bench_live_shell precise SECONDS the same on the precise model (velmira --model ephemeris, the
//                                    computer's zone)
//   bench_live_shell dial SECONDS    the dial's window, live (velmira --dial --lat 45 --lon-diff 0
//                                    --declination 20 --inclination 90 and every family of hours)
//
// Prints one line of key=value figures: the process's CPU time, and for the
// shell the delay from each change of the clock's second to the change of
// Label1's caption (p50, p99, max in milliseconds) and the heap in use after
// the first seconds and at the end, and the resident set size then. bench/live_cost.sh runs both and
// compares them; bench/soak.sh runs the shell for long under valgrind.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "platform/SystemClock.h"
#include "precise/EphemerisSky.h"
#include "timezone/TimeZone.h"
#include "app/MainForm.h"
#include "gui/QtDialWindow.h"
#include "gui/QtShell.h"
#include "testing/MemoryFile.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Resident set size in KiB (under valgrind, where the heap figure above is
// not kept, this is the one that shows growth).
long ResidentKiB() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) break;
    }
    std::fclose(status);
    return kib;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[at];
}

int RunBare(QApplication& app, int seconds) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    long ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const double cpu0 = CpuSeconds();
    app.exec();
    std::printf("mode=bare seconds=%d cpu=%.3f ticks=%ld\n", seconds, CpuSeconds() - cpu0, ticks);
    return 0;
}

int RunShell(QApplication& app, int seconds, velmira::MainForm& form, const char* mode) {
    velmira::QtShell shell(form, [&app] { app.quit(); });

    std::vector<double> delays;
    std::size_t heapEarly = 0;
    long rssEarly = 0;
    double cpu0 = 0;
    QObject::connect(&shell, &velmira::QtShell::captionChanged, [&delays](velmira::Display label, const QString&) {
        if (label != velmira::Display::ZoneMean) return;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() % 1000000000;
        delays.push_back(static_cast<double>(ns) / 1e6);
    });

    shell.Start();
    // Once the backdrop has shown the main window: type, choose, press AVVIA.
    QTimer::singleShot(200, &app, [&] {
        velmira::QtMainWindow* window = shell.MainWindowWidget();
        if (window == nullptr) {
            std::fprintf(stderr, "the main window did not come up\n");
            app.exit(1);
            return;
        }
        window->findChild<QTextEdit*>("Text1")->setPlainText("45");
        window->findChild<QTextEdit*>("Text2")->setPlainText("0");
        auto* list = window->findChild<QListWidget*>("List1");
        list->setCurrentItem(list->findItems("21-GIU", Qt::MatchExactly).value(0));
        cpu0 = CpuSeconds();
        if (std::getenv("VELMIRA_BENCH_IDLE") != nullptr) {
            auto* idle = new QTimer(&app);
            idle->setTimerType(Qt::PreciseTimer);
            idle->setInterval(1);
            QObject::connect(idle, &QTimer::timeout, [] {});
            idle->start();
        } else {
            window->findChild<QPushButton*>("Command1")->click();
        }
        QTimer::singleShot(std::min(seconds, 5) * 1000, &app, [&heapEarly, &rssEarly] {
            heapEarly = HeapInUse();
            rssEarly = ResidentKiB();
        });
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    });
    const int status = app.exec();
    if (status != 0) return status;
    const double cpu = CpuSeconds() - cpu0;
    // The first change comes at an arbitrary point of a second, after AVVIA.
    if (!delays.empty()) delays.erase(delays.begin());
    std::printf(
        "mode=%s seconds=%d cpu=%.3f changes=%zu delay_p50_ms=%.3f delay_p99_ms=%.3f "
        "delay_max_ms=%.3f heap_early=%zu heap_end=%zu rss_early_kib=%ld rss_end_kib=%ld\n",
        mode, seconds, cpu, delays.size(), Percentile(delays, 0.5), Percentile(delays, 0.99),
        delays.empty() ? 0.0 : *std::max_element(delays.begin(), delays.end()), heapEarly, HeapInUse(), rssEarly,
        ResidentKiB());
    return 0;
}

int RunDial(QApplication& app, int seconds) {
    velmira::testing::MemoryFile file;
    velmira::dialwindow::DialSession session(file, [] { return 2026; });
    const auto started = session.Start({"--lat", "45", "--lon-diff", "0", "--declination", "20", "--inclination", "90",
                                        "--lines", "true,mean,italian,babylonian,temporary,date,horizon,substyle"});
    velmira::QtDialWindow window(session, started.Inputs, velmira::ReadDialClock);
    window.show();
    double cpu0 = 0;
    QTimer::singleShot(500, &app, [&] {
        cpu0 = CpuSeconds();
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    });
    app.exec();
    std::printf("mode=dial seconds=%d cpu=%.3f rss_end_kib=%ld\n", seconds, CpuSeconds() - cpu0, ResidentKiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "bare" && mode != "shell" && mode != "precise" && mode != "dial") {
        std::fprintf(stderr, "usage: bench_live_shell bare|shell|precise|dial SECONDS\n");
        return 2;
    }
    const int seconds = std::max(1, std::atoi(argv[2]));
    QApplication app(argc, argv);
    if (mode == "bare") return RunBare(app, seconds);
    if (mode == "dial") return RunDial(app, seconds);
    velmira::testing::MemoryFile file;
    if (mode == "shell") {
        velmira::SystemClock clock;
        velmira::MainForm form(clock, file);
        return RunShell(app, seconds, form, "shell");
    }
    const std::string zone = velmira::LocalZoneName();
    velmira::ZoneSystemClock clock(zone);
    velmira::EphemerisSky sky(zone);
    velmira::PreciseMode precise(clock, sky);
    velmira::MainForm form(clock, file, precise);
    return RunShell(app, seconds, form, "precise");
}
