// The element output blocks: arrows dim for a silent element and bright for a sounding one, the
// drum key's sends shown or hidden, and the drum key typed as a note name.
#include "addons/mainEditor/editors/effect/EffectElementOutDrum.h"
#include "addons/mainEditor/editors/effect/EffectElementOutNormal.h"
#include "addons/mainEditor/tests/support/PageFixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Compares pixels, since QPixmap has no comparison by content. A null first image matches nothing,
// so a radio without an image ends up as -1 in rowImages() rather than matching an empty arrow.
bool sameImage(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && a.toImage() == b.toImage();
}

// The images of a row of radios, as indexes into the arrow table (-1: none of them).
std::vector<int> rowImages(const ElementOutArrows& arrows, CRadioButton_vst_rack_qx* a,
                           CRadioButton_vst_rack_qx* b, CRadioButton_vst_rack_qx* thru) {
    std::vector<int> indexes;
    for (CRadioButton_vst_rack_qx* radio : {a, b, thru}) {
        // The search does not stop at the first match, so of several equal arrows the highest
        // index is reported. The expected rows can therefore be met only if no later arrow has the
        // same pixels as an expected one.
        int found = -1;
        for (int i = 0; i < ElementOutArrows::kCount; ++i)
            if (sameImage(radio->combinedImage(), arrows.image(i)))
                found = i;
        indexes.push_back(found);
    }
    return indexes;
}

// Indexes in the order A, B, thru. The bright arrow of a radio lies three after its dim one: B is
// 1 when dim and 4 when bright.
const std::vector<int> kDim = {0, 1, 2};
const std::vector<int> kBright = {3, 4, 5};

// The blocks are built alone here, without a page or memory API. The application is a member so
// that it exists before a test makes its first widget or pixmap.
class ElementOutBlockTest : public ::testing::Test {
protected:
    QApplication& application = testApplication();
    std::vector<int> row(const EffectElementOutNormal& block, int e) const {
        return rowImages(block.arrows(), block.radio(e, 0), block.radio(e, 1), block.radio(e, 2));
    }
    std::vector<int> row(const EffectElementOutDrum& block) const {
        return rowImages(block.arrows(), block.btnElementOutA, block.btnElementOutB,
                         block.btnElementOutThru);
    }
};

TEST_F(ElementOutBlockTest, AnElementSwitchBrightensExactlyItsThreeRadiosOnce) {
    EffectElementOutNormal block;
    // Dim is the state right after construction, before any call to setElementSw().
    for (int e = 0; e < EffectElementOutNormal::kElements; ++e)
        EXPECT_EQ(row(block, e), kDim) << "element " << e;
    EXPECT_EQ(block.radio(3, 0), block.btnElementOut4A);
    EXPECT_EQ(block.radio(3, 2), block.btnElementOut4Thru);

    block.setElementSw(3, false); // the state it already has
    EXPECT_EQ(row(block, 3), kDim);
    block.setElementSw(3, true);
    for (int e = 0; e < EffectElementOutNormal::kElements; ++e)
        EXPECT_EQ(row(block, e), e == 3 ? kBright : kDim) << "element " << e;

    // The same state again sets nothing: an image changed since stays.
    block.btnElementOut4A->setCombinedImage(block.arrows().image(2));
    block.setElementSw(3, true);
    // Image 2 is the dim thru arrow, put on the A radio by hand. Had the repeated call drawn the
    // row again, the first index would be 3.
    EXPECT_EQ(row(block, 3), (std::vector<int>{2, 4, 5}));
    // A real change draws all three radios again, including the one changed by hand: {2, 4, 5}
    // becomes {0, 1, 2}.
    block.setElementSw(3, false);
    EXPECT_EQ(row(block, 3), kDim);

    block.setElementSw(8, true); // no ninth element: nothing happens
    block.setElementSw(-1, true);
    // Valid elements are 0 to 7. Reading outside them answers false, even just after a call that
    // tried to switch 8 on.
    EXPECT_FALSE(block.elementSw(8));
}

TEST_F(ElementOutBlockTest, TheRadiosOfARowShareTheElementsOutputWithTheirOwnValues) {
    EffectElementOutNormal block;
    for (int e = 0; e < EffectElementOutNormal::kElements; ++e) {
        // The element is written with two digits, so element 3 gives
        // FE03kVoiceElementParam8/kInsertionEffectSwitch.
        const QString address = QStringLiteral("FE%1kVoiceElementParam8/kInsertionEffectSwitch")
                                    .arg(e, 2, 10, QChar('0'));
        // The three radios write one parameter: A sets 1, B sets 2 and thru sets 0. The thru radio
        // comes last in the row although its value is the lowest.
        const int values[] = {1, 2, 0};
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(block.radio(e, r)->namedAddress(), address);
            EXPECT_EQ(block.radio(e, r)->onValue(), values[r]);
            EXPECT_EQ(block.radio(e, r)->pos(), QPoint(2 + 14 * r, 1));
        }
        // Radio positions are relative to the row's own frame, which is why they are the same for
        // every element. The frames carry the offset: the one for element 7 is at 50 + 18 * 7 =
        // 176.
        EXPECT_EQ(block.radio(e, 0)->parentWidget()->pos(), QPoint(27, 50 + 18 * e));
    }
    // One column of eight switches, 18 pixels apart.
    EXPECT_EQ(block.btnsElementSw->buttonRect(7), QRect(3, 3 + 7 * 18, 9, 9));
}

