#include "gui/DialView.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <variant>

#include "drawing/Font.h"
#include "formats/Placed.h"
#include "gui/Guarded.h"
#include "gui/LineBreaks.h"

namespace velmira {
namespace {

constexpr double kMostScale = 200;  // pixels a millimetre
constexpr double kZoomStep = 1.25;
constexpr int kPanStep = 60;  // pixels, for an arrow key
const QColor kBackground(235, 235, 230);
const QColor kTodayInk(0, 140, 200);

QColor ColourOf(const drawing::Colour& c) { return {c.R, c.G, c.B}; }

// Paints the shapes of a placed canvas, in the view's pixels.
class PicturePainter {
public:
    PicturePainter(QPainter& p, double scale, QPointF origin, double sheetHeight)
        : p_(p), scale_(scale), origin_(origin), height_(sheetHeight) {}

    QPointF At(drawing::Point q) const { return {origin_.x() + q.X * scale_, origin_.y() + (height_ - q.Y) * scale_}; }

    void Placed(const drawing::Canvas& canvas, const drawing::Placement& placement) {
        const drawing::Box c = formats::Covered(placement);
        p_.save();
        p_.setClipRect(QRectF(At({c.X, c.Top()}), At({c.Right(), c.Y})));
        for (const drawing::Layer& layer : canvas.Layers) {
            for (const drawing::Shape& shape : layer.Shapes) {
                std::visit([&](const auto& s) { Draw(placement, s); }, shape);
            }
        }
        p_.restore();
    }

private:
    QPointF Point(const drawing::Placement& pl, drawing::Point q) const { return At(formats::OnSheet(pl, q)); }

