#include "vst/vstserver/RefusedHostState.h"

#include "utilities/dialogs/NestedLoopRuns.h"
#include "utilities/documents/RefusedDocument.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

void RefusedHostState::refused(QWidget* main, const QString& title) {
    waiting_ = true;
    shown(main, title);
}

void RefusedHostState::shown(QWidget* main, const QString& title) {
    if (!waiting_ || !main)
        return;
    waiting_ = false;
    // Queued: the host shows the view from its own call, which must return before a message's
    // loop runs, and the window shows first. A window gone by then takes the report with it.
    QMetaObject::invokeMethod(
        main,
        [main, title] {
            NS_Utilities_vst_rack_qx::showMessageBox(
                QMessageBox::Critical, main, title,
                NS_Utilities_vst_rack_qx::refusedHostStateText(), QMessageBox::Ok, main);
        },
        Qt::QueuedConnection);
}
