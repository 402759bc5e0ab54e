// An instance that gives its ports back wakes one waiting instance, whose rescan runs on the Qt
// thread and applies the preferences the editor's settings hold now.
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <thread>

namespace {

using namespace console_test;

// The host's preferences, telling on which thread they were read again from the settings.
class ReloadWatchingPrefs : public HostPreferences {
public:
    int getDefaultPreferences(QSettings& from) override {
        reloadedOn = QThread::currentThread();
        return HostPreferences::getDefaultPreferences(from);
    }
    std::atomic<QThread*> reloadedOn{nullptr};
};

class PortRescanTest : public ::testing::Test {
protected:
    ~PortRescanTest() override { server->release(); }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    FreshPortEnvironment environment;
    BridgedUsbInstrument instrument{24};
};

TEST_F(PortRescanTest, ReleasingWakesTheFirstWaitingInstanceAndItsRescanRunsOnTheQtThread) {
    HostPreferences releasingPrefs, lastPrefs;
    ReloadWatchingPrefs wokenPrefs;
    EditorInstance releasing(&releasingPrefs), woken(&wokenPrefs), last(&lastPrefs);
    // Neither finds an editor port, so both wait.
    ASSERT_EQ(woken.api->setEditorPortsFromPref(false), S_OK);
    ASSERT_EQ(last.api->setEditorPortsFromPref(false), S_OK);
    ASSERT_EQ(J5VIMemAPI_vst_rack_qx::waitingMemAPIs(),
              QList<J5VIMemAPI_vst_rack_qx*>({woken.api, last.api}));

    // Meanwhile the user chose the instrument's ports in the editor's settings, which another
    // host stored under identities of its own.
    {
        QSettings settings(QSettings::UserScope,
                           QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                           QLatin1String(J5VMemAPIConstants::kSettingsApplication));
        settings.setValue("/preferences/enum574", QUuid::createUuid().toString());
        settings.setValue("/preferences/enum575", QUuid::createUuid().toString());
        settings.setValue("/preferences/enum576", bridgedPortName(24, true, 4));
        settings.setValue("/preferences/enum577", bridgedPortName(24, false, 4));
    }

    std::thread([&] { releasing.api->MAPI_releaseMidiPort(); }).join();
    EXPECT_EQ(J5VIMemAPI_vst_rack_qx::waitingMemAPIs(), QList<J5VIMemAPI_vst_rack_qx*>({last.api}));
    EXPECT_EQ(wokenPrefs.reloadedOn.load(), nullptr);

    ASSERT_TRUE(runEventsUntil([&] { return !woken.editor.portIdentity(1).isNull(); }));
    EXPECT_EQ(wokenPrefs.reloadedOn.load(), application.thread());
    EXPECT_EQ(woken.editor.portIdentity(0), woken.port(bridgedPortName(24, true, 4)));
    EXPECT_EQ(woken.editor.portIdentity(1), woken.port(bridgedPortName(24, false, 4)));
    EXPECT_EQ(last.editor.portIdentity(1), QUuid());
}

} // namespace
