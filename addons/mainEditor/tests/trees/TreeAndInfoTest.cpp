// The left pane: its form, which tree shows after each selection and what the window is told,
// the saved state of the three trees, and the info line's visibility kept as preference 519.
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "console/tests/support/RecordingPrefs.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/text/CLabelDisplay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using W = MainEditorIEditorExtensions_vst_rack_qx;

class TreeAndInfoPane : public ::testing::Test {
protected:
    EditorSession session;
    std::unique_ptr<W> window = std::make_unique<W>();
    TreeAndInfo* pane = window->treeAndInfo();

    // Which of the three trees shows: 0, 1, 2, or -1 for none, -2 for more than one.
    int shownTree() const {
        const bool shown[] = {!pane->multiCommonTree()->isHidden(), !pane->partTree()->isHidden(),
                              !pane->adhBusTree()->isHidden()};
        int which = -1;
        for (int i = 0; i < 3; ++i)
            if (shown[i])
                which = which == -1 ? i : -2;
        return which;
    }
};

TEST_F(TreeAndInfoPane, TheFormPlacesTheButtonsTheInfoLineAndTheTrees) {
    EXPECT_EQ(pane->size(), QSize(203, 540));
    EXPECT_EQ(pane->slideScreenButton->geometry(), QRect(9, 4, 25, 25));
    EXPECT_EQ(pane->infoButton->geometry(), QRect(7, 451, 11, 13));
    EXPECT_TRUE(pane->infoButton->isChecked());
    EXPECT_EQ(pane->info->geometry(), QRect(21, 453, 173, 77));
    EXPECT_EQ(pane->info->foregroundColor(), QColor(3, 148, 208));
    for (QWidget* tree :
         {static_cast<QWidget*>(pane->multiCommonTree()), static_cast<QWidget*>(pane->partTree()),
          static_cast<QWidget*>(pane->adhBusTree())})
        EXPECT_EQ(tree->geometry(), QRect(0, 31, 202, 419));
    EXPECT_NE(pane->qt_metacast("Ui::TreeAndInfo"), nullptr);
}

TEST_F(TreeAndInfoPane, OnlyAnActualChangeOfTreeShowsItAndTellsTheWindow) {
    pane->initialize(session.api);
    EXPECT_FALSE(pane->canCopy());
    EXPECT_FALSE(pane->canPaste());
    const struct {
        const char* step;
        void (*select)(TreeAndInfo*);
        int tree;
        bool told;
    } steps[] = {
        {"multi common first", [](TreeAndInfo* p) { p->setMultiCommon(); }, 0, true},
        {"multi common again", [](TreeAndInfo* p) { p->setMultiCommon(); }, 0, false},
        {"part 3", [](TreeAndInfo* p) { p->setPart(3); }, 1, true},
        // The part tree itself claims the copy area whenever it re-selects its node.
        {"part 5 while the part tree shows", [](TreeAndInfo* p) { p->setPart(5); }, 1, true},
        {"audio input 2", [](TreeAndInfo* p) { p->setADhBus(2); }, 2, true},
        {"audio input 1 again", [](TreeAndInfo* p) { p->setADhBus(1); }, 2, false},
        {"back to the part tree", [](TreeAndInfo* p) { p->setPart(0); }, 1, true},
    };
    for (const auto& s : steps) {
        window->lastArea = W::AreaNone;
        s.select(pane);
        EXPECT_EQ(pane->currentTree(), s.tree) << s.step;
        EXPECT_EQ(shownTree(), s.tree) << s.step;
        EXPECT_EQ(window->lastArea, s.told ? W::AreaTree : W::AreaNone) << s.step;
    }
    EXPECT_EQ(pane->partTree()->part(), 0);
    EXPECT_EQ(pane->adhBusTree()->part(), 1);
}

TEST_F(TreeAndInfoPane, TheKeptStateRoundTripsAndAStrayTreeLeavesTheVisibility) {
    pane->initialize(session.api);
    // The multi-common tree keeps the page it opened, so it is opened once before the save.
    pane->setMultiCommon();
    pane->setADhBus(1);
    KeepState state;
    pane->saveState(state);
    ASSERT_EQ(state.size(), TreeAndInfo::kStateSize);
    std::int32_t first = 0;
    std::memcpy(&first, state.constData(), 4);
    EXPECT_EQ(first, 2);

    pane->setMultiCommon();
    pane->loadState(state);
    EXPECT_EQ(shownTree(), 2);
    KeepState again;
    pane->saveState(again);
    EXPECT_EQ(again, state);

    for (std::int32_t stray : {3, -1, 7}) {
        KeepState odd = state;
        std::memcpy(odd.data(), &stray, 4);
        pane->setPart(0);
        pane->loadState(odd);
        EXPECT_EQ(shownTree(), 1) << stray;
        EXPECT_EQ(pane->currentTree(), stray) << stray;
    }
    pane->loadState(state.left(20));
    EXPECT_EQ(shownTree(), 1);
}

class InfoPreference : public TreeAndInfoPane {
protected:
    void SetUp() override { session.api->MAPI_associate(nullptr, &prefs, 0, nullptr); }
    void TearDown() override { session.api->MAPI_associate(nullptr, &session.prefs, 0, nullptr); }
    console_test::RecordingPrefs prefs;
};

TEST_F(InfoPreference, AStoredZeroHidesTheInfoLineAtInitialization) {
    prefs.values[TreeAndInfo::kInfoVisiblePreference] = 0;
    pane->initialize(session.api);
    EXPECT_FALSE(pane->infoButton->isChecked());
    EXPECT_TRUE(pane->info->isHidden());
    // Hiding what the preference says writes nothing back.
    EXPECT_TRUE(prefs.writes.isEmpty());
}

TEST_F(InfoPreference, EachToggleWritesThePreferenceAndAllPreferencesOnce) {
    prefs.values[TreeAndInfo::kInfoVisiblePreference] = 1;
    pane->initialize(session.api);
    EXPECT_TRUE(prefs.writes.isEmpty());
    pane->infoButton->setChecked(false);
    EXPECT_TRUE(pane->info->isHidden());
    pane->infoButton->setChecked(true);
    EXPECT_FALSE(pane->info->isHidden());
    EXPECT_EQ(prefs.writes, (QList<int>{519, 519}));
    EXPECT_EQ(prefs.savedTo, (QStringList{"Orvane/KoralRackQxEditor", "Orvane/KoralRackQxEditor"}));
    prefs.forget();
    pane->infoVisible(true);
    EXPECT_TRUE(prefs.writes.isEmpty());
    EXPECT_TRUE(prefs.savedTo.isEmpty());
}

} // namespace
