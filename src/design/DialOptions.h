#pragma once
// What a designer asks of a dial, as velmira-cli dial's options give it
// (and a window's inputs will): the place, the plane, the style and the
// plate, the lines, the model, the drawing's language and lettering, the
// format. Read from a command line by ParseDialArguments, each option
// declared once (design/DialArguments.cpp).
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
    dial::DialRequest request;
    std::optional<double> latitude, longitudeDiff, longitude;
    std::string zone;
    std::optional<double> width, height, footX, footY;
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
    std::string refused;              // with Invalid, the option whose value is refused ("--lat"), if one is
    std::vector<std::size_t> passed;  // the places of the arguments of `besides`
};

// The arguments after "dial"; `besides`, the options of a window that reads
// them beside the dial's (Qt's: options/Grammar.h).
DialParse ParseDialArguments(std::span<const std::string_view> args,
                             std::span<const options::Declaration* const> besides = {});

std::string DialHelpText();
// The declaration of one of the dial's options ("--lat"); none for a name
// the dial does not take.
const options::Declaration* DialDeclaration(std::string_view name);
// The dial's options as a synopsis of another command that takes them
// ("velmira --dial").
std::string DialSynopsis(std::string_view command);
// The lines of velmira-cli --help on the dial.
std::string DialHelpSummary();

}  // namespace velmira::design
