#pragma once

#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/effects/toolkit/tests/testeffect/TestEffectAddOn.h"
#include "addons/sync/Setup.h"
#include "addons/sync/SetupUpper.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/WireFixture.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>

namespace sync_test {

using SetupWindow = SyncInitIEditorExtensions<::Setup>;

inline const QUuid kSyncAddOnId(QStringLiteral("{e3d8c25a-d22e-4f31-bc92-eb36645b1d80}"));

// An install root of the test's own holding the synchronisation add-on as the build made it
// and the tests' effect add-on (an editor window of another add-on), the user settings in a
// folder of the test's own, and the editor host's root component on that root.
class SyncInstall {
protected:
    SyncInstall() {
        testApplication();
        QDir(root.path()).mkpath(QStringLiteral("Plugins"));
        QFile::copy(QStringLiteral(KRQX_SYNC_ADDON),
                    root.path() + QStringLiteral("/Plugins/libvst_rack_qx_sync_addon.so.1"));
        QFile::copy(QStringLiteral(KRQX_TEST_EFFECT_ADDON),
                    root.path() + QStringLiteral("/Plugins/test_effect.so.1"));
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
        const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
        host = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
        host->createMemAPI();
    }
    ~SyncInstall() {
        host->Release();
        qunsetenv("KORAL_RACK_QX_ROOT");
    }
    J5VIMemAPI_vst_rack_qx* hostApi() const {
        return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(host->memapi());
    }

    console_test::FreshPortEnvironment environment;
    QTemporaryDir root;
    CompIMPInitialise_vst_rack_qx* host = nullptr;
};

// The editor host with both add-ons loaded, its memory API on the MIDI transport to the
// simulated instrument with the host's own preferences store, and a shown host view.
class SyncHostFixture : public SyncInstall, public console_test::WireFixture {
protected:
    SyncHostFixture()
        : console_test::WireFixture([this] {
              J5VIMemAPI_vst_rack_qx* device = hostApi();
              if (device)
                  device->AddRef();
              return device;
          }) {
        api->MAPI_associate(channelPair.get(), host->preferences(), 0, nullptr);
        api->MAPI_associate(editorPair.get(), host->preferences(), 1, nullptr);
        ui = host->userInterfaceServer();
        top = new QWidget;
        top->resize(1014, 703);
        bar = new QMenuBar(top);
        main = host->mainWidget(top);
        main->setGeometry(0, 24, 1014, 679);
        ui->UI_assignContext(bar, main);
        host->createUIElements(ui);
        top->show();
        goOnline();
    }
    ~SyncHostFixture() override {
        ui->CS_closeEditor(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete top.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* open(const QUuid& addOn, int index) {
        QWidget* window = nullptr;
        ui->CS_openEditor(addOn, index, &window, nullptr, true);
        return window;
    }
    SetupWindow* openSetup() { return dynamic_cast<SetupWindow*>(open(kSyncAddOnId, 3)); }
    QWidget* openEffectWindow() { return open(QUuid(QString::fromLatin1(kTestEffectGuidText)), 1); }
    // The menu action whose text is item, in the bar's menu titled menu; null when none.
    QAction* menuAction(const QString& menu, const QString& item) const {
        for (QAction* top : bar->actions())
            if (top->menu() && top->text() == menu)
                for (QAction* action : top->menu()->actions())
                    if (action->text() == item)
                        return action;
        return nullptr;
    }
    // Closes a window as the user does and lets the host delete it.
    static void closeAndDelete(QWidget* window) {
        QPointer<QWidget> gone(window);
        window->close();
        runEventsUntil([&] { return gone.isNull(); });
    }
    IPrefsQuery* prefs() const { return host->preferences(); }

    CUserInterfaceServer* ui = nullptr;
    QPointer<QWidget> top;
    QMenuBar* bar = nullptr;
    QWidget* main = nullptr;
};

} // namespace sync_test
