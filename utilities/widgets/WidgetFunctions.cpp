/*
 * Swaps a panel between its live children and a single cover widget that shows a disabled-looking
 * snapshot of it, and answers questions about the application's widgets, popups and modal state.
 * The cover is not stored anywhere: it is found again by its object name among the direct
 * children, so that name must stay unique there.
 */
#include "utilities/widgets/WidgetFunctions.h"

#include "utilities/ThreadFunctions.h"
#include "utilities/images/PixmapFunctions.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace NS_Utilities_vst_rack_qx {

namespace {

QWidget* coverOf(QWidget* widget) {
    return widget->findChild<QWidget*>(QLatin1String(DisabledCoverName),
                                       Qt::FindDirectChildrenOnly);
}

bool isCover(const QWidget* child) {
    return child->objectName() == QLatin1String(DisabledCoverName);
}

void cover(QWidget* widget, QWidget* existing, const QList<QWidget*>& children) {
    QWidget* cover = existing;
    if (!cover) {
        cover = new QWidget(widget);
        cover->setObjectName(QLatin1String(DisabledCoverName));
    }
    // Shown means shown within the widget, whether the widget itself is on screen or not.
    if (cover->isVisibleTo(widget))
        return;
    QPixmap snapshot;
    // The snapshot comes before the cover is shown and the children are hidden; taken later, it
    // would picture the cover or an empty panel.
    createDisabledImage(widget, &snapshot);
    cover->setGeometry(0, 0, widget->width(), widget->height());
    QPalette palette = cover->palette();
    palette.setBrush(QPalette::Window, snapshot);
    cover->setPalette(palette);
    cover->setAutoFillBackground(true);
    cover->show();
    for (QWidget* child : children) {
        if (!isCover(child))
            child->hide();
    }
}

void uncover(QWidget* cover, const QList<QWidget*>& children) {
    if (cover)
        cover->hide();
    for (QWidget* child : children) {
        if (!isCover(child))
            child->show();
    }
}

// Null without an application object or with one that isn't a QApplication; callers test this
// before asking for application-wide widgets.
QApplication* widgetApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

} // namespace

void hideShowWidgets(bool hide, QWidget* widget, bool destroy) {
    if (!widget)
        return;
    const QList<QWidget*> children =
        widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QWidget* existing = coverOf(widget);
    if (destroy && existing) {
        // The children list may still hold this deleted pointer. The two branches that read the
        // list run only when destroy is false, and must stay so.
        delete existing;
        existing = nullptr;
    }
    if (hide && destroy)
        widget->deleteLater();
    else if (hide)
        cover(widget, existing, children);
    else if (destroy)
        widget->show();
    else
        uncover(existing, children);
}

int numberOfWidgets(QWidget* widget) {
    if (!widget)
        return widgetApplication() ? static_cast<int>(QApplication::allWidgets().size()) : 0;
    // The search is recursive: a panel holding a frame with two buttons gives 4.
    return 1 + static_cast<int>(widget->findChildren<QWidget*>().size());
}

bool cancelPopupWidgets() {
    if (!widgetApplication())
        return true;
    if (mainThreadRunning()) {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // Asked again after the close, since a popup may refuse to close or another may have become
    // active.
    return QApplication::activePopupWidget() == nullptr;
}

bool isActiveModalWidget() {
    return widgetApplication() && QApplication::activeModalWidget() != nullptr;
}

} // namespace NS_Utilities_vst_rack_qx
