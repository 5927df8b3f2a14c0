// The time of a vertical dial declining 20 degrees west at 41.9 N with
// every family of lines, 1 mm between points, of an analemmatic dial of
// 2.5 m and of a shepherd's dial with quarter hours, each with either model
// and in every format, and of the church wall of docs/dial.md: the whole
// run of velmira-cli dial (the lines, the drawing with its labels placed,
// the bytes of each format), in memory.
// Prints the best of five runs of each; the goal is at most 1 s, and a run
// that misses it ends with status 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"

namespace {

double BestSeconds(const std::vector<std::string_view>& args, std::size_t& bytes) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const velmira::cli::RunOutput output = velmira::cli::Run(args, [] {
            return velmira::LocalNow{std::chrono::year{2026} / 1 / 1, "12:00:00", std::nullopt};
        });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (output.status != 0) {
            std::fprintf(stderr, "%s", output.err.c_str());
            return -1;
        }
        bytes = output.out.size();
        best = std::min(best, took.count());
    }
    return best;
}

void Print(const std::string& what, const std::vector<std::string_view>& args, int& failed) {
    std::size_t bytes = 0;
    const double seconds = BestSeconds(args, bytes);
    if (seconds < 0 || seconds > 1) ++failed;
    std::printf("%s: %.3f s (best of 5), %zu bytes\n", what.c_str(), seconds, bytes);
}

}  // namespace

int main() {
    constexpr std::string_view kEvery =
        "true,mean,italian,babylonian,temporary,date,horizon,equinoctial,substyle,noon,azimuth,altitude,sidereal";
    int failed = 0;
    for (const std::string_view model : {"table", "ephemeris"}) {
        for (const std::string_view format : {"csv", "svg", "pdf", "dxf", "json"}) {
            std::vector<std::string_view> args{"dial",     "--lat",       "41.9",          "--lon",    "12.48",
                                               "--tz",     "Europe/Rome", "--declination", "20",       "--inclination",
                                               "90",       "--style",     "100",           "--width",  "600",
                                               "--height", "400",         "--lines",       kEvery,     "--hour-step",
                                               "15",       "--model",     model,           "--format", format};
            if (model == "ephemeris") args.insert(args.end(), {"--year", "2026"});
            Print("dial, vertical declining 20 W at 41.9 N, every family, 600 x 400 mm, --model " + std::string(model) +
                      " --format " + std::string(format),
                  args, failed);
        }
    }
    // The analemmatic dial of a school yard in Bologna, its hour points every
    // quarter of an hour and the zone's mean hours; a shepherd's dial in
    // Turin with quarter hours and the temporary hours.
    for (const std::string_view model : {"table", "ephemeris"}) {
        for (const std::string_view format : {"csv", "svg", "pdf", "dxf", "json"}) {
            std::vector<std::string_view> ground{
                "dial", "--type",      "analemmatic", "--lat",   "44.49",   "--lon",          "11.34",
                "--tz", "Europe/Rome", "--major",     "2500",    "--lines", "true,mean,date", "--hour-step",
                "15",   "--date",      "2026-05-08",  "--model", model,     "--format",       format};
            std::vector<std::string_view> cylinder{"dial",        "--type",   "cylinder",
                                                   "--lat",       "45.07",    "--lon",
                                                   "7.69",        "--tz",     "Europe/Rome",
                                                   "--gnomon",    "40",       "--circumference",
                                                   "300",         "--lines",  "true,temporary,date",
                                                   "--hour-step", "15",       "--model",
                                                   model,         "--format", format};
            if (model == "ephemeris") {
                ground.insert(ground.end(), {"--year", "2026"});
                cylinder.insert(cylinder.end(), {"--year", "2026"});
            }
            Print("dial, analemmatic of 2.5 m at 44.49 N, quarter hours, --model " + std::string(model) + " --format " +
                      std::string(format),
                  ground, failed);
            Print("dial, shepherd's of 300 mm at 45.07 N, quarter hours, --model " + std::string(model) + " --format " +
                      std::string(format),
                  cylinder, failed);
        }
    }
    // The church wall of docs/dial.md: 2 x 1.5 m in Turin, declining 35 E,
    // on 32 sheets of A3.
    for (const std::string_view format : {"pdf", "json"}) {
        const std::vector<std::string_view> args{"dial",
                                                 "--lat",
                                                 "45.07",
                                                 "--lon",
                                                 "7.69",
                                                 "--tz",
                                                 "Europe/Rome",
                                                 "--declination",
                                                 "-35",
                                                 "--inclination",
                                                 "90",
                                                 "--style",
                                                 "300",
                                                 "--width",
                                                 "2000",
                                                 "--height",
                                                 "1500",
                                                 "--foot-x",
                                                 "850",
                                                 "--foot-y",
                                                 "1420",
                                                 "--lines",
                                                 "true,italian,babylonian,date,horizon,substyle",
                                                 "--paper",
                                                 "A3",
                                                 "--format",
                                                 format};
        Print("dial, a church wall of 2 x 1.5 m in Turin declining 35 E, on A3, --format " + std::string(format), args,
              failed);
    }
    return failed == 0 ? 0 : 1;
}
