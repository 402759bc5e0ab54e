// Voices, user-bank voices, notes and name look-ups through the connect object, with the
// simulated instrument on the editor's port pair.
#include "console/maps/EditorValues.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/SyncConsent.h"
#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "console/types/Mode.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/tests/support/TestAddOnControl.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "testsupport/MidiText.h"
#include "testsupport/QtTestApplication.h"
#include "vst/vstserver/BoundedNameCopy.h"
#include "vst/vstserver/CUserVoiceSendBulk.h"
#include "vst/vstserver/tests/support/BridgeFixture.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <cstring>
#include <set>
#include <thread>

using namespace bridge_test;
using namespace EditorValues;
using J5VEditorMidi_vst_rack_qx::kVoiceModeVoiceBankLSBAdrs;
using J5VEditorMidi_vst_rack_qx::kVoiceModeVoiceBankMSBAdrs;
using J5VEditorMidi_vst_rack_qx::kVoiceModeVoiceNumberAdrs;
using krqx::testsupport::hexBytes;

namespace {

// A preset voice that no part plays at the start.
constexpr unsigned kSourceVoice = 5;

class VoicesAndNotes : public ::testing::Test {
protected:
    std::vector<std::string> sentStartingWith(const std::string& prefix) {
        std::vector<std::string> found;
        for (const auto& message : environment.instrument.messages())
            if (hexBytes(message).rfind(prefix, 0) == 0)
                found.push_back(hexBytes(message));
        return found;
    }
    // The name of the voice the selected part (0) plays.
    std::string partVoiceName() {
        QString name;
        bridge.api()->MAPI_getVoiceName(0u, &name);
        return name.toStdString();
    }
    std::string presetVoiceName() {
        QString name;
        bridge.api()->MAPI_getVoiceName(VoiceBank::kPR1, kSourceVoice, &name);
        // The library's form puts the content's numbers in front.
        return name.section(QLatin1Char(':'), -1).toStdString();
    }
    std::vector<char> presetVoice() {
        const std::vector<char> voice = *bridge.editor->getVoiceData(VoiceBank::kPR1, kSourceVoice);
        EXPECT_FALSE(voice.empty());
        return voice;
    }

