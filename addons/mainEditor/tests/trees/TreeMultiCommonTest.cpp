// The multi-common tree in the window's left pane: the page each tab and button opens, the link
// line to it, voice mode with the global pages only, the arrow keys, and the Effect page's
// sub-view kept across hiding, a group switch and the saved state.
#include "addons/mainEditor/editors/multicommon/MultiCommonEffect.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMasterFXEQ.h"
#include "addons/mainEditor/tests/trees/PartTreeFixture.h"
#include "widgets/frames/CExpress.h"

#include <QKeyEvent>

namespace {

using namespace part_tree_test;
using Select = EffectSuperClass::EffectSelect;

class MultiCommonTree : public PartTree {
protected:
    TreeMultiCommon* common = pane->multiCommonTree();
    const char* shownClass() const {
        return window->currentPage() ? window->currentPage()->metaObject()->className() : "";
    }
};

TEST_F(MultiCommonTree, EachPageOpensItsEditorJoinedToItsTabByTheLinkLine) {
    pane->setMultiCommon();
    EXPECT_STREQ(shownClass(), "MultiCommonControllerAssign");
    EXPECT_TRUE(common->selectGlobalSettingsMasterFXEQ->isHidden());
    const struct {
        QAbstractButton* button;
        const char* page;
        QPoint from;
        QPoint to;
    } cases[] = {
        {common->selectGlobalSettingsMicroTuning, "MultiCommonMicroTuning", {51, 50}, {63, 84}},
        {common->selectGlobalSettingsControllerAssign,
         "MultiCommonControllerAssign",
         {51, 50},
         {63, 67}},
        {common->selectMultiCommon, "MultiCommonEffect", {51, 172}, {63, 172}},
        {common->selectMultiCommonMasterFXEQ, "MultiCommonMasterFXEQ", {51, 172}, {63, 189}},
        {common->selectMultiCommonMultiName, "MultiCommonMultiName", {51, 172}, {63, 206}},
        {common->selectGlobalSettings, "MultiCommonControllerAssign", {51, 50}, {63, 67}},
    };
    QPoint before;
    for (const auto& c : cases) {
        click(c.button);
        EXPECT_STREQ(shownClass(), c.page);
        EXPECT_EQ(window->currentPage(), common->currentPage()) << c.page;
        EXPECT_EQ(common->linkFrom(), c.from) << c.page;
        EXPECT_EQ(common->linkTo(), c.to) << c.page;
        const QImage image = common->grab().toImage();
        // A level line passes x 57 at its height; a bent one turns there.
        EXPECT_EQ(image.pixelColor(57, (c.from.y() + c.to.y()) / 2), TreeMultiCommon::LinkLineColor)
            << c.page;
        // The line ends at its page, and the line drawn before is gone.
        EXPECT_EQ(image.pixelColor(c.to), TreeMultiCommon::LinkLineColor) << c.page;
        if (!before.isNull() && before.y() != c.to.y())
            EXPECT_NE(image.pixelColor(before), TreeMultiCommon::LinkLineColor) << c.page;
        before = c.to;
        EXPECT_TRUE(common->imageOf(c.button).isEmpty() ||
                    common->imageOf(c.button).endsWith(QLatin1String("_on.png")))
            << c.page;
    }
    EXPECT_EQ(common->imageOf(common->selectMultiCommonEffect),
              QLatin1String("kolq_txt_inf_effect_off.png"));
}

TEST_F(MultiCommonTree, VoiceModeOffersTheGlobalPagesOnly) {
    pane->setMultiCommon();
    click(common->selectMultiCommonMasterFXEQ);
    CEditor* multiMaster = window->currentPage();
    pane->voiceMode(true);
    EXPECT_EQ(common->backgroundPixmap().toImage(),
              QPixmap(QStringLiteral(":/img/center/kolq_bak_inf_voi_global.png")).toImage());
    EXPECT_FALSE(common->selectVoiceMode->isHidden());
    EXPECT_TRUE(common->selectGlobalSettingsMultiCommon->isHidden());
    EXPECT_TRUE(common->treeMultiCommonSelect->isHidden());
    EXPECT_FALSE(common->selectGlobalSettingsMasterFXEQ->isHidden());
    EXPECT_STREQ(shownClass(), "MultiCommonControllerAssign");

    click(common->selectGlobalSettingsMasterFXEQ);
    EXPECT_EQ(window->currentPage(), multiMaster);
    EXPECT_EQ(common->linkTo(), QPoint(63, 50));

    // Left is passed on in voice mode; Right from the voice-mode button reaches the page.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_FALSE(common->eventFilter(common->selectGlobalSettingsMasterFXEQ, &left));
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    EXPECT_TRUE(common->eventFilter(common->selectVoiceMode, &right));
    EXPECT_EQ(window->focusWidget(), common->selectGlobalSettingsMasterFXEQ);

    // A saved multi-common group is not taken in voice mode.
    TreeMultiCommon::KeepState state;
    common->saveState(state);
    state.editorGroup = TreeMultiCommon::MultiCommonGroup;
    state.globalSettingsPage = TreeMultiCommon::GlobalMasterFXEQ;
    common->loadState(state);
    EXPECT_EQ(window->currentPage(), multiMaster);

    pane->voiceMode(false);
    EXPECT_TRUE(common->selectGlobalSettingsMasterFXEQ->isHidden());
    EXPECT_STREQ(shownClass(), "MultiCommonControllerAssign");
}

TEST_F(MultiCommonTree, TheArrowKeysMoveBetweenTabsAndPages) {
    pane->setMultiCommon();
    click(common->selectMultiCommon);
    click(common->selectMultiCommonMultiName);
    const struct {
        QWidget* from;
        int key;
        QWidget* to;
    } moves[] = {
        {common->selectMultiCommonMultiName, Qt::Key_Left, common->selectMultiCommon},
        {common->selectMultiCommon, Qt::Key_Right, common->selectMultiCommonMultiName},
        {common->selectGlobalSettingsMicroTuning, Qt::Key_Left, common->selectGlobalSettings},
        {common->selectGlobalSettings, Qt::Key_Right, common->selectGlobalSettingsControllerAssign},
    };
    for (const auto& m : moves) {
        QKeyEvent press(QEvent::KeyPress, m.key, Qt::NoModifier);
        EXPECT_TRUE(common->eventFilter(m.from, &press)) << m.from->objectName().toStdString();
        EXPECT_EQ(window->focusWidget(), m.to) << m.from->objectName().toStdString();
    }
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    EXPECT_FALSE(common->eventFilter(common->selectMultiCommonEffect, &right));
}

TEST_F(MultiCommonTree, TheEffectSubViewOutlivesHidingAGroupSwitchAndTheSavedState) {
    pane->setMultiCommon();
    MultiCommonEffect* effect = common->effectPage();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->selection(), Select::EffectChorus);
    click(common->selectMultiCommon);
    effect->effectSelect(Select::EffectReverb);

