#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

#include "addons/mainEditor/editors/base/CEditor.h"

#include <QEvent>

MainEditorIEditorExtensions_vst_rack_qx::MainEditorIEditorExtensions_vst_rack_qx(QWidget* parent)
    : QWidget(parent), editArea(new QWidget(this)) {
    resize(kWindowSize);
    editArea->setGeometry(QRect(QPoint(), kWindowSize));
}

MainEditorIEditorExtensions_vst_rack_qx::~MainEditorIEditorExtensions_vst_rack_qx() = default;

void MainEditorIEditorExtensions_vst_rack_qx::edit(CEditor* page) {
    if (page == current)
        return;
    if (CEditor* previous = current.data()) {
        previous->hide();
        if (previous->keepAlive())
            previous->setParent(nullptr);
        else
            delete previous;
    }
    current = page;
    if (!page)
        return;
    page->setParent(editArea);
    page->move(kEditPagePosition);
    page->setVisible(editScreenVisible);
    page->setUpdatesEnabled(true);
    page->repaint();
}

void MainEditorIEditorExtensions_vst_rack_qx::disableKeyEvent(QWidget* root, bool disable,
                                                              const QRect& rect) {
    if (root)
        filterKeys(root, root, disable, rect);
}

void MainEditorIEditorExtensions_vst_rack_qx::filterKeys(QWidget* top, QWidget* widget,
                                                         bool disable, const QRect& rect) {
    const QRect place(widget == top ? QPoint() : widget->mapTo(top, QPoint()), widget->size());
    if (rect.isEmpty() || rect.contains(place)) {
        if (disable)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
    }
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        filterKeys(top, child, disable, rect);
}

bool MainEditorIEditorExtensions_vst_rack_qx::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void MainEditorIEditorExtensions_vst_rack_qx::eventFilterInstall(QWidget* widget, QObject* filter) {
    if (!widget || !filter)
        return;
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        eventFilterInstall(child, filter);
    widget->installEventFilter(filter);
}

void MainEditorIEditorExtensions_vst_rack_qx::appendInfoMessageList(TMemProxy_vst_rack_qx* proxy,
                                                                    const QString& text) {
    if (proxy)
        infoMessages.insert(proxy, text);
}
