// The main window opened by the host: its views in their places, and EX_postInitialize binding
// it to the device memory API on the MIDI transport to the simulated instrument.
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"

#include <QAction>
#include <QPixmapCache>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using EditorValues::kEditorState;

// The instrument's address of its current part.
const std::uint32_t kCurrentPartAddress = console_test::SimulatedInstrument::key(0x64, 0x03, 0x00);

class MainWindowBinding : public PlainHost {
protected:
    // The window as the host opens it, over an instrument whose current part is part.
    MainEditorIEditorExtensions_vst_rack_qx* openOnPart(int part) {
        api->MAPI_setIndParam(15, 1, 0, part, api->MAPI_dirtyAllFlags(nullptr),
                              IMemAPI::kPostNotify);
        window = openWindow();
        return window;
    }
    // Whether the instrument was told part as its current part by the next message.
    void expectCurrentPartMessage(int part) {
        ASSERT_TRUE(instrument.waitForMessages(1));
        const auto got = instrument.messages().back();
        EXPECT_EQ(got, (console_test::Bytes{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x64, 0x03, 0x00,
                                            static_cast<unsigned char>(part), 0xF7}));
        EXPECT_EQ(instrument.value(kCurrentPartAddress), part);
        instrument.forget();
    }
    int state(short param) const { return editorValue(kEditorState, param); }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
};

TEST_F(MainWindowBinding, TheViewsStandInTheirPlaces) {
    ASSERT_NE(openOnPart(0), nullptr);
    struct Place {
        const char* name;
        const QWidget* view;
        QRect geometry;
        bool shown;
    };
    const Place places[] = {
        {"mode bar", window->modeBar(), {0, 3, 183, 15}, true},
        {"small part mixer", window->smallPartMixer(), {0, 21, 805, 522}, false},
        {"large part mixer", window->largePartMixer(), {0, 21, 805, 522}, true},
        {"small voice mixer", window->smallVoiceMixer(), {0, 21, 805, 522}, false},
        {"large voice mixer", window->largeVoiceMixer(), {0, 21, 805, 522}, false},
        {"small audio-input mixer", window->smallADhBusMixer(), {0, 21, 805, 522}, false},
        {"large audio-input mixer", window->largeADhBusMixer(), {0, 21, 805, 522}, false},
        {"edit frame", window->editFrame(), {811, 3, 718, 540}, true},
        {"tree panel", window->treeAndInfo(), {0, 0, 203, 540}, true},
        {"keyboard panel", window->keyboardPanel(), {0, 546, 1014, 109}, true},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_NE(place.view, nullptr);
        EXPECT_EQ(place.view->geometry(), place.geometry);
        EXPECT_EQ(place.view->isVisible(), place.shown);
    }
    EXPECT_EQ(window->treeAndInfo()->parentWidget(), window->editFrame());
    EXPECT_TRUE(window->editFrame()->autoFillBackground());
    // The process-wide image cache is the host's too: the window asks for what its images need.
    EXPECT_GE(QPixmapCache::cacheLimit(), 10240);
    EXPECT_LE(QPixmapCache::cacheLimit(), 64 * 1024);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(window->editFrame()->palette().color(group, QPalette::Window),
                  QColor(51, 51, 51));
}

TEST_F(MainWindowBinding, PostInitializeSelectsTheInstrumentsPartAndBindsOnce) {
    instrument.setValue(kCurrentPartAddress, 6);
    ASSERT_NE(openOnPart(6), nullptr);
    EXPECT_FALSE(window->isInitializing());
    EXPECT_EQ(window->memapi(), api);
    EXPECT_EQ(window->selectedPart(), 6);
    EXPECT_EQ(window->selectedKind(), MainEditorIEditorExtensions_vst_rack_qx::SelectPart);
    EXPECT_EQ(state(EditorValues::kSelectPart), 6);
    EXPECT_EQ(state(6), 1);
    EXPECT_EQ(window->modeBar()->memapi(), api);
    EXPECT_EQ(window->smallPartMixer()->memapi(), api);
    EXPECT_EQ(window->largePartMixer()->memapi(), api);
    EXPECT_EQ(window->smallADhBusMixer()->memapi(), api);
    EXPECT_EQ(window->largeADhBusMixer()->memapi(), api);
    EXPECT_EQ(window->smallVoiceMixer()->memapi(), api);
    EXPECT_EQ(window->largeVoiceMixer()->memapi(), api);
    EXPECT_EQ(window->treeAndInfo()->memapi(), api);
    EXPECT_EQ(window->keyboardPanel()->memapi(), api);

    QStringList keys;
    for (const QAction* action : window->actions())
        keys << action->shortcut().toString();
    const QStringList expected = {"Ctrl+Up", "Ctrl+Down", "Ctrl+Left", "Ctrl+Right", "Ctrl+1",
                                  "Ctrl+2",  "Ctrl+3",    "Ctrl+4",    "Ctrl+5",     "Ctrl+6",
                                  "Ctrl+7",  "Ctrl+8",    "Ctrl+L",    "Esc"};
    EXPECT_EQ(keys, expected);

    // The host binds a reused window again with the same API: nothing is bound twice.
    window->selectMultiPart(2);
    window->EX_postInitialize(api);
    EXPECT_EQ(window->actions().size(), expected.size());
    EXPECT_EQ(window->selectedPart(), 2);
}

