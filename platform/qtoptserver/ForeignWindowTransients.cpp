#include "platform/qtoptserver/ForeignWindowTransients.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <atomic>

namespace {

QtMessageHandler previousHandler = nullptr;
std::atomic<int> embeddedCount{0};

// Qt's words when a widget's window would take an embedded wrapper as its transient parent;
// the wrapper's window is named after the wrapper's object name.
bool isRefusedWrapperParent(const QString& message) {
    return message.contains(QLatin1String("\"CForeignWindowWrapperWindow\"")) &&
           message.endsWith(QLatin1String("must be a top level window."));
}

void filterRefusals(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && embeddedCount.load() > 0 && isRefusedWrapperParent(message))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

} // namespace

ForeignWindowTransients::ForeignWindowTransients(QWidget* embedded, QWindow* host)
    : QObject(embedded), embedded(embedded), host(host) {
    if (embeddedCount.fetch_add(1) == 0)
        previousHandler = qInstallMessageHandler(filterRefusals);
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

ForeignWindowTransients::~ForeignWindowTransients() {
    if (embeddedCount.fetch_sub(1) != 1)
        return;
    // A handler installed after this one stays.
    if (QtMessageHandler current = qInstallMessageHandler(previousHandler);
        current != filterRefusals)
        qInstallMessageHandler(current);
}

bool ForeignWindowTransients::belongs(const QWidget* widget) const {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (up == embedded)
            return true;
    return false;
}

bool ForeignWindowTransients::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() && host) {
        auto* widget = static_cast<QWidget*>(watched);
        QWindow* window = widget->isWindow() ? widget->windowHandle() : nullptr;
        if (window && window != host && !window->transientParent() && belongs(widget))
            window->setTransientParent(host);
    }
    return QObject::eventFilter(watched, event);
}
