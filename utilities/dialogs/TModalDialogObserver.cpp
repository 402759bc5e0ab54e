#include "utilities/dialogs/TModalDialogObserver.h"

#include "utilities/ThreadFunctions.h"
#include "utilities/widgets/WidgetFunctions.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

TModalDialogObserver::TModalDialogObserver(QObject* parent) : QObject(parent) {}

TModalDialogObserver::~TModalDialogObserver() = default;

bool TModalDialogObserver::moreProcessingNeeded() const {
    return NS_Utilities_vst_rack_qx::isActiveModalWidget();
}

void TModalDialogObserver::cancelAllDialogs() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning() ||
        !NS_Utilities_vst_rack_qx::isActiveModalWidget())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return;
    }
    // A modal window that is no dialog has no answer to give: it is closed, so that the host's
    // wait for the dialogs to go ends.
    QTimer::singleShot(0, modal, &QWidget::close);
}
