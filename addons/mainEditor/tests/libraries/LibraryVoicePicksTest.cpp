// Choosing voices in the voice panel: a pick changes the part's voice, picks during a running
// change collapse into one change to the last, OK keeps and Cancel gives back the part as the
// panel found it.
#include "addons/mainEditor/tests/support/VoiceLibraryFixture.h"

#include "console/vocabulary/DeviceAddresses.h"

#include <QLabel>
#include <QTimer>
#include <QTimerEvent>

namespace {

using Voice = LibraryVoice::VoiceProgram;
constexpr short kPart = 3;

// SetUp opens the panel on one part, and each test then drives it through pick() and the two close
// calls. hooked->changes records the voice changes made, and hooked->duringChange runs inside one,
// which lets a test pick while a change is still in progress. Nothing waits for real time:
// whatever the panel puts off to a timer happens when the test calls fire().
class LibraryVoicePicks : public VoiceLibraryFixture {
protected:
    // The part gets voice {0, 4} before setPart, because the panel notes what Cancel has to give
    // back when it is set to a part. The record is cleared after that, so this first change does
    // not count in a test's changes.
    void SetUp() override {
        givePartVoice(kPart, 0, 4);
        hooked->changes.clear();
        panel->setPart(kPart);
        window.show();
        panel->show();
    }
    // Sends the timer its timeout directly, so no event loop has to run. The event must carry the
    // timer's own id, since QTimer ignores any other. The ASSERT on isActive also proves that the
    // panel really armed the timer; when it fails it leaves only this helper, not the calling
    // test.
    static void fire(QTimer* timer) {
        ASSERT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), LibraryVoice::kRetryMs);
        EXPECT_TRUE(timer->isSingleShot());
        QTimerEvent due(timer->timerId());
        QCoreApplication::sendEvent(timer, &due);
    }
};

TEST_F(LibraryVoicePicks, APickChangesThePartsVoice) {
    pick(2, 7);
    EXPECT_EQ(partVoice(kPart), (Voice{2, 7}));
    ASSERT_EQ(hooked->changes.size(), 1u);
    EXPECT_EQ(hooked->changes.front().part, kPart);
    EXPECT_TRUE(panel->hasChangedVoice());
    EXPECT_FALSE(panel->isVoiceChanging());
}

TEST_F(LibraryVoicePicks, PicksDuringARunningChangeBecomeOneChangeToTheLast) {
    // The test relies on this hook running for the first change only: if it ran again during the
    // second, another request would be pending at the end.
    hooked->duringChange = [this] {
        EXPECT_TRUE(panel->isVoiceChanging());
        pick(2, 8);
        pick(2, 9);
        pick(2, 10);
        EXPECT_TRUE(panel->isRequestPending());
    };
    pick(2, 7);
    EXPECT_EQ(partVoice(kPart), (Voice{2, 7}));
    // The three picks made inside the change started none of their own; they left a single request
    // behind.
    ASSERT_EQ(hooked->changes.size(), 1u);
    fire(panel->pickTimer());
    ASSERT_EQ(hooked->changes.size(), 2u);
    // 8 and 9 are never sent, because each later pick replaced the one waiting.
    EXPECT_EQ(hooked->changes.back().number, 10u);
    EXPECT_EQ(partVoice(kPart), (Voice{2, 10}));
    EXPECT_FALSE(panel->isRequestPending());
}

TEST_F(LibraryVoicePicks, AWaitingPickThatFindsAChangeRunningTriesAgain) {
    hooked->duringChange = [this] {
        // The pick arms the timer, then the slot is invoked by name, which runs it at once on this
        // thread while the change is still in progress. It has to arm the timer again; otherwise
        // voice 8 would be lost.
        pick(2, 8);
        // The timer comes while the first change still runs.
        QMetaObject::invokeMethod(panel, "voiceChangeRequest");
        EXPECT_TRUE(panel->pickTimer()->isActive());
        EXPECT_TRUE(panel->isRequestPending());
    };
    pick(2, 7);
    EXPECT_EQ(hooked->changes.size(), 1u);
    fire(panel->pickTimer());
    EXPECT_EQ(partVoice(kPart), (Voice{2, 8}));
}

TEST_F(LibraryVoicePicks, OkWhileAPickWaitsClosesAfterItAndKeepsTheLastVoice) {
    pushSomeUndo();
    hooked->duringChange = [this] { pick(2, 9); };
    pick(2, 7);
    // A pick is still waiting, so OK may not slide the panel out yet; it arms the close timer
    // instead.
    panel->decideClose();
    EXPECT_EQ(host.slidesOut, 0);
    fire(panel->closeRetryTimer());
    EXPECT_EQ(host.slidesOut, 0); // the pick still waits
    fire(panel->pickTimer());
    // This second fire passes its isActive check only if the first attempt to close armed the
    // timer again.
    fire(panel->closeRetryTimer());
    EXPECT_EQ(host.slidesOut, 1);
    EXPECT_EQ(partVoice(kPart), (Voice{2, 9}));
    EXPECT_EQ(panel->currentPart(), -1);
    EXPECT_FALSE(canUndo());
}

