#include "gui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "gui/Backdrop.h"
#include "gui/QtDialWindow.h"
#include "gui/QtMainWindow.h"

namespace velmira {
namespace {

constexpr char kDecoration[] = "velmiraDecoration";

bool IsDecoration(const QAccessibleInterface* child) {
    const QObject* object = child != nullptr ? child->object() : nullptr;
    return object != nullptr && object->property(kDecoration).toBool();
}

// A top-level window: role Window, which AT-SPI shows as a frame and whose
// activation Qt announces (window:activate), and its children without the
// decoration.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> children;
        const int all = QAccessibleWidget::childCount();
        for (int i = 0; i < all; ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            if (c != nullptr && !IsDecoration(c)) children.append(c);
        }
        return children;
    }
};

QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
    if (qobject_cast<QtMainWindow*>(object) != nullptr || qobject_cast<Backdrop*>(object) != nullptr ||
        qobject_cast<QtDialWindow*>(object) != nullptr) {
        return new WindowAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    (void)installed;
}

void MarkAsDecoration(QWidget* widget) { widget->setProperty(kDecoration, true); }

}  // namespace velmira