    click(common->selectGlobalSettings);
    pane->setPart(0);
    EXPECT_TRUE(common->isHidden());
    pane->setMultiCommon();
    click(common->selectMultiCommon);
    EXPECT_EQ(effect->selection(), Select::EffectReverb);

    TreeMultiCommon::KeepState state;
    common->saveState(state);
    EXPECT_EQ(state.editorGroup, TreeMultiCommon::MultiCommonGroup);
    EXPECT_EQ(state.multiCommonPage, TreeMultiCommon::Effect);
    EXPECT_EQ(state.effectSelection, Select::EffectReverb);

    state.effectSelection = Select::EffectChorus;
    common->loadState(state);
    EXPECT_EQ(effect->selection(), Select::EffectChorus);
    // Only the chorus and reverb views come from a saved state.
    for (std::int32_t stray : {0, 1, 4, -1}) {
        state.effectSelection = stray;
        common->loadState(state);
        EXPECT_EQ(effect->selection(), Select::EffectChorus) << stray;
    }
    // A stored page brings its editor back; a stray one changes nothing.
    state = {TreeMultiCommon::GlobalSettingsGroup, TreeMultiCommon::MicroTuning,
             TreeMultiCommon::MultiName, Select::EffectChorus};
    common->loadState(state);
    EXPECT_STREQ(shownClass(), "MultiCommonMicroTuning");
    common->loadState({9, -4, 17, Select::EffectChorus});
    EXPECT_STREQ(shownClass(), "MultiCommonMicroTuning");
}

TEST_F(MultiCommonTree, TheMultiEditMarkNeverShowsInVoiceMode) {
    pane->setMultiCommon();
    writeNamed(QStringLiteral("FEkEditFlag/kMulti"), 0, 1);
    writeNamed(QStringLiteral("FEkEditFlag/kAll"), 0, 1);
    CEditor* page = window->currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->multiEditFlag()->isHidden());
    EXPECT_FALSE(page->fileEditFlag()->isHidden());
    pane->voiceMode(true);
    page = window->currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->multiEditFlag()->isHidden());
    EXPECT_FALSE(page->fileEditFlag()->isHidden());
}

} // namespace
