// The instrument unplugged and plugged in again on a real JACK server, with the whole editor
// host (its port objects, add-ons and window) over the simulated instrument behind JACK's ALSA
// bridge: the server's port registrations reach the editor, which closes the instrument's ports
// while they are gone and opens them again when they are back, as the setup does, and the
// automatic synchronisation follows: at once for an editor that holds the musician's work,
// after asking on a fresh editor.
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/SetupUpper.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/syncdialog/SyncDialog.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "console/tests/support/JackInstrumentSetup.h"
#include "console/tests/support/SyncRounds.h"
#include "genericeditor/ports/TInputOutput.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "widgets/popups/CVPopup.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace console_test;
using namespace EditorValues;
using SyncWindow = SyncInitIEditorExtensions<SyncDialog_vst_rack_qx>;

const QUuid kSyncAddOnId(QStringLiteral("{e3d8c25a-d22e-4f31-bc92-eb36645b1d80}"));

using sync_test::isBulkDump;
using sync_test::isIdentityRequest;
using sync_test::sendsData;

// The standalone host's editor with its window shown, the instrument chosen in the port panel.
class InstrumentReturnsOverJack : public ::testing::Test, protected JackInstrumentSetup {
protected:
    InstrumentReturnsOverJack() { qputenv("KORAL_RACK_QX_MIDI", "jack"); }

    void SetUp() override {
        ASSERT_TRUE(jack.running());
        host = std::make_unique<host_test::DeviceHost>(VSTHostType::kHostTypeStandalone);
        ASSERT_EQ(host->root->VST_MPConnect(), S_OK);
        api = host->device();
        ui = host->root->userInterfaceServer();
        ASSERT_NE(ui, nullptr);
        top = new QWidget;
        top->resize(1014, 703);
        auto* bar = new QMenuBar(top);
        QWidget* main = host->root->mainWidget(top);
        main->setGeometry(0, 24, 1014, 679);
        ui->UI_assignContext(bar, main);
        host->root->createUIElements(ui);
        top->show();
        SyncRounds::startInVoiceMode(*api);
        instrument.answersActiveSense = true;
        {
            SetupUpper panel(nullptr, api);
            panel.loadPrefsFromMemAPI();
            ASSERT_EQ(panel.lstUSBPort->labels().split(QLatin1Char(';')).size(), 2);
            panel.lstUSBPort->setValue(1);
            ASSERT_TRUE(panel.savePrefsToMemAPI());
        }
        ASSERT_TRUE(api->MAPI_isEditorPortConnection());
        ASSERT_EQ(syncWindow(), nullptr);
    }
    void TearDown() override {
        if (ui)
            ui->CS_closeEditor(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete top.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.reset();
    }

    SyncWindow* syncWindow() const {
        QWidget* window = nullptr;
        ui->CS_isEditorOpened(kSyncAddOnId, 7, &window);
        return dynamic_cast<SyncWindow*>(window);
    }
    // Unplugged: the editor hears of it from the server and closes the ports. Plugged in again.
    void unplugAndPlugIn() {
        usb.leave();
        ASSERT_TRUE(runEventsUntil([&] { return !api->MAPI_isEditorPortConnection(); }, 20000))
            << "the editor did not hear that the instrument's ports went";
        instrument.forget();
        ASSERT_TRUE(usb.arrive());
    }
    bool instrumentHeardASync() { return sync_test::heardASync(instrument); }

    std::unique_ptr<host_test::DeviceHost> host;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    CUserInterfaceServer* ui = nullptr;
    QPointer<QWidget> top;
};

TEST_F(InstrumentReturnsOverJack, AFreshEditorReconnectsAndAsksBeforeItsAutomaticSync) {
    unplugAndPlugIn();
    ASSERT_TRUE(runEventsUntil(
        [&] { return syncWindow() && sync_test::shownQuestion(syncWindow()); }, 20000))
        << "no question came after the instrument returned";
    EXPECT_TRUE(api->MAPI_isEditorPortConnection());
    SyncWindow* dialog = syncWindow();
    EXPECT_FALSE(instrumentHeardASync());
    EXPECT_TRUE(sync_test::answerQuestion(dialog, QStringLiteral("Cancel")));
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Ready);
    // The instrument is connected again, and the editor sent it nothing of its own (it may have
    // asked for its mode).
    const auto heard = sync_test::heardBeforeMarker(instrument, *host->root->inputOutput(1));
    ASSERT_TRUE(heard) << "the instrument's port was not connected again";
    EXPECT_EQ(std::count_if(heard->begin(), heard->end(), sendsData), 0);
    EXPECT_EQ(std::count_if(heard->begin(), heard->end(), isIdentityRequest), 0);
}

TEST_F(InstrumentReturnsOverJack, AnEditedEditorReconnectsAndSynchronisesByItself) {
    // The musician's edit (the port setup has cleared its flag since).
    api->MAPI_setIndParam(kEditFlag, kEditFlagAll, 0, 1, ~0u, IMemAPI::kPostNotify);
    unplugAndPlugIn();
    ASSERT_TRUE(runEventsUntil([&] { return syncWindow() != nullptr; }, 20000))
        << "no synchronisation came after the instrument returned";
    SyncWindow* dialog = syncWindow();
    EXPECT_EQ(sync_test::shownQuestion(dialog), nullptr);
    ASSERT_TRUE(
        runEventsUntil([&] { return dialog->state == SyncDialog_vst_rack_qx::Completed; }, 60000))
        << "state " << dialog->state << ", the bar shows error " << dialog->syncBar->errorShown();
    dialog->closeTimer.stop();
    EXPECT_EQ(api->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr), kOnlineInStep);
    const std::vector<Bytes> heard = instrument.messages();
    EXPECT_GT(std::count_if(heard.begin(), heard.end(), isBulkDump), 0);
}

} // namespace
