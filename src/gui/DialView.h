#pragma once
// The dial on screen: the drawing's picture (the plate with its title
// block, as the SVG has it) painted from the one model of the drawing with
// Qt's painter, and over it the nodus's shadow, the style's shadow and
// today's day line. The picture is painted once into a pixmap for each
// drawing, zoom and size; a new shadow, once a second, draws that pixmap
// and the shadow again and nothing else.
//
// Zoom with the wheel (about the pointer) or + and -, pan by dragging or
// with the arrow keys; 1 shows the plate at full size (from the screen's
// physical size), 0 fits the picture to the view.
#include <QPixmap>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

#include "dial/Lines.h"
#include "dial/Shadow.h"
#include "drawing/Model.h"

namespace velmira {

class DialView : public QWidget {
    Q_OBJECT

public:
    // The colour of the shadow's mark, exact at its centre.
    static constexpr QRgb kShadowInk = 0xffe0006a;

    explicit DialView(QWidget* parent = nullptr);

    // A new dial: fitted to the view when `fit`, else at the same zoom.
    void ShowDrawing(const drawing::Drawing& drawing, bool fit);
    // The shadow of the moment (none: nothing drawn) and today's day line.
    void ShowShadow(const dial::NodusShadow& shadow);
    void ShowToday(const std::vector<dial::DialLine>& today);

    // Pixels (logical) per millimetre of the drawing, and that of the
    // plate at full size on this screen.
    double Scale() const { return scale_; }
    double FullSizeScale() const;
    void SetScale(double scale, QPointF about);
    void Fit();
    // Where a point of the plate's frame (mm, the origin at the foot) is
    // drawn in the view, and back.
    QPointF ViewPointOf(dial::PlanePoint p) const;
    dial::PlanePoint PlanePointAt(QPointF view) const;

signals:
    void scaleChanged(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF OnView(drawing::Point sheet) const;
    drawing::Point OnSheet(QPointF view) const;
    void PaintPicture();
    void MoveBy(QPointF delta);

    std::optional<drawing::Drawing> drawing_;
    const drawing::Placement* plate_ = nullptr;  // the plate's placement in the picture
    double scale_ = 1;
    QPointF origin_;  // where the picture's top left corner is drawn
    QPixmap picture_;
    double pictureScale_ = 0;
    QPointF pictureOrigin_;
    QTimer repaint_;  // the picture painted again once a pan has stopped
    std::optional<dial::NodusShadow> shadow_;
    std::vector<dial::DialLine> today_;
    std::optional<QPointF> dragFrom_;
};

}  // namespace velmira
