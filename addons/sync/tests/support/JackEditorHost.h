#pragma once

#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/SetupUpper.h"
#include "addons/sync/syncdialog/SyncDialog.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "console/tests/support/JackInstrumentSetup.h"
#include "console/tests/support/SyncRounds.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "widgets/popups/CVPopup.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace sync_test {

using SyncWindow = SyncInitIEditorExtensions<SyncDialog_vst_rack_qx>;

// The standalone host's editor with its window shown, in voice mode, over the simulated
// instrument behind JACK's ALSA bridge on a private jackd, the instrument chosen in the port
// panel and answering the editor's active sensing.
class JackEditorHost : public ::testing::Test, protected console_test::JackInstrumentSetup {
protected:
    JackEditorHost() { qputenv("KORAL_RACK_QX_MIDI", "jack"); }
    // A server with periods of that many frames.
    explicit JackEditorHost(int framesPerPeriod) : JackInstrumentSetup(framesPerPeriod) {
        qputenv("KORAL_RACK_QX_MIDI", "jack");
    }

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
        console_test::SyncRounds::startInVoiceMode(*api);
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
        ui->CS_isEditorOpened(kSyncAddOn, 7, &window);
        return dynamic_cast<SyncWindow*>(window);
    }

    inline static const QUuid kSyncAddOn{QStringLiteral("{e3d8c25a-d22e-4f31-bc92-eb36645b1d80}")};

    std::unique_ptr<host_test::DeviceHost> host;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    CUserInterfaceServer* ui = nullptr;
    QPointer<QWidget> top;
};

} // namespace sync_test
