// The connect object over the real editor host and device memory API: its calling order, its
// answers before the plug-in has registered, the window operations without a window, and what
// a disconnection leaves of the editor.
#include "console/maps/EditorValues.h"
#include "console/types/Mode.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "testsupport/QtTestApplication.h"
#include "vst/vstserver/tests/support/BridgeFixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QMenuBar>
#include <QVariant>

#include <dlfcn.h>

using namespace bridge_test;
using namespace EditorValues;

namespace {

class ConnectObject : public ::testing::Test {
protected:
    QApplication& application = testApplication();
    BridgeEnvironment environment;
};

TEST_F(ConnectObject, EachCallMakesAnObjectWithItsOwnHostAndMemoryApi) {
    VstIEditorConnect* first = nullptr;
    VstIEditorConnect* second = nullptr;
    getVSTEditorConnectObject(&first);
    getVSTEditorConnectObject(&second);
    ASSERT_TRUE(first && second);
    auto* a = static_cast<CVSTEditorConnect*>(first);
    auto* b = static_cast<CVSTEditorConnect*>(second);
    EXPECT_NE(a, b);
    EXPECT_NE(a->editorHost(), b->editorHost());
    ASSERT_TRUE(a->memoryApi() && b->memoryApi());
    EXPECT_NE(a->memoryApi(), b->memoryApi());
    EXPECT_EQ(first->getInstanceCount(), second->getInstanceCount());
    second->release();
    first->release();
}

TEST_F(ConnectObject, BeforeTheControllerRegistersTheEditorSideGetsNeutralAnswers) {
    VstIEditorConnect* editor = nullptr;
    getVSTEditorConnectObject(&editor);
    auto* bridge = static_cast<CVSTEditorConnect*>(editor);
    VstIVstConnect* editorSide = bridge;
    EXPECT_EQ(editorSide->getAudioPortList(), nullptr);
    EXPECT_EQ(editorSide->getMidiOutPortList(), nullptr);
    EXPECT_TRUE(editorSide->isAudioPortConnectNecessaryHost());
    EXPECT_EQ(editor->getVSTHostType(), VSTHostType::kHostTypeNone);
    EXPECT_EQ(editorSide->getVSTHostType(), VSTHostType::kHostTypeNone);
    // The memory API reaches the plug-in through this object.
    EXPECT_EQ(bridge->memoryApi()->MAPI_getVSTHostType(), VSTHostType::kHostTypeNone);

    // The calling order the plug-in follows.
    RecordingController controller;
    controller.needsAudioPort = false;
    editor->setVstControllerInterface(&controller);
    editor->setVSTHostType(VSTHostType::kHostTypeDAW);
    EXPECT_EQ(editor->initialize(), S_OK);
    EXPECT_EQ(editorSide->getAudioPortList(), &controller.audioPorts);
    EXPECT_FALSE(editorSide->isAudioPortConnectNecessaryHost());
    EXPECT_EQ(editorSide->getVSTHostType(), VSTHostType::kHostTypeDAW);
    EXPECT_EQ(bridge->memoryApi()->MAPI_getVSTHostType(), VSTHostType::kHostTypeDAW);
    editor->setVstControllerInterface(nullptr);
    editor->release();
}

TEST_F(ConnectObject, TheWindowOperationsWithoutAWindow) {
    VstIEditorConnect* editor = nullptr;
    getVSTEditorConnectObject(&editor);
    tagRECT rect{-1, -1, -1, -1};
    EXPECT_EQ(editor->getEditorWindowRect(&rect), S_OK);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 1014);
    EXPECT_EQ(rect.bottom, 679);
    EXPECT_EQ(editor->getEditorWindowRect(nullptr), static_cast<int>(E_FAIL));
    EXPECT_EQ(editor->showEditorWindow(), static_cast<int>(E_FAIL));
    EXPECT_EQ(editor->closeEditorWindow(), S_OK);
    EXPECT_EQ(editor->connectEditor(), S_OK);
    EXPECT_TRUE(static_cast<CVSTEditorConnect*>(editor)->isConnected());
    EXPECT_EQ(editor->readyCreateEditorWindow(), S_OK);
    EXPECT_NE(static_cast<CVSTEditorConnect*>(editor)->propertyPage(), nullptr);
    EXPECT_EQ(editor->closeEditorWindow(), S_OK);
    EXPECT_EQ(static_cast<CVSTEditorConnect*>(editor)->propertyPage(), nullptr);
    editor->release();
}