TEST_F(LibraryVoicePicks, CancelGivesBackVoiceFlagAndImagesInOneBatch) {
    setPartValue(EditorValues::kEditFlag, EditorValues::kEditFlagVoice, kPart, 1);
    // An edit of the voice that a voice change would throw away.
    api->MAPI_setStringParam(58, 1, kPart, QStringLiteral("Edited Voice"));
    // The voice image's name and the part's settings that go with its voice.
    QString nameBefore;
    api->MAPI_getVoiceName(static_cast<unsigned>(kPart), &nameBefore);
    QByteArray partBefore;
    api->MAPI_getMultiWithVoiceParam(partBefore, kPart);
    // SetUp already set this part, but before the flag and the name were edited. Setting it again
    // makes the edited state the one that Cancel has to give back.
    panel->setPart(kPart);
    pushSomeUndo();
    pick(2, 7);
    // A second pick makes sure Cancel returns to the state at opening, {0, 4}, and not merely to
    // the voice before the last pick, {2, 7}.
    pick(kUser1, 3);
    ASSERT_EQ(partVoice(kPart), (Voice{kUser1, 3}));
    panel->cancelClose();
    EXPECT_EQ(host.endedBatches, 1);
    EXPECT_EQ(host.slidesOut, 1);
    EXPECT_EQ(partVoice(kPart), (Voice{0, 4}));
    EXPECT_EQ(partValue(EditorValues::kEditFlag, EditorValues::kEditFlagVoice, kPart), 1);
    QString nameAfter;
    api->MAPI_getVoiceName(static_cast<unsigned>(kPart), &nameAfter);
    EXPECT_EQ(nameAfter, nameBefore);
    // Comparing before with after would also pass if the edit had never reached the image, so the
    // edited text itself is checked too.
    EXPECT_TRUE(nameAfter.startsWith(QStringLiteral("Edited Voice"))) << nameAfter.toStdString();
    QByteArray partAfter;
    api->MAPI_getMultiWithVoiceParam(partAfter, kPart);
    EXPECT_EQ(partAfter, partBefore);
    EXPECT_FALSE(canUndo());
}

TEST_F(LibraryVoicePicks, CancelWithoutAPickRestoresNothing) {
    // This comes after setPart, so the panel still remembers {0, 4}. As nothing was picked, Cancel
    // must not write that over the newer voice.
    givePartVoice(kPart, 1, 1); // changed by someone else while the panel is open
    hooked->changes.clear();
    pushSomeUndo();
    panel->cancelClose();
    EXPECT_FALSE(canUndo());
    EXPECT_TRUE(hooked->changes.empty());
    EXPECT_EQ(host.endedBatches, 0);
    EXPECT_EQ(partVoice(kPart), (Voice{1, 1}));
    EXPECT_EQ(host.slidesOut, 1);
}

TEST_F(LibraryVoicePicks, APartChangeKeepsThePreviousPartsVoiceAndFlashesOk) {
    pick(2, 7);
    // Part 5 needs its voice before the panel moves there, as {0, 0} is what the Cancel below must
    // restore.
    givePartVoice(5, 0, 0);
    panel->setPart(5);
    EXPECT_FALSE(panel->okFlash()->isHidden());
    EXPECT_FALSE(panel->hasChangedVoice());
    pick(2, 20);
    // Cancel reaches back only to the last setPart: part 5 loses its pick, while part 3 keeps {2,
    // 7}.
    panel->cancelClose();
    EXPECT_EQ(partVoice(kPart), (Voice{2, 7}));
    EXPECT_EQ(partVoice(5), (Voice{0, 0}));
}

TEST_F(LibraryVoicePicks, TheAuditionSwitchFollowsOpeningClosingAndItsButton) {
    constexpr short kAudition = 11;
    const auto audition = [this] { return partValue(kAudition, 1, 0); };
    // Off: opening and closing leave the instrument's switch alone.
    setPartValue(kAudition, 1, 0, 1);
    // The switch was set to 1 from outside the panel, so a panel that cleared it on closing, with
    // its own setting off, would show here.
    panel->hide();
    panel->show();
    panel->close();
    EXPECT_EQ(audition(), 1);
    setPartValue(kAudition, 1, 0, 0);

    panel->buttonAudition->setChecked(true);
    EXPECT_EQ(audition(), 1);
    EXPECT_EQ(prefs.getProperty(LibraryVoice::kAutoAuditionPreference).toInt(), 1);
    // Closing turns the instrument's switch off but keeps the setting, which is why the next show
    // turns it on again.
    panel->close();
    EXPECT_EQ(audition(), 0);
    panel->show();
    EXPECT_EQ(audition(), 1);
    panel->buttonAudition->setChecked(false);
    EXPECT_EQ(audition(), 0);
    EXPECT_EQ(prefs.getProperty(LibraryVoice::kAutoAuditionPreference).toInt(), 0);

    // A new panel shows the stored setting without writing it.
    prefs.setProperty(LibraryVoice::kAutoAuditionPreference, 1);
    LibraryVoice other(&window, &host);
    other.initialize(api);
    EXPECT_TRUE(other.buttonAudition->isChecked());
    EXPECT_EQ(audition(), 0);
}

} // namespace
