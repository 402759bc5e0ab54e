// A connect object as a headless plug-in host (a scanner, a command-line session) drives it: no
// Qt application and no display, from creation to automation and the host's state. Nothing in
// this program makes an application object.
#include "console/maps/EditorValues.h"
#include "vst/vstserver/tests/support/BridgeFixture.h"

#include <QCoreApplication>
#include <QThread>

using namespace bridge_test;
using namespace EditorValues;

namespace {

constexpr unsigned kPartOneVolume = 47012000;

TEST(HeadlessBridge, CreationAutomationAndStateNeedNeitherApplicationNorDisplay) {
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    BridgeEnvironment environment;
    ConnectedBridge first;
    ASSERT_NE(first.api(), nullptr);
    first.editor->addObserver(nullptr);
    VstIObserver* observer = nullptr;
    getVSTObserverObject(&observer, nullptr, kPartOneVolume, 47, 12, 0, nullptr,
                         VstIObserver::kParamModeMulti, nullptr, nullptr);
    first.editor->addObserver(observer);
    first.editor->connectSimpleNotifier();

    first.editor->setVSTValue(kPartOneVolume, 77.0 / 127.0);
    first.bridge->flushHostAutomation();
    EXPECT_EQ(first.editor->getVSTValue(kPartOneVolume), 77);

    const std::vector<char> saved = *first.editor->getSaveData();
    EXPECT_FALSE(saved.empty());
    {
        ConnectedBridge second;
        EXPECT_NE(second.editor->getVSTValue(kPartOneVolume), 77);
        second.editor->setLoadData(saved.data(), static_cast<unsigned>(saved.size()));
        EXPECT_EQ(second.editor->getVSTValue(kPartOneVolume), 77);
    }
    first.editor->removeObserver(observer);
    observer->release();

    // A preset or a state that changes the mode, and the favourites cleared, in a host that never
    // opened the editor: the wait cursor needs a GUI application, which there is none of.
    EXPECT_TRUE(first.api()->changeMode(Mode::Multi));
    EXPECT_EQ(first.editorValue(kEditorState, kMode), Mode::Multi);
    EXPECT_TRUE(first.api()->changeMode(Mode::Voice));
    EXPECT_EQ(first.api()->MAPI_clearAllVoiceFavoritesFlag(), S_OK);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

} // namespace

namespace {

TEST(HeadlessBridge, TheFirstEditorWindowMakesTheApplicationOnTheCallingThread) {
    // The platform a host's view would give; offscreen here, since the test has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BridgeEnvironment environment;
    ConnectedBridge bridge;
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    tagRECT rect{};
    ASSERT_EQ(bridge.editor->getEditorWindowRect(&rect), S_OK);
    // No live native view behind the id: the page refuses to embed, the application stays.
    EXPECT_EQ(bridge.editor->createEditorWindow(nullptr, rect), S_OK);
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(QCoreApplication::instance()->thread(), QThread::currentThread());
    EXPECT_EQ(bridge.editor->closeEditorWindow(), S_OK);
}

} // namespace