    QPen Pen(const drawing::Placement& pl, const drawing::Stroke& s) const {
        const double width = std::max(s.Width * pl.Scale * scale_, 0.5);
        QPen pen(ColourOf(s.Ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (!s.Dash.empty()) {
            QList<qreal> dashes;
            for (const double d : s.Dash) dashes.append(std::max(d * pl.Scale * scale_ / width, 0.1));
            pen.setDashPattern(dashes);
        }
        return pen;
    }

    void Draw(const drawing::Placement& pl, const drawing::Path& path) {
        if (path.Points.size() < 2) return;
        QPainterPath line(Point(pl, path.Points.front()));
        for (std::size_t k = 1; k < path.Points.size(); ++k) line.lineTo(Point(pl, path.Points[k]));
        if (path.Closed) line.closeSubpath();
        p_.strokePath(line, Pen(pl, path.Pen));
    }

    void Draw(const drawing::Placement& pl, const drawing::Circle& c) {
        p_.setPen(Pen(pl, c.Pen));
        p_.setBrush(Qt::NoBrush);
        const double r = c.Radius * pl.Scale * scale_;
        p_.drawEllipse(Point(pl, c.Centre), r, r);
    }

    void Draw(const drawing::Placement& pl, const drawing::Fill& f) {
        if (f.Points.empty()) return;
        QPolygonF polygon;
        for (const drawing::Point& q : f.Points) polygon << Point(pl, q);
        p_.setPen(Qt::NoPen);
        p_.setBrush(ColourOf(f.Ink));
        p_.drawPolygon(polygon);
    }

    // The text at its size, fitted to its box's width, as the PDF does: the
    // font found may not be the one its box was measured for.
    void Draw(const drawing::Placement& pl, const drawing::Text& t) {
        if (!formats::Shown(pl, t) || t.Words.empty()) return;
        const double size = t.Size * pl.Scale * scale_;
        if (size < 1) return;  // below a pixel: nothing to read
        QFont font(QString::fromUtf8(drawing::kFontFamily.data(), static_cast<qsizetype>(drawing::kFontFamily.size())));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
        font.setHintingPreference(QFont::PreferNoHinting);
        const QString words = FromUtf8(t.Words);
        const double advance = QFontMetricsF(font).horizontalAdvance(words);
        p_.save();
        p_.translate(Point(pl, t.At));
        if (advance > 0) p_.scale(t.Width * pl.Scale * scale_ / advance, size / font.pixelSize());
        p_.setFont(font);
        p_.setPen(ColourOf(t.Ink));
        p_.drawText(QPointF(0, 0), words);
        p_.restore();
    }

    QPainter& p_;
    double scale_;
    QPointF origin_;
    double height_;
};

}  // namespace

DialView::DialView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
    repaint_.setSingleShot(true);
    repaint_.setInterval(120);
    connect(&repaint_, &QTimer::timeout, this, [this] {
        Guarded([this] {
            pictureScale_ = 0;  // stale
            update();
        });
    });
}

void DialView::ShowDrawing(const drawing::Drawing& drawing, bool fit) {
    drawing_ = drawing;
    plate_ = nullptr;
    for (const drawing::Placement& p : drawing_->Picture.Shows) {
        if (p.What == drawing::Placement::Of::Plate && plate_ == nullptr) plate_ = &p;
    }
    pictureScale_ = 0;
    if (fit) {
        Fit();
    } else {
        update();
    }
}

void DialView::ShowShadow(const dial::NodusShadow& shadow) {
    shadow_ = shadow;
    update();
}

void DialView::ShowToday(const std::vector<dial::DialLine>& today) {
    today_ = today;
    update();
}

double DialView::FullSizeScale() const {
    const QScreen* s = screen();
    const double dpi = s != nullptr && s->physicalDotsPerInch() > 0 ? s->physicalDotsPerInch() : 96;
    return dpi / 25.4;
}

void DialView::SetScale(double scale, QPointF about) {
    if (!drawing_) return;
    const double fitted = std::min(width() / drawing_->Picture.Width, height() / drawing_->Picture.Height);
    scale = std::clamp(scale, fitted / 8, kMostScale);
    const drawing::Point kept = OnSheet(about);
    scale_ = scale;
    const QPointF moved = OnView(kept);
    origin_ += about - moved;
    pictureScale_ = 0;
    update();
    emit scaleChanged(scale_);
}

void DialView::Fit() {
    if (!drawing_) return;
    const double w = drawing_->Picture.Width, h = drawing_->Picture.Height;
    scale_ = 0.95 * std::min(width() / w, height() / h);
    origin_ = QPointF((width() - w * scale_) / 2, (height() - h * scale_) / 2);
    pictureScale_ = 0;
    update();
    emit scaleChanged(scale_);
}

QPointF DialView::OnView(drawing::Point q) const {
    const double h = drawing_ ? drawing_->Picture.Height : 0;
    return {origin_.x() + q.X * scale_, origin_.y() + (h - q.Y) * scale_};
}

drawing::Point DialView::OnSheet(QPointF v) const {
    const double h = drawing_ ? drawing_->Picture.Height : 0;
    return {(v.x() - origin_.x()) / scale_, h - (v.y() - origin_.y()) / scale_};
}

QPointF DialView::ViewPointOf(dial::PlanePoint p) const {
    if (plate_ == nullptr) return {};
    return OnView(formats::OnSheet(*plate_, {p.X, p.Y}));
}

dial::PlanePoint DialView::PlanePointAt(QPointF view) const {
    if (plate_ == nullptr) return {};
    const drawing::Point s = OnSheet(view);
    return {plate_->Part.X + (s.X - plate_->At.X) / plate_->Scale,
            plate_->Part.Y + (s.Y - plate_->At.Y) / plate_->Scale};
}

void DialView::PaintPicture() {
    const qreal ratio = devicePixelRatioF();
    picture_ = QPixmap((QSizeF(size()) * ratio).toSize());
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(kBackground);
    pictureScale_ = scale_;
    pictureOrigin_ = origin_;
    if (!drawing_) return;
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const drawing::Sheet& sheet = drawing_->Picture;
    PicturePainter painter(p, scale_, origin_, sheet.Height);
    p.fillRect(QRectF(painter.At({0, sheet.Height}), painter.At({sheet.Width, 0})), Qt::white);
    for (const drawing::Placement& placement : sheet.Shows) {
        painter.Placed(formats::CanvasOf(*drawing_, placement.What), placement);
    }
}

void DialView::paintEvent(QPaintEvent*) {
    Guarded([this] {
        if (pictureScale_ != scale_ || picture_.size() != (QSizeF(size()) * devicePixelRatioF()).toSize()) {
            PaintPicture();
        }
        QPainter p(this);
        p.fillRect(rect(), kBackground);
        // While a pan goes on, the picture painted before it, moved.
        p.drawPixmap(origin_ - pictureOrigin_, picture_);
        if (!drawing_ || plate_ == nullptr) return;
        p.setRenderHint(QPainter::Antialiasing);
        for (const dial::DialLine& line : today_) {
            QPainterPath path(ViewPointOf(line.Points.front()));
            for (const dial::PlanePoint& q : line.Points) path.lineTo(ViewPointOf(q));
            p.strokePath(path, QPen(kTodayInk, 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        }
        if (!shadow_ || shadow_->Where != dial::NodusShadow::Falls::OnPlane) return;
        // The orthogonal style's shadow, from the foot to the nodus's.
        const QPointF foot = ViewPointOf({0, 0}), tip = ViewPointOf(shadow_->At);
        p.setPen(QPen(QColor(40, 40, 40, 200), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(foot, tip);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor::fromRgb(kShadowInk));
        p.drawEllipse(tip, 7, 7);
    });
}

void DialView::resizeEvent(QResizeEvent*) {
    Guarded([this] {
        if (pictureScale_ == 0 || !drawing_) {
            Fit();
        } else {
            pictureScale_ = 0;
        }
    });
}

void DialView::MoveBy(QPointF delta) {
    origin_ += delta;
    update();
    repaint_.start();
}

void DialView::wheelEvent(QWheelEvent* event) {
    Guarded([&] {
        const double steps = event->angleDelta().y() / 120.0;
        SetScale(scale_ * std::pow(kZoomStep, steps), event->position());
    });
    event->accept();
}

void DialView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    setFocus(Qt::MouseFocusReason);
}

void DialView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_) return;
    Guarded([&] {
        MoveBy(event->position() - *dragFrom_);
        dragFrom_ = event->position();
    });
}

void DialView::mouseReleaseEvent(QMouseEvent*) {
    dragFrom_.reset();
    setCursor(Qt::OpenHandCursor);
}

void DialView::keyPressEvent(QKeyEvent* event) {
    const QPointF centre(width() / 2.0, height() / 2.0);
    Guarded([&] {
        switch (event->key()) {
            case Qt::Key_Plus:
            case Qt::Key_Equal: SetScale(scale_ * kZoomStep, centre); break;
            case Qt::Key_Minus: SetScale(scale_ / kZoomStep, centre); break;
            case Qt::Key_1: SetScale(FullSizeScale(), centre); break;
            case Qt::Key_0: Fit(); break;
            case Qt::Key_Left: MoveBy({kPanStep, 0}); break;
            case Qt::Key_Right: MoveBy({-kPanStep, 0}); break;
            case Qt::Key_Up: MoveBy({0, kPanStep}); break;
            case Qt::Key_Down: MoveBy({0, -kPanStep}); break;
            default: QWidget::keyPressEvent(event); return;
        }
        event->accept();
    });
}

}  // namespace velmira
