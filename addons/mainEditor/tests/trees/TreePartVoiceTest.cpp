// The part tree follows its part's voice: a drum voice swaps the tab column, the background
// and the element pages' sub-pages, the selected drum key rebinds the element page and the
// element switch, and while the voice is being changed neither tree nor page paints.
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/tests/support/PaintCounter.h"
#include "addons/mainEditor/tests/trees/PartTreeFixture.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace {

using namespace part_tree_test;

const QString kVoiceType = QStringLiteral("FEkVoiceCommon/kType");
const QString kSelectElement = QStringLiteral("00kEditorState/kSelectElement");
const QString kVoiceChange = QStringLiteral("FEkEditorState/kVoiceChange");

// Puts a part into a drum voice before the tree is moved to it.
class PartTreeVoice : public PartTree {
protected:
    // The type is written before setPart, so the voice is already a drum voice when the tree turns
    // to the part.
    void turnDrum(int part) {
        writeNamed(kVoiceType, part, 1);
        pane->setPart(part);
    }
};

TEST_F(PartTreeVoice, ADrumVoiceSwapsTheColumnAndFallsBackFromPagesItLacks) {
    click(tree->selectElement2);
    click(tree->selectElementFilter);
    click(tree->selectElementFilterScale);
    turnDrum(3);
    EXPECT_TRUE(tree->isDrumVoice());
    EXPECT_TRUE(tree->selectNormal->isHidden());
    EXPECT_FALSE(tree->selectDrum->isHidden());
    EXPECT_TRUE(tree->elementSwitchNormal->isHidden());
    EXPECT_FALSE(tree->elementSwitchDrum->isHidden());
    EXPECT_FALSE(tree->treeDrumKeyFilterSelect->isHidden());
    EXPECT_TRUE(tree->treeElementFilterSelect->isHidden());
    EXPECT_EQ(tree->backgroundPixmap().toImage(),
              QPixmap(QStringLiteral(":/img/center/kolq_bak_inf_drum_voice.png")).toImage());
    // The Scale sub-page becomes Type/FEG once the element node is selected again.
    EXPECT_TRUE(tree->selectElementFilterTypeFEG->isChecked());
    ASSERT_NE(tree->currentPage(), nullptr);
    EXPECT_STREQ(tree->currentPage()->metaObject()->className(), "ElementFilterTypeFEG");

    // The part is already 3, so setPart names the part on show and the tree must still leave LFO,
    // which a drum voice lacks, for General. The radio is set without a click so that no page is
    // opened by it.
    click(tree->selectNormalPartCommon);
    tree->selectPartCommonLFO->setChecked(true);
    pane->setPart(3);
    EXPECT_TRUE(tree->selectPartCommonGeneral->isChecked());
    EXPECT_FALSE(tree->selectPartCommonLFO->isChecked());
    EXPECT_TRUE(tree->selectPartCommonLFO->isHidden());
    ASSERT_NE(tree->currentPage(), nullptr);
    EXPECT_STREQ(tree->currentPage()->metaObject()->className(), "PartCommonGeneral");
}

TEST_F(PartTreeVoice, TheSelectedDrumKeyRebindsTheElementPageAndTheSwitch) {
    turnDrum(2);
    click(tree->selectDrumKey);
    click(tree->selectElementOscillatorPitch);
    auto* page = qobject_cast<CElementEditor*>(tree->currentPage());
    ASSERT_NE(page, nullptr);
    const short switchBefore = tree->elementSwitchDrum->element();
    // Key 37 is 3 * 12 + 1, one semitone above the C of octave 3, hence the label "C#3" below.
    writeNamed(kSelectElement, 0, 37);
    EXPECT_EQ(page->element(), 37);
    EXPECT_EQ(page->part(), 2);
    EXPECT_NE(tree->elementSwitchDrum->element(), switchBefore);
    EXPECT_EQ(tree->labelDrumKey->text(), QStringLiteral("C#3"));
    EXPECT_FALSE(tree->labelDrumKey->text().contains(QLatin1Char(' ')));
    // A page change under the drum key keeps the key; the element tab does not count.
    EXPECT_EQ(tree->element(), 0);
}

