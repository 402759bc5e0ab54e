// The Edit menu's items follow what the main window may do, with every add-on's items in the
// menu, over the simulated instrumen
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"

#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace main_editor_test;

namespace {

constexpr short kEditFlagElement = 215;
// The items the window sets, by their places in the Edit menu.
constexpr int kItems[] = {0, 1, 3, 4, 6, 7, 9, 10, 11, 13, 14};

class MainEditorMenuState : public FullMenuHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        edit = menu(QStringLiteral("&Edit"));
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->actions().size(), 15);
    }
    void setEditFlag(short param, int channel, int value) {
        api->MAPI_setIndParam(kEditFlagElement, param, static_cast<short>(channel), value, ~0u,
                              IMemAPI::kPostNotify);
    }
    // A part's voice edited, the whole data's flag left clear.
    void setVoiceEdited(int part) {
        setEditFlag(4, part, 1);
        setEditFlag(1, 0, 0);
    }
    std::set<int> enabledItems() {
        window->updateMenuEnable(true);
        std::set<int> enabled;
        for (int item : kItems)
            if (edit->actions().at(item)->isEnabled())
                enabled.insert(item);
        return enabled;
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    QMenu* edit = nullptr;
};

TEST_F(MainEditorMenuState, ItemsFollowTheStateOfTheWindow) {
    using W = MainEditorIEditorExtensions_vst_rack_qx;
    struct Row {
        const char* state;
        std::function<void()> arrange;
        std::set<int> enabled;
    };
    const Row rows[] = {
        {"online, a part, nothing edited", [] {}, {6, 7, 9, 10, 11}},
        {"offline with a part: no store but the voice's",
         [this] { setEditorValue(EditorValues::kEditorState, EditorValues::kOnline, 1); },
         {6, 7, 11}},
        {"the mixing edited", [this] { setEditFlag(1, 0, 1); }, {6, 7, 9, 10, 11, 13}},
        {"part 3's voice edited while part 3 is selected",
         [this] {
             window->selectMultiPart(2);
             setVoiceEdited(2);
         },
         {3, 6, 7, 9, 10, 11, 14}},
        {"another part's voice edited", [this] { setVoiceEdited(5); }, {6, 7, 9, 10, 11}},
        {"the multi common selected", [this] { window->selectMultiCommon(); }, {6, 9, 10}},
        {"voice mode without a selection",
         [this] {
             window->selectMultiCommon();
             setEditorValue(EditorValues::kEditorState, EditorValues::kMode, 0);
             goOnline();
             setVoiceEdited(0);
         },
         {7, 9, 11, 14}},
        {"the audio-input tab", [this] { window->selectADhBusTab(); }, {6, 9, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // Each row starts from the same place: online, part 1 on the parts tab, multi mode.
        setEditorValue(EditorValues::kEditorState, EditorValues::kMode, 5);
        goOnline();
        for (int part = 0; part < W::kPartCount; ++part)
            setEditFlag(4, part, 0);
        setEditFlag(1, 0, 0);
        window->selectPartTab();
        window->selectMultiPart(0);
        window->lastArea = W::AreaNone;
        row.arrange();
        EXPECT_EQ(enabledItems(), row.enabled);
    }
}

TEST_F(MainEditorMenuState, MixingCompareStaysEnabledToBeSwitchedOffAndBlocksTheOthers) {
    setEditFlag(1, 0, 1);
    window->doMultiCompare();
    ASSERT_TRUE(window->isMultiCompareOn());
    EXPECT_TRUE(edit->actions().at(13)->isChecked());
    // The compared data go to the instrument as one bulk under the please-wait overlay, which
    // holds the menus; the items follow once it is gone.
    ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));
    // The compare holds the stored data, whose edit flag is clear.
    EXPECT_EQ(enabledItems(), (std::set<int>{6, 7, 13}));
    window->doMultiCompare();
    ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));
    EXPECT_FALSE(window->isMultiCompareOn());
    EXPECT_FALSE(edit->actions().at(13)->isChecked());
    EXPECT_TRUE(enabledItems().count(13));
}

TEST_F(MainEditorMenuState, UndoFollowsTheStacks) {
    api->MAPI_flushUndoBuffers();
    EXPECT_EQ(enabledItems().count(0), 0U);
    // A change written with its undo record.
    api->MAPI_setIndParam(16, 1, 3, 1, api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    const bool undoable = api->MAPI_canUndoRedo(true) == S_OK;
    EXPECT_EQ(enabledItems().count(0) == 1, undoable);
}

TEST_F(MainEditorMenuState, ABurstOfRequestsMakesOnePass) {
    window->selectMultiCommon();
    window->updateMenuEnable(true);
    ASSERT_FALSE(edit->actions().at(7)->isEnabled());
    window->selectMultiPart(1);
    // Deferred: nothing changes until the window's timer runs ou
    for (int request = 0; request < 5; ++request)
        window->updateMenuEnable();
    EXPECT_FALSE(edit->actions().at(7)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(edit->actions().at(7)->isEnabled(), 2000);
}

TEST_F(MainEditorMenuState, TheLockDisablesTheBarAndChangesNoItem) {
    // The host window as a main window holds the menu bar.
    QMainWindow hostWindow;
    hostWindow.setMenuBar(bar);
    main->setParent(&hostWindow);
    window->updateMenuEnable(true);
    ASSERT_TRUE(bar->isEnabled());
    const std::set<int> before = enabledItems();
    api->MAPI_lockMenuBar(true);
    window->selectMultiCommon();
    setEditFlag(1, 0, 1);
    window->updateMenuEnable(true);
    EXPECT_FALSE(bar->isEnabled());
    std::set<int> during;
    for (int item : kItems)
        if (edit->actions().at(item)->isEnabled())
            during.insert(item);
    EXPECT_EQ(during, before);
    api->MAPI_lockMenuBar(false);
    EXPECT_EQ(enabledItems(), (std::set<int>{6, 9, 10, 13}));
    EXPECT_TRUE(bar->isEnabled());
    // The fixture deletes the widgets it made; hand them back firs
    main->setParent(top);
    bar->setParent(top);
}

} // namespace
