#pragma once
// What a designer asks of a dial, as velmira-cli dial's options give it
// (and a window's inputs will): the type of dial, the place, the plane, the
// style and the plate (or the ellipse, or the cylinder), the lines, the
// model, the drawing's language and lettering, the format. Read from a command line by ParseDialArguments, each option
// declared once (design/DialArguments.cpp).
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dial/Lines.h"
#include "drawing/Sheets.h"
#include "drawing/Words.h"
#include "formats/Formats.h"
#include "options/Grammar.h"

namespace velmira::design {

struct DialOptions {
    dial::DialType type = dial::DialType::Planar;
    dial::DialRequest request;
    std::optional<double> latitude, longitudeDiff, longitude;
    std::string zone;
    std::optional<double> width, height, footX, footY;    // the planar dial's plate
    std::optional<double> major, gnomonHeight;            // the analemmatic dial's
    std::optional<std::chrono::year_month_day> date;      // its day of the gnomon's place (--date), else today
    std::optional<double> gnomon, circumference, length;  // the shepherd's dial's
    dial::DateSet dates = dial::DateSet::Zodiac;
    std::vector<dial::MonthDay> chosenDays;  // with DateSet::Chosen, in the order given
    bool linesChosen = false;                // --lines given: each of its families is asked for
    bool hoursChosen = false;                // --hours given: each of its hours is asked for
    bool ephemeris = false;
    std::optional<int> year;
    formats::Format format = formats::Format::Svg;
    drawing::Paper paper = drawing::Paper::A4;
    drawing::Language language = drawing::Language::It;
    std::optional<double> textSize;
};

struct DialParse {
    enum class Kind { Run, Help, Invalid };
    Kind kind = Kind::Invalid;
    DialOptions options;
    std::string message;
    std::string refused;                  // with Invalid, the option whose value is refused ("--lat"), if one is
    std::vector<std::size_t> passed;      // the places of the arguments of `besides`
    std::vector<std::string_view> given;  // the names of the dial's options given ("--lat")
};

// The arguments after "dial"; `besides`, the options of a window that reads
// them beside the dial's (Qt's: options/Grammar.h).
DialParse ParseDialArguments(std::span<const std::string_view> args,
                             std::span<const options::Declaration* const> besides = {});

// The help of a type of dial: its options, the shared ones among them.
std::string DialHelpText(dial::DialType type = dial::DialType::Planar);
// The declaration of one of the dial's options ("--lat"); none for a name
// the dial does not take.
const options::Declaration* DialDeclaration(std::string_view name);
// The planar dial's options as a synopsis of another command that takes
// them ("velmira --dial", whose window shows planar dials alone and draws
// the lines of azimuth and altitude at their steps' defaults).
std::string DialSynopsis(std::string_view command);
// The lines of velmira-cli --help on the dial.
std::string DialHelpSummary();

}  // namespace velmira::design
