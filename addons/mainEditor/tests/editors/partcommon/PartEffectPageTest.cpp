// The part effect page bound to a part over the served parameter model: what the mode, the voice
// type, the part's output and insertion switch and the selected drum key's routing show, the
// fall-back to chorus when the insertion selectors go, the routing diagram fed by the page, the
// insertion page following the selected insertion, and a page bound but never shown.
#include "addons/mainEditor/editors/effect/EffectElementOutDrum.h"
#include "addons/mainEditor/editors/effect/EffectElementOutNormal.h"
#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "addons/mainEditor/editors/effect/EffectPartInsertion.h"
#include "addons/mainEditor/editors/partcommon/PartCommonEffect.h"
#include "addons/mainEditor/tests/support/PartPageFixture.h"

namespace {

// Positions in the page's notifier table. The tests also use bare indexes: e is an element's
// output and 8 + e its switch, for e from 0 to 7, 17 is the drum key's switch and 18 the selected
// key.
enum : int { kPartInsertion = 19, kPartOutput = 20, kKeyOutput = 21, kKeyRouting = 16 };

// Each test that uses the fixture's page calls bind() before it writes through a notifier, because
// the notifier supplies the address that is written.
class PartEffectPageTest : public PartPageFixtureOf<PartCommonEffect> {
protected:
    // The value goes to the parameter behind the notifier, not to a widget, so the page has to
    // pick it up by itself. The notifier is looked up on each call, so a write made after another
    // drum key is selected uses the address it holds by then.
    void setNotifier(int index, int value) { setParameter(*page->notifier(index), value); }
    // The order is insertion A, insertion B, chorus, reverb, with image 1 for the selected one and
    // 0 for the rest: chorus selected reads {0, 0, 1, 0}.
    std::vector<int> selectorImages() const {
        return {page->partInsertion()->selectInsertionEffectA->currentImage(),
                page->partInsertion()->selectInsertionEffectB->currentImage(),
                page->selectChorus->currentImage(), page->selectReverb->currentImage()};
    }
};

// One row of the routing table: what is set first, then what must show. The rows are filled by
// position, so a field moved or added here means changing each row too.
struct Routing {
    int mode; // 0 voice mode
    bool drum;
    int partOutput;
    int keyOutput;
    int partInsertion;
    int keyRouting;
    // Each flag stands for a whole group of widgets that must show or hide together.
    bool switchRow, drumSends, insertionSends, partSends, insertionBlock;
};

class PartEffectRouting : public PartEffectPageTest,
                          public ::testing::WithParamInterface<Routing> {};

// Each row writes all its inputs, so no result rests on the model's initial values.
TEST_P(PartEffectRouting, ShowsWhatTheVoiceAndItsRoutingUse) {
    const Routing& r = GetParam();
    bind();
    showPage();
    setMode(r.mode);
    page->setVoiceType(r.drum);
    setNotifier(kPartOutput, r.partOutput);
    setNotifier(kKeyOutput, r.keyOutput);
    setNotifier(kPartInsertion, r.partInsertion);
    setNotifier(kKeyRouting, r.keyRouting);
    EXPECT_EQ(!page->insertionEffectSwFrame->isHidden(), r.switchRow);
    // isHidden() reads a widget's own flag, whatever its parents do. That matters here: the first
    // row has a normal voice, where the drum block is not the current one, yet expects the drum
    // sends not to be hidden.
    const EffectElementOutDrum* drum = page->drumBlock();
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{drum->dialChorusSend, drum->textChorusSend,
                                               drum->dialReverbSend, drum->textReverbSend})
        EXPECT_EQ(!w->isHidden(), r.drumSends) << w->objectName().toStdString();
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{page->dialInsChorusSend, page->textInsChorusSend,
                                               page->dialInsReverbSend, page->textInsReverbSend})
        EXPECT_EQ(!w->isHidden(), r.insertionSends) << w->objectName().toStdString();
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{page->dialChorusSend, page->textChorusSend,
                                               page->dialReverbSend, page->textReverbSend})
        EXPECT_EQ(!w->isHidden(), r.partSends) << w->objectName().toStdString();
    // The block shows in voice mode or when the part's switch is on: mode 0 with switch 0 shows
    // it, mode 1 with switch 0 hides it.
    EXPECT_EQ(!page->partInsertion()->isHidden(), r.insertionBlock);
    EXPECT_EQ(!page->partInsertion()->selectInsertionEffectB->isHidden(), r.insertionBlock);
    // The diagram follows the part's switch alone, so in the first row it reads off although the
    // insertion block shows.
    EXPECT_EQ(page->effectConnection()->insertionEffectSw(), r.partInsertion != 0);
    // Unlike isHidden(), isVisible() also needs every parent to be shown, which is why the page is
    // shown first.
    EXPECT_EQ(page->drumEffectBackground->isVisible(), r.drum);
}

