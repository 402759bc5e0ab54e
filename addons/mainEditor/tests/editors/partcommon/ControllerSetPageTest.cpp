// The controller-set page bound to a part over the served parameter model: each set's graph and
// scale follow its source (also when the page is first bound), the element switches and the
// receive switches follow destination, voice type, mode and the control-change switch, a click
// on an element switch reaches the instrument for that element, and the popups read their texts
// again when the controller assignments or insertion types they name change.
#include "addons/mainEditor/editors/partcommon/PartCommonControlSet.h"
#include "addons/mainEditor/tests/support/PartPageFixture.h"

#include <QTest>

#include <set>

namespace {

class ControllerSetPageTest : public PartPageFixtureOf<PartCommonControlSet> {
protected:
    // Reads the three scale texts of one set from left to right, the order of kBipolar and
    // kUnipolar. The side and the number make up the object name, so set 3 reads depthLabelLeft3,
    // depthLabelCenter3 and depthLabelRight3.
    QStringList scale(int set) const {
        const QString n = QString::number(set);
        QStringList texts;
        for (const char* which : {"Left", "Center", "Right"})
            texts << page->findChild<CLabelDisplay*>(
                             QStringLiteral("depthLabel%1%2").arg(QLatin1String(which), n))
                         ->text();
        return texts;
    }
    // Takes the first 18 direct children in the order they were added. This relies on the form
    // creating the receive switches before anything else in that frame; a widget put ahead of them
    // would push the last switch out of the list.
    QList<QWidget*> receiveSwitches() const {
        return page->partCommonRCVControlSet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
            .toList()
            .mid(0, 18);
    }
};

// The same three depths in two notations: 0, 64 and 127 read as -64, 0 and +63 once the centre
// value 64 is subtracted.
const QStringList kBipolar = {"-64", "0", "+63"};
const QStringList kUnipolar = {"0", "64", "127"};

TEST_F(ControllerSetPageTest, ASetsSourceChoosesItsGraphTypeAndScale) {
    bind();
    // Graph types alternate from row to row up to source 9, so a graph or scale left over from the
    // row before would be noticed. The last column is the left label's alignment, which gains
    // AlignHCenter for a unipolar source.
    const struct {
        int source;
        int type;
        QStringList texts;
        Qt::Alignment left;
    } rows[] = {
        {5, 0, kBipolar, Qt::AlignLeft | Qt::AlignVCenter},
        {1, 1, kUnipolar, Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter},
        {7, 0, kBipolar, Qt::AlignLeft | Qt::AlignVCenter},
        {4, 1, kUnipolar, Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter},
        {8, 0, kBipolar, Qt::AlignLeft | Qt::AlignVCenter},
        {6, 1, kUnipolar, Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter},
        {0, 0, kBipolar, Qt::AlignLeft | Qt::AlignVCenter},
        {9, 1, kUnipolar, Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter},
        {11, 1, kUnipolar, Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        setParameter(*page->controlSource3, r.source);
        EXPECT_EQ(page->depthGraph3->graphType(), r.type);
        EXPECT_EQ(scale(3), r.texts);
        EXPECT_EQ(page->depthLabelLeft3->alignment(), r.left);
        // The other two labels keep the form's alignments.
        EXPECT_EQ(page->depthLabelRight3->alignment(),
                  Qt::AlignLeft | Qt::AlignRight | Qt::AlignVCenter);
    }
    // Values the model never holds are drawn like a unipolar source.
    for (int source : {12, 255, -1}) {
        SCOPED_TRACE(source);
        // Called directly with the widgets of set 2, since these sources cannot be reached through
        // the model. The graph gets a type of its own for them, while the texts are those of a
        // unipolar source.
        PartCommonControlSet::drawScale(page->depthGraph2, page->depthLabelLeft2,
                                        page->depthLabelCenter2, page->depthLabelRight2, source);
        EXPECT_EQ(page->depthGraph2->graphType(), PartCommonControlSet::kGraphUnknown);
        EXPECT_EQ(scale(2), kUnipolar);
    }
}

// A source that is 0 before and after binding reports no change; the scale is drawn anyway.
TEST_F(ControllerSetPageTest, EveryScaleIsDrawnWhenThePageIsBound) {
    // The labels start out empty, so the texts found after binding must have been drawn by it.
    for (int set = 1; set <= 6; ++set)
        EXPECT_EQ(scale(set), QStringList({"", "", ""}));
    {
        // The part's sources, set before this page is bound to it.
        PartCommonControlSet other(window.get());
        // A second page on the same part puts the values into the model. It is destroyed at the
        // end of the block, before the page under test is bound.
        other.initialize(api);
        other.setPart(kPart);
        setParameter(*other.controlSource1, 0);
        // The contrasting case: source 2 needs the unipolar scale, so drawing one fixed scale for
        // all sets would not pass.
        setParameter(*other.controlSource2, 2);
    }
    page->initialize(api);
    page->setPart(kPart);
    // Lets queued events run before the labels are read.
    QCoreApplication::processEvents();
    // Confirms the premise of the test, that the first source really is 0 after binding.
    EXPECT_EQ(page->controlSource1->value(), 0);
    EXPECT_EQ(scale(1), kBipolar);
    EXPECT_EQ(scale(2), kUnipolar);
    EXPECT_EQ(page->depthGraph2->graphType(), 1);
}

TEST_F(ControllerSetPageTest, ElementSwitchesShowOnlyForPerElementDestinationsOfANormalVoice) {
    bind();
    // The rows stand on both sides of the range's limits: 40 and 69 hide the switches, 41 and 68
    // show them. The last two repeat the inner limits with a drum voice, which hides them whatever
    // the destination.
    const struct {
        int destination;
        bool drum;
        bool shown;
    } rows[] = {
        {40, false, false}, {41, false, true}, {68, false, true},
        {69, false, false}, {41, true, false}, {68, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.destination << (r.drum ? " drum" : ""));
        page->setVoiceType(r.drum);
        setParameter(*page->controllerSetDestination5, r.destination);
        // isHidden tells whether the widget itself was hidden. isVisible would also depend on the
        // page being on screen, and this test never shows it.
        EXPECT_EQ(!page->elementSW5->isHidden(), r.shown);
        EXPECT_FALSE(page->controllerSetDestination5->isHidden());
    }
}

TEST_F(ControllerSetPageTest, ReceiveSwitchesFollowModeVoiceTypeAndControlChange) {
    bind();
    // These four depend on the mode alone. The control change switch has to be among them: if it
    // followed its own value, turning it off would hide the control that turns it on again.
    const std::set<QString> always = {"programChangebtn", "pitchBandBtn", "chAfterTouchBtn",
                                      "ctrlChangeBtn"};
    // The expected columns build on one another. Mode 1 shows the four fixed switches, control
    // change switched on adds the controllers, and a normal voice adds sustain. Mode 1 with
    // control change and a drum voice thus shows everything except sustain.
    const struct {
        int mode;
        bool controlChange;
        bool drum;
        bool always, controllers, sustain;
    } rows[] = {
        {0, true, false, false, false, false}, {1, false, false, true, false, false},
        {1, true, false, true, true, true},    {1, true, true, true, true, false},
        {0, false, true, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << r.mode << " cc " << r.controlChange << " drum " << r.drum);
        setMode(r.mode);
        page->setVoiceType(r.drum);
        setParameter(*page->ctrlChangeBtn, r.controlChange);
        const QList<QWidget*> switches = receiveSwitches();
        // A shorter list would let the loop pass with switches left untested.
        ASSERT_EQ(switches.size(), 18);
        for (QWidget* s : switches) {
            const QString name = s->objectName();
            // The name decides which column applies; a switch that is neither in the fixed set nor
            // the sustain switch counts as a controller.
            const bool expected = always.count(name)     ? r.always
                                  : name == "sustainBtn" ? r.sustain
                                                         : r.controllers;
            EXPECT_EQ(!s->isHidden(), expected) << name.toStdString();
        }
    }
}

TEST_F(ControllerSetPageTest, AnElementSwitchClickWritesThatElementsSwitchOfTheSet) {
    bind();
    showPage();
    // Destination 41 is the lowest that shows the element switches, so the row can be clicked.
    setParameter(*page->controllerSetDestination1, 41);
    // One notifier per element in element order, so index 2 is the third element and carries the
    // address that starts with FE02.
    const QList<CSimpleNotifier*> row =
        page->elementSW1->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(row.size(), 8);
    const auto valueOf = [&](const CSimpleNotifier* n) { return parameter(*n); };
    const CSimpleNotifier& third = *row[2];
    EXPECT_EQ(third.namedAddress(), QStringLiteral("FE02kVoiceElementParam8/kControlBox1Sw"));
    EXPECT_EQ(third.channel(), kPart);
    // Compared with the first notifier, so the test does not depend on the number the elements
    // start from.
    EXPECT_EQ(third.element(), row[0]->element() + 2);
    const int before = valueOf(&third);
    // The next element's value is kept to show that the click changes one switch only.
    const int neighbour = valueOf(row[3]);
    const QPoint at = page->elementSW1->buttonRect(2).center();
    // Collects the addresses written while the click runs, to be compared with those of a direct
    // write.
    const auto clicked = addressesOf([&] {
        QTest::mousePress(page->elementSW1, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(page->elementSW1, Qt::LeftButton, Qt::NoModifier, at);
    });
    const int after = valueOf(&third);
    EXPECT_NE(after, before);
    EXPECT_EQ(valueOf(row[3]), neighbour);
    // Puts the old value back first, so that the direct write below is a real change and has
    // something to send.
    setParameter(third, before);
    const auto direct = addressesOf([&] { setParameter(third, after); });
    ASSERT_FALSE(clicked.empty());
    ASSERT_FALSE(direct.empty());
    // The last address of the click must equal that of the direct write, which checks the target
    // without spelling out the address itself.
    EXPECT_EQ(clicked.back(), direct.back());
}

TEST_F(ControllerSetPageTest, AControlNumberChangeRedrawsEverySourceText) {
    bind();
    for (CVPopup* source : {page->controlSource1, page->controlSource2, page->controlSource3,
                            page->controlSource4, page->controlSource5, page->controlSource6})
        setParameter(*source, 3);
    // Set 6 leaves the common source again and serves as the control: its text must survive the
    // change that redraws sets 1 to 5.
    setParameter(*page->controlSource6, 1);
    CSimpleNotifier* fc1 = notifier("00kSystemParam8/kFc1ControlNumber");
    ASSERT_NE(fc1, nullptr);
    // Starts from a known number, so that the later step to 11 is certain to be a change.
    setParameter(*fc1, 4);
    const QString before = page->controlSource1->shownText();
    const QString other = page->controlSource6->shownText();
    setParameter(*fc1, 11);
    EXPECT_NE(page->controlSource1->shownText(), before);
    EXPECT_TRUE(page->controlSource1->shownText().contains(QStringLiteral("11")))
        << page->controlSource1->shownText().toStdString();
    EXPECT_EQ(page->controlSource5->shownText(), page->controlSource1->shownText());
    EXPECT_EQ(page->controlSource6->shownText(), other);
    // Only the text is read again; the stored source stays 3 and its graph stays unipolar.
    EXPECT_EQ(page->controlSource1->value(), 3);
    EXPECT_EQ(page->depthGraph1->graphType(), 1);
}

TEST_F(ControllerSetPageTest, AnInsertionTypeChangeRedrawsEveryDestinationText) {
    bind();
    // Both sets get a destination whose text depends on the type of the first insertion block, so
    // one type change must reach the two of them.
    for (CVPopup* d : {page->controllerSetDestination1, page->controllerSetDestination4})
        setParameter(*d, 1);
    CSimpleNotifier* typeA = notifier("FE00kVoiceInsertionBlockParam16/kTypeIndex");
    ASSERT_NE(typeA, nullptr);
    // The type belongs to the part, so a notifier on another channel would watch the wrong voice.
    EXPECT_EQ(typeA->channel(), kPart);
    setParameter(*typeA, 1);
    const QString before = page->controllerSetDestination1->shownText();
    setParameter(*typeA, 20);
    EXPECT_NE(page->controllerSetDestination1->shownText(), before);
    EXPECT_EQ(page->controllerSetDestination4->shownText(),
              page->controllerSetDestination1->shownText());
    // The destination itself is unchanged; the type affects how it is named.
    EXPECT_EQ(page->controllerSetDestination1->value(), 1);
}

TEST_F(ControllerSetPageTest, APasteBetweenModesLeavesOutExactlyTheReceiveSwitches) {
    bind();
    // The expected list is read from the switches themselves, so a new receive switch that is
    // missing from the page's list shows up as a difference.
    QStringList addresses;
    for (QWidget* s : receiveSwitches())
        addresses << s->property("namedAddress").toString();
    QStringList excluded = page->excludeDiffModeCopyParameterList();
    EXPECT_EQ(excluded.size(), 18);
    // Must come before the sort, which loses the page's own order.
    EXPECT_EQ(excluded.last(), QStringLiteral("FEkMultiPartParam8/kReceiveSustainSostenute"));
    excluded.sort();
    addresses.sort();
    // With both lists sorted the order no longer matters, but a missing, extra or doubled address
    // still fails.
    EXPECT_EQ(excluded, addresses);
    EXPECT_TRUE(page->excludeCopyParameterList().isEmpty());
}

TEST_F(ControllerSetPageTest, TheBackgroundFollowsTheModeAndThePageIsKeptWhenReplaced) {
    // Asked before binding: keeping the page does not depend on its having a part.
    EXPECT_TRUE(page->keepAlive());
    EXPECT_NE(page->qt_metacast("Ui::PartCommonControlSet"), nullptr);
    bind();
    setMode(0);
    // The picture of mode 0 is kept as an image, because pixmaps offer no comparison of their
    // content.
    const QImage voice = page->backgroundPixmap().toImage();
    setMode(1);
    EXPECT_NE(page->backgroundPixmap().toImage(), voice);
    EXPECT_EQ(page->backgroundPixmap().toImage(),
              QPixmap(QStringLiteral(":/img/editor/kolq_bak_controlset.png")).toImage());
}

} // namespace
