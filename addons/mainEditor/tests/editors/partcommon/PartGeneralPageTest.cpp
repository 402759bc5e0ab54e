// The general page bound to part 3 over the served parameter model: which controls the mode,
// the voice type and the output select show, the micro-tuning labels and name, the EQ band
// marker, and the addresses a paste between modes leaves alone.
#include "addons/mainEditor/editors/partcommon/PartCommonGeneral.h"
#include "addons/mainEditor/tests/support/EqFrequencyMarks.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "addons/mainEditor/tests/support/PageNotifier.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/PanelScript.h"
#include "widgets/frames/CExpress.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kPart = 3;

// Tests change settings through the model or through the page's own entry points and then read the
// widgets, so the page's observers are exercised along with its visibility rules. The page is
// initialized with the API before it is given its part, and the helpers below rely on both,
// because they take element, parameter and channel from the page's bound controls.
class PartGeneralPage : public PageFixtureOf<PartCommonGeneral> {
protected:
    PartGeneralPage() {
        page->initialize(api);
        page->setPart(kPart);
    }
    // Writes at the address the given control is bound to, with every change flag set. Running the
    // event loop afterwards lets whatever the write queued reach the page, so a caller can check
    // widgets on its next line.
    void setParameter(const TMemProxy_vst_rack_qx& proxy, int value) {
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    CSimpleNotifier* notifier(const char* address) { return pageNotifier(*page, address); }
    int scaleMin() {
        int code = 0;
        const CVPopup& scale = *page->microTuning;
        return api->MAPI_getIndParamMin(scale.element(), scale.param(), scale.channel(), &code);
    }
    // Counts scales from 0 whatever minimum the parameter itself has. Offsets 0 to 12 are the
    // thirteen presets and 13 to 20 the eight user tables, so offset 15 is User3 (15 - 13 = 2, the
    // third).
    void setScaleOffset(int offset) { setParameter(*page->microTuning, scaleMin() + offset); }
    // Controls that a drum voice hides in either mode. For other voices they stay shown whatever
    // the mode or output, so a control that also depends on one of those belongs in a separate
    // column of the table.
    std::vector<QWidget*> notDrum() const {
        const auto& p = *page;
        return {p.aegSustainLevel,
                p.textAegSustainLevel,
                p.aegRelease,
                p.textAegRelease,
                p.filterAttackTime,
                p.textFilterAttackTime,
                p.filterDecay,
                p.textFilterDecay,
                p.filterRelease,
                p.textFilterRelease,
                p.filterDepth,
                p.textFilterDepth,
                p.partMode,
                p.portamentSwitch,
                p.portamentMode,
                p.portamentoTime,
                p.textPortamentoTime,
                p.keyAssign,
                p.microTuning,
                p.labelMicroTuningName,
                p.portamentTimeSlopeDial,
                p.portamentTimeSlopeText,
                p.portamentTimeMode};
    }
    // Controls that depend on the mode alone: shown in multi mode even for a drum voice, hidden in
    // voice mode.
    std::vector<QWidget*> notVoice() const {
        const auto& p = *page;
        return {p.rcvChannel, p.voiceToArpTypeSwitch, p.outputSelect,
                p.voiceELPan, p.noteVelocityLimit,    p.detune,
                p.textDetune};
    }
    // A sample from each area of the page that has to stay shown in every row, so that a rule
    // which hides too much is noticed.
    std::vector<QWidget*> always() const {
        const auto& p = *page;
        return {p.voiceNameEdit,      p.category1,     p.subCategory2, p.pitchBend,
                p.c3BandEqCurve,      p.dialMidQ,      p.textHighGain, p.volume,
                p.textVolume,         p.aegAttackTime, p.textAegDecay, p.filterCutoff,
                p.textFilterResonance};
    }
};

// Uses isHidden rather than isVisible, because a child that was never hidden still counts as not
// visible while its parent is off screen. The object name in the message tells which widget of the
// list failed.
void expectShown(const std::vector<QWidget*>& widgets, bool shown) {
    for (QWidget* w : widgets)
        EXPECT_EQ(!w->isHidden(), shown) << w->objectName().toStdString();
}

// One row: the mode, voice type and output to set, then which groups must show. The filter sustain
// needs multi mode and a non-drum voice; the note shift goes only for a drum voice in voice mode.
// The dry level needs multi mode and an output outside 1 to 24. The sends are hidden only in multi
// mode with an output of 1 to 24, so voice mode with output 7 still shows them.
struct Visibility {
    const char* name;
    int mode; // 0 voice mode
    bool drum;
    int output;
    bool notDrum, notVoice, filterSustain, noteShift, dry, sends;
};

class PartGeneralVisibility : public PartGeneralPage,
                              public ::testing::WithParamInterface<Visibility> {};

TEST_P(PartGeneralVisibility, ModeVoiceTypeAndOutputDecide) {
    const Visibility& v = GetParam();
    // Offset 1 is a scale that has a root, so the root popup's visibility checked below depends on
    // the voice type alone.
    setScaleOffset(1);
    setParameter(*page->outputSelect, v.output);
    // Stops here if the control did not take the output, since the dry and send expectations would
    // then be tested against another value.
    ASSERT_EQ(page->outputSelect->value(), v.output);
    setMode(v.mode);
    page->setVoiceType(v.drum);
    expectShown(notDrum(), v.notDrum);
    expectShown(notVoice(), v.notVoice);
    expectShown({page->filterSustainLevel, page->textFilterSustainLevel}, v.filterSustain);
    expectShown({page->noteShift, page->textNoteShift}, v.noteShift);
    expectShown({page->dryLevel, page->textDryLevel}, v.dry);
    expectShown({page->choSend, page->textChoSend, page->revSend, page->textRevSend}, v.sends);
    expectShown(always(), true);
    EXPECT_EQ(!page->microTuningRoot->isHidden(), !v.drum);
    EXPECT_EQ(page->microTuning->labels().isEmpty(), v.drum);
    // The background follows the mode and not the voice type: a drum voice in voice mode has the
    // same one as any other voice. Converting to images makes the comparison one of pixels.
    EXPECT_EQ(page->backgroundPixmap().toImage(),
              QPixmap(v.mode == 0 ? QStringLiteral(":/img/editor/kolq_bak_voi_general.png")
                                  : QStringLiteral(":/img/editor/kolq_bak_general.png"))
                  .toImage());
}

// Outputs 1, 24 and 25 sit on the edges of the range that hides the dry level and the sends. The
// lambda turns each row's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PartGeneralVisibility,
    ::testing::Values(
        //         name              mode drum out  notD   notV   fSus   shift  dry    sends
        Visibility{"MultiMain", 1, false, 0, true, true, true, true, true, true},
        Visibility{"Voice", 0, false, 0, true, false, false, true, false, true},
        Visibility{"VoiceOwnOutput", 0, false, 7, true, false, false, true, false, true},
        Visibility{"MultiOutput1", 1, false, 1, true, true, true, true, false, false},
        Visibility{"MultiOutput24", 1, false, 24, true, true, true, true, false, false},
        Visibility{"MultiOutput25", 1, false, 25, true, true, true, true, true, true},
        Visibility{"DrumVoiceMode", 0, true, 0, false, false, false, false, false, true},
        Visibility{"DrumMulti", 1, true, 0, false, true, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both backgrounds mark the EQ plot's frequencies under it as the master EQ does, each mark
// where the curve puts the band value reading so.
TEST_F(PartGeneralPage, TheEqPlotMarksItsFrequenciesWhereTheCurveDrawsThem) {
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        setMode(mode);
        expectEqMarksAtTheirFrequencies(
            page.get(), page->c3BandEqCurve, api,
            mode == 0 ? QStringLiteral(":/img/editor/kolq_bak_voi_general.png")
                      : QStringLiteral(":/img/editor/kolq_bak_general.png"));
    }
}

// Neither the mode nor the voice type is set again here, so the output's change alone has to
// trigger the new visibility. It relies on the fixture starting in multi mode, as output 3 would
// not hide the sends in voice mode.
TEST_F(PartGeneralPage, AnOutputChangeFromTheInstrumentShowsTheSendsAgain) {
    setParameter(*page->outputSelect, 3);
    EXPECT_TRUE(page->choSend->isHidden());
    setParameter(*page->outputSelect, 0);
    EXPECT_FALSE(page->choSend->isHidden());
    EXPECT_FALSE(page->textDryLevel->isHidden());
}

// The popup keeps its entries as one string separated by semicolons, Pre1 to Pre13 and then User1
// to User8, 21 in all. The position in that list is the scale's offset from the parameter's
// minimum.
TEST_F(PartGeneralPage, TheScalePopupNumbersThePresetsAndKeepsTheUserTables) {
    QStringList expected;
    for (int n = 1; n <= 13; ++n)
        expected << QStringLiteral("Pre%1").arg(n);
    for (int n = 1; n <= 8; ++n)
        expected << QStringLiteral("User%1").arg(n);
    const QString labels = expected.join(QLatin1Char(';'));
    EXPECT_EQ(page->microTuning->labels(), labels);
    // Shown again for the same voice, and after a drum voice, which has no scales.
    page->setVoiceType(false);
    EXPECT_EQ(page->microTuning->labels(), labels);
    page->setVoiceType(true);
    EXPECT_TRUE(page->microTuning->labels().isEmpty());
    page->setVoiceType(false);
    EXPECT_EQ(page->microTuning->labels(), labels);
}

TEST_F(PartGeneralPage, OnlyTheScalesTunedFromARootShowTheRoot) {
    // The root's caption is shown with the popup, by the page.
    CExpress* caption = nullptr;
    // The caption is looked up by its text among the page's labels. The assertion below stops the
    // test if the text changes, before the pointer is used.
    for (CExpress* label : page->findChildren<CExpress*>())
        if (label->text() == QLatin1String("Root"))
            caption = label;
    ASSERT_NE(caption, nullptr);
    for (int offset = 0; offset < 21; ++offset) {
        setScaleOffset(offset);
        // In popup terms the root belongs to Pre2 to Pre6 and Pre11 to Pre13. Pre1, Pre7 to Pre10
        // and all user tables have none, so a preset added or moved shifts these ranges.
        const bool root = (offset >= 1 && offset <= 5) || (offset >= 10 && offset <= 12);
        EXPECT_EQ(!page->microTuningRoot->isHidden(), root) << offset;
        EXPECT_EQ(!caption->isHidden(), root) << offset;
    }
}

TEST_F(PartGeneralPage, AUserScaleShowsItsTablesNameAndFollowsARename) {
    constexpr short kTable3NameBlock = 20;
    constexpr short kName = 1;
    // The name is stored before the scale is chosen, so the page has to read it from the model at
    // the moment of the choice.
    api->MAPI_setStringParam(kTable3NameBlock, kName, 0, QStringLiteral("Gamelan"));
    setScaleOffset(15);
    EXPECT_EQ(page->microTuning->shownText(), QStringLiteral("User3"));
    EXPECT_EQ(page->labelMicroTuningName->text(), QStringLiteral("Gamelan"));
    EXPECT_EQ(window->infoMessage(page->labelMicroTuningName),
              QStringLiteral("Micro Tuning Name\n  Gamelan"));
    EXPECT_TRUE(page->microTuningRoot->isHidden());

    // A rename reaches the page as the memory API's delivery to the name's observers.
    api->MAPI_setStringParam(kTable3NameBlock, kName, 0, QStringLiteral("Slendro"));
    CSimpleNotifier* name = notifier("FDkSystemMicroTuning/kName");
    // The name's observer must point at the chosen table's block. If it had stayed on another
    // table, the delivery below would prove nothing about User3.
    ASSERT_EQ(name->element(), kTable3NameBlock);
    // The delivery is made by hand on the observer; the event loop then runs so that any queued
    // refresh of the label and its information text is done before they are read.
    name->process(nullptr, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->labelMicroTuningName->text(), QStringLiteral("Slendro"));
    EXPECT_EQ(window->infoMessage(page->labelMicroTuningName),
              QStringLiteral("Micro Tuning Name\n  Slendro"));

    // A preset scale shows the model's own name.
    setScaleOffset(1);
    // Checks only that the user table's label is gone and some name is there, so the wording of
    // the preset names can change freely.
    EXPECT_FALSE(page->labelMicroTuningName->text().startsWith(QLatin1String("User")));
    EXPECT_FALSE(page->labelMicroTuningName->text().isEmpty());
}

TEST_F(PartGeneralPage, ADestroyedPageLeavesNoNameOnTheInformationLine) {
    // Taken while the page still exists, since its members cannot be read after the reset. The
    // window is asked about the same pointer before and after, which shows that the entry was
    // there and was then removed.
    TMemProxy_vst_rack_qx* label = page->labelMicroTuningName;
    EXPECT_FALSE(window->infoMessage(label).isEmpty());
    page.reset();
    EXPECT_TRUE(window->infoMessage(label).isEmpty());
}

TEST_F(PartGeneralPage, ACopyBetweenModesLeavesTheRoutingAndLimitsAlone) {
    // The comparison includes the order, so an address added to the page's list must be added here
    // at the same position.
    EXPECT_EQ(
        page->excludeDiffModeCopyParameterList(),
        (QStringList{"FEkMultiPartParam8/kReceiveChannel",
                     "FEkMultiPartParam8/kVoiceToArpTypeSwitch", "FEkMultiPartParam8/kOutputSelect",
                     "FEkMultiPartParam8/kVoicePanOnOff", "FEkMultiPartParam8/kVelocitySenseDepth",
                     "FEkMultiPartParam8/kVelocitySenseOffset", "FEkMultiPartParam8/kNoteLimitLow",
                     "FEkMultiPartParam8/kNoteLimitHigh", "FEkMultiPartParam8/kVelocityLimitLow",
                     "FEkMultiPartParam8/kVelocityLimitHigh", "FEkMultiPartParam8/kDetune",
                     "FEkMultiPartParam8/kFegSustainLevel", "FEkMultiPartParam8/kDryLevel"}));
    // Between parts of the same mode nothing is held back: the exclusions above apply only when
    // the modes differ.
    EXPECT_TRUE(page->excludeCopyParameterList().isEmpty());
}

TEST_F(PartGeneralPage, AVisibilityPassRepaintsOnce) {
    // The count must be 0 on both sides of the pass: each suspension of updates is matched by a
    // resume, and none is left open on the page.
    EXPECT_EQ(page->updateSuspendCount(), 0);
    page->setVoiceType(true);
    EXPECT_EQ(page->updateSuspendCount(), 0);
}

// The band marker and the curve's spotlight, driven by real enter and leave events and the
// dials' popup signals.
class PartGeneralMarker : public PartGeneralPage {
protected:
    PartGeneralMarker() { showPage(); }
    // The marker's colour and place, or an empty rectangle when it is hidden.
    std::pair<QRect, QColor> marker() const {
        const CExpress* m = page->handleMarker();
        if (m->isHidden())
            return {};
        // Pixel (2, 2) is the middle of the 5 by 5 marker, away from its edges. The geometry is in
        // the parent's coordinates, as is the position markOver starts from.
        return {m->geometry(), m->backgroundPixmap().toImage().pixelColor(2, 2)};
    }
    // Where a band's marker lights: ten pixels right of and ten above its frequency dial's top
    // left corner, over the dial's column.
    static QRect markOver(const QWidget* dial) {
        // A dial at (100, 50) gives a 5 by 5 rectangle at (110, 40).
        return QRect(dial->pos() + QPoint(10, -10), QSize(5, 5));
    }
};

TEST_F(PartGeneralMarker, HoverAndOpenPopupsChooseTheBand) {
    const QColor red(255, 0, 0), green(0, 255, 0), purple(204, 0, 255);
    EXPECT_EQ(marker(), (std::pair<QRect, QColor>{}));
    EXPECT_EQ(page->c3BandEqCurve->spotlightBand(), -1);

    // Hovering any control of a band selects it, here the low frequency's text, but the marker is
    // placed over that band's frequency dial. This hover is not left until near the end, which the
    // fallback below depends on.
    hoverEnter(page->textLowFreq);
    EXPECT_EQ(marker(), std::pair(markOver(page->dialLowFreq), red));
    EXPECT_EQ(page->c3BandEqCurve->spotlightBand(), 0);

    // The popup belongs to the gain dial, yet the marker goes over the mid band's frequency dial,
    // and it replaces the low band although the pointer has not left it.
    emit page->dialMidGain->popupOpened(page->dialMidGain);
    EXPECT_EQ(marker(), std::pair(markOver(page->dialMidFreq), green));
    hoverEnter(page->textHighGain);
    EXPECT_EQ(page->targetHandle(), 1); // the open popup wins over hovering
    // With the popup closed the latest hover takes over. The high band was entered while the popup
    // was open, so that enter must have been remembered and not dropped.
    emit page->dialMidGain->popupClosed(page->dialMidGain);
    EXPECT_EQ(marker(), std::pair(markOver(page->dialHighFreq), purple));
    EXPECT_EQ(page->c3BandEqCurve->spotlightBand(), 2);

    hoverLeave(page->textHighGain);
    // Leaving the high band falls back to the low one, which was entered first and never left.
    // Hovers therefore have to be kept in order; a single remembered band would give -1 here.
    EXPECT_EQ(page->targetHandle(), 0);
    hoverLeave(page->textLowFreq);
    EXPECT_EQ(marker(), (std::pair<QRect, QColor>{}));
    EXPECT_EQ(page->c3BandEqCurve->spotlightBand(), -1);

    // Controls outside the EQ mark nothing.
    hoverEnter(page->textVolume);
    emit page->detune->popupOpened(page->detune);
    EXPECT_EQ(page->targetHandle(), -1);
}

TEST_F(PartGeneralMarker, AHandleOnTheCurveMarksItsBandWithoutASpotlight) {
    // The curve reports its own handle by band index, -1 for none. This moves the marker only: the
    // target handle, which follows hovers and popups, stays at -1, and so does the spotlight.
    emit page->c3BandEqCurve->mouseOnHandle(1);
    EXPECT_EQ(marker().first, markOver(page->dialMidFreq));
    EXPECT_EQ(page->c3BandEqCurve->spotlightBand(), -1);
    EXPECT_EQ(page->targetHandle(), -1);
    emit page->c3BandEqCurve->mouseOnHandle(-1);
    EXPECT_TRUE(page->handleMarker()->isHidden());
}

// Each band's marker lights inside the lamp box that the page's background draws for it, in
// both modes' backgrounds: a marker beside its box reads as a second, stray lamp.
TEST_F(PartGeneralMarker, EachBandLightsInItsBackgroundsLampBox) {
    // The page's mode is not switched between passes. The marker's places come from the dials, so
    // the same three rectangles must fit the boxes of both backgrounds.
    for (const char* background :
         {":/img/editor/kolq_bak_general.png", ":/img/editor/kolq_bak_voi_general.png"}) {
        SCOPED_TRACE(background);
        std::vector<QRect> fields;
        // The boxes are read from the script the background is drawn from, keeping only outlines
        // of the field kind, so moving a box in the artwork without its dial fails this test.
        for (const Artwork::ImageSpec& spec : Artwork::imageTable())
            if (qstrcmp(spec.path, background) == 0)
                for (const Artwork::PanelOutline& o :
                     Artwork::panelOutlines(QString::fromUtf8(spec.args)))
                    if (o.kind == Artwork::PanelOutline::Field)
                        fields.push_back(o.area);
        for (int band = 0; band < 3; ++band) {
            emit page->c3BandEqCurve->mouseOnHandle(band);
            const QRect lit = marker().first;
            // The marker must equal one box exactly, in place and size. A count of 0 also catches
            // a background absent from the table, and a count of 2 a box drawn twice.
            EXPECT_TRUE(std::count(fields.begin(), fields.end(), lit) == 1)
                << "band " << band << " lights at " << lit.x() << "," << lit.y();
        }
    }
}

} // namespace