// In the drum rows the key's routing decides the sends: 0 shows the drum sends only, 1 the
// insertion sends only, 2 both. The part sends go only in the normal voice row with part output 5;
// a drum voice with output 25 keeps them.
INSTANTIATE_TEST_SUITE_P(
    Table, PartEffectRouting,
    ::testing::Values(
        // voice mode: the insertion block always, no switch row
        Routing{0, false, 0, 0, 0, 0, false, true, false, true, true},
        Routing{0, true, 0, 0, 1, 1, false, false, true, true, true},
        // multi mode, normal voice: the part's output and insertion switch decide
        Routing{1, false, 0, 0, 0, 0, true, true, false, true, false},
        Routing{1, false, 5, 0, 1, 0, true, false, false, false, true},
        // multi mode, drum voice with each key on its own output
        Routing{1, true, 25, 0, 1, 0, true, true, false, true, true},
        Routing{1, true, 25, 0, 1, 1, true, false, true, true, true},
        Routing{1, true, 0, 0, 0, 2, true, true, true, true, false}));

TEST_F(PartEffectPageTest, AnInsertionPageFallsBackToChorusWhenItsSelectorGoes) {
    bind();
    setMode(1);
    setNotifier(kPartInsertion, 1);
    page->effectSelect(EffectSuperClass::EffectInsertionB);
    // Going through B first makes the selection of A a real change, as the insertion page starts
    // on block 0.
    page->effectSelect(EffectSuperClass::EffectInsertionA);
    EXPECT_EQ(selectorImages(), std::vector<int>({1, 0, 0, 0}));
    EXPECT_EQ(page->stackEffectParam->currentIndex(), 0);
    // Nothing is selected by hand here: switching the insertion off must itself move the
    // selection, the lit selector and the parameter stack to chorus.
    setNotifier(kPartInsertion, 0);
    EXPECT_EQ(page->selection(), EffectSuperClass::EffectChorus);
    EXPECT_EQ(selectorImages(), std::vector<int>({0, 0, 1, 0}));
    EXPECT_EQ(page->stackEffectParam->currentIndex(), 1);
    // Reverb is selected first so that ending on chorus proves a fall-back; a request that was
    // merely ignored would leave reverb.
    page->effectSelect(EffectSuperClass::EffectReverb);
    page->effectSelect(EffectSuperClass::EffectInsertionB);
    EXPECT_EQ(page->selection(), EffectSuperClass::EffectChorus);
    // In voice mode the block is there whatever the part's switch says.
    setMode(0);
    // The part's switch is still 0 from above, so only the mode can bring the block back.
    EXPECT_FALSE(page->partInsertion()->isHidden());
    page->effectSelect(EffectSuperClass::EffectInsertionB);
    EXPECT_EQ(page->selection(), EffectSuperClass::EffectInsertionB);
}

// Both insertions share one page, which is pointed at block 0 for A and 1 for B. Selecting chorus
// changes the stack's current widget but leaves the block as it was.
TEST_F(PartEffectPageTest, TheInsertionPageFollowsTheLastInsertionSelected) {
    bind();
    setMode(0);
    EXPECT_EQ(page->insertionPage()->part(), kPart);
    EXPECT_EQ(page->insertionPage()->block(), 0);
    page->effectSelect(EffectSuperClass::EffectInsertionB);
    EXPECT_EQ(page->insertionPage()->block(), 1);
    EXPECT_EQ(page->insertionBlock(), 1);
    page->effectSelect(EffectSuperClass::EffectChorus);
    EXPECT_EQ(page->insertionPage()->block(), 1);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->chorusPage());
    page->effectSelect(EffectSuperClass::EffectInsertionA);
    EXPECT_EQ(page->insertionPage()->block(), 0);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->insertionPage());
}

// The element's lamp at (5, 4 + 11e) and its arrow at (32, 5 + 11e) of the diagram's picture.
QImage diagramArea(const EffectConnection* diagram, QPoint at) {
    // The copy owns its pixels, so a patch taken earlier stays comparable after the diagram is
    // redrawn.
    return diagram->backgroundPixmap().toImage().copy(QRect(at, QSize(6, 6)));
}

