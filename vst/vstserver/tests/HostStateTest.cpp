// The host's saved state through the connect object: saved by one editor and restored by
// another, the buffer it comes in, and the wait of a load for a pending mode change.
#include "cma/assistant/Assistant.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/midi/CMidiReceive.h"
#include "console/tests/support/DamagedDocuments.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/page/CompIPropertyPage_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"
#include "vst/vstserver/tests/support/BridgeFixture.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace bridge_test;
using namespace EditorValues;

namespace {

class HostState : public ::testing::Test {
protected:
    QApplication& application = testApplication();
    BridgeEnvironment environment;
};

using HostStateRefusal = HostState;

// Where a saved state's document starts (its container's signature); the state's size when it
// holds none.
std::size_t documentIn(const std::vector<char>& state) {
    const std::string signature = "ORVANE-PKDM";
    return static_cast<std::size_t>(
        std::search(state.begin(), state.end(), signature.begin(), signature.end()) -
        state.begin());
}

TEST_F(HostState, AnotherEditorRestoresTheParametersAndTheDocument) {
    std::vector<char> saved;
    {
        ConnectedBridge first;
        first.setEditorValue(47, 12, 61, 2);
        ASSERT_EQ(first.api()->MAPI_setVoiceFavoritesFlag(VoiceBank::kPR2, 7, true, false), S_OK);
        // The edit flag's host parameter reads 0 after a save, without an edit reported.
        const unsigned flagId =
            first.api()->MAPI_getVSTParamID(kEditFlag, kEditFlagVst, 0, nullptr);
        VstIObserver* flag = nullptr;
        getVSTObserverObject(&flag, nullptr, flagId, kEditFlag, kEditFlagVst, 0, nullptr,
                             VstIObserver::kParamModeBoth, nullptr, nullptr);
        first.editor->addObserver(flag);
        first.editor->connectSimpleNotifier();
        first.setEditorValue(kEditFlag, kEditFlagVst, 1);
        saved = *first.editor->getSaveData();
        EXPECT_EQ(first.editorValue(kEditFlag, kEditFlagVst), 0);
        EXPECT_EQ(first.controller.managed, (std::vector<std::pair<unsigned, int>>{{flagId, 0}}));
        // The voice data come in the same buffer, which they replace.
        const std::vector<char>* buffer = first.editor->getSaveData();
        const std::vector<char>* voice = first.editor->getVoiceData(VoiceBank::kPR1, 3);
        EXPECT_EQ(buffer, voice);
        EXPECT_NE(*voice, saved);
        first.editor->removeObserver(flag);
        flag->release();
    }
    ASSERT_GT(saved.size(), 4u);
    ConnectedBridge second;
    second.controller.hostReady = false;
    EXPECT_NE(second.editorValue(47, 12, 2), 61);
    second.editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
    EXPECT_TRUE(second.controller.initialStartFileLoad);
    // Loaded before the host was ready for its ports: a later automatic synchronisation may run.
    EXPECT_TRUE(second.bridge->autoSyncAllowed());
    EXPECT_EQ(second.editorValue(47, 12, 2), 61);
    bool first = false;
    bool other = true;
    ASSERT_EQ(second.api()->MAPI_getVoiceFavoritesFlag(VoiceBank::kPR2, 7, &first, &other), S_OK);
    EXPECT_TRUE(first);
    EXPECT_FALSE(other);
    EXPECT_FALSE(second.api()->isStopSendMidi());
}

TEST_F(HostState, ALoadIsIgnoredWhileTheEditorIsBusyOrDisconnected) {
    ConnectedBridge source;
    source.setEditorValue(47, 12, 62, 1);
    const std::vector<char> saved = *source.editor->getSaveData();
    ConnectedBridge target;
    const int before = target.editorValue(47, 12, 1);
    target.api()->emitSelfAudition(true);
    target.editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
    EXPECT_EQ(target.editorValue(47, 12, 1), before);
    target.api()->emitSelfAudition(false);
    target.editor->disconnectEditor();
    target.editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
    EXPECT_EQ(target.editorValue(47, 12, 1), before);
    // Taken over by another plug-in instance, which connects it again.
    target.editor->connectEditor();
    EXPECT_EQ(target.editor->initialize(), S_OK);
    target.editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
    EXPECT_EQ(target.editorValue(47, 12, 1), 62);
}

// A compare of the edits with the stored version holds the edits aside: a state the host loads
// meanwhile would be overwritten by them when the compare ends, so it is refused, and the
// compare's end brings the edits back.
TEST_F(HostState, AStateLoadedDuringACompareIsRefusedAndTheCompareEndsWithTheEdits) {
    ConnectedBridge source;
    source.setEditorValue(47, 12, 61, 2);
    const std::vector<char> saved = *source.editor->getSaveData();
    ConnectedBridge target;
    target.setEditorValue(47, 12, 90, 2);
    ASSERT_EQ(target.api()->MAPI_compareMultiParam(true), S_OK);
    const int stored = target.editorValue(47, 12, 2);
    ASSERT_NE(stored, 90);
    ASSERT_NE(stored, 61);
    target.editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
    EXPECT_EQ(target.editorValue(47, 12, 2), stored);
    ASSERT_EQ(target.api()->MAPI_compareMultiParam(false), S_OK);
    EXPECT_EQ(target.editorValue(47, 12, 2), 90);
    target.editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
    EXPECT_EQ(target.editorValue(47, 12, 2), 61);
}

TEST_F(HostState, ALoadAfterAModeChangeWaitsForTheAnswerWithTheQtThreadRunning) {
    ConnectedBridge source;
    const std::vector<char> saved = *source.editor->getSaveData();
    ConnectedBridge target;
    CMidiReceive* receiver = target.api()->midiReceiver();
    receiver->modechangeCountInc();
    // The instrument's answer arrives while the load waits; the wait must let it in.
    bool answeredDuringTheLoad = false;
    QTimer::singleShot(20, receiver, [&] {
        answeredDuringTheLoad = true;
        receiver->modechangeCountDec();
    });
    target.editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
    EXPECT_TRUE(answeredDuringTheLoad);
    EXPECT_EQ(receiver->getModeChangeCount(), 0);
}

// The wait's loop runs the host's own events too (a DAW's, whose main loop Qt shares): one that
// releases the plug-in ends the load there, at once, though the instrument's answer never comes
// (the released editor's receiver is gone with it) and the wait's own time-out is seconds away.
// Held a while longer (as a DAW's window holds the editor host), the editor shows the document
// it had: the load wrote nothing into its model.
TEST_F(HostState, APlugInReleasedWhileItsLoadWaitsEndsTheLoad) {
    ConnectedBridge source;
    source.setEditorValue(47, 12, 61, 2);
    const std::vector<char> saved = *source.editor->getSaveData();
    auto target = std::make_unique<ConnectedBridge>();
    const int before = target->editorValue(47, 12, 2);
    ASSERT_NE(before, 61);
    CompIMPInitialise_vst_rack_qx* editorHost = target->bridge->editorHost();
    editorHost->AddRef();
    const QPointer<CMidiReceive> receiver = target->api()->midiReceiver();
    receiver->modechangeCountInc();
    VstIEditorConnect* editor = target->editor;
    bool releasedDuringTheLoad = false;
    bool aSecondPassedInTheLoad = false;
    QObject clock;
    QTimer::singleShot(20, &clock, [&] {
        releasedDuringTheLoad = true;
        target.reset();
        // A load still waiting a second after the release hears this from its loop.
        QTimer::singleShot(1000, &clock, [&] { aSecondPassedInTheLoad = true; });
    });
    editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
    ASSERT_TRUE(releasedDuringTheLoad);
    EXPECT_FALSE(aSecondPassedInTheLoad) << "the load waited on after the release";
    IMemAPI* api = editorHost->memapi();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->MAPI_getIndParam(47, 12, 2, false, nullptr), before);
    editorHost->Release();
    // The editor's teardown follows its last reference.
    EXPECT_TRUE(runEventsUntil([&] { return receiver.isNull(); }));
}

} // namespace

