// The Initialise Mixing dialog in the real host over the simulated instrument: what Start
// initialises in the model for each template and output choice, what the instrument gets, the
// switches it takes over from the mixer's selection, and the choices kept between openings.
#include "addons/sync/tests/support/InitDialogFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/popups/CVPopup.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace sync_test;

namespace {

// Values as the hBus output test reads them: 0 for the main outputs, 2 for the pair of its own
// that the second part takes.
constexpr short kPartOutputSelect = 24;
// Stands where other calls give a multi part block; the last argument then picks the audio input,
// 0 or 1, and no longer a part.
constexpr short kAudioInputPart = 48;
constexpr short kAudioInputOutputSelect = 7;
constexpr short kVolume = 11;

class InitMixingDialog : public InitDialogFixture {
protected:
    // Opens the dialog as the user does, from its menu entry's shortcut.
    InitMixingWindow* openFromMenu() {
        // A failed key press is recorded but does not end the test here, so callers check the
        // returned window for null before they use it.
        EXPECT_TRUE(pressKey(main, Qt::Key_Backspace, Qt::ControlModifier));
        return opened<InitMixingWindow>(1);
    }
    // Turns button indexes into part numbers counted from one: button 4 on gives 5. The result is
    // in ascending order, so it compares directly with the lists in the cases.
    static std::vector<int> partsOn(const InitMixing& dialog) {
        std::vector<int> on;
        for (int i = 0; i < InitMixing::kParts; ++i)
            if (dialog.btnsPart->isOn(i))
                on.push_back(i + 1);
        return on;
    }
    // Clears first, so that the outcome does not depend on what the opening had switched on, then
    // sets every switch it is given. Parts count from one here: {1, 2} switches buttons 0 and 1
    // on.
    static void choose(InitMixing& dialog, bool master, std::initializer_list<int> parts,
                       bool hbus) {
        dialog.clearClicked();
        dialog.btnMaster->setChecked(master);
        dialog.btnHBUS->setChecked(hbus);
        for (int part : parts)
            dialog.btnsPart->setOn(true, part - 1);
    }
    // Here the part is an index from zero, unlike in choose() and partsOn(): the part chosen as 1
    // is read back as 0.
    int partValue(short param, int part) const {
        return editorValue(kMultiPartParam8, param, part);
    }
    // Asks the memory API for the default of this very part, so the tests carry no default number
    // of their own.
    int partDefault(short param, int part) const {
        return api->MAPI_getIndParamDefault(kMultiPartParam8, param, static_cast<short>(part),
                                            false, nullptr);
    }
};

TEST_F(InitMixingDialog, NormalWithPartsOneAndTwoInitialisesExactlyThoseParts) {
    // Volume 3 marks four parts. The two chosen ones must lose the mark and the other two keep it,
    // which tells something only while the default volume is not 3.
    for (int part = 0; part < 4; ++part)
        setEditorValue(kMultiPartParam8, kVolume, 3, part);
    InitMixingWindow* dialog = openFromMenu();
    ASSERT_NE(dialog, nullptr);
    choose(*dialog, false, {1, 2}, false);
    EXPECT_TRUE(pressKey(dialog, Qt::Key_Return));
    // The window goes while events run, so its going is awaited and the dialog pointer is not used
    // again afterwards.
    EXPECT_TRUE(runEventsUntil([&] { return opened<InitMixingWindow>(1) == nullptr; }));
    EXPECT_EQ(partValue(kVolume, 0), partDefault(kVolume, 0));
    EXPECT_EQ(partValue(kVolume, 1), partDefault(kVolume, 1));
    EXPECT_EQ(partValue(kVolume, 2), 3);
    EXPECT_EQ(partValue(kVolume, 3), 3);
}

TEST_F(InitMixingDialog, GmWithHBusOutputRoutesTheChosenPartsAndTheHBusInput) {
    // 5 is none of the values expected for the chosen parts (0 and 2), so index 2 still reading 5
    // shows that an unchosen part was left alone.
    for (int part = 0; part < 3; ++part)
        setEditorValue(kMultiPartParam8, kPartOutputSelect, 5, part);
    // Both inputs get the mark, to show that only index 1 is rerouted: input 0 has to stay at 5.
    for (int input = 0; input < 2; ++input)
        setEditorValue(kAudioInputPart, kAudioInputOutputSelect, 5, input);
    InitMixingWindow* dialog = openMixing();
    ASSERT_NE(dialog, nullptr);
    dialog->lstTemplate->setValue(InitMixing::kGM);
    dialog->outputTemplate->setValue(InitMixing::kHBusOutput);
    choose(*dialog, false, {1, 2}, true);
    // The views hear of the changes only once the whole initialisation is in the model.
    std::vector<int> inputSeenByView;
    QObject view;
    // Watches one value that Start must change, the output of the part at index 1, which goes from
    // 5 to 2.
    const IMemAPI::TSingleAddress partTwoOutput{kMultiPartParam8, 1, kPartOutputSelect, 0, 1};
    CSimpleNotifier* watcher = CSimpleNotifier::Create(*api, &view, &partTwoOutput, 1, nullptr);
    // Reads another value than the watched one: the hBus input must already be 1 when the part
    // output is reported. A notice sent between the two writes would record 5. As the connection's
    // context, view ends it when destroyed, and being declared after the vector it goes before it.
    QObject::connect(watcher, &CSimpleNotifier::valueChanged, &view, [&] {
        inputSeenByView.push_back(editorValue(kAudioInputPart, kAudioInputOutputSelect, 1));
    });
    // No events are run between this click and the checks, so both the model and the notice have
    // to be complete when it returns.
    dialog->btnStart->click();
    // Part 1 keeps the main outputs, part 2 takes its own pair, the hBus input its output.
    EXPECT_EQ(partValue(kPartOutputSelect, 0), 0);
    EXPECT_EQ(partValue(kPartOutputSelect, 1), 2);
    EXPECT_EQ(partValue(kPartOutputSelect, 2), 5);
    EXPECT_EQ(editorValue(kAudioInputPart, kAudioInputOutputSelect, 0), 5);
    EXPECT_EQ(editorValue(kAudioInputPart, kAudioInputOutputSelect, 1), 1);
    EXPECT_EQ(inputSeenByView, std::vector<int>{1});
}

TEST_F(InitMixingDialog, ATemplateHidesThePartChoicesAndIsLoadedWholeAndSentToTheInstrument) {
    InitMixingWindow* dialog = openMixing();
    ASSERT_NE(dialog, nullptr);
    // QMap iterates in ascending key order, which fixes the order of the names expected in the
    // list.
    QMap<unsigned int, QString> templates;
    api->MAPI_getInitializeList(templates);
    // Entry 4 is used below. Behind Normal (0) and GM (1) it is the third template, so fewer than
    // three would leave it without a name.
    ASSERT_GE(templates.size(), 3);
    QStringList expected{QStringLiteral("Normal"), QStringLiteral("GM")};
    for (const QString& name : templates)
        expected.append(name);
    EXPECT_EQ(dialog->lstTemplate->labels(), expected.join(QLatin1Char(';')));
    // value() gives 0 for an absent key, so an entry missing from the map fails here as well.
    EXPECT_EQ(dialog->templateNumberMap().value(4), 2u);

    // Start has to be hidden first, or its being visible after the template is picked would prove
    // nothing.
    dialog->clearClicked();
    EXPECT_FALSE(dialog->btnStart->isVisible());
    dialog->lstTemplate->setValue(4);
    // The casts give the list a single element type, as the switches are of different classes; the
    // object name tells which one failed.
    for (QWidget* hidden :
         {static_cast<QWidget*>(dialog->btnAll), static_cast<QWidget*>(dialog->btnClear),
          static_cast<QWidget*>(dialog->btnsPart), static_cast<QWidget*>(dialog->btnMaster),
          static_cast<QWidget*>(dialog->btnHBUS)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(dialog->btnStart->isVisible());
    EXPECT_TRUE(dialog->outputTemplate->isVisible());

    // Marks the part with the highest index, 15. The template's own volume is not known here, so
    // the check below only asks that the 3 is gone.
    setEditorValue(kMultiPartParam8, kVolume, 3, 15);
    // Drops what the instrument got before, so that the bulk awaited below comes from Start.
    instrument.forget();
    dialog->btnStart->click();
    // Every part comes from the template, and the mixing goes to the instrument as a bulk.
    EXPECT_NE(partValue(kVolume, 15), 3);
    EXPECT_TRUE(runEventsUntil([&] { return !bulkDumps().empty(); }));
}

TEST_F(InitMixingDialog, WithNothingChosenStartAndReturnDoNothingUntilAllBringsThemBack) {
    InitMixingWindow* dialog = openMixing();
    ASSERT_NE(dialog, nullptr);
    dialog->btnClear->click();
    EXPECT_FALSE(dialog->btnStart->isVisible());
    EXPECT_FALSE(dialog->frameEnter->isVisible());
    EXPECT_TRUE(pressKey(dialog, Qt::Key_Return));
    EXPECT_EQ(opened<InitMixingWindow>(1), dialog);
    dialog->btnAll->click();
    EXPECT_TRUE(dialog->btnStart->isVisible());
    EXPECT_TRUE(dialog->frameEnter->isVisible());
}

// The switches each opening shows, over the openings of one add-on, which keeps the choices of
// each for the next.
struct Opening {
    // The fields before touch are the mixer selection made ahead of the opening; those after it
    // are what the dialog must show before touch runs.
    int tab;
    bool partBar;
    // Index from zero, while parts counts from one: part 4 on the part bar is expected as {5}.
    int part;
    void (*touch)(InitMixing&); // null: closed untouched
    bool master;                // what the opening shows
    std::vector<int> parts;
    bool hbus;
};
struct KeptCase {
    const char* name;
    // Order matters: what one opening keeps decides what a later one shows.
    std::vector<Opening> openings;
};

// hBus is not switched on again after the clearing, so the choices kept are master, parts 1 and 3,
// and hBus off.
void partsOneAndThree(InitMixing& d) {
    d.clearClicked();
    d.btnMaster->setChecked(true);
    d.btnsPart->setOn(true, 0);
    d.btnsPart->setOn(true, 2);
}
// Ends with the same switches as it began. What makes the preselection kept is that it was
// touched, not that it differs.
void toggleFive(InitMixing& d) {
    d.btnsPart->setOn(false, 4);
    d.btnsPart->setOn(true, 4);
}
const std::vector<int> kAll{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

class InitMixingKeptChoices : public InitMixingDialog,
                              public ::testing::WithParamInterface<KeptCase> {};

TEST_P(InitMixingKeptChoices, TheSwitchesFollowTheMixerSelectionAndTheKeptChoices) {
    int step = 0;
    for (const Opening& o : GetParam().openings) {
        // The trace gives the index of the opening from zero, to find the failing row of a case.
        SCOPED_TRACE(step++);
        select(o.tab, o.partBar, o.part);
        InitMixingWindow* dialog = openMixing();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->btnMaster->isChecked(), o.master);
        EXPECT_EQ(partsOn(*dialog), o.parts);
        EXPECT_EQ(dialog->btnHBUS->isChecked(), o.hbus);
        EXPECT_TRUE(dialog->btnStart->isVisible());
        // Comes after the checks, so its effect is seen only in the next opening.
        if (o.touch)
            o.touch(*dialog);
        // Start is never pressed here: closing alone has to keep the choices.
        closeAndDelete(dialog);
    }
}

// In the second case the last opening shows {1, 3} from the first one's touch, since the {5} in
// between was left untouched. In the third the same {5} is touched, and so replaces them.
INSTANTIATE_TEST_SUITE_P(
    Openings, InitMixingKeptChoices,
    ::testing::Values(KeptCase{"FirstOpeningOnTheMultiCommonHasEverythingOn",
                               {{0, false, 0, nullptr, true, kAll, true},
                                {0, false, 0, nullptr, true, kAll, true}}},
                      KeptCase{"AnUntouchedPreselectionLeavesTheKeptChoices",
                               {{0, false, 0, partsOneAndThree, true, kAll, true},
                                {0, true, 4, nullptr, false, {5}, false},
                                {0, false, 0, nullptr, true, {1, 3}, false}}},
                      KeptCase{"ATouchedPreselectionIsKeptAsShown",
                               {{0, false, 0, partsOneAndThree, true, kAll, true},
                                {0, true, 4, toggleFive, false, {5}, false},
                                {0, false, 0, nullptr, false, {5}, false}}},
                      KeptCase{"APreselectionWithNothingKeptIsKept",
                               {{0, true, 4, nullptr, false, {5}, false},
                                {0, false, 0, nullptr, false, {5}, false}}},
                      KeptCase{"TheAudioInputMixerSwitchesHBusOnUnderTheKeptChoices",
                               {{0, false, 0, partsOneAndThree, true, kAll, true},
                                {1, false, 0, nullptr, true, {1, 3}, false}}}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

} // namespace
