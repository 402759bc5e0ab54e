// The synchronisation dialog on a real JACK server, with the simulated instrument behind JACK's
// ALSA bridge: the instrument chosen in the dialog's own panel, a run started with Return leaves
// the editor online and in step with the instrument.
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/SetupUpper.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/syncdialog/SyncDialog.h"
#include "console/maps/EditorValues.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/JackInstrumentSetup.h"
#include "console/tests/support/SyncRounds.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

using namespace console_test;
using namespace EditorValues;

class SyncDialogOverJack : public ::testing::Test, protected JackInstrumentSetup {
protected:
    SyncDialogOverJack() { qputenv("KORAL_RACK_QX_MIDI", "jack"); }
};

TEST_F(SyncDialogOverJack, ThePanelsChoiceOfTheInstrumentCarriesARunThatLeavesTheEditorOnline) {
    ASSERT_TRUE(jack.running());
    host_test::DeviceHost host(VSTHostType::kHostTypeStandalone);
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    J5VIMemAPI_vst_rack_qx* api = host.device();
    SyncRounds::startInVoiceMode(*api);
    // The instrument answers the editor's active sensing, as a connected one does.
    instrument.answersActiveSense = true;

    SyncInitIEditorExtensions<SyncDialog_vst_rack_qx> dialog(nullptr, nullptr);
    dialog.EX_postInitialize(api);
    dialog.show();
    SetupUpper* panel = dialog.setupUpper;
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->lstUSBPort->labels().split(QLatin1Char(';')).size(), 2);
    panel->lstUSBPort->setValue(1);
    ASSERT_TRUE(panel->portEnable);
    EXPECT_TRUE(dialog.btnStart->isVisible());

    QAction* enter = nullptr;
    for (QAction* action : dialog.actions())
        if (action->shortcut() == QKeySequence(Qt::Key_Return))
            enter = action;
    ASSERT_NE(enter, nullptr);
    enter->trigger();
    EXPECT_EQ(dialog.state, SyncDialog_vst_rack_qx::Running);
    ASSERT_TRUE(
        runEventsUntil([&] { return dialog.state != SyncDialog_vst_rack_qx::Running; }, 60000));
    EXPECT_EQ(dialog.state, SyncDialog_vst_rack_qx::Completed)
        << "the bar shows error " << dialog.syncBar->errorShown();
    EXPECT_EQ(dialog.syncBar->frameShown(), 2);
    dialog.closeTimer.stop();
    EXPECT_EQ(api->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr), kOnlineInStep);
    EXPECT_TRUE(api->MAPI_isEditorPortConnection());

    // The run sent the editor's image: another run to the instrument leaves it as it was.
    const auto afterDialog = instrument.storedBlocks();
    EXPECT_FALSE(afterDialog.empty());
    SyncRounds rounds(*api->MAPI_getAutoSyncManager(), instrument);
    EXPECT_TRUE(rounds.editorImage() == afterDialog);
}

} // namespace