TEST_F(MainWindowBinding, SelectionReachesTheEditorStateAndTheInstrument) {
    ASSERT_NE(openOnPart(0), nullptr);
    instrument.forget();
    window->selectMultiPart(4);
    EXPECT_EQ(state(6), 1);
    EXPECT_EQ(state(EditorValues::kSelectPart), 4);
    expectCurrentPartMessage(4);
    // The same part again changes no view and writes only the instrument's current part,
    // which the memory API does not send again while it holds the value.
    setEditorValue(kEditorState, EditorValues::kSelectPart, 9);
    window->selectMultiPart(4);
    EXPECT_EQ(state(EditorValues::kSelectPart), 9);
    EXPECT_EQ(editorValue(15, 1), 4);
    // Parts the mixers have no strip for select nothing.
    window->selectMultiPart(16);
    window->selectMultiPart(-1);
    EXPECT_EQ(window->selectedPart(), 4);

    window->selectADhBusTab();
    EXPECT_EQ(state(5), 1);
    EXPECT_TRUE(window->largeADhBusMixer()->isVisible());
    EXPECT_EQ(window->largeADhBusMixer()->geometry().right(), 804);
    EXPECT_FALSE(window->largePartMixer()->isVisible());
    setEditorValue(kEditorState, 9, 5);
    window->selectADhBus(0, true);
    EXPECT_EQ(state(7), 1);
    EXPECT_EQ(state(9), 0);
    EXPECT_EQ(window->selectedKind(), MainEditorIEditorExtensions_vst_rack_qx::SelectADhBusPart);
    // The mixers have one input strip: an index past it selects nothing.
    window->selectADhBus(1);
    EXPECT_EQ(state(9), 0);
    EXPECT_EQ(window->selectedADhBusPart(), 0);

    window->selectPartTab();
    EXPECT_EQ(state(5), 0);
    EXPECT_TRUE(window->largePartMixer()->isVisible());
    EXPECT_FALSE(window->largeADhBusMixer()->isVisible());
    // Back on the part tab the part chosen there is selected again.
    EXPECT_EQ(window->selectedKind(), MainEditorIEditorExtensions_vst_rack_qx::SelectPart);
    EXPECT_EQ(window->selectedPart(), 4);

    window->selectMultiCommon();
    EXPECT_EQ(state(6), 0);
    EXPECT_EQ(window->lastArea, MainEditorIEditorExtensions_vst_rack_qx::AreaMixer);
}

TEST_F(MainWindowBinding, VoiceModeRelaysThePartTabAndHidesTheMixingCommands) {
    ASSERT_NE(openOnPart(3), nullptr);
    const QAction* compare = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Mixing Compare"));
    ASSERT_NE(compare, nullptr);
    EXPECT_TRUE(compare->isVisible());

    setEditorValue(kEditorState, EditorValues::kMode, 0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isVoiceMode());
    EXPECT_TRUE(window->largeVoiceMixer()->isVisible());
    EXPECT_FALSE(window->largePartMixer()->isVisible());
    EXPECT_EQ(state(EditorValues::kSelectPart), 0);
    EXPECT_FALSE(compare->isVisible());

    // In voice mode a part is not selected; the current part is written as it stands.
    window->selectMultiPart(9);
    EXPECT_EQ(window->selectedPart(), 3);
    EXPECT_EQ(editorValue(15, 1), 3);
    EXPECT_EQ(instrument.value(kCurrentPartAddress), 3);

    setEditorValue(kEditorState, EditorValues::kMode, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVoiceMode());
    EXPECT_TRUE(window->largePartMixer()->isVisible());
    EXPECT_FALSE(window->largeVoiceMixer()->isVisible());
    EXPECT_EQ(state(EditorValues::kSelectPart), 3);
    EXPECT_TRUE(compare->isVisible());
}

TEST_F(MainWindowBinding, AreasAreFoundByWhatLiesUnderThePoint) {
    ASSERT_NE(openOnPart(0), nullptr);
    using W = MainEditorIEditorExtensions_vst_rack_qx;
    auto at = [&](int x, int y) { return window->getArea(window->mapToGlobal(QPoint(x, y))); };
    EXPECT_EQ(at(400, 600), W::AreaKeyboard);
    EXPECT_EQ(at(400, 300), W::AreaMixer);
    EXPECT_EQ(at(808, 300), W::AreaNone);
    EXPECT_EQ(at(900, 300), W::AreaTree);
    EXPECT_EQ(at(400, 1), W::AreaNone);

    auto* page = new CEditor(window);
    page->resize(515, 540);
    window->edit(page);
    window->screenShift(true, W::AreaEditor);
    EXPECT_TRUE(window->smallPartMixer()->isVisible());
    EXPECT_FALSE(window->largePartMixer()->isVisible());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(at(100, 300), W::AreaMixer);
    EXPECT_EQ(at(296 + 100, 300), W::AreaTree);
    EXPECT_EQ(at(296 + 203 + 100, 300), W::AreaEditor);
}

} // namespace
