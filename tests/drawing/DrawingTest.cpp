// The drawing's own decisions: its words in every language, the title
// block's construction data, the sheets of a printed copy, the widths of
// its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dial/Gnomon.h"
#include "dial/Years.h"
#include "drawing/Build.h"
#include "drawing/Font.h"
#include "drawing/Looks.h"
#include "drawing/Parts.h"
#include "drawing/Sheets.h"
#include "drawing/Words.h"

namespace velmira::drawing {
namespace {

std::size_t Figures(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++count;
    return count;
}

TEST(Words, EveryLanguageHasEveryTextWithTheFiguresOfTheItalian) {
    // clang-format off
    const std::vector<std::string_view Words::*> texts = {
        &Words::NoonRising, &Words::NoonFalling, &Words::Horizon, &Words::Equinoctial, &Words::Substyle,
        &Words::NoonRisingLabel, &Words::NoonFallingLabel, &Words::Title, &Words::Place, &Words::TableModel,
        &Words::EphemerisModel, &Words::Plane, &Words::PlateSize, &Words::Style, &Words::PolarStyle,
        &Words::PolarParallel, &Words::PolarUpright, &Words::SubstyleAngle, &Words::NoSubstyle, &Words::FromVertical,
        &Words::FromNoonLine, &Words::FromSlope, &Words::CentreOn, &Words::CentreOff, &Words::NoCentre, &Words::Frame,
        &Words::Legend, &Words::SheetHeader, &Words::ScaleBar, &Words::Overview, &Words::Glue, &Words::TitleSheet,
        &Words::TemplateTitle, &Words::TemplateStyle, &Words::TemplateSubstyle, &Words::TemplatePolar,
        &Words::TemplateAngle, &Words::TemplateNone, &Words::TemplateUpright, &Words::AnalemmaticTitle,
        &Words::Ellipse, &Words::NoonNorth, &Words::NoonSouth, &Words::DateScale, &Words::TodayPlace,
        &Words::GnomonLeast, &Words::GnomonReaches, &Words::GnomonShort, &Words::GroundFrame, &Words::HourPoints,
        &Words::ScaleMarks, &Words::ScaleLegend, &Words::TodayLegend, &Words::CylinderTitle, &Words::CylinderSize,
        &Words::CylinderGnomon, &Words::CylinderDates, &Words::CylinderFrame, &Words::CylinderDatesLegend,
        &Words::PlanHeader, &Words::PlanScaleBar};
    // clang-format on
    const Words& italian = WordsOf(Language::It);
    for (int l = 0; l < kLanguages; ++l) {
        const Words& w = WordsOf(static_cast<Language>(l));
        EXPECT_EQ(LanguageOf(w.Code), static_cast<Language>(l));
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_FALSE((w.*texts[k]).empty()) << w.Code << " text " << k;
            EXPECT_EQ(Figures(w.*texts[k]), Figures(italian.*texts[k])) << w.Code << ": " << w.*texts[k];
        }
        for (const auto& list : {w.Families.data(), w.Signs.data(), w.Months.data()}) EXPECT_FALSE(list->empty());
        for (std::size_t k = 0; k < 12; ++k) EXPECT_FALSE(w.Signs[k].empty() || w.Months[k].empty()) << w.Code;
        for (const std::string_view letter : w.Compass) EXPECT_FALSE(letter.empty()) << w.Code;
    }
    EXPECT_EQ(LanguageOf("pt"), std::nullopt);
}

TEST(Words, TheDialsLabelsInEachLanguage) {
    struct Case {
        Language language;
        std::string_view label, expected;
    };
    const Case cases[] = {
        {Language::En, "Toro/Vergine", "Taurus/Virgo"},
        {Language::De, "Cancro", "Krebs"},
        {Language::Fr, "01-FEB", "01-FÉV"},
        {Language::Es, "21-GIU", "21-JUN"},
        {Language::En, "orizzonte", "horizon"},
        {Language::De, "dic-giu", "Dez-Jun"},
        {Language::Fr, "9:30", "9:30"},
        {Language::Es, "2026-03-20/2026-09-23", "2026-03-20/2026-09-23"},
        {Language::It, "Ariete/Bilancia", "Ariete/Bilancia"},
    };
    for (const Case& c : cases) EXPECT_EQ(LabelIn(WordsOf(c.language), c.label), c.expected) << c.label;
    EXPECT_EQ(Compose("a {} b {}.", {"1", "2"}), "a 1 b 2.");
}

// The texts of a canvas, joined.
std::string TextsOf(const Canvas& canvas) {
    std::string all;
    for (const Layer& layer : canvas.Layers) {
        for (const Shape& shape : layer.Shapes) {
            if (const Text* t = std::get_if<Text>(&shape)) all += t->Words + "\n";
        }
    }
    return all;
}

TEST(TitleBlock, CarriesTheGnomonsConstructionData) {
    struct Plane {
        double latitude, declination, inclination;
    };
    const Plane planes[] = {{41.9, 20, 90}, {45, 0, 0}, {52, 30, 60}, {-33.9, 150, 80}, {45, 90, 90}, {45, 180, 45}};
    for (const Plane& p : planes) {
        DrawingRequest r;
        r.Dial.Latitude = p.latitude;
        r.Dial.Declination = p.declination;
        r.Dial.Inclination = p.inclination;
        r.Dial.Style = 100;
        r.Dial.Board = {400, 300, 200, 150};
        r.Dial.Families[static_cast<int>(dial::Family::True)] = true;
        const dial::Gnomon g = dial::GnomonOf(r.Dial);
        const Drawing d = MakeDrawing(r, dial::DrawDial(r.Dial, dial::TableYear(dial::DateSet::Zodiac)));
        const std::string title = TextsOf(d.Title);
        const Words& w = WordsOf(Language::It);
        SCOPED_TRACE(title);
        EXPECT_NE(title.find("Stilo ortogonale: 100 mm"), std::string::npos);
        if (!g.Centre) {  // the polar plane
            EXPECT_NE(title.find(w.NoCentre), std::string::npos);
            EXPECT_NE(title.find(Compose(w.PolarParallel, {"100"})), std::string::npos);
        } else if (!g.Centre->Direction) {  // the equatorial one
            EXPECT_NE(title.find(w.NoSubstyle), std::string::npos);
        } else {
            EXPECT_NE(title.find(Compose(w.PolarStyle, {Figure(g.Centre->PolarStyle, 1), Figure(g.StyleHeight, 2)})),
                      std::string::npos);
            EXPECT_NE(title.find("Sostilare: " + Figure(*g.Substyle, 2) + "°"), std::string::npos);
            EXPECT_NE(title.find("x " + Figure(g.Centre->At.X, 1) + " mm, y " + Figure(g.Centre->At.Y, 1) + " mm"),
                      std::string::npos);
        }
    }
}

TEST(Sheets, APlateTakesTheOrientationThatNeedsFewerSheets) {
    struct Case {
        double width, height;
        Paper paper;
        int columns, rows;
        double sheetWidth;
    };
    const Case cases[] = {
        {400, 300, Paper::A4, 2, 2, 297},    // 6 standing
        {300, 400, Paper::A4, 2, 2, 210},    // 6 lying
        {150, 200, Paper::A4, 1, 1, 210},    // one of either: standing
        {2000, 1500, Paper::A3, 8, 4, 297},  // 36 lying
        {180, 267, Paper::A4, 1, 1, 210},    // the printed area exactly
        {181, 170, Paper::A4, 1, 1, 297},    // too wide by a millimetre standing: lying, where it fits
    };
    for (const Case& c : cases) {
        const Tiling t = TilingOf(c.width, c.height, c.paper);
        EXPECT_EQ(t.Columns, c.columns) << c.width << " x " << c.height;
        EXPECT_EQ(t.Rows, c.rows) << c.width << " x " << c.height;
        EXPECT_EQ(t.SheetWidth, c.sheetWidth) << c.width << " x " << c.height;
    }
}

TEST(Sheets, APlanTakesTheLargestRoundScaleAtWhichItFitsOneSheetStandingFirst) {
    struct Case {
        double width, height;
        Paper paper;
        double scale;  // the denominator
        double sheetWidth;
    };
    const Case cases[] = {
        {150, 100, Paper::A4, 1, 210},     // at full size
        {1000, 700, Paper::A4, 5, 297},    // 200 x 140 lying: 1:2.5 is 400 wide, and standing is 180 wide
        {5566, 4100, Paper::A4, 25, 297},  // a 5 m school yard's dial: 1:20 would be 278 mm wide
        {5566, 4100, Paper::A3, 20, 420},  // on A3, lying
        {360, 530, Paper::A4, 2, 210},     // 180 x 265 standing
    };
    for (const Case& c : cases) {
        Drawing d;
        d.Plate.Extent = {-c.width / 2, -c.height / 2, c.width, c.height};
        d.Title.Extent = {0, 0, 200, 100};
        const std::vector<Sheet> sheets = PlanSheetsOf(d, c.paper, WordsOf(Language::It));
        ASSERT_FALSE(sheets.empty());
        const Sheet& plan = sheets.front();
        EXPECT_DOUBLE_EQ(plan.Shows.front().Scale, 1 / c.scale) << c.width << " x " << c.height;
        EXPECT_EQ(plan.Width, c.sheetWidth) << c.width << " x " << c.height;
        EXPECT_NE(TextsOf(plan.Own).find("scala 1:" + Given(c.scale) + ";"), std::string::npos) << TextsOf(plan.Own);
    }
}

TEST(Sheets, ThePartsCoverThePlateSharingTheOverlapAndTheSeamsLieInIt) {
    const Box plate{-700, -1400, 2000, 1500};
    const Tiling t = TilingOf(plate.Width, plate.Height, Paper::A3);
    for (int row = 0; row < t.Rows; ++row) {
        for (int column = 0; column < t.Columns; ++column) {
            const Box part = t.Part(plate, row, column);
            EXPECT_LE(part.Width, t.SheetWidth - 2 * kMargin);
            EXPECT_LE(part.Height, t.SheetHeight - 2 * kMargin);
            if (column == 0) {
                EXPECT_EQ(part.X, plate.X);
            }
            if (column + 1 == t.Columns) {
                EXPECT_DOUBLE_EQ(part.Right(), plate.Right());
            }
            if (row == 0) {
                EXPECT_EQ(part.Top(), plate.Top());
            }
            if (row + 1 == t.Rows) {
                EXPECT_DOUBLE_EQ(part.Y, plate.Y);
            }
            if (column > 0) {
                EXPECT_NEAR(t.Part(plate, row, column - 1).Right() - part.X, kOverlap, 1e-9);
            }
            if (row > 0) {
                EXPECT_NEAR(part.Top() - t.Part(plate, row - 1, column).Y, kOverlap, 1e-9);
            }
        }
    }
    const std::vector<Segment> seams = t.Seams(plate);
    ASSERT_EQ(seams.size(), static_cast<std::size_t>(t.Columns - 1 + t.Rows - 1));
    for (int c = 1; c < t.Columns; ++c) {
        const double x = seams[static_cast<std::size_t>(c - 1)].A.X;
        EXPECT_NEAR(x, t.Part(plate, 0, c).X + kOverlap / 2, 1e-9);
    }
}

TEST(Font, TextsAreMeasuredByTheFontsOwnAdvances) {
    // DejaVu Sans: a digit 1303 units of 2048, "é" as "e" (1260), a
    // character outside the table as "M" (1767).
    EXPECT_DOUBLE_EQ(TextWidth("10", 2048), 2 * 1303);
    EXPECT_DOUBLE_EQ(TextWidth("é", 2048), TextWidth("e", 2048));
    EXPECT_DOUBLE_EQ(TextWidth("\u4e2d", 2048), 1767);
    EXPECT_DOUBLE_EQ(Ascent(2048) + Descent(2048), 1901 + 483);
}

}  // namespace
}  // namespace velmira::drawing
