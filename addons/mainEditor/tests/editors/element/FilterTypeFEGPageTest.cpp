/*
 * Checks how the live filter page reacts to its filter type, the voice type, hovering and popups.
 * The fixture supplies a page that is initialized and set to a part and element; tests change a
 * parameter or send an event, then read back hidden controls, the label and the state of the
 * graphs. A table of types drives the layout test, which also holds the captions of the background
 * image to the controls shown. Pages built without initialize cover the state before a known type
 * arrives. The last test paints the page and reads line colours from the graphs' own pictures.
 */
#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/editors/element/ElementFilterTypeFEG.h"
#include "addons/mainEditor/tests/editors/element/GraphLines.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "tools/artwork/CaptionTable.h"
#include "widgets/frames/CExpress.h"

#include <initializer_list>
#include <string>

namespace {

constexpr int kPart = 2;
constexpr int kElement = 4;

// Reads isHidden, the widget's own hide flag, and not isVisible, which would be false for
// everything on a page that is not on screen. It stops at the first widget in the wrong state and
// names it; the false it returns then makes the caller's EXPECT_TRUE report which group failed.
bool shown(std::initializer_list<QWidget*> group, bool expected) {
    for (QWidget* w : group)
        if (w->isHidden() == expected) {
            // The text gives the state found, not the one wanted: with expected true, the widget
            // was hidden.
            ADD_FAILURE() << w->objectName().toStdString() << (expected ? " hidden" : " shown");
            return false;
        }
    return true;
}

class FilterTypeFEGPage : public PageFixtureOf<ElementFilterTypeFEG> {
protected:
    // page and api belong to the base fixture and already exist here. The page gets its api first
    // and is then pointed at the part and element, so tests can change parameters at once.
    FilterTypeFEGPage() {
        page->initialize(api);
        page->setPartElement(kPart, kElement);
    }
};

// One row of the layout table. Rows fill it by position, and the six flags are neighbouring bools,
// so a swapped pair compiles and only shows up as a wrong expectation.
struct FilterCase {
    // Also becomes the test's name, so it has to be unique and made of letters and digits, without
    // spaces.
    const char* name;
    bool drum;
    int type;
    bool cutoff, distance, resonance, resonanceSensitivity, highPass, highPassKeyFollow;
    const char* label;
    // What the graph must report: the type itself in the normal rows, 0 in the drum rows whatever
    // the type is.
    int graphType;
};

// The parameter comes in through WithParamInterface, because TestWithParam would add a second
// ::testing::Test beside the one the page fixture already has.
class FilterLayoutTable : public FilterTypeFEGPage,
                          public ::testing::WithParamInterface<FilterCase> {};

// The drum state overrides the type. Type 13 shows the distance controls in its normal row, but
// its drum row hides them; type 9 is labelled Width normally and Resonance for a drum key.
TEST_P(FilterLayoutTable, TheFilterTypeOrTheDrumKeyChoosesTheControls) {
    const FilterCase& c = GetParam();
    setParameter(*page->filterType, c.type);
    page->setVoiceType(c.drum);
    // Read after setVoiceType, so it proves the drum state left the type alone. What the drum rows
    // show then comes from the drum state and not from a changed type.
    ASSERT_EQ(page->filterType->value(), c.type);
    auto* p = page.get();
    EXPECT_TRUE(shown({p->filterCutoff, p->textCutoffFrequency, p->filterCutoffVeloSense,
                       p->textFilterCutoffVelocitySensitivity},
                      c.cutoff));
    EXPECT_TRUE(shown({p->filterDistance, p->textFilterDistance}, c.distance));
    EXPECT_TRUE(shown({p->filterResonance, p->textFilterResonance}, c.resonance));
    // The cutoff key follow graph, text and fader share the flag of the resonance sensitivity, so
    // they are shown and hidden together with it.
    EXPECT_TRUE(
        shown({p->filterResonanceVeloSensitivity, p->textFilterResonanceVeloSensitivity,
               p->cutoffkeyFollowGraph, p->textCutoffKeyFollowSensitivity, p->cutoffKeyFollowSens},
              c.resonanceSensitivity));
    // The high pass dial and its key follow controls have separate flags, because a drum key shows
    // the first and hides the second.
    EXPECT_TRUE(shown({p->hpfCutoffFrequency, p->textHpfCutoff}, c.highPass));
    EXPECT_TRUE(shown({p->hpfkeyFollowGraph, p->hpfkeyFollow, p->textHpfCutoffKeyFollowSensitivity},
                      c.highPassKeyFollow));
    // These depend on the drum state alone, so even type 18, which hides all six groups above,
    // keeps them.
    EXPECT_TRUE(shown({p->filterType, p->filterGain, p->textFilterGain, p->FEGFrame}, !c.drum));
    EXPECT_EQ(p->resonanseWidth->text(), QLatin1String(c.label));
    EXPECT_EQ(p->filterGraph->filterType(), c.graphType);
    // Every caption drawn into the background the page now shows names a control it shows: a
    // caption of a control the type hides must follow its control instead.
    const QString image = c.drum ? QStringLiteral(":/img/editor/kolq_bak_filter_drum.png")
                                 : QStringLiteral(":/img/editor/kolq_bak_filter.png");
    // An ASSERT, because the captions below are looked up by this image; with another background
    // on the page they would prove nothing.
    ASSERT_EQ(p->backgroundPixmap().toImage(), QPixmap(image).toImage());
    for (const Artwork::Caption* caption : Artwork::captionsOf(image)) {
        // A caption tied to no control has nothing to be checked against.
        if (caption->controls.isEmpty())
            continue;
        // One visible control is enough for a caption that names several. isVisibleTo also counts
        // hidden parents up to the page, so the controls inside FEGFrame count as hidden for a
        // drum key, though their own flags are not set.
        bool named = false;
        for (const QString& name : caption->controls)
            if (const auto* w = p->findChild<QWidget*>(name); w && w->isVisibleTo(p))
                named = true;
        EXPECT_TRUE(named) << '"' << caption->text.toStdString() << "\" names "
                           << caption->controls.join(u'|').toStdString() << ", hidden";
    }
    // And the captions that follow their controls stand exactly while one of them shows.
    for (const FollowingCaption* caption : p->findChildren<FollowingCaption*>()) {
        // Rows are matched to the caption by its text. If no row of this image has that text,
        // followed stays false and the caption must be hidden.
        bool followed = false;
        for (const Artwork::Caption* row : Artwork::captionsOf(image, true))
            if (row->text == caption->label()->text())
                for (const QString& name : row->follows)
                    if (const auto* w = p->findChild<QWidget*>(name); w && w->isVisibleTo(p))
                        followed = true;
        EXPECT_EQ(!caption->label()->isHidden(), followed)
            << caption->label()->text().toStdString();
    }
}

// The letters A to F stand for the six flags in the order FilterCase declares them. LPF6 shows why
// resonance and its sensitivity are apart: it has C false and D true, so the resonance dial is
// hidden while the sensitivity dial stays.
INSTANTIATE_TEST_SUITE_P(
    Types, FilterLayoutTable,
    ::testing::Values(
        //         name         drum   t   A     B      C      D      E      F      label
        FilterCase{"LPF24D", false, 0, true, false, true, true, false, false, "Resonance", 0},
        FilterCase{"LPF18s", false, 3, true, false, true, true, false, false, "Resonance", 3},
        FilterCase{"LPF12", false, 4, true, false, true, true, true, true, "Resonance", 4},
        FilterCase{"LPF6", false, 5, true, false, false, true, true, true, "Resonance", 5},
        FilterCase{"HPF24D", false, 6, true, false, true, true, false, false, "Resonance", 6},
        FilterCase{"BPF12D", false, 8, true, false, true, true, false, false, "Resonance", 8},
        FilterCase{"BPFw", false, 9, true, false, true, true, false, false, "Width", 9},
        FilterCase{"BPF6", false, 10, true, false, true, true, false, false, "Resonance", 10},
        FilterCase{"BEF6", false, 12, true, false, true, true, false, false, "Resonance", 12},
        FilterCase{"DualLPF", false, 13, true, true, true, true, false, false, "Resonance", 13},
        FilterCase{"LPF12BPF6", false, 17, true, true, true, true, false, false, "Resonance", 17},
        FilterCase{"Thru", false, 18, false, false, false, false, false, false, "Resonance", 18},
        FilterCase{"DrumKeyOfADualType", true, 13, true, false, true, false, true, false,
                   "Resonance", 0},
        FilterCase{"DrumKeyOfBPFw", true, 9, true, false, true, false, true, false, "Resonance",
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// The instrument's types end at 18; a value beyond, as an unbound list may hold, shows all.
TEST(FilterTypeFEGUnbound, ATypeTheTableDoesNotKnowShowsEveryControl) {
    // Declared before the window and the page, so it is destroyed after both; the page likewise
    // goes before the window passed to it.
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    ElementFilterTypeFEG page(&window);
    // The range is widened before the value is set, and the ASSERT below confirms that 19 was
    // taken and not cut to a limit.
    page.filterType->setMaximum(40);
    page.filterType->setValue(19);
    ASSERT_EQ(page.filterType->value(), 19);
    // Holds at least one control from each group of the layout table, plus the gain dial and the
    // envelope frame.
    EXPECT_TRUE(
        shown({page.filterCutoff, page.filterDistance, page.filterResonance, page.textHpfCutoff,
               page.hpfkeyFollow, page.cutoffKeyFollowSens, page.filterGain, page.FEGFrame},
              true));
    EXPECT_EQ(page.resonanseWidth->text(), QLatin1String("Resonance"));
    // The graph is given the unknown type unchanged but makes no points for it.
    EXPECT_EQ(page.filterGraph->filterType(), 19);
    EXPECT_TRUE(page.filterGraph->points().empty());
}

// Steps one page through several types in a row, so anything left over from the type before would
// show. The label has to turn to Width and back again.
TEST_F(FilterTypeFEGPage, TheGraphAndTheLabelFollowEveryTypeChange) {
    MainEditorIEditorExtensions_vst_rack_qx window;
    ElementFilterTypeFEG fresh(&window);
    EXPECT_TRUE(fresh.filterGraph->points().empty());

    setParameter(*page->filterType, 9);
    EXPECT_EQ(page->resonanseWidth->text(), QLatin1String("Width"));
    // Kept as the base for the dual type below instead of a fixed number; the check that it is at
    // least 1 makes sure the graph has points at all.
    const std::size_t single = page->filterGraph->points().size();
    EXPECT_GE(single, 1u);
    setParameter(*page->filterType, 4);
    EXPECT_EQ(page->resonanseWidth->text(), QLatin1String("Resonance"));
    EXPECT_EQ(page->filterGraph->filterType(), 4);
    // A dual type adds the distance handle.
    setParameter(*page->filterType, 14);
    EXPECT_EQ(page->filterGraph->points().size(), single + 1);
    setParameter(*page->filterType, 18);
    EXPECT_EQ(page->filterGraph->filterType(), 18);
}

// The form makes all three envelopes children of FEGFrame at (17, 22); the page nests them
// instead. Qt paints a child over its parent, so the filter envelope ends up on top. Positions now
// count from the new parent, and (0, 0) keeps the three aligned where (17, 22) would shift each
// one further.
TEST_F(FilterTypeFEGPage, TheEnvelopeIsDrawnOverTheOtherTwo) {
    EXPECT_EQ(page->pitchEG->parentWidget(), page->voiceAmplitude);
    EXPECT_EQ(page->filterEG->parentWidget(), page->pitchEG);
    EXPECT_EQ(page->pitchEG->pos(), QPoint(0, 0));
    EXPECT_EQ(page->filterEG->pos(), QPoint(0, 0));
    EXPECT_EQ(page->voiceAmplitude->parentWidget(), page->FEGFrame);
}

// The two graphs keep separate spotlights: a hover or popup in one set must leave the index of the
// other as it was. The steps build on each other, and filterResonance stays hovered from its enter
// to the end.
TEST_F(FilterTypeFEGPage, BothGraphsLightTheirPointsAtOnce) {
    hoverEnter(page->textAttackTime);
    EXPECT_EQ(page->filterEG->spotlightIndex(), 1);
    hoverEnter(page->textFilterDistance);
    EXPECT_EQ(page->filterGraph->spotlightIndex(), 1);
    EXPECT_EQ(page->filterEG->spotlightIndex(), 1);
    hoverLeave(page->textAttackTime);
    EXPECT_EQ(page->filterEG->spotlightIndex(), -1);
    EXPECT_EQ(page->filterGraph->spotlightIndex(), 1);
    hoverLeave(page->textFilterDistance);
    hoverEnter(page->filterResonance);
    EXPECT_EQ(page->filterGraph->spotlightIndex(), 0);

    // A popup of the envelope set outranks its hovered controls only.
    emit page->fegAttackLevel->popupOpened(page->fegAttackLevel);
    EXPECT_EQ(page->filterEG->spotlightIndex(), 1);
    // The hover changes nothing while the popup is open, yet it is remembered: closing the popup
    // moves the index from 1 to 2.
    hoverEnter(page->textDecay1Time);
    EXPECT_EQ(page->filterEG->spotlightIndex(), 1);
    EXPECT_EQ(page->filterGraph->spotlightIndex(), 0);
    emit page->fegAttackLevel->popupClosed(page->fegAttackLevel);
    EXPECT_EQ(page->filterEG->spotlightIndex(), 2);
    hoverLeave(page->textDecay1Time);
    EXPECT_EQ(page->filterEG->spotlightIndex(), -1);

    // A filter popup is the type set's; the envelope's signals reach only the envelope.
    emit page->filterDistance->popupOpened(page->filterDistance);
    // The popup's 1 replaces the 0 of filterResonance, which is still hovered.
    EXPECT_EQ(page->filterGraph->spotlightIndex(), 1);
    EXPECT_EQ(page->filterEG->spotlightIndex(), -1);
    hoverEnter(page->fegReleaseLevel);
    EXPECT_EQ(page->filterEG->spotlightIndex(), 4);
    EXPECT_EQ(page->filterGraph->spotlightIndex(), 1);
}

// The page has to be shown and its events processed first, because lineAt reads the picture each
// graph has painted. As every graph is read from its own picture, the overlapping envelopes don't
// mix in the result.
TEST_F(FilterTypeFEGPage, OnlyTheFilterEnvelopeIsDrawnOpaque) {
    showPage();
    QCoreApplication::processEvents();
    // The pitch and filter envelopes run level from their last point to the right edge.
    for (CEnvelopeEdit* graph : {page->filterEG, page->pitchEG}) {
        SCOPED_TRACE(graph->objectName().toStdString());
        expectLine(lineAt(graph, graph->width() - 3, graph->points().back().yPos),
                   graph->lineColour(), graph == page->filterEG ? 255 : 150);
    }
    EXPECT_EQ(page->filterEG->lineColour(), QColor(234, 113, 0));
    // The amplitude envelope's sustain runs level from its fourth point.
    const CGraphEdit::GraphPoint& decay2 = page->voiceAmplitude->points().at(3);
    // Half a sustain segment to the right of the point lies on the level run, away from both of
    // its ends.
    expectLine(
        lineAt(page->voiceAmplitude, decay2.xPos + CEnvelopeEdit::kSustainSegment / 2, decay2.yPos),
        QColor(255, 0, 0), 150);
}

} // namespace