TEST_F(ElementOutBlockTest, TheDrumBlockStartsDimAndItsSwitchBrightensAllThree) {
    EffectElementOutDrum block;
    EXPECT_EQ(row(block), kDim);
    block.setElementSw(true);
    EXPECT_EQ(row(block), kBright);
    // Index 0 is the dim A arrow. It stays on the B radio through the repeated call, where a
    // redraw would have put 4.
    block.btnElementOutB->setCombinedImage(block.arrows().image(0));
    block.setElementSw(true);
    EXPECT_EQ(row(block), (std::vector<int>{3, 0, 5}));
    block.setElementSw(false);
    EXPECT_EQ(row(block), kDim);
}

TEST_F(ElementOutBlockTest, HidingTheSendsHidesOnlyTheDialsAndTheirTexts) {
    EffectElementOutDrum block;
    // Without this the kept controls would not count as visible, since isVisible() also depends on
    // the parent.
    block.show();
    block.setEffectSendVisible(false);
    for (QWidget* send :
         std::initializer_list<QWidget*>{block.dialChorusSend, block.textChorusSend,
                                         block.dialReverbSend, block.textReverbSend})
        EXPECT_TRUE(send->isHidden()) << send->objectName().toStdString();
    for (QWidget* kept : std::initializer_list<QWidget*>{block.textDrumKey, block.btnElementSw,
                                                         block.btnElementOutA, block.btnElementOutB,
                                                         block.btnElementOutThru})
        EXPECT_TRUE(kept->isVisible()) << kept->objectName().toStdString();
    block.setEffectSendVisible(true);
    EXPECT_TRUE(block.dialReverbSend->isVisible());
    EXPECT_TRUE(block.textChorusSend->isVisible());
}

// Unlike the tests above, these need a page and the memory API, because they check values arriving
// from the parameter memory.
class ElementSwitchBindingTest : public PageFixture {};

// The column's addresses name the eight elements of the current part, each its own switch.
TEST_F(ElementSwitchBindingTest, TheSwitchesFollowTheEightElementsOfThePart) {
    // The page owns the block. The block is made before the part is assigned to the page, and that
    // one assignment is expected to leave the column ready on channel 2.
    auto* block = new EffectElementOutNormal(page.get());
    api->MAPI_assignServerPart(page.get(), 2);
    const CPluralButtons_vst_rack_qx& column = *block->btnsElementSw;
    ASSERT_TRUE(column.memAPIReady());
    EXPECT_EQ(column.channel(), 2);
    // Writes one element's switch in the memory, counting from the column's first element. The
    // notification is posted, so the events must run before the column is read.
    const auto assign = [&](int element, int on) {
        api->MAPI_setIndParam(static_cast<short>(column.element() + element), column.param(), 2, on,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    };
    // All switches are cleared first, so the result does not depend on what the memory held.
    for (int e = 0; e < EffectElementOutNormal::kElements; ++e)
        assign(e, 0);
    for (int e = 0; e < EffectElementOutNormal::kElements; ++e) {
        assign(e, 1);
        // Earlier switches stay on: after element 2, buttons 0 to 2 are on and 3 to 7 off. Two
        // buttons sharing one address would break this pattern.
        for (int k = 0; k < EffectElementOutNormal::kElements; ++k)
            EXPECT_EQ(column.isOn(k), k <= e) << "element " << e << ", button " << k;
    }
}

// The key name is typed as the key's note name; the field takes only note-name characters, and
// the name is matched with spaces removed and without regard to case.
class DrumKeyNameTest : public PageFixture {
protected:
    // The block already exists here although it is declared last, because member initializers run
    // before the constructor body. It must be on screen for the double click in typeName().
    DrumKeyNameTest() {
        block->resize(71, 221);
        api->MAPI_assignServer(block, 0, 0, 0);
        window->show();
        block->show();
    }
    // Reads the key from the memory and not from the control, so a test sees that the typed name
    // really got there.
    int selectedKey() const {
        const CTextSlider_vst_rack_qx& key = *block->textDrumKey;
        return api->MAPI_getIndParam(key.element(), key.param(), key.channel(), false, nullptr);
    }
    // Opens the control's edit box by a double click, empties it and types the text. The entry is
    // left open, so the caller must finish it with acceptEditing(). Returns null if no box opened.
    QLineEdit* typeName(const QString& text) {
        CTextSlider_vst_rack_qx* key = block->textDrumKey;
        QTest::mouseDClick(key, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
        auto* box = key->findChild<QLineEdit*>();
        if (!box)
            return nullptr;
        box->selectAll();
        box->del();
        QTest::keyClicks(box, text);
        return box;
    }
    EffectElementOutDrum* block = new EffectElementOutDrum(window.get());
};

TEST_F(DrumKeyNameTest, OnlyNoteNameCharactersAreTakenAndTheNameIsFoundLoosely) {
    CTextSlider_vst_rack_qx* key = block->textDrumKey;
    ASSERT_TRUE(key->memAPIReady());
    ASSERT_GT(key->maximum(), key->minimum());
    // The display text of a key other than the current one, typed in lower case with a space.
    const int target = key->minimum() + 5 < key->maximum() ? key->minimum() + 5 : key->maximum();
    QString shown;
    key->stringForValue(target, shown);
    ASSERT_FALSE(shown.isEmpty());
    QString typed = shown.toLower();
    // A name like C#3 would be typed as c #3. The check above that the text is not empty keeps
    // index 1 within the string.
    typed.insert(1, u' ');

    // The four leading characters belong to no note name and must be refused by the box, leaving
    // just the name.
    QLineEdit* box = typeName(QStringLiteral("hxz!") + typed);
    ASSERT_NE(box, nullptr);
    // Spaces and case are evened out on both sides, so the test does not fix whether the box
    // itself changes them.
    EXPECT_EQ(box->text().toUpper().remove(u' '), shown.toUpper().remove(u' '));
    key->acceptEditing();
    EXPECT_EQ(selectedKey(), target);
}

} // namespace