TEST_F(PartEffectPageTest, TheDiagramFollowsTheElementsFromTheInstrument) {
    bind();
    EffectConnection* diagram = page->effectConnection();
    EXPECT_EQ(diagram->type(), EffectConnection::TypeNormalVoice);
    for (int e : {0, 3, 7}) {
        SCOPED_TRACE(e);
        // Rows are 11 pixels apart: element 3 has its lamp at y = 4 + 33 = 37 and its arrow at y =
        // 38.
        const QPoint lamp(5, 4 + 11 * e);
        const QPoint arrow(32, 5 + 11 * e);
        // Switching off first gives a known starting picture whatever the model held.
        setNotifier(8 + e, 0);
        const QImage off = diagramArea(diagram, lamp);
        setNotifier(8 + e, 1);
        EXPECT_TRUE(diagram->elementSw(e));
        EXPECT_TRUE(page->normalBlock()->elementSw(e));
        EXPECT_NE(diagramArea(diagram, lamp), off);
        setNotifier(8 + e, 0);
        EXPECT_FALSE(diagram->elementSw(e));
        EXPECT_EQ(diagramArea(diagram, lamp), off);
        setNotifier(e, 2);
        EXPECT_EQ(diagram->elementOut(e), 2);
        // The switch is off for both arrow pictures, so only the output, 2 and then 1, can make
        // them differ.
        const QImage toB = diagramArea(diagram, arrow);
        setNotifier(e, 1);
        EXPECT_EQ(diagram->elementOut(e), 1);
        EXPECT_NE(diagramArea(diagram, arrow), toB);
    }
    EXPECT_EQ(page->notifier(3)->channel(), kPart);
}

TEST_F(PartEffectPageTest, ADrumVoiceShowsTheSelectedKeyAndFollowsIt) {
    bind();
    page->setVoiceType(true);
    EffectConnection* diagram = page->effectConnection();
    EXPECT_EQ(diagram->type(), EffectConnection::TypeDrumVoice);
    EXPECT_EQ(page->stackElementOut->currentWidget(), page->drumBlock());
    // Kept to show below that selecting another key moves the button to another element address.
    const short keyElement = page->drumBlock()->btnElementSw->element();
    setNotifier(18, 5);
    EXPECT_EQ(page->drumKey(), 5);
    QString name;
    api->MAPI_getDisplayStringForValue(0, 0, &name, nullptr, 5, 0, EditorValues::kEditorState,
                                       EditorValues::kSelectElement);
    // Without this check an empty name could match an empty label and prove nothing.
    ASSERT_FALSE(name.isEmpty());
    // The diagram's label has no spaces. remove() edits in place, hence the temporary copy.
    EXPECT_EQ(diagram->drumKeyName(), QString(name).remove(u' '));
    EXPECT_NE(page->drumBlock()->btnElementSw->element(), keyElement);
    // The page's notifiers must move with the button, or the page would go on listening to the key
    // selected before.
    EXPECT_EQ(page->notifier(kKeyOutput)->element(), page->drumBlock()->btnElementSw->element());
    setNotifier(17, 1);
    EXPECT_TRUE(diagram->drumKeySw());
    EXPECT_TRUE(page->drumBlock()->elementSw());
    setNotifier(kKeyRouting, 2);
    EXPECT_EQ(diagram->drumKeyOut(), 2);
    page->setVoiceType(false);
    EXPECT_EQ(diagram->type(), EffectConnection::TypeNormalVoice);
    EXPECT_EQ(page->stackElementOut->currentWidget(), page->normalBlock());
}

// The part tree's copies bind a page they never show.
TEST_F(PartEffectPageTest, APageBoundButNeverShownCarriesThePartsAddresses) {
    // The window is the copy's parent, but the copy is a local and is destroyed first, which takes
    // it off the window's child list.
    PartCommonEffect copy(window.get());
    copy.initialize(api);
    copy.setPart(7);
    EXPECT_FALSE(copy.isVisible());
    EXPECT_EQ(copy.normalBlock()->radio(2, 0)->channel(), 7);
    EXPECT_EQ(copy.partInsertion()->insertionEffectBType->channel(), 7);
    EXPECT_EQ(copy.dialChorusSend->channel(), 7);
    EXPECT_EQ(copy.insertionEffectSwCurrent->channel(), 7);
    EXPECT_EQ(copy.notifier(kPartOutput)->channel(), 7);
    EXPECT_EQ(copy.insertionPage()->part(), 7);
    EXPECT_EQ(copy.effectConnection()->part(), 7);
    // The type list has to be filled by the binding itself, as no show event ever comes.
    EXPECT_FALSE(copy.partInsertion()->insertionEffectAType->labels().isEmpty());
}

TEST_F(PartEffectPageTest, TheBackgroundsAndEffectPagesFollowTheMode) {
    bind();
    setMode(0);
    const QImage voice = page->backgroundPixmap().toImage();
    // The pictures are compared as images because QImage compares pixel content and QPixmap has no
    // such comparison.
    EXPECT_EQ(voice, QPixmap(QStringLiteral(":/img/editor/kolq_bak_voi_efc.png")).toImage());
    setMode(1);
    EXPECT_EQ(page->backgroundPixmap().toImage(),
              QPixmap(QStringLiteral(":/img/editor/kolq_bak_par_com_efc.png")).toImage());
    EXPECT_NE(page->qt_metacast("EffectSuperClass"), nullptr);
    // className() names the nearest class with its own Q_OBJECT, so this fails if the page loses
    // the macro.
    EXPECT_STREQ(page->metaObject()->className(), "PartCommonEffect");
}

} // namespace
