#pragma once
// The inputs of the dial's window, as the texts of velmira-cli dial's
// options: every box holds the value of one option as it would be typed
// on the command line, and the dial is made from them as velmira-cli dial
// makes it from its arguments (design::DesignFromArguments), so that the
// window and the command line cannot differ. An empty box is an option not
// given: its default.
//
// The place is given either by the longitude difference or by the
// longitude and the zone; the boxes of the other way keep their texts
// without being read. The year is read with the ephemeris alone.
//
// The inputs are kept between runs as the arguments they make, one
// "--name=value" a line (DialInputsFile).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dial/Lines.h"

namespace velmira::dialwindow {

// The window's boxes and choices, each an option of velmira-cli dial.
enum class Box {
    Latitude,
    LongitudeDiff,
    Longitude,
    Zone,
    Declination,
    Inclination,
    Style,
    Width,
    Height,
    FootX,
    FootY,
    HourStep,
    Hours,
    Dates,
    Horizon,
    Model,
    Year,
    Language,
    TextSize,
    Paper,
    Format,
};
inline constexpr std::size_t kBoxCount = 21;

// What a box shows: its option, its caption, what a screen reader says of
// it, and for a choice, the option's words in the order offered (the
// first, the option's default).
struct BoxLook {
    Box Of;
    std::string_view Option;   // "--lat"
    std::string_view Caption;  // "Latitudine (°, + N)"
    std::string_view Spoken;   // the accessible name
    std::array<std::string_view, 5> Words = {};
};
const BoxLook& LookOf(Box box);

// The caption of one of a choice's words ("ephemeris": "effemeridi").
std::string_view WordCaption(std::string_view word);

// The families of lines offered, in the order of dial::Family, with their
// captions.
std::string_view FamilyCaption(dial::Family family);

enum class PlaceBy { LongitudeDiff, LongitudeAndZone };

class DialInputs {
public:
    // The inputs that these arguments give ("--lat", "45" or "--lat=45";
    // arguments that dial options cannot take are left out): what a
    // command line or the file gives.
    static DialInputs FromArguments(const std::vector<std::string>& args);

    const std::string& Text(Box box) const { return texts_.at(static_cast<std::size_t>(box)); }
    void Set(Box box, std::string text) { texts_.at(static_cast<std::size_t>(box)) = std::move(text); }

    // The families drawn: those of --lines when it is given, else the
    // dial's defaults.
    bool Family(dial::Family family) const;
    void SetFamily(dial::Family family, bool drawn);

    PlaceBy Place() const { return place_; }
    void SetPlace(PlaceBy place) { place_ = place; }
    bool Ephemeris() const { return Text(Box::Model) == "ephemeris"; }

    // The arguments they make, "--name=value", in the order of Box (the
    // families' --lines after the style and plate), each option once.
    std::vector<std::string> Arguments() const;

    bool operator==(const DialInputs&) const = default;

private:
    std::array<std::string, kBoxCount> texts_{};
    std::optional<std::array<bool, dial::kFamilies>> lines_;  // --lines, when given
    PlaceBy place_ = PlaceBy::LongitudeDiff;
};

// The inputs of a window started without any: latitude 45, on the zone's
// meridian.
DialInputs DefaultInputs();

// The file's bytes: the arguments, one a line, each ended by a line feed.
std::string EncodeDialInputs(const DialInputs& inputs);
// The arguments of a file's bytes; none when they are not such lines (a
// line that does not start with "--", a control character).
std::optional<std::vector<std::string>> DecodeDialInputs(std::string_view bytes);
// Whether the bytes are what EncodeDialInputs writes, or the start of it
// (empty included): what a save killed in its write leaves behind.
bool IsStartOfDialInputs(std::string_view bytes);

}  // namespace velmira::dialwindow
