#include "gui/Backdrop.h"

#include <QCloseEvent>
#include <QColor>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <exception>
#include <utility>

#include "gui/Accessibility.h"
#include "gui/Guarded.h"
#include "gui/ObjectNames.h"

namespace velmira {

Backdrop::Backdrop(std::function<void(bool)> showMainWindow)
    : QWidget(nullptr), showMainWindow_(std::move(showMainWindow)) {
    InstallWindowAccessibility();
    setObjectName(names::Name(names::kForm2));
    // Never shown in a title bar of its own; where a desktop lists or labels
    // the window anyway, it reads as the program's.
    setWindowTitle(QStringLiteral("Velmira"));
    setAccessibleName(QStringLiteral("Sfondo di Velmira"));
    // A tool window has no taskbar button; frameless, it has no title bar either.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(palette);
    setAutoFillBackground(true);

    // Load: the timer goes on, and its first tick brings up the main window.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(names::Name(names::kTimer1));
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(1);
    connect(timer1_, &QTimer::timeout, this, [this] {
        ShowMainWindow(false);
        timer1_->stop();
    });
    timer1_->start();
}

void Backdrop::ShowMaximized() {
    // Without a window manager the state alone moves nothing: cover the screen
    // first. A window manager or a compositor then fits the maximised window to
    // its work area, in the layer of ordinary windows; a full-screen window
    // would be kept above all of them, the main window included.
    if (const QScreen* screen = this->screen()) setGeometry(screen->geometry());
    setWindowState(Qt::WindowMaximized);
    show();
}

void Backdrop::ShowMainWindow(bool clicked) noexcept {
    Guarded([this, clicked] {
        if (showMainWindow_) showMainWindow_(clicked);
    });
}

void Backdrop::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint())) ShowMainWindow(true);
    event->accept();
}

void Backdrop::mouseDoubleClickEvent(QMouseEvent* event) {
    ShowMainWindow(false);
    event->accept();
}

void Backdrop::closeEvent(QCloseEvent* event) {
    event->accept();
    timer1_->stop();
    emit closed();
}

}  // namespace velmira
