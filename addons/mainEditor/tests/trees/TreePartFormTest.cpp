// The part tree's form as the tree lays it out, its keyboard moves between nodes and pages,
// and the saved state of its selection.
#include "addons/mainEditor/tests/trees/PartTreeFixture.h"

#include <QKeyEvent>

namespace {

using namespace part_tree_test;

TEST_F(PartTree, TheFormPlacesEveryControlWhereTheArtworkExpectsIt) {
    const struct {
        QWidget* control;
        QRect inTree;
    } controls[] = {
        {tree->selectNormalPartCommon, {23, 44, 28, 13}},
        {tree->selectElement1, {23, 166, 28, 13}},
        {tree->selectElement8, {23, 355, 28, 13}},
        {tree->selectNormalElementAll, {23, 384, 28, 13}},
        {tree->selectPartCommonGeneral, {64, 43, 138, 17}},
        {tree->selectPartCommonEffect, {64, 111, 138, 17}},
        {tree->selectElementOscillatorPitch, {64, 165, 138, 17}},
        {tree->selectElementFilterScale, {72, 216, 130, 17}},
        {tree->selectElementAmplitudeScale, {72, 284, 130, 17}},
        {tree->selectElementLFOEQ, {64, 318, 138, 17}},
        {tree->elementSwitchNormal, {7, 165, 15, 204}},
        {tree->spinDrumKey, {23, 179, 28, 13}},
    };
    for (const auto& c : controls)
        EXPECT_EQ(QRect(c.control->mapTo(tree, QPoint(0, 0)), c.control->size()), c.inTree)
            << c.control->objectName().toStdString();
    EXPECT_EQ(tree->size(), QSize(202, 419));
    ASSERT_EQ(tree->elementSwitchNormal->buttonCount, 8);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(tree->elementSwitchNormal->buttonRect(n).top() + 165, 168 + 27 * n) << n;
    EXPECT_EQ(tree->spinDrumKey->namedAddress(), QStringLiteral("00kEditorState/kSelectElement"));
    // The switch keeps its first button's address; the others follow it element by element.
    EXPECT_EQ(tree->elementSwitchNormal->namedAddress(),
              QStringLiteral("FE00kVoiceElementParam8/kElementAssign"));
    EXPECT_EQ(tree->findChild<QObject*>(QStringLiteral("selectSample")), nullptr);
    EXPECT_NE(tree->qt_metacast("Ui::TreePart"), nullptr);
}

TEST_F(PartTree, LeftAndRightMoveTheFocusBetweenNodesAndPages) {
    click(tree->selectElement3);
    click(tree->selectElementFilter);
    const struct {
        QWidget* from;
        int key;
        QWidget* to;
        int copySource;
    } moves[] = {
        {tree->selectElementFilter, Qt::Key_Right, tree->selectElementFilterTypeFEG, -1},
        {tree->selectElementFilterTypeFEG, Qt::Key_Left, tree->selectElementFilter, -1},
        {tree->selectElementFilter, Qt::Key_Left, tree->selectElement3, TreePart::CopyElementNode},
        {tree->selectElement3, Qt::Key_Right, tree->selectElementFilter, TreePart::CopyElementPage},
        {tree->selectElement3, Qt::Key_Left, tree->selectNormalElement, -1},
        {tree->selectNormalElement, Qt::Key_Right, tree->selectElement3, -1},
        {tree->selectPartCommonGeneral, Qt::Key_Left, tree->selectNormalPartCommon,
         TreePart::CopyPartCommonNode},
        {tree->selectNormalPartCommon, Qt::Key_Right, tree->selectPartCommonGeneral,
         TreePart::CopyPartCommonPage},
    };
    for (const auto& m : moves) {
        const int before = tree->copyFrom();
        QKeyEvent press(QEvent::KeyPress, m.key, Qt::NoModifier);
        EXPECT_TRUE(tree->eventFilter(m.from, &press)) << m.from->objectName().toStdString();
        EXPECT_EQ(window->focusWidget(), m.to) << m.from->objectName().toStdString();
        EXPECT_EQ(tree->copyFrom(), m.copySource < 0 ? before : m.copySource);
    }
    // Other keys pass.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    EXPECT_FALSE(tree->eventFilter(tree->selectElement3, &up));
}

TEST_F(PartTree, TheSavedSelectionComesBackAndStrayValuesChangeNothing) {
    click(tree->selectElement6);
    click(tree->selectElementAmplitude);
    click(tree->selectElementAmplitudeScale);
    TreePart::KeepState kept;
    tree->saveState(kept);
    EXPECT_EQ(kept.editorGroup, TreePart::ElementGroup);
    EXPECT_EQ(kept.elementPage, TreePart::Amplitude);
    EXPECT_EQ(kept.amplitudePage, TreePart::AmplitudeScale);
    EXPECT_EQ(kept.currentElement, 5);

    click(tree->selectElement1);
    click(tree->selectElementOscillatorPitch);
    tree->loadState(kept);
    EXPECT_TRUE(tree->selectElement6->isChecked());
    EXPECT_STREQ(tree->currentPage()->metaObject()->className(), "ElementAmplitudeScale");

    TreePart::KeepState stray = kept;
    stray.editorGroup = 9;
    stray.elementPage = -2;
    stray.currentElement = 8;
    stray.amplitudePage = 5;
    stray.effectSelection = 4;
    tree->loadState(stray);
    TreePart::KeepState after;
    tree->saveState(after);
    EXPECT_EQ(after.currentElement, 5);
    EXPECT_EQ(after.amplitudePage, TreePart::AmplitudeScale);
    EXPECT_EQ(after.effectSelection, kept.effectSelection);
}

} // namespace
