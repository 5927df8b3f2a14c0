#include "gui/FormLooks.h"

#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

namespace velmira::looks {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLightCyan(192, 255, 255);
const QColor kButtonFace(240, 240, 240);
const QColor kGreyText(109, 109, 109);
const QColor kDarkBlue(0, 0, 128);
const QColor kUnfocusedSelection(204, 204, 204);

}  // namespace

QPalette FormPalette() {
    // windowText, button, light, dark, mid, text, brightText, base, window
    QPalette palette(kBlack, kButtonFace, kWhite, QColor(160, 160, 160), QColor(200, 200, 200), kBlack, kWhite, kWhite,
                     kLightCyan);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::AlternateBase, kWhite);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, kBlack);
    palette.setColor(QPalette::PlaceholderText, kGreyText);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    palette.setColor(QPalette::Highlight, kDarkBlue);
    palette.setColor(QPalette::HighlightedText, kWhite);
    palette.setColor(kUnfocusedGroup, QPalette::Highlight, kUnfocusedSelection);
    palette.setColor(kUnfocusedGroup, QPalette::HighlightedText, kBlack);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, kGreyText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, kUnfocusedSelection);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, kGreyText);
    return palette;
}

namespace {

// Letters, digits and signs of the captions, and how wide Times New Roman
// Bold (and its metric twins) sets them: 39.21 em.
const QString& Sample() {
    static const QString sample =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 :.,()+-");
    return sample;
}
constexpr double kSampleEms = 39.21;
// A face no wider than this is taken as it is: the metric twins measure the
// same to a few parts in a million, whatever the rasteriser's rounding.
constexpr double kWidestSampleEms = kSampleEms * 1.002;
constexpr int kMeasuringPixels = 2048;  // large enough for the design widths
constexpr int kNarrowestStretch = 50;

QFont Face(double points, int stretch) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStretch(stretch);
    return font;
}

double SampleEms(int stretch) {
    QFont font = Face(12, stretch);
    font.setPixelSize(kMeasuringPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font).horizontalAdvance(Sample()) / kMeasuringPixels;
}

int ChooseStretch() {
    int stretch = QFont::Unstretched;
    for (double ems = SampleEms(stretch); ems > kWidestSampleEms && stretch > kNarrowestStretch;
         ems = SampleEms(stretch)) {
        const int narrower = static_cast<int>(std::floor(stretch * kSampleEms / ems));
        stretch = std::max(kNarrowestStretch, std::min(narrower, stretch - 1));
    }
    return stretch;
}

// The horizontal stretch (percent) that the installed face is given.
int FaceStretch() {
    static const int stretch = ChooseStretch();
    return stretch;
}

}  // namespace

QFont FormFont(double points) { return Face(points, FaceStretch()); }

namespace {

// How wide the text is set in the font, laid out as a label lays it out in
// a box of this width; wider than the box when it takes more than one line.
int LaidOutWidth(const QFont& font, const QString& text, int width, QPaintDevice* device) {
    const QFontMetrics metrics(font, device);
    constexpr int kTall = 1 << 20;
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, width, kTall), Qt::AlignHCenter | Qt::TextWordWrap, text);
    return laidOut.height() > metrics.height() ? metrics.horizontalAdvance(text) + 1 : std::max(laidOut.width(), 0);
}

}  // namespace

QFont FittedFont(QFont font, const QString& text, int width, QPaintDevice* device) {
    int stretch = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    for (int wide = LaidOutWidth(font, text, width, device); wide > width && stretch > kNarrowestStretch;
         wide = LaidOutWidth(font, text, width, device)) {
        stretch = std::max(kNarrowestStretch, std::min(stretch * width / wide, stretch - 1));
        font.setStretch(stretch);
    }
    return font;
}

int Twips::Pixels(int twips) const {
    return static_cast<int>(std::lround(static_cast<double>(twips) * dotsPerInch_ / 1440.0));
}

QRect Twips::Box(int left, int top, int width, int height) const {
    const int x = Pixels(left), y = Pixels(top);
    return {x, y, Pixels(left + width) - x, Pixels(top + height) - y};
}

double ScaleToFit(QSize form, QRect room) {
    const QRect inside = room.marginsRemoved(kFrameRoom);
    if (form.isEmpty() || inside.isEmpty()) return 1.0;
    const double across = static_cast<double>(inside.width()) / form.width();
    const double down = static_cast<double>(inside.height()) / form.height();
    return std::min({1.0, across, down});
}

QRect PlaceInRoom(QSize form, QRect room) {
    QRect placed(QPoint(0, 0), form);
    placed.moveCenter(room.center());
    const QRect inside = room.marginsRemoved(kFrameRoom);
    // The top left corner last: where the form is larger than the room, its
    // title bar and top left stay on the screen.
    if (placed.right() > inside.right()) placed.moveRight(inside.right());
    if (placed.bottom() > inside.bottom()) placed.moveBottom(inside.bottom());
    if (placed.left() < inside.left()) placed.moveLeft(inside.left());
    if (placed.top() < inside.top()) placed.moveTop(inside.top());
    return placed;
}

}  // namespace velmira::looks
