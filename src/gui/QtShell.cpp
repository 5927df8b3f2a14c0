#include "gui/QtShell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "gui/FormLooks.h"
#include "gui/WindowHints.h"

namespace velmira {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/velmira/icons/velmira-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QtShell::QtShell(MainForm& form, std::function<void()> endProgram) : form_(form), endProgram_(std::move(endProgram)) {}

QtShell::~QtShell() {
    for (const QPointer<QtMainWindow>& window : windows_) delete window.data();
}

void QtShell::Start() {
    // Both windows are tool windows, which Qt never counts for quitting on
    // the last window closed; the shell ends the program itself.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (OnWayland()) {
        StopQtActivatingOnFocusChanges();
        activation_ = WaylandActivation::Connect();
    }
    backdrop_ = std::make_unique<Backdrop>([this](bool clicked) {
        ShowMainWindow();
        if (clicked) HandKeyboardToMainWindow();
    });
    connect(backdrop_.get(), &Backdrop::closed, this, [this] {
        backdropOpen_ = false;
        // The main window stands on its own once the backdrop is gone.
        if (form1_ != nullptr && form1_->windowHandle() != nullptr) form1_->windowHandle()->setTransientParent(nullptr);
        EndWhenNoWindowIsLeft();
    });
    backdropOpen_ = true;
    AskForNoTaskbarButton(backdrop_.get());
    backdrop_->ShowMaximized();
}

void QtShell::ShowMainWindow() {
    if (ending_) return;
    if (form1_ == nullptr) {
        QScreen* screen = backdrop_ != nullptr ? backdrop_->screen() : QGuiApplication::primaryScreen();
        // The form fits the screen it opens on, shrunk in proportion where it would not.
        const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
        auto* window = new QtMainWindow(
            form_, [this] { EndProgram(); }, room);
        windows_.removeAll(nullptr);
        windows_.append(window);
        form1_ = window;
        connect(window, &QtMainWindow::closed, this, [this] {
            form1_ = nullptr;
            EndWhenNoWindowIsLeft();
        });
        connect(window, &QtMainWindow::captionChanged, this, &QtShell::captionChanged);
        window->installEventFilter(this);
        window->Load();
        AskForNoTaskbarButton(window);
        // Kept above the backdrop by the compositor, as a tool window above the
        // window it belongs to (xdg_toplevel's parent on Wayland); Qt owns it
        // no further: it closes, minimises and ends the program as a window of
        // its own.
        if (MainWindowBelongsToBackdrop() && backdropOpen_ && backdrop_->windowHandle() != nullptr) {
            window->winId();
            window->windowHandle()->setTransientParent(backdrop_->windowHandle());
        }

        if (screen != nullptr) {
            window->setScreen(screen);
            window->setGeometry(looks::PlaceInRoom(window->size(), room));
        }
    }
    // A window manager may minimise the window although it asks for no
    // minimise box; showing a minimised window leaves it minimised.
    if (form1_->isMinimized()) form1_->setWindowState(form1_->windowState() & ~Qt::WindowMinimized);
    form1_->show();
    form1_->raise();
    // On Wayland only a click may hand the keyboard over (below): a request
    // without one is refused, and marks the window as demanding attention.
    if (OnWayland()) return;
    // Asked of the window itself: QWidget::activateWindow asks nothing while
    // the backdrop is active, since Qt counts a window active when the window
    // it belongs to is.
    if (QWindow* handle = form1_->windowHandle()) handle->requestActivate();
}

void QtShell::HandKeyboardToMainWindow() {
    if (activation_ == nullptr || ending_ || form1_ == nullptr || backdrop_ == nullptr) return;
    activation_->HandKeyboardOver(backdrop_->windowHandle(), form1_->windowHandle());
}

void QtShell::EndProgram() {
    if (ending_) return;
    ending_ = true;
    if (form1_ != nullptr) form1_->hide();
    if (backdrop_ != nullptr) backdrop_->hide();
    if (endProgram_) {
        endProgram_();
    } else {
        QCoreApplication::exit(0);
    }
}

bool QtShell::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && watched == form1_ && !backdropOpen_ && form1_->isMinimized()) {
        // Without the backdrop nothing could bring a minimised main window
        // back: it comes back at once.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!ending_ && form1_ != nullptr && form1_->isMinimized()) ShowMainWindow();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void QtShell::EndWhenNoWindowIsLeft() {
    // A minimised main window counts as none once the backdrop is gone: it
    // has no taskbar button, so the user could not reach it.
    if (backdropOpen_) return;
    if (form1_ == nullptr || form1_->isMinimized()) EndProgram();
}

}  // namespace velmira
