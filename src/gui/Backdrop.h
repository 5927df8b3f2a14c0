#pragma once
// The backdrop, Form2: a borderless teal window, maximised over the screen. It is
// the first window of the program and its only work is to bring up the main
// window: once, from the single tick of its timer, and again on every click
// or double click. Closing it is left to the window manager (Alt+F4).
#include <QWidget>
#include <functional>

class QTimer;

namespace velmira {

class Backdrop : public QWidget {
    Q_OBJECT

public:
    // showMainWindow shows Form1, loading it when it is not loaded; its
    // argument says whether a click calls it up, once a click: the release
    // of a click on the backdrop (a double click's second press shows the
    // window, the release that follows is its click).
    explicit Backdrop(std::function<void(bool clicked)> showMainWindow);

    // Shows the backdrop maximised; where no window manager is running it
    // covers the whole of its screen.
    void ShowMaximized();

signals:
    void closed();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowMainWindow(bool clicked) noexcept;

    std::function<void(bool)> showMainWindow_;
    QTimer* timer1_ = nullptr;
};

}  // namespace velmira