// eventFilter is called directly because its answer is the point: false lets the key press go on,
// true means the tree has used it up. Right finds no sub-page and changes nothing, while Left
// moves both the focus and the copy source.
TEST_F(PartTreeVoice, ADrumFilterHasNoSubPagesToMoveTo) {
    turnDrum(0);
    ASSERT_TRUE(tree->isDrumVoice());
    click(tree->selectDrumKey);
    click(tree->selectElementFilter);
    const int before = tree->copyFrom();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    EXPECT_FALSE(tree->eventFilter(tree->selectElementFilter, &right));
    EXPECT_EQ(tree->copyFrom(), before);
    // Left from an element page goes to the drum-key node.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_TRUE(tree->eventFilter(tree->selectElementFilter, &left));
    EXPECT_EQ(window->focusWidget(), tree->selectDrumKey);
    EXPECT_EQ(tree->copyFrom(), TreePart::CopyElementNode);
}

TEST_F(PartTreeVoice, TheWheelOverTheDrumKeyStepsItsSpinner) {
    turnDrum(0);
    writeNamed(kSelectElement, 0, 20);
    const int before = tree->spinDrumKey->value();
    // An angle delta of 120 is one notch of a common wheel. The event goes to the drum-key button
    // and not to the spinner, and the check leaves open which way the value steps.
    QWheelEvent wheel(QPointF(5, 5), tree->selectDrumKey->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tree->selectDrumKey, &wheel);
    EXPECT_NE(tree->spinDrumKey->value(), before);
}

TEST_F(PartTreeVoice, WhileTheVoiceChangesNeitherTreeNorPagePaints) {
    click(tree->selectElement1);
    click(tree->selectElementOscillatorPitch);
    CEditor* page = tree->currentPage();
    ASSERT_NE(page, nullptr);
    PaintCounter treePaints(tree);
    // The flag has to hold back both widgets: the tree has its updates disabled, and the page
    // counts its suspensions, so each one needs its matching release.
    writeNamed(kVoiceChange, 0, 1);
    EXPECT_FALSE(tree->updatesEnabled());
    EXPECT_EQ(page->updateSuspendCount(), 1);
    // Forgets the paints made up to here. The update and the event round after it would then
    // produce one if the tree were still allowed to paint.
    treePaints.reset();
    tree->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(treePaints.count, 0);

    treePaints.reset();
    writeNamed(kVoiceChange, 0, 0);
    EXPECT_TRUE(tree->updatesEnabled());
    EXPECT_EQ(page->updateSuspendCount(), 0);
    // No event round is run here after the flag is cleared, so this single paint has to happen
    // while the write is being handled.
    EXPECT_EQ(treePaints.count, 1);
}

// Only the page on show follows the part. The Filter Scale page exists although this test never
// opens it, and it keeps its old part.
TEST_F(PartTreeVoice, APartChangeRebindsTheShownPageOnly) {
    click(tree->selectElement4);
    click(tree->selectElementOscillatorPitch);
    auto* shown = qobject_cast<CElementEditor*>(tree->currentPage());
    auto* other = qobject_cast<CElementEditor*>(tree->page(TreePage::ElementFilterScale));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(other, nullptr);
    const int otherPart = other->part();
    pane->setPart(9);
    EXPECT_EQ(shown->part(), 9);
    // Tabs count from 1 and elements from 0, so tab 4 stays element 3 across the part change.
    EXPECT_EQ(shown->element(), 3);
    EXPECT_EQ(other->part(), otherPart);
    EXPECT_EQ(tree->elementSwitchNormal->channel(), 9);
}

} // namespace
