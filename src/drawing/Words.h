#pragma once
// Every word the dial's drawing writes, in the designer's language: the
// legend, the title block, the labels of the lines that are words (the
// signs, the months, the horizon...), the sheets of a printed copy and the
// template. Italian by default, as everything else Velmira writes. In a
// text, "{}" stands for a figure, filled in order (Compose).
#include <array>
#include <string>
#include <string_view>
#include <initializer_list>
#include <optional>

#include "dial/Lines.h"

namespace velmira::drawing {

enum class Language { It, En, Fr, De, Es };
inline constexpr int kLanguages = 5;

struct Words {
    std::string_view Code;  // "it", as --language takes it
    // The legend's name of each family, in the order of dial::Family.
    std::array<std::string_view, dial::kFamilies> Families;
    std::string_view NoonRising, NoonFalling;  // the legend's names of the noon mark's halves
    // Labels of lines: the words the lines of the dial are labelled with.
    std::string_view Horizon, Equinoctial, Substyle;
    std::string_view NoonRisingLabel, NoonFallingLabel;
    std::array<std::string_view, 12> Signs;   // from Aries on
    std::array<std::string_view, 12> Months;  // abbreviated, in a day's label "01-GEN"
    // The title block.
    std::string_view Title;
    std::string_view Place;           // latitude, longitude difference
    std::string_view TableModel;      // the typical year of the table
    std::string_view EphemerisModel;  // the year
    std::string_view Plane;           // declination, inclination
    std::string_view PlateSize;       // width, height, foot x, foot y
    std::string_view Style;           // the orthogonal style's length
    std::string_view PolarStyle;      // its length from the nodus to the centre, its height over the plane
    std::string_view PolarParallel;   // a polar plane's: at the style's height over the substyle
    std::string_view PolarUpright;    // an equatorial plane's: the orthogonal style itself
    std::string_view SubstyleAngle;   // its angle from the reference, counterclockwise
    std::string_view NoSubstyle;      // on an equatorial plane
    std::string_view FromVertical, FromNoonLine, FromSlope;  // the references of the angles
    std::string_view CentreOn;                               // x, y
    std::string_view CentreOff;                              // distance, direction from the reference, x, y
    std::string_view NoCentre;                               // on a polar plane
    std::string_view Frame;                                  // the frame of the coordinates
    std::string_view Legend;
    // The sheets.
    std::string_view SheetHeader;  // row, rows, column, columns, from x, to x, from y, to y
    std::string_view ScaleBar;
    std::string_view Overview;    // sheets, overlap
    std::string_view Glue;        // by a glue mark
    std::string_view TitleSheet;  // a sheet of the title block alone
    // The template.
    std::string_view TemplateTitle;
    std::string_view TemplateStyle, TemplateSubstyle, TemplatePolar;  // the sides, with their lengths
    std::string_view TemplateAngle;                                   // the style height at the centre
    std::string_view TemplateNone;                                    // a polar plane's: the polar style parallel to it
    std::string_view TemplateUpright;  // an equatorial plane's: the style at right angles to it
    // The analemmatic dial's title block.
    std::string_view AnalemmaticTitle;
    std::string_view Ellipse;                 // the semi-axes, major and minor
    std::string_view NoonNorth, NoonSouth;    // where the noon point lies
    std::string_view DateScale;               // the gnomon's place at June's and December's solstices
    std::string_view TodayPlace;              // the day, the gnomon's place
    std::string_view GnomonLeast;             // the least height that reaches every hour point
    std::string_view GnomonReaches;           // a given height, the least
    std::string_view GnomonShort;             // a given height, the least, the largest semi-major axis for it
    std::string_view GroundFrame;             // the frame of the coordinates
    std::string_view HourPoints, ScaleMarks;  // the headings of the lists of points
    std::string_view ScaleLegend, TodayLegend;
    // The shepherd's dial's.
    std::string_view CylinderTitle;
    std::string_view CylinderSize;    // circumference, diameter, the scale's length
    std::string_view CylinderGnomon;  // its length
    std::string_view CylinderDates;   // the solstices along the circumference
    std::string_view CylinderFrame;
    std::string_view CylinderDatesLegend;
    // A plan printed at a reduced scale.
    std::string_view PlanHeader;              // the scale's denominator
    std::string_view PlanScaleBar;            // what the bar's 100 mm are on the ground, in metres
    std::array<std::string_view, 4> Compass;  // north, east, south, west
};

const Words& WordsOf(Language language);
// The language of a code given on the command line ("en"); none for
// another code.
std::optional<Language> LanguageOf(std::string_view code);

// A text with its "{}" filled by the figures, in order.
std::string Compose(std::string_view text, std::initializer_list<std::string_view> figures);

// A line's label in a language: the dial labels its lines in Italian
// (the signs, "01-GEN", "orizzonte"...); numbers and dates stay as they are.
std::string LabelIn(const Words& words, std::string_view label);

}  // namespace velmira::drawing
