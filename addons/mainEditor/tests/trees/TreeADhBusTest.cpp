// The audio-input tree: its form, its one effect page following the part, and the page's
// sub-view kept across hiding the tree and through the saved state.
#include "addons/mainEditor/editors/partcommon/ADhBusEffect.h"
#include "addons/mainEditor/tests/trees/PartTreeFixture.h"

namespace {

using namespace part_tree_test;
using Select = EffectSuperClass::EffectSelect;

class AudioInputTree : public PartTree {
protected:
    TreeADhBus* inputTree = pane->adhBusTree();
};

TEST_F(AudioInputTree, TheFormPlacesTheTabAndThePageButton) {
    EXPECT_EQ(inputTree->size(), QSize(202, 419));
    EXPECT_EQ(inputTree->selectADhBus->geometry(), QRect(23, 44, 28, 13));
    EXPECT_EQ(inputTree->selectADhBusEffect->geometry(), QRect(64, 43, 138, 17));
    EXPECT_FALSE(inputTree->selectADhBus->isCheckable());
    EXPECT_EQ(inputTree->backgroundPixmap().toImage(),
              QPixmap(QStringLiteral(":/img/center/kolq_bak_inf_ad_hbus.png")).toImage());
}

TEST_F(AudioInputTree, ThePageFollowsThePartAndTheCompareMode) {
    ADhBusEffect* effect = inputTree->effect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(inputTree->part(), -1);
    pane->setADhBus(2);
    EXPECT_EQ(inputTree->part(), 2);
    EXPECT_EQ(effect->part(), 2);
    EXPECT_FALSE(inputTree->isHidden());
    // Before the window has its memory API the page is not handed to the edit area.
    EXPECT_NE(window->currentPage(), effect);

    pane->compareMode(true);
    EXPECT_FALSE(effect->compareOverlay()->isHidden());
    pane->compareMode(false);
    EXPECT_TRUE(effect->compareOverlay()->isHidden());
}

TEST_F(AudioInputTree, TheSubViewSurvivesHidingAndTheSavedState) {
    ADhBusEffect* effect = inputTree->effect();
    ASSERT_NE(effect, nullptr);
    // A new tree shows the chorus.
    EXPECT_EQ(effect->selection(), Select::EffectChorus);
    pane->setADhBus(1);
    effect->effectSelect(Select::EffectReverb);
    pane->setPart(0);
    EXPECT_TRUE(inputTree->isHidden());
    TreeADhBus::KeepState state;
    inputTree->saveState(state);
    EXPECT_EQ(state.effectSelection, Select::EffectReverb);

    TreeADhBus fresh(nullptr, window.get());
    ASSERT_NE(fresh.effect(), nullptr);
    fresh.loadState(state);
    EXPECT_EQ(fresh.effect()->selection(), Select::EffectReverb);
    // The page has only the chorus and reverb views: other stored values change nothing.
    for (std::int32_t stray : {-1, 0, 1, 4, 1000}) {
        fresh.loadState({stray});
        EXPECT_EQ(fresh.effect()->selection(), Select::EffectReverb) << stray;
        TreeADhBus::KeepState kept;
        fresh.saveState(kept);
        EXPECT_EQ(kept.effectSelection, Select::EffectReverb) << stray;
    }
}

} // namespace
