#pragma once

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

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
        // Windows opened hidden have no parent yet: closing them all deletes every one.
        ui->CS_closeEditor(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete top.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    HostView(const HostView&) = delete;
    HostView& operator=(const HostView&) = delete;

    CUserInterfaceServer* ui;
    QPointer<QWidget> top;
    QMenuBar* bar = nullptr;
    QWidget* main = nullptr;
};

} // namespace host_test
