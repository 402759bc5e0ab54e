/*
 * Drives the oscillator and pitch page of one voice element by setting parameters through their
 * notifiers or the page's own controls, then reads back what its widgets show. The fixture binds
 * the page to the model and moves it to a fixed part and element before each test body starts. One
 * table-driven test covers how voice type, mode and routing decide which controls appear, and the
 * other page tests cover pictures, envelopes, waveform texts and rebinding. The last tests need no
 * bound page: they check the waveform labels and headings by direct calls.
 */
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/editors/element/WaveDisplay.h"
#include "addons/mainEditor/tests/editors/element/GraphLines.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "addons/mainEditor/tests/support/PageNotifier.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "tools/artwork/ArtworkTable.h"

#include <vector>

namespace {

// Both indices count from zero, so the page's texts show them one higher: part 3 and element 2
// read as "Part4 - Element3".
constexpr int kPart = 3;
constexpr int kElement = 2;

class OscillatorPitchPage : public PageFixtureOf<ElementOscillatorPitch> {
protected:
    OscillatorPitchPage() {
        page->initialize(api);
        page->setPartElement(kPart, kElement);
    }
    void setPartOutput(int value) {
        setParameter(*notifier("FEkMultiPartParam8/kOutputSelect"), value);
    }
    void setKeyOut(int value) {
        setParameter(*notifier("FCkVoiceElementParam8/kInsertionEffectSwitch"), value);
    }
    void setPartInsertion(int value) {
        setParameter(*notifier("FEkMultiPartParam8/kInsertionSwitch"), value);
    }
};

// One row of the routing table: the fields up to tempoSync are inputs, the last five are the
// visibilities expected. The drum field serves as both, since the test also derives three expected
// visibilities from it.
struct Routing {
    const char* name;
    bool drum;
    int mode; // 0 voice mode
    int partOutput;
    int keyOut;
    int insertionSwitch;
    // This is 0 in every row, so differences between the rows come from the other inputs.
    int keyOutput;
    bool tempoSync;
    bool sends, output, keyOnDelay, tempo, pitchEnvelope;
};

class OscillatorPitchRouting : public OscillatorPitchPage,
                               public ::testing::WithParamInterface<Routing> {};

// The page is not shown here, so visibility is read with isHidden(), which reports a control's own
// hidden state; isVisible() would be false for every child of an unshown window.
TEST_P(OscillatorPitchRouting, ShowsWhatTheVoiceAndItsRoutingUse) {
    const Routing& r = GetParam();
    setMode(r.mode);
    page->setVoiceType(r.drum);
    setPartOutput(r.partOutput);
    setKeyOut(r.keyOut);
    setPartInsertion(r.insertionSwitch);
    setParameter(*page->outputSelect, r.keyOutput);
    setParameter(*page->tempoSyncButton, r.tempoSync);
    EXPECT_EQ(!page->dialChorusSend->isHidden(), r.sends);
    EXPECT_EQ(!page->textReverbSend->isHidden(), r.sends);
    EXPECT_EQ(!page->outputSelect->isHidden(), r.output);
    EXPECT_EQ(!page->keyOnDelay->isHidden(), r.keyOnDelay);
    EXPECT_EQ(!page->textKeyonDelay->isHidden(), r.keyOnDelay);
    EXPECT_EQ(!page->tempoPopup->isHidden(), r.tempo);
    EXPECT_EQ(!page->pixmapTempo->isHidden(), r.tempo);
    EXPECT_EQ(!page->PEGFrame->isHidden(), r.pitchEnvelope);
    // The last three controls depend on the voice type alone: the element output buttons and
    // assign mode belong to a drum voice, the velocity limit to a normal one.
    EXPECT_EQ(!page->elementOutBtnGroup->isHidden(), r.drum);
    EXPECT_EQ(!page->assignMode->isHidden(), r.drum);
    EXPECT_EQ(!page->velocityLimit->isHidden(), !r.drum);
}

// In mode 1 a drum key with key routing 0 shows sends and output at part output 25, sends alone at
// 0, and neither at 7. Key routing 2 removes the sends while the insertion switch is 1, but not
// while it is 0. In mode 0 the part's values do not count: part output 7 still shows both, and key
// routing 1 hides both with the switch at 0. Row names become test names, so they must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, OscillatorPitchRouting,
    ::testing::Values(
        //      name            drum  mode P   E  ins O  sync  sends  out    delay  tempo  peg
        Routing{"DrumKeysThru", true, 1, 25, 0, 1, 0, false, true, true, false, false, false},
        Routing{"MainThru", true, 1, 0, 0, 1, 0, false, true, false, false, false, false},
        Routing{"MainInsertionB", true, 1, 0, 2, 1, 0, false, false, false, false, false, false},
        Routing{"MainInsertionOff", true, 1, 0, 2, 0, 0, false, true, false, false, false, false},
        Routing{"PartOutputSeven", true, 1, 7, 0, 0, 0, false, false, false, false, false, false},
        Routing{"VoiceModeThru", true, 0, 7, 0, 1, 0, false, true, true, false, false, false},
        Routing{"VoiceModeInsertionA", true, 0, 25, 1, 0, 0, false, false, false, false, false,
                false},
        Routing{"DrumIgnoresTempoSync", true, 1, 25, 0, 1, 0, true, true, true, false, false,
                false},
        Routing{"NormalVoice", false, 1, 25, 0, 1, 0, false, false, false, true, false, true},
        Routing{"NormalVoiceTempoSync", false, 0, 0, 0, 0, 0, true, false, false, false, true,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

// The button is toggled directly and no events are processed in between, so the swap has to happen
// within setChecked itself.
TEST_F(OscillatorPitchPage, TempoSyncSwapsTheDelayControlsAtOnce) {
    page->tempoSyncButton->setChecked(true);
    EXPECT_TRUE(page->keyOnDelay->isHidden());
    EXPECT_FALSE(page->tempoPopup->isHidden());
    page->tempoSyncButton->setChecked(false);
    EXPECT_FALSE(page->keyOnDelay->isHidden());
    EXPECT_TRUE(page->pixmapTempo->isHidden());
}

// The tempo's list and the tempo picture beside it name each step alike: the list shows the
// model's text of the value, the picture its cell (the value's place in the range), whose words
// the artwork's table gives.
TEST_F(OscillatorPitchPage, TheTempoListAndPictureNameEachStepAlike) {
    QStringList cells;
    for (const Artwork::ImageSpec& spec : Artwork::imageTable())
        if (QLatin1String(spec.path) == QLatin1String(":/img/editor/kolq_txt_tempo_osc.png"))
            cells = QString::fromUtf8(spec.captions).split(QLatin1Char('|'));
    // Equal sizes make every step's cell index valid. If the picture's path were not in the table,
    // the list would stay empty and the test would stop here.
    ASSERT_EQ(cells.size(), page->pixmapTempo->nSubImages());
    showPage();
    setParameter(*page->tempoSyncButton, 1);
    ASSERT_TRUE(page->tempoPopup->isVisible());
    ASSERT_TRUE(page->pixmapTempo->isVisible());
    for (int v = page->pixmapTempo->minimum(); v <= page->pixmapTempo->maximum(); ++v) {
        SCOPED_TRACE(v);
        // Only the list is set; the picture has to follow to the same value. Cells count from 0,
        // so with a minimum of 1 the value 1 would be compared with cell 0.
        setParameter(*page->tempoPopup, v);
        ASSERT_EQ(page->pixmapTempo->value(), v);
        EXPECT_EQ(page->tempoPopup->shownText(), cells.value(v - page->pixmapTempo->minimum()));
    }
}

TEST_F(OscillatorPitchPage, TheDrumBackgroundIsLoaded) {
    page->setVoiceType(true);
    const QImage drum = page->backgroundPixmap().toImage();
    page->setVoiceType(false);
    const QImage normal = page->backgroundPixmap().toImage();
    // The null checks come first because a missing picture would also differ from a loaded one and
    // so satisfy the last comparison.
    EXPECT_FALSE(drum.isNull());
    EXPECT_FALSE(normal.isNull());
    EXPECT_EQ(drum.size(), QSize(515, 540));
    EXPECT_NE(drum, normal);
}

TEST_F(OscillatorPitchPage, AnEqualRoutingValueRelaysNothing) {
    page->setVoiceType(true);
    setPartOutput(25);
    page->outputSelect->hide(); // a mark that only a new layout would undo
    // This may itself be a change from the starting value and lay the page out again, so the mark
    // is set once more before the equal values are sent.
    setKeyOut(0);
    page->outputSelect->hide();
    setPartOutput(25);
    setKeyOut(0);
    EXPECT_TRUE(page->outputSelect->isHidden());
    // Going to 0 and back to 25 makes two real changes, and the layout for 25 shows the control
    // again. This proves that the mark can be undone.
    setPartOutput(0);
    setPartOutput(25);
    EXPECT_FALSE(page->outputSelect->isHidden());
}

TEST_F(OscillatorPitchPage, TheArrowsFollowTheElementSwitch) {
    const ElementOutArrows arrows;
    // The arrow images lie in two rows of three, in the order A, B, through: 0 to 2 for off and 3
    // to 5 for on. Pixmaps are converted to images because QPixmap offers no comparison by
    // content.
    auto showsRow = [&](bool on) {
        const int first = on ? 3 : 0;
        return page->btnElementOutA->combinedImage().toImage() == arrows.image(first).toImage() &&
               page->btnElementOutB->combinedImage().toImage() ==
                   arrows.image(first + 1).toImage() &&
               page->btnElementOutThru->combinedImage().toImage() ==
                   arrows.image(first + 2).toImage();
    };
    // Bound with the switch off, the through arrow too shows the off image.
    EXPECT_TRUE(showsRow(false));
    CSimpleNotifier* sw = notifier("FCkVoiceElementParam8/kElementAssign");
    setParameter(*sw, 1);
    EXPECT_TRUE(showsRow(true));
    // Only the odd size matters: while the button still holds a 3 by 3 picture, the repeated value
    // 1 has not redrawn it. The change to 0 afterwards must replace it.
    const QPixmap marked(3, 3);
    page->btnElementOutA->setCombinedImage(marked);
    setParameter(*sw, 1);
    EXPECT_EQ(page->btnElementOutA->combinedImage().size(), QSize(3, 3));
    setParameter(*sw, 0);
    EXPECT_TRUE(showsRow(false));
}

TEST_F(OscillatorPitchPage, CopyAndPasteLeaveThePartsRoutingAlone) {
    EXPECT_EQ(page->excludeCopyParameterList(),
              QStringList({QStringLiteral("FEkMultiPartParam8/kOutputSelect"),
                           QStringLiteral("FEkMultiPartParam8/kInsertionSwitch")}));
    // This is the element's own output parameter, not the part's parameter of the same name in the
    // list above; only the block prefix tells them apart.
    EXPECT_EQ(page->excludeDiffModeCopyParameterList(),
              QStringList{QStringLiteral("FCkVoiceElementParam8/kOutputSelect")});
}

TEST_F(OscillatorPitchPage, BindingCarriesEveryControlAndNotifierToTheElement) {
    std::vector<std::pair<TMemProxy_vst_rack_qx*, short>> bound;
    // The search goes through all descendants, and objects that are not proxies come back null
    // from the cast and are skipped. Addresses starting with FC are the ones expected to change
    // element, so part parameters, which start with FE, are left out.
    for (QObject* o : page->findChildren<QObject*>()) {
        auto* proxy = dynamic_cast<TMemProxy_vst_rack_qx*>(o);
        if (proxy && proxy->namedAddress().startsWith(QLatin1String("FC")))
            bound.emplace_back(proxy, proxy->element());
    }
    // Without a lower bound the loop below would pass on an empty list.
    ASSERT_GE(bound.size(), 78u + 4u);
    page->setPartElement(kPart, 5);
    for (const auto& [proxy, before] : bound) {
        SCOPED_TRACE(proxy->namedAddress().toStdString());
        // The proxy's element is only required to change, not to equal 5; the page's own number is
        // checked exactly at the end.
        EXPECT_NE(proxy->element(), before);
        EXPECT_EQ(proxy->channel(), kPart);
    }
    EXPECT_EQ(page->element(), 5);
}

// Under the pitch envelope lie the amplitude and filter envelopes of the same element, faint,
// each at its own values: a level the instrument sends moves the faint line with it.
TEST_F(OscillatorPitchPage, TheElementsOtherEnvelopesLieFaintUnderThePitchEnvelope) {
    showPage();
    // Painting has to be finished before line colours are read from the graphs.
    QCoreApplication::processEvents();
    expectLine(tailLine(page->pitchEG), QColor(0, 255, 0), 255);
    for (const auto& [graph, address] :
         {std::pair{page->voiceAmplitude, "FCkVoiceElementParam8/kAegDecay2Level"},
          std::pair{page->filterEG, "FCkVoiceElementParam8/kFegReleaseLevel"}}) {
        SCOPED_TRACE(address);
        const QColor line = graph->lineColour();
        std::vector<int> rows;
        for (int level : {40, 100}) {
            // The notifier is taken from the graph's own list, so the test fails if the graph is
            // not bound to that address at all.
            CSimpleNotifier* bound = nullptr;
            for (CSimpleNotifier* n : graph->getSimpleNotifireList())
                if (n->namedAddress() == QLatin1String(address))
                    bound = n;
            ASSERT_NE(bound, nullptr);
            setParameter(*bound, level);
            EXPECT_EQ(bound->getValue(), level);
            // Each graph is sampled where its parameter acts: the filter envelope at its tail, for
            // the release level, and the amplitude envelope at its sustain, point 3, for the
            // second decay level.
            const QColor drawn = graph == page->filterEG ? tailLine(graph) : sustainLine(graph);
            expectLine(drawn, QColor(line.red(), line.green(), line.blue()), 150);
            rows.push_back(graph == page->filterEG ? graph->points().back().yPos
                                                   : graph->points().at(3).yPos);
        }
        // Rows count downward from the top, so level 40 must give a larger yPos than level 100.
        EXPECT_GT(rows[0], rows[1]); // the higher level lies higher
    }
    // rgb() leaves out the alpha, so these lines check the hue alone; the faintness was checked
    // above.
    EXPECT_EQ(page->voiceAmplitude->lineColour().rgb(), QColor(255, 0, 0).rgb());
    EXPECT_EQ(page->filterEG->lineColour().rgb(), QColor(234, 113, 0).rgb());
}

// Attack time lights point 1, the second decay level point 3 and the release level point 4, with
// -1 for none. An open pop-up takes precedence over the control pointed at, and closing it returns
// the light to point 1, because the pointer has not left the attack readout.
TEST_F(OscillatorPitchPage, ThePitchEnvelopePointOfTheControlIsLit) {
    hoverEnter(page->textAttackTime);
    EXPECT_EQ(page->pitchEG->spotlightIndex(), 1);
    emit page->pegDecay2Level->popupOpened(page->pegDecay2Level);
    EXPECT_EQ(page->pitchEG->spotlightIndex(), 3);
    emit page->pegDecay2Level->popupClosed(page->pegDecay2Level);
    EXPECT_EQ(page->pitchEG->spotlightIndex(), 1);
    hoverLeave(page->textAttackTime);
    EXPECT_EQ(page->pitchEG->spotlightIndex(), -1);
    hoverEnter(page->pegReleaseLevel);
    EXPECT_EQ(page->pitchEG->spotlightIndex(), 4);
}

TEST_F(OscillatorPitchPage, TheFactoryWaveformIsShownAndOnTheInformationLine) {
    // Bank 0 reads as "Preset". The name pads the number to four digits and has no category code
    // before a colon, hence the "--".
    setParameter(*notifier("FCkVoiceElementParam8/kWaveSelect"), 0);
    setParameter(*notifier("FCkVoiceElementParam16/kWaveNumber"), 5);
    EXPECT_EQ(page->labelWaveBank->text(), QLatin1String("Preset"));
    EXPECT_EQ(page->labelWaveNumber->text(), QLatin1String("5"));
    EXPECT_EQ(page->labelWaveName->text(), QLatin1String("Waveform 0005"));
    EXPECT_EQ(page->labelCategory->text(), QLatin1String("--"));
    EXPECT_EQ(window->infoMessage(page->labelWaveLibrary),
              QStringLiteral("Part4 - Element3\n  --\n  Preset : 5\n  Waveform 0005\n"));
    setParameter(*notifier("FCkVoiceElementParam16/kWaveNumber"), 6);
    EXPECT_TRUE(window->infoMessage(page->labelWaveLibrary).contains(QLatin1String("Preset : 6")));

    // The pointer is taken before the reset, which destroys the page while the window lives on;
    // the window must then hold no text for that entry.
    TMemProxy_vst_rack_qx* entry = page->labelWaveLibrary;
    page.reset();
    EXPECT_TRUE(window->infoMessage(entry).isEmpty());
}

// Bank 1 is the user bank, where the number 3 gives no name but the category still reads "--".
// Bank 2 stands for a bank without a label.
TEST(WaveLabelsRead, AUserWaveformHasABankButNoNameAndAnUnknownBankNothing) {
    EditorSession session;
    const WaveLabels user = WaveLabels::read(*session.api, 1, 3);
    EXPECT_EQ(user.bank, QLatin1String("User Wave"));
    EXPECT_EQ(user.category, QLatin1String("--"));
    EXPECT_TRUE(user.name.isEmpty());
    const WaveLabels unknown = WaveLabels::read(*session.api, 2, 3);
    EXPECT_TRUE(unknown.bank.isEmpty());
    EXPECT_TRUE(unknown.name.isEmpty());
}

TEST(OscillatorPitchWaveTexts, NoValueKnownShowsNoText) {
    EditorSession session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    // The page is never initialized, so refresh() has no values to show. It is declared after its
    // parent window so that it is destroyed first; otherwise the window would delete a child that
    // lives on the stack.
    ElementOscillatorPitch page(&window);
    page.refresh();
    EXPECT_TRUE(page.labelWaveNumber->text().isEmpty());
    EXPECT_TRUE(window.infoMessage(page.labelWaveLibrary).isEmpty());
}

struct NameCase {
    const char* fullName;
    const char* category;
    const char* name;
};

// The number before the colon, shifted right by four, picks the category: 123 gives 7, which is
// "Ba", and 288 gives 18, which has an empty text. A code that is no number, or no colon at all,
// gives "--", and without a colon the whole text is the name.
TEST(WaveLabelsSplit, TheCodeBeforeTheColonNamesTheCategory) {
    EditorSession session;
    const NameCase cases[] = {
        {"12:Piano", "--", "Piano"}, // 12 >> 4 is category 0
        {"123:Abc", "Ba", "Abc"},    {"Abc", "--", "Abc"}, {"288:Abc", "", "Abc"},
        {"x:Abc", "--", "Abc"},      {"", "--", ""},
    };
    for (const NameCase& c : cases) {
        WaveLabels labels;
        labels.splitName(*session.api, QLatin1String(c.fullName));
        EXPECT_EQ(labels.category, QLatin1String(c.category)) << c.fullName;
        EXPECT_EQ(labels.name, QLatin1String(c.name)) << c.fullName;
    }
}

// The first flag leaves out the part, and the second turns the last number into a drum key: 37 is
// 3 octaves of 12 plus 1, so C#3, and 13 is C#1.
TEST(WaveLabelsHeading, TheFirstLineNamesPartAndElementOrDrumKey) {
    EXPECT_EQ(elementHeading(true, false, 3, 2), QLatin1String("Element3\n"));
    EXPECT_EQ(elementHeading(true, true, 3, 37), QLatin1String("Drum Key C#3\n"));
    EXPECT_EQ(elementHeading(false, false, 3, 2), QLatin1String("Part4 - Element3\n"));
    EXPECT_EQ(elementHeading(false, true, 3, 37), QLatin1String("Part4 - Drum Key C#3\n"));
    EXPECT_EQ(elementHeading(true, true, 0, 0), QLatin1String("Drum Key C0\n"));
    EXPECT_EQ(elementHeading(true, true, 0, 13), QLatin1String("Drum Key C#1\n"));
    // The fields are filled in the order bank, category, number, name, but the message puts the
    // category line before the bank and number. The heading brings its own line break.
    WaveLabels labels{QStringLiteral("Preset"), QStringLiteral("Pi"), QStringLiteral("5"),
                      QStringLiteral("Piano")};
    EXPECT_EQ(labels.infoMessage(QStringLiteral("Element1\n")),
              QLatin1String("Element1\n  Pi\n  Preset : 5\n  Piano\n"));
}

} // namespace