// A state the host restores with its project, mostly before any view of the editor is open, is
// refused with nothing changed when it is damaged. The musician is told once, in the editor's
// window when a view next shows it, and never while no view comes.
TEST_F(HostStateRefusal, IsReportedOnceWhenTheEditorsWindowNextShows) {
    ConnectedBridge source;
    source.setEditorValue(47, 12, 61, 2);
    const std::vector<char> saved = *source.editor->getSaveData();
    const std::size_t document = documentIn(saved);
    ASSERT_LT(document, saved.size());
    const auto damaged = [&](const std::function<void(std::vector<char>&)>& damage) {
        std::vector<char> bytes = saved;
        damage(bytes);
        return bytes;
    };
    const std::vector<std::pair<const char*, std::vector<char>>> cases = {
        {"the document's signature",
         damaged([&](std::vector<char>& bytes) { bytes[document] = 'X'; })},
        {"the document cut short", damaged([&](std::vector<char>& bytes) { bytes.pop_back(); })},
        {"the document's header cut off",
         damaged([&](std::vector<char>& bytes) { bytes.resize(document + 32); })},
    };
    for (const auto& [what, state] : cases) {
        SCOPED_TRACE(what);
        ConnectedBridge target;
        const int before = target.editorValue(47, 12, 2);
        ASSERT_NE(before, 61);
        ModalDialogDriver driver;
        target.editor->setLoadData(state.data(), static_cast<unsigned>(state.size()));
        EXPECT_EQ(target.editorValue(47, 12, 2), before);
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        EXPECT_TRUE(driver.shown.isEmpty()) << "reported with no view to show it in";

        // The view, as createEditorWindow binds the page, short of a native window to embed in.
        QWidget area;
        QWidget* main = target.bridge->editorHost()->mainWidget(&area);
        QMenuBar bar;
        target.bridge->editorHost()->userInterfaceServer()->UI_assignContext(&bar, main);
        area.show();
        ASSERT_EQ(target.editor->readyCreateEditorWindow(), S_OK);
        target.bridge->propertyPage()->VST_SetObjects(target.bridge->editorHost());
        driver.then(ModalDialogDriver::press(QMessageBox::Ok));
        ASSERT_EQ(target.editor->showEditorWindow(), S_OK);
        // Not from within the host's call.
        EXPECT_TRUE(driver.shown.isEmpty());
        ASSERT_TRUE(runEventsUntil([&] { return driver.allStepsTaken(); }));
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        EXPECT_EQ(driver.shown,
                  QStringList{QStringLiteral("Different Kinds of Data!\n\nThe project's saved "
                                             "state of the editor is damaged, or is not a state "
                                             "this editor can read.")});
        // Once: the window shown again reports nothing more.
        target.editor->showEditorWindow();
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        EXPECT_EQ(driver.shown.size(), 1);
        EXPECT_TRUE(driver.unexpected.isEmpty());
        EXPECT_EQ(target.editorValue(47, 12, 2), before);
        // The host takes the view away again, as it does when it closes the plug-in's window.
        EXPECT_EQ(target.editor->closeEditorWindow(), S_OK);
    }
}

