#pragma once
// velmira-cli dial: the drawing of a planar sundial for a place, as SVG,
// PDF or the CSV of its points.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/DialPicture.h"
#include "cli/Output.h"
#include "dial/Lines.h"
#include "platform/SystemClock.h"

namespace velmira::cli {

enum class DialFormat { Svg, Pdf, Csv };

struct DialOptions {
    dial::DialRequest request;
    std::optional<double> latitude, longitudeDiff, longitude;
    std::string zone;
    std::optional<double> width, height, footX, footY;
    dial::DateSet dates = dial::DateSet::Zodiac;
    bool ephemeris = false;
    std::optional<int> year;
    DialFormat format = DialFormat::Svg;
    Paper paper = Paper::A4;
};

struct DialParse {
    enum class Kind { Run, Help, Invalid };
    Kind kind = Kind::Invalid;
    DialOptions options;
    std::string message;
};

// The arguments after "dial" (cli/DialArguments.cpp).
DialParse ParseDialArguments(std::span<const std::string_view> args);

std::string DialHelpText();
// The lines of velmira-cli --help on the dial.
std::string DialHelpSummary();

// Its points: line,family,label,x_mm,y_mm. (Its SVG and PDF: cli/DialDrawing.h.)
std::string DialCsv(const std::vector<dial::DialLine>& lines);

// Run "velmira-cli dial ...": as Run.
int RunDial(std::span<const std::string_view> args, const std::function<LocalNow()>& now, Sink& out, Sink& err);

}  // namespace velmira::cli
