#pragma once

#include "genericeditor/tests/support/HostFixture.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "testsupport/QtTestApplication.h"

#include <QMenuBar>
#include <QPointer>

namespace host_test {

// A root component with two test add-ons ("a.so", "b.so"), its memory API and a host view:
// a top window with the menu bar and the main widget under it, on the offscreen platform.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        testApplication();
        install.addOn(QStringLiteral("a.so"));
        install.addOn(QStringLiteral("b.so"));
        host = makeRoot();
        EXPECT_EQ(host->createMemAPI(), S_OK);
        ui = host->userInterfaceServer();
        top = new QWidget;
        top->resize(1014, 703);
        bar = new QMenuBar(top);
        main = host->mainWidget(top);
        main->setGeometry(0, 24, 1014, 679);
        ui->UI_assignContext(bar, main);
    }
    ~UiFixture() override {
        delete top.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host->Release();
    }

    TAddOnDescriptor* descriptor(int i) const { return host->modules()->at(i); }
    TestAddOnControl& addOn(int i) const { return *control(descriptor(i)); }
    // An editor with a menu item, opened by default.
    static TestEditorSpec editor(const QUuid& guid, const QString& path, quint16 flags = 0x41) {
        TestEditorSpec spec;
        spec.guid = guid;
        spec.menuPath = path;
        spec.flags = flags;
        return spec;
    }
    // The add-ons' menus and default menus, then the start-up reopen pass, the host view shown.
    void buildAndShow() {
        host->createUIElements(ui);
        top->show();
        ui->UI_triggerSavedUILoading(true);
    }
    QList<QWidget*> editorWindows() const {
        QList<QWidget*> windows;
        for (QObject* child : main->children())
            if (auto* w = qobject_cast<QWidget*>(child);
                w && w->property("postInitialized").isValid())
                windows << w;
        return windows;
    }
    IMemAPI* api() const { return host->memapi(); }

    InstallRoot install;
    CompIMPInitialise_vst_rack_qx* host = nullptr;
    CUserInterfaceServer* ui = nullptr;
    QPointer<QWidget> top;
    QMenuBar* bar = nullptr;
    QWidget* main = nullptr;
    const QUuid guidA{"{11111111-2222-3333-4444-555555555555}"};
    const QUuid guidB{"{66666666-7777-8888-9999-aaaaaaaaaaaa}"};
};

} // namespace host_test
