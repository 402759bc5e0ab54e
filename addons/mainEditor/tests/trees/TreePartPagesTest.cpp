// The part tree with all its pages: the part-common and further element pages open bound to the
// part, the Effect page's sub-view survives leaving it and a page recreated, the library marks
// reach the pages that carry them, and the all-elements node of a drum voice is never copied.
#include "addons/mainEditor/editors/effect/EffectSuperClass.h"
#include "addons/mainEditor/editors/element/ElementAll.h"
#include "addons/mainEditor/editors/element/ElementAllParam.h"
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/tests/trees/PartTreeFixture.h"
#include "widgets/frames/CExpress.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using namespace part_tree_test;

TEST_F(PartTree, EveryPageOpensBoundToThePart) {
    pane->setPart(4);
    const struct {
        std::vector<QAbstractButton*> clicks;
        const char* page;
        int copySource;
    } cases[] = {
        {{tree->selectNormalPartCommon}, "PartCommonGeneral", TreePart::CopyPartCommonNode},
        {{tree->selectPartCommonArpeggiator},
         "PartCommonArpeggiator",
         TreePart::CopyPartCommonPage},
        {{tree->selectPartCommonControlSet}, "PartCommonControlSet", TreePart::CopyPartCommonPage},
        {{tree->selectPartCommonLFO}, "PartCommonLFO", TreePart::CopyPartCommonPage},
        {{tree->selectPartCommonEffect}, "PartCommonEffect", TreePart::CopyPartCommonPage},
        {{tree->selectElement2, tree->selectElementFilter, tree->selectElementFilterTypeFEG},
         "ElementFilterTypeFEG",
         TreePart::CopyElementPage},
        {{tree->selectElementAmplitude, tree->selectElementAmplitudeLevelPanAEG},
         "ElementAmplitudeLevelPanAEG",
         TreePart::CopyElementPage},
        {{tree->selectElementLFOEQ}, "ElementLFOEQ", TreePart::CopyElementPage},
        {{tree->selectNormalElementAll}, "ElementAll", TreePart::CopyElementAllNode},
    };
    for (const auto& c : cases) {
        for (QAbstractButton* button : c.clicks)
            click(button);
        auto* shown = qobject_cast<CPartEditor*>(window->currentPage());
        ASSERT_NE(shown, nullptr) << c.page;
        EXPECT_EQ(shown, tree->currentPage()) << c.page;
        EXPECT_STREQ(shown->metaObject()->className(), c.page);
        EXPECT_EQ(shown->pos(), QPoint(203, 0)) << c.page;
        EXPECT_EQ(shown->part(), 4) << c.page;
        EXPECT_EQ(tree->copyFrom(), c.copySource) << c.page;
    }
}

TEST_F(PartTree, TheEffectSubViewOutlivesLeavingThePageAndThePageItself) {
    click(tree->selectNormalPartCommon);
    click(tree->selectPartCommonEffect);
    auto* effect = qobject_cast<EffectSuperClass*>(tree->page(TreePage::PartCommonEffect));
    ASSERT_NE(effect, nullptr);
    effect->effectSelect(EffectSuperClass::EffectReverb);

    // Leaving for an element keeps the sub-view, and the kept state carries it.
    click(tree->selectNormalElement);
    TreePart::KeepState state;
    tree->saveState(state);
    EXPECT_EQ(state.effectSelection, EffectSuperClass::EffectReverb);

    // A page made anew shows the remembered sub-view.
    delete effect;
    click(tree->selectNormalPartCommon);
    click(tree->selectPartCommonEffect);
    effect = qobject_cast<EffectSuperClass*>(tree->page(TreePage::PartCommonEffect));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->selection(), EffectSuperClass::EffectReverb);

    // A saved sub-view reaches the page; one outside the four changes nothing.
    state.effectSelection = EffectSuperClass::EffectChorus;
    tree->loadState(state);
    EXPECT_EQ(effect->selection(), EffectSuperClass::EffectChorus);
    state.effectSelection = 7;
    tree->loadState(state);
    EXPECT_EQ(effect->selection(), EffectSuperClass::EffectChorus);
    tree->saveState(state);
    EXPECT_EQ(state.effectSelection, EffectSuperClass::EffectChorus);
}

TEST_F(PartTree, TheLibraryMarksShowOnThePagesThatCarryThem) {
    auto* arpeggiator =
        qobject_cast<PartCommonArpeggiator*>(tree->page(TreePage::PartCommonArpeggiator));
    auto* all = qobject_cast<ElementAll*>(tree->page(TreePage::ElementAll));
    ASSERT_TRUE(arpeggiator && all);

    tree->arpeggioLibraryOpen(true);
    EXPECT_FALSE(arpeggiator->openArpLibrary->isHidden());
    tree->arpeggioLibraryOpen(false);
    EXPECT_TRUE(arpeggiator->openArpLibrary->isHidden());

    auto marked = [&] {
        std::vector<int> rows;
        for (int n = 0; n < 8; ++n)
            if (!all->row(n)->openWaveLibraryElement->isHidden())
                rows.push_back(n);
        return rows;
    };
    tree->waveLibraryOpen(true, 2);
    tree->waveLibraryOpen(true, 5);
    EXPECT_EQ(marked(), (std::vector<int>{2, 5}));
    // Closing needs no element and clears every row.
    tree->waveLibraryOpen(false);
    EXPECT_TRUE(marked().empty());
    // Out-of-range elements from the caller mark nothing.
    tree->waveLibraryOpen(true, 8);
    tree->waveLibraryOpen(true, -1);
    EXPECT_TRUE(marked().empty());
}

TEST_F(PartTree, TheAllElementsNodeOfADrumVoiceIsNeitherCopiedNorPasted) {
    QGuiApplication::clipboard()->clear();
    click(tree->selectNormalElementAll);
    ASSERT_TRUE(tree->canCopy());
    tree->doCopy();
    ASSERT_TRUE(tree->canPaste());

    writeNamed(QStringLiteral("FEkVoiceCommon/kType"), 0, 1);
    pane->setPart(0);
    EXPECT_FALSE(tree->canCopy());
    EXPECT_FALSE(tree->canPaste());
}

} // namespace