    QApplication& application = testApplication();
    BridgeEnvironment environment;
    ConnectedBridge bridge;
};

TEST_F(VoicesAndNotes, AVoiceChangeOnlineSendsTheSelectedPartsVoiceSelection) {
    bridge.setEditorValue(kEditorState, kOnline, kOnlineInStep);
    // In step, in voice mode: a complete run brought the current voice over, so it is no longer
    // the editor's initial data, which a synchronisation would ask about first.
    bridge.api()->MAPI_doModeChange(Mode::Voice);
    SyncConsent::Scope current;
    current.current = true;
    bridge.api()->syncConsent().runCompleted(current, true, false);
    // The host is ready, and the preferences ask for the synchronisation that brings the
    // instrument in step after the change (made while MIDI output is held): of the current
    // voice, which the musician chose (the global settings, which the musician never edited,
    // would ask first).
    bridge.controller.hostReady = true;
    bridge.api()->MAPI_prefs()->setProperty(566, 1);
    bridge.api()->MAPI_prefs()->setProperty(560, 0);
    environment.instrument.answersActiveSense = true;
    environment.instrument.forget();
    // Voice mode's voice select parameters with their values, as changes (1n) or changes with
    // a request (4n).
    const auto selection = [&] {
        std::set<std::string> found;
        for (const auto& message : environment.instrument.messages()) {
            const std::string text = hexBytes(message);
            if (text.size() == 29 && text.compare(12, 9, "03 65 00 ") == 0 &&
                (text[6] == '1' || text[6] == '4'))
                found.insert(text.substr(15, 11));
        }
        return found;
    };
    // A voice the musician stored into USER1 018 (a preset voice would be the editor's stand-in,
    // made from initial values, which the synchronisation asks about first).
    bridge.api()->syncConsent().slotStored(VoiceBank::kUS1, 17);
    EXPECT_EQ(bridge.editor->voiceChange(VoiceBank::kUS1, 17), S_OK);
    EXPECT_TRUE(bridge.api()->MAPI_isVoiceMode());
    // Bank select 63/8 and voice 17.
    EXPECT_TRUE(runEventsUntil([&] { return selection().size() >= 3; }, 20000));
    EXPECT_EQ(selection(), (std::set<std::string>{"65 00 00 3f", "65 00 01 08", "65 00 02 11"}));
    // Refused while the editor is busy, and for a bank without bank selects.
    bridge.api()->emitSelfJob(true);
    EXPECT_EQ(bridge.editor->voiceChange(3, 18), static_cast<int>(E_FAIL));
    bridge.api()->emitSelfJob(false);
    EXPECT_EQ(bridge.editor->voiceChange(99, 0), static_cast<int>(E_FAIL));
}

TEST_F(VoicesAndNotes, TheDirectUserBankLoadPutsTheVoiceIntoThePartAndSendsNoBulk) {
    const std::vector<char> voice = presetVoice();
    ASSERT_NE(partVoiceName(), presetVoiceName());
    environment.instrument.forget();
    bridge.editor->loadUserBankData(VoiceBank::kUS1, 5, voice.data(),
                                    static_cast<unsigned>(voice.size()));
    EXPECT_TRUE(runEventsUntil([&] { return partVoiceName() == presetVoiceName(); }))
        << partVoiceName() << " / " << presetVoiceName();
    EXPECT_FALSE(bridge.bridge->bulkSender()->isWaiting());
    EXPECT_FALSE(bridge.bridge->bulkSender()->isSending());
    QCoreApplication::processEvents();
    // Bulk dumps are message type 0: "f0 43 0n".
    EXPECT_TRUE(sentStartingWith("f0 43 00").empty());
}

TEST_F(VoicesAndNotes, TheWaitingFormStartsItsBulkOnTheThirdEchoOrTheTimeOut) {
    // The test gives the echoes itself, as the receive thread would.
    environment.instrument.silent = true;
    CUserVoiceSendBulk& sender = *bridge.bridge->bulkSender();
    EXPECT_EQ(sender.timer()->interval(), CUserVoiceSendBulk::kConfirmTimeoutMs);
    const std::vector<char> voice = presetVoice();
    ASSERT_NE(partVoiceName(), presetVoiceName());
    const auto load = [&] {
        return sender.loadUserVoiceData(VoiceBank::kUS2, 9, voice.data(),
                                        static_cast<unsigned>(voice.size()), true);
    };

    ASSERT_TRUE(load());
    EXPECT_TRUE(sender.isWaiting());
    // Echoes from the MIDI receive thread, in another order, one of them twice.
    for (const auto& echo :
         {kVoiceModeVoiceBankLSBAdrs, kVoiceModeVoiceNumberAdrs, kVoiceModeVoiceNumberAdrs,
          J5VEditorMidi_vst_rack_qx::Address{1, 2, 3}}) {
        std::thread([&] { sender.rcvParamChange(echo, 0); }).join();
        EXPECT_TRUE(sender.isWaiting());
    }
    std::thread([&] { sender.rcvParamChange(kVoiceModeVoiceBankMSBAdrs, 0); }).join();
    EXPECT_FALSE(sender.isWaiting());
    // The work was posted to the Qt thread: the voice and the bulk come there.
    EXPECT_FALSE(sender.isSending());
    ASSERT_TRUE(runEventsUntil([&] { return sender.isSending(); }));
    EXPECT_TRUE(runEventsUntil([&] { return partVoiceName() == presetVoiceName(); }))
        << partVoiceName() << " / " << presetVoiceName();
    sender.bulkEndSlots(true);
    EXPECT_FALSE(sender.isSending());
    EXPECT_TRUE(bridge.api()->isSyncReady());

    // No echo at all: the timer's time-out starts it.
    ASSERT_TRUE(load());
    emit sender.timer()->timeOut();
    EXPECT_FALSE(sender.isWaiting());
    EXPECT_TRUE(sender.isSending());
    sender.bulkEndSlots(true);
    EXPECT_FALSE(sender.isWaiting());
}

std::atomic<int> notesHeard{0};
void heardNote(QObject*, int, int key, int velocity) {
    if (key == 60 && velocity == 100)
        ++notesHeard;
}

TEST_F(VoicesAndNotes, HostNotesReachTheMemoryApisNoteCallback) {
    QObject receiver;
    ASSERT_EQ(bridge.api()->MAPI_setNoteOnCallback(&heardNote, &receiver), S_OK);
    unsigned char note[] = {0x90, 60, 100};
    std::thread([&] { EXPECT_EQ(bridge.editor->sendNoteData(note, 3), S_OK); }).join();
    EXPECT_TRUE(runEventsUntil([] { return notesHeard.load() == 1; }));
    bridge.api()->MAPI_clearNoteOnCallback();
}

TEST_F(VoicesAndNotes, NameLookUpsWriteATerminatedNameWithinTheBuffer) {
    char zeroed[kVstNameCapacity] = {};
    ASSERT_EQ(bridge.editor->getVoiceName(VoiceBank::kPR1, 0, zeroed), S_OK);
    QString expected;
    bridge.api()->MAPI_getVoiceName(VoiceBank::kPR1, 0, &expected);
    EXPECT_EQ(std::string(zeroed), expected.toStdString());
    char crosses[kVstNameCapacity];
    std::memset(crosses, 'x', sizeof crosses);
    ASSERT_EQ(bridge.editor->getVoiceName(VoiceBank::kPR1, 0, crosses), S_OK);
    const std::size_t length = std::strlen(crosses);
    EXPECT_EQ(std::string(crosses), expected.toStdString());
    for (std::size_t i = length + 1; i < sizeof crosses; ++i)
        EXPECT_EQ(crosses[i], 'x') << i;
    // A failed look-up leaves the buffer as it was.
    std::memset(crosses, 'x', sizeof crosses);
    EXPECT_NE(bridge.editor->getVoiceName(99, 0, crosses), S_OK);
    EXPECT_EQ(crosses[0], 'x');
    char category[kVstNameCapacity] = {};
    EXPECT_EQ(bridge.editor->getVoiceCategoryName(1, category), S_OK);
    EXPECT_GT(std::strlen(category), 0u);

    // A name longer than the buffer is cut to its capacity with the terminating zero.
    char guarded[kVstNameCapacity + 1];
    std::memset(guarded, 'x', sizeof guarded);
    copyNameToHostBuffer(QString(40, QLatin1Char('n')), guarded);
    EXPECT_EQ(std::string(guarded), std::string(kVstNameCapacity - 1, 'n'));
    EXPECT_EQ(guarded[kVstNameCapacity], 'x');
}

TEST(RegularExpressionComparison, MatchesTheWholeText) {
    VstIEditorConnect* editor = nullptr;
    testApplication();
    BridgeEnvironment environment;
    getVSTEditorConnectObject(&editor);
    const struct {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"KORAL-RACK QX.*", "KORAL-RACK QX Main L", true},
        {"Main", "KORAL-RACK QX Main L", false},
        {"a.c", "abc", true},
        {"abc", "abcd", false},
        {"(unclosed", "(unclosed", false},
        {nullptr, "abc", false},
        {"abc", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor->regularExpComparison(c.pattern, c.text), c.matches)
            << (c.pattern ? c.pattern : "null") << " / " << (c.text ? c.text : "null");
    editor->release();
}

} // namespace

