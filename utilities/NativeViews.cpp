#include "utilities/NativeViews.h"

#include "utilities/ThreadFunctions.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace NS_Utilities_vst_rack_qx {

namespace {

bool widgetsAvailable() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && mainThreadRunning();
}

} // namespace

void flushScreen(long view) {
    if (!view || !widgetsAvailable())
        return;
    const auto id = static_cast<WId>(view);
    if (QWidget* widget = QWidget::find(id))
        widget->repaint();
    // Editor windows embedded into a host's view have that view as their native parent.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        const QWindow* handle = window->windowHandle();
        if (handle && handle->parent() && handle->parent()->winId() == id)
            window->repaint();
    }
}

bool setWindowTitle(long view, const QString& title) {
    if (!view || !widgetsAvailable())
        return false;
    QWidget* widget = QWidget::find(static_cast<WId>(view));
    if (!widget)
        return false;
    widget->window()->setWindowTitle(title);
    return true;
}

QWidget* checkForSystemLimit(QWidget* widget, const char*, bool) {
    return widget;
}

} // namespace NS_Utilities_vst_rack_qx