TEST_F(ConnectObject, ADisconnectionResetsTheEditorAndStopsMidiUntilTheNextConnection) {
    ConnectedBridge bridge;
    bridge.setEditorValue(kEditorState, kOnline, kOnlineInStep);
    bridge.setEditorValue(kEditorState, kSelectPart, 5);
    bridge.setEditorValue(15, 1, 5);
    // A saved layout with a window in it.
    CUserInterfaceServer* ui = bridge.bridge->editorHost()->userInterfaceServer();
    QMenuBar bar;
    ui->UI_assignContext(&bar, bridge.bridge->editorHost()->mainWidget(nullptr));
    QWidget* window = nullptr;
    ui->CS_openEditor(CVSTEditorConnect::kMainEditorId, 0, &window, nullptr, false);
    ui->UI_saveUIState();
    ASSERT_FALSE(ui->savedUIState().isEmpty());

    EXPECT_EQ(bridge.editor->disconnectEditor(), S_OK);
    EXPECT_FALSE(bridge.bridge->isConnected());
    EXPECT_EQ(bridge.editorValue(kEditorState, kOnline), kOnlineAnswers);
    EXPECT_EQ(bridge.editorValue(kEditorState, kSelectPart), 0);
    EXPECT_EQ(bridge.editorValue(15, 1), 0);
    EXPECT_TRUE(bridge.api()->isStopSendMidi());
    QByteArray layout = ui->savedUIState();
    QDataStream in(&layout, QIODevice::ReadOnly);
    for (int i = 0; i < 4; ++i) {
        QVariant record(1);
        in >> record;
        EXPECT_FALSE(record.isValid()) << i;
    }
    EXPECT_TRUE(in.atEnd());
    // Disconnected, the state is empty and a load changes nothing.
    EXPECT_TRUE(bridge.editor->getSaveData()->empty());

    EXPECT_EQ(bridge.editor->connectEditor(), S_OK);
    EXPECT_TRUE(bridge.bridge->isConnected());
    EXPECT_FALSE(bridge.api()->isStopSendMidi());
}

} // namespace

namespace {

TEST_F(ConnectObject, TheEditorsMidiReachesTheHostOnlyOnceAnAudioPortIsSetWhereOneIsNeeded) {
    ConnectedBridge bridge;
    VstIVstConnect* editorSide = bridge.bridge;
    const unsigned char note[] = {0x90, 60, 100};
    bridge.controller.needsAudioPort = true;
    editorSide->writeMidi(note, 3);
    EXPECT_TRUE(bridge.controller.midiSent().empty());
    bridge.controller.audioPortConnected = true;
    editorSide->writeMidi(note, 3);
    ASSERT_EQ(bridge.controller.midiSent().size(), 1u);
    EXPECT_EQ(bridge.controller.midiSent()[0], (std::vector<unsigned char>{0x90, 60, 100}));
    // A host without the need passes everything; without the audio component nothing goes.
    bridge.controller.needsAudioPort = false;
    bridge.controller.audioPortConnected = false;
    editorSide->writeMidi(note, 3);
    EXPECT_EQ(bridge.controller.midiSent().size(), 2u);
    bridge.editor->setVstEffectInterface(nullptr);
    editorSide->writeMidi(note, 3);
    EXPECT_EQ(bridge.controller.midiSent().size(), 2u);
}

TEST_F(ConnectObject, TheHostsChannelSelectsThePartInMultiModeOnly) {
    ConnectedBridge bridge;
    bridge.api()->MAPI_doModeChange(Mode::Multi);
    const struct {
        int channel;
        int part;
    } cases[] = {{4, 4}, {15, 15}, {16, 15}, {-1, 15}, {0, 0}};
    for (const auto& c : cases) {
        bridge.editor->midiChSyncEditorPart(c.channel);
        EXPECT_EQ(bridge.editorValue(15, 1), c.part) << c.channel;
    }
    bridge.api()->MAPI_doModeChange(Mode::Voice);
    bridge.editor->midiChSyncEditorPart(7);
    EXPECT_EQ(bridge.editorValue(15, 1), 0);
}

TEST_F(ConnectObject, TheStandaloneHostKeepsItsWindowWhileASynchronisationRuns) {
    ConnectedBridge bridge(VSTHostType::kHostTypeStandalone);
    ASSERT_EQ(bridge.editor->readyCreateEditorWindow(), S_OK);
    ASSERT_TRUE(bridge.api()->MAPI_trySetSyncReadyFlag());
    EXPECT_EQ(bridge.editor->closeEditorWindow(), static_cast<int>(E_FAIL));
    EXPECT_NE(bridge.bridge->propertyPage(), nullptr);
    bridge.api()->MAPI_resetSyncReadyFlag();
    EXPECT_EQ(bridge.editor->closeEditorWindow(), S_OK);
    EXPECT_EQ(bridge.bridge->propertyPage(), nullptr);
}

} // namespace

namespace {

TEST(BridgeLibrary, ThePlugInFindsBothExportsByNameInTheVersionedLibrary) {
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&getVSTEditorConnectObject), &info), 0);
    const std::string file = info.dli_fname;
    ASSERT_GE(file.size(), 30u);
    EXPECT_EQ(file.substr(file.size() - 30), "/libvst_rack_qx_vstserver.so.1");
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto connect = reinterpret_cast<GetVSTEditorConnectObjectFunction>(
        dlsym(library, kGetVSTEditorConnectObjectSymbol));
    auto observe =
        reinterpret_cast<GetVSTObserverObjectFunction>(dlsym(library, kGetVSTObserverObjectSymbol));
    EXPECT_EQ(connect, &getVSTEditorConnectObject);
    ASSERT_NE(observe, nullptr);
    VstIObserver* observer = nullptr;
    observe(&observer, nullptr, 47012000, 47, 12, 0, nullptr, VstIObserver::kParamModeBoth, nullptr,
            nullptr);
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(observer->getParamID(), 47012000u);
    EXPECT_EQ(observer->getElement(), 47);
    EXPECT_EQ(observer->getIndex(), 12);
    EXPECT_EQ(observer->getCh(), 0);
    EXPECT_EQ(observer->modeAttribute(), VstIObserver::kParamModeBoth);
    observer->release();
    dlclose(library);
}

} // namespace