namespace {

// The main editor's window, as the main editor add-on will offer it: the test add-on stands in
// under its class id.
QWidget* openMainEditor(ConnectedBridge& bridge, QWidget& view) {
    CompIMPInitialise_vst_rack_qx* host = bridge.bridge->editorHost();
    auto* control = static_cast<TestAddOnControl*>(
        host->modules()->first()->plugIn->GP_queryInterface(kTestAddOnControlId));
    TestEditorSpec main;
    main.guid = CVSTEditorConnect::kMainEditorId;
    main.subId = CVSTEditorConnect::kMainEditorSubId;
    main.menuPath = QStringLiteral("Main");
    control->setEditors({main});
    CUserInterfaceServer* ui = host->userInterfaceServer();
    auto* bar = new QMenuBar(&view);
    QWidget* mainWidget = host->mainWidget(&view);
    mainWidget->setGeometry(0, 24, 1014, 679);
    ui->UI_assignContext(bar, mainWidget);
    host->createUIElements(ui);
    view.show();
    QWidget* window = nullptr;
    ui->CS_openEditor(main.guid, main.subId, &window, nullptr, true);
    return window;
}

TEST_F(VoicesAndNotes, WithTheMainEditorShownTheBulkFollowsTheRunningTransferWithItsWait) {
    environment.instrument.silent = true;
    // The host's view, with the editor's main widget in it.
    QWidget view;
    view.resize(1014, 703);
    ASSERT_NE(openMainEditor(bridge, view), nullptr);
    CUserVoiceSendBulk& sender = *bridge.bridge->bulkSender();
    J5VQObject& qself = *bridge.api()->qself();
    QSignalSpy waits(&qself, &J5VQObject::waitBulk);
    const std::vector<char> voice = presetVoice();
    const auto loadAndTimeOut = [&] {
        ASSERT_TRUE(sender.loadUserVoiceData(VoiceBank::kUS3, 2, voice.data(),
                                             static_cast<unsigned>(voice.size()), true));
        emit sender.timer()->timeOut();
    };

    // A transfer runs: the bulk waits for its end.
    ASSERT_TRUE(bridge.api()->MAPI_trySetSyncReadyFlag());
    loadAndTimeOut();
    EXPECT_FALSE(sender.isSending());
    EXPECT_EQ(waits.count(), 0);
    emit qself.bulkEnd(true);
    EXPECT_TRUE(sender.isSending());
    ASSERT_EQ(waits.count(), 1);
    EXPECT_TRUE(waits.at(0).at(0).toBool());
    bridge.api()->MAPI_resetSyncReadyFlag();

    // None runs: it starts a moment later on the Qt thread.
    loadAndTimeOut();
    EXPECT_EQ(waits.count(), 1);
    EXPECT_TRUE(runEventsUntil([&] { return waits.count() == 2; }));
}

} // namespace
