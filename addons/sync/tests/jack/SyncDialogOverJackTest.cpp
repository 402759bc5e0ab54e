// The synchronisation dialog on a real JACK server, with the simulated instrument behind JACK's
// ALSA bridge: the instrument chosen in the dialog's own panel, a run started with Return (and
// allowed, on this fresh editor) leaves the editor online and in step with the instrument; a
// fresh editor's start asks, its Cancel sends nothing, and no mixing voice the editor never
// received is emptied on the instrument: the run asks for those instead, and ends in step holding
// them.
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/SetupUpper.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/syncdialog/SyncDialog.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "console/maps/EditorValues.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/EditorsMixingVoice.h"
#include "console/tests/support/JackInstrumentSetup.h"
#include "console/tests/support/MultiRounds.h"
#include "console/tests/support/SyncRounds.h"
#include "genericeditor/ports/TInputOutput.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"

#include <QAbstractButton>
#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace console_test;
using namespace EditorValues;
using sync_test::heardBeforeMarker;
using sync_test::isBulkDump;
using sync_test::isIdentityRequest;
using sync_test::sendsData;

class SyncDialogOverJack : public ::testing::Test, protected JackInstrumentSetup {
protected:
    SyncDialogOverJack() { qputenv("KORAL_RACK_QX_MIDI", "jack"); }

    // The dialog over the host's memory API with the instrument chosen in its panel.
    static bool choosesTheInstrument(SyncInitIEditorExtensions<SyncDialog_vst_rack_qx>& dialog,
                                     J5VIMemAPI_vst_rack_qx* api) {
        dialog.EX_postInitialize(api);
        dialog.show();
        SetupUpper* panel = dialog.setupUpper;
        if (panel == nullptr || panel->lstUSBPort->labels().split(QLatin1Char(';')).size() != 2)
            return false;
        panel->lstUSBPort->setValue(1);
        return panel->portEnable && dialog.btnStart->isVisible();
    }
    static QAction* returnKey(QWidget& dialog) {
        for (QAction* action : dialog.actions())
            if (action->shortcut() == QKeySequence(Qt::Key_Return))
                return action;
        return nullptr;
    }
    static void answer(SyncDialog_vst_rack_qx& dialog, const char* button) {
        ASSERT_TRUE(sync_test::answerQuestion(&dialog, QLatin1String(button)))
            << "the start did not ask";
    }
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
    ASSERT_TRUE(choosesTheInstrument(dialog, api));
    QAction* enter = returnKey(dialog);
    ASSERT_NE(enter, nullptr);
    enter->trigger();
    answer(dialog, "Send");
    EXPECT_EQ(dialog.state, SyncDialog_vst_rack_qx::Running);
    ASSERT_TRUE(runEventsUntil([&] { return dialog.state != SyncDialog_vst_rack_qx::Running; },
                               sync_test::kJackWaitMs));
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

bool isMixingVoiceDump(const Bytes& m) {
    return isBulkDump(m) && m[7] == 0x0C && m[8] == 0x31;
}
bool isMixingVoiceRequest(const Bytes& m) {
    return m.size() == 9 && (m[2] & 0xF0) == 0x20 && m[5] == 0x0C && m[6] == 0x31;
}

TEST_F(SyncDialogOverJack, AFreshEditorsStartAsksCancelSendsNothingAndNoUnknownMixingVoiceGoes) {
    ASSERT_TRUE(jack.running());
    host_test::DeviceHost host(VSTHostType::kHostTypeStandalone);
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    J5VIMemAPI_vst_rack_qx* api = host.device();
    // The editor that made the instrument's mixing voice starts afresh.
    const Bytes mixingVoice = renamedFileDump(editorsMixingVoice(*api, 0), "MV");
    ASSERT_GT(mixingVoice.size(), 4u);
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    // A multi: the current group's blocks carry the mixing voices.
    api->MAPI_setIndParam(kEditorState, kMode, 0, Mode::Multi, ~0u, IMemAPI::kPostNotify);
    api->changeMode(Mode::Multi);
    api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineAnswers, ~0u, IMemAPI::kPostNotify);
    // The instrument is in multi mode too. The run takes the instrument's mode first, and the
    // editor's mode change above reaches the instrument only if its port opened in time: one
    // left in voice mode would have the run send a voice, with no mixing voices to leave out.
    instrument.setValue(MultiRounds::kModeAddress, Mode::Multi);
    instrument.answersActiveSense = true;
    // The instrument's own mixing voices: a whole voice as the editor dumps one, named "MV".
    for (unsigned char part : {0, 7, 15})
        instrument.setBlock(SimulatedInstrument::key(0x0C, 0x31, part), mixingVoice);