// Each damaged document of the table that File > Open, the command line and the Import window
// refuse, restored by the host as its project's state: refused, and the open document, its
// voices and its edit mark stay as they were.
TEST_F(HostStateRefusal, EachDamagedDocumentOfTheTableLeavesTheOpenDocumentAsItWas) {
    ConnectedBridge source;
    source.setEditorValue(47, 12, 61, 2);
    const std::vector<char> saved = *source.editor->getSaveData();
    const std::size_t document = documentIn(saved);
    ASSERT_LT(document, saved.size());
    const QByteArray good(saved.data() + document, static_cast<qsizetype>(saved.size() - document));

    // The state's block: its length (the first four bytes, big-endian), the preferences and a
    // document.
    const auto stateOf = [&](const QByteArray& bytes) {
        std::vector<char> state(saved.begin(),
                                saved.begin() + static_cast<std::ptrdiff_t>(document));
        state.insert(state.end(), bytes.begin(), bytes.end());
        const auto length = static_cast<std::uint32_t>(state.size() - 4);
        for (int i = 0; i < 4; ++i)
            state[static_cast<std::size_t>(i)] = static_cast<char>(length >> (24 - 8 * i));
        return state;
    };
    // The target holds the source's preferences and a document of its own, edited. The
    // preferences of a state take effect whether its document loads or not: those of the states
    // below are the target's already.
    ConnectedBridge target;
    target.editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
    // The synchronisation that follows a loaded state ends first.
    ASSERT_EQ(target.api()->MAPI_waitBulk(), S_OK);
    const std::vector<char> preferencesOnly = stateOf(QByteArray());
    target.editor->setLoadData(preferencesOnly.data(),
                               static_cast<unsigned>(preferencesOnly.size()));
    target.setEditorValue(47, 12, 33, 2);
    const auto cases = console_test::damagedDocuments(
        good, *target.api()->MAPI_getJ5VAssistant()->modelAssistant()->getCoreModel());
    ASSERT_GT(cases.size(), 30u);
    QByteArray open;
    ASSERT_TRUE(target.api()->getJ5VEditorFileData(open));
    const int edited = target.editorValue(kEditFlag, kEditFlagVst);
    ASSERT_NE(edited, 0);
    for (const console_test::DamagedDocument& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<char> state = stateOf(c.bytes);
        target.editor->setLoadData(state.data(), static_cast<unsigned>(state.size()));
        QByteArray after;
        ASSERT_TRUE(target.api()->getJ5VEditorFileData(after));
        EXPECT_TRUE(after == open) << "a refused state changed the open document";
        EXPECT_EQ(target.editorValue(kEditFlag, kEditFlagVst), edited);
    }
}
