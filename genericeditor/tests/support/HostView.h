#pragma once

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "utilities/dialogs/TModalDialogObserver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace host_test {

// The host's view as the standalone shows it: a 1014 x 703 top window, the menu bar over the
// host's main widget, the add-ons' menus built and the window shown. Closing it closes every
// editor window first.
struct HostView {
    HostView(CompIMPInitialise_vst_rack_qx* host, CUserInterfaceServer* ui) : ui(ui) {
        top = new QWidget;
        top->resize(1014, 703);
        bar = new QMenuBar(top);
        bar->setGeometry(0, 0, 1014, 24);
        main = host->mainWidget(top);
        main->setGeometry(0, 24, 1014, 679);
        ui->UI_assignContext(bar, main);
        host->createUIElements(ui);
        top->show();
    }
    ~HostView() {
        // Windows opened hidden have no parent yet: closing them all deletes every one. A host
        // released meanwhile took its interface server and windows along.
        if (ui)
            ui->CS_closeEditor(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete top.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The view taken away as the plug-in view's page takes it when the host closes the plug-in
    // window: the editor's loops of its windows end as their Cancel would, the window hides at
    // once, and the editor's windows close once the editor's code has returned from those loops;
    // the editor stays.
    void close() {
        TModalDialogObserver& observer = ui->modalObserver();
        observer.beginEnding(TModalDialogObserver::Ending::View);
        const auto closeWindows = [ui = ui] {
            if (!ui)
                return;
            ui->destroyHiddenWindows();
            ui->UI_saveUIState();
            ui->doCloseAllWindows();
            ui->modalObserver().viewGone();
        };
        top->hide();
        if (observer.moreProcessingNeeded())
            observer.whenUnwound(closeWindows);
        else
            closeWindows();
    }
    HostView(const HostView&) = delete;
    HostView& operator=(const HostView&) = delete;

    QPointer<CUserInterfaceServer> ui;
    QPointer<QWidget> top;
    QMenuBar* bar = nullptr;
    QWidget* main = nullptr;
};

} // namespace host_test