    SyncInitIEditorExtensions<SyncDialog_vst_rack_qx> dialog(nullptr, nullptr);
    ASSERT_TRUE(choosesTheInstrument(dialog, api));
    QAction* enter = returnKey(dialog);
    ASSERT_NE(enter, nullptr);
    instrument.forget();
    enter->trigger();
    ASSERT_NE(sync_test::shownQuestion(&dialog), nullptr);
    EXPECT_TRUE(
        sync_test::shownQuestion(&dialog)->text().contains(QStringLiteral("the current multi")));
    answer(dialog, "Cancel");
    EXPECT_EQ(dialog.state, SyncDialog_vst_rack_qx::Ready);
    // The cancelled start sent nothing of the editor's and started no synchronisation.
    const auto beforeMarker = heardBeforeMarker(instrument, *host.root->inputOutput(1));
    ASSERT_TRUE(beforeMarker);
    EXPECT_EQ(std::count_if(beforeMarker->begin(), beforeMarker->end(), sendsData), 0);
    EXPECT_EQ(std::count_if(beforeMarker->begin(), beforeMarker->end(), isIdentityRequest), 0);

    instrument.forget();
    enter->trigger();
    answer(dialog, "Send");
    ASSERT_EQ(dialog.state, SyncDialog_vst_rack_qx::Running);
    ASSERT_TRUE(runEventsUntil([&] { return dialog.state != SyncDialog_vst_rack_qx::Running; },
                               sync_test::kJackWaitMs));
    EXPECT_EQ(dialog.state, SyncDialog_vst_rack_qx::Completed)
        << "the bar shows error " << dialog.syncBar->errorShown();
    dialog.closeTimer.stop();
    // The mixing voices it never had stayed the instrument's: the run asked for them instead of
    // sending them, and is in step because the editor holds them now.
    EXPECT_EQ(api->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr), kOnlineInStep);
    std::vector<Bytes> heard = instrument.messages();
    EXPECT_GT(std::count_if(heard.begin(), heard.end(), isBulkDump), 30);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), isMixingVoiceDump), 0);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), isMixingVoiceRequest), 16);
    for (unsigned char part : {0, 7, 15})
        EXPECT_EQ(instrument.storedBlocks().at(SimulatedInstrument::key(0x0C, 0x31, part)),
                  mixingVoice)
            << int(part);

    // The next Start asks nothing, gives back the mixing voices the instrument had content in,
    // and asks again for the others, which came back empty: the editor holds nothing of them.
    dialog.state = SyncDialog_vst_rack_qx::Ready;
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "updateGUI"));
    instrument.forget();
    enter->trigger();
    EXPECT_EQ(sync_test::shownQuestion(&dialog), nullptr);
    ASSERT_TRUE(runEventsUntil([&] { return dialog.state != SyncDialog_vst_rack_qx::Running; },
                               sync_test::kJackWaitMs));
    EXPECT_EQ(dialog.state, SyncDialog_vst_rack_qx::Completed);
    dialog.closeTimer.stop();
    heard = instrument.messages();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), isMixingVoiceDump), 3);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), isMixingVoiceRequest), 13);
    for (unsigned char part : {0, 7, 15})
        EXPECT_EQ(instrument.storedBlocks().at(SimulatedInstrument::key(0x0C, 0x31, part)),
                  mixingVoice)
            << int(part);
}

} // namespace
