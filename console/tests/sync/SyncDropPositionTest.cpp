// For every message of a whole synchronisation from the instrument (multi mode: the basics, the
// global group and the current multi with its sixteen part voices), the same synchronisation with
// that one message lost on the way, over the in-process MIDI system: it never ends as complete
// with data other than the instrument's. A lost block, footer or answer to a bulk request is
// asked for once more and the run completes with the instrument's image; a lost answer that
// ends the synchronisation with an error leaves the model as it was. The editor holds voices
// other than its library's from the start, so that a part reset to a library voice shows as
// changed data.
//
// One editor and instrument serve every position of a share (the shares run as processes of
// their own); the lost answers' time-outs are fired as soon as the wire is quiet.
#include "console/tests/support/MultiRounds.h"
#include "console/tests/support/WireFixture.h"

#include <atomic>
#include <mutex>

using namespace console_test;

namespace {

constexpr int kShares = 8;

// The instrument's own messages, which no request of the synchronisation asks for and which
// come whatever runs: its heartbeat (70 01 00) and its answers to active sensing (70 00 06).
bool isUnasked(const Bytes& m) {
    return m.size() >= 8 && (m[2] & 0xF0) == 0x10 && m[5] == 0x70 &&
           ((m[6] == 0x01 && m[7] == 0x00) || (m[6] == 0x00 && m[7] == 0x06));
}

// What a share's processes build once: the editor, the instrument and the images it answers.
class SyncDropPositionTest : public WireFixture, public ::testing::WithParamInterface<int> {
protected:
    SyncDropPositionTest() {
        rounds.startInMultiMode();
        image = rounds.sendEditorImage();
        library = snapshot();
    }

    // The instrument answers with the image whose names begin with letter.
    void answerWith(unsigned char letter) { image.changed(letter).answerWith(instrument); }
    ModelSnapshot snapshot() { return ModelSnapshot::of(assistant()); }
    bool complete(const SyncOutcome& outcome) {
        return outcome.endPercent == 100 && outcome.errors.empty();
    }

    QuietWire wire{*api, instrument, {channelPair.get(), editorPair.get()}, *editorPair};
    MultiRounds rounds{*api, instrument, wire};
    MultiImage image;
    // The voices of the editor's library, as a fresh editor's parts play them.
    ModelSnapshot library;
};

TEST_P(SyncDropPositionTest, ALostMessageNeverEndsCompleteWithOtherDataThanTheInstruments) {
    ASSERT_TRUE(image.whole());
    // The image each letter leaves in the editor, from runs that lost nothing; the answers of a
    // whole run, counted.
    std::map<unsigned char, ModelSnapshot> expected;
    std::atomic<int> answers{0};
    instrument.setCable([&](const Bytes& m) {
        if (!isUnasked(m))
            ++answers;
        return SimulatedInstrument::Cable::Pass;
    });
    for (unsigned char letter : {'1', '2'}) {
        answers = 0;
        answerWith(letter);
        ASSERT_TRUE(complete(rounds.run()));
        expected[letter] = snapshot();
        rounds.notInStep();
    }
    for (int part = 0; part < ModelSnapshot::kParts; ++part)
        ASSERT_NE(expected['2'].voices[part], library.voices[part]) << "part " << part;
    const int positions = answers;
    ASSERT_GT(positions, 500);
    ASSERT_FALSE(expected['1'] == expected['2']);

    unsigned char held = '2';
    for (int position = GetParam(); position < positions; position += kShares) {
        SCOPED_TRACE("lost answer " + std::to_string(position) + " of " +
                     std::to_string(positions));
        const unsigned char letter = held == '1' ? '2' : '1';
        answerWith(letter);
        const ModelSnapshot before = snapshot();
        std::mutex lostMutex;
        Bytes lost;
        std::atomic<int> at{0};
        instrument.setCable([&](const Bytes& m) {
            if (isUnasked(m) || at++ != position)
                return SimulatedInstrument::Cable::Pass;
            std::lock_guard lock(lostMutex);
            lost = m;
            return SimulatedInstrument::Cable::Drop;
        });
        const SyncOutcome outcome = rounds.run();
        instrument.setCable(nullptr);
        const bool wasBulkDump = InstrumentImage::isBulkDump(lost);
        if (complete(outcome)) {
            EXPECT_EQ(snapshot().differencesFrom(expected[letter]), "none");
            EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
            held = letter;
        } else {
            // A bulk dump that went missing is asked for again: only another answer's loss
            // ends the synchronisation, and before anything of the multi arrived.
            EXPECT_FALSE(wasBulkDump);
            EXPECT_EQ(snapshot().differencesFrom(before), "none");
            EXPECT_NE(editorValue(kEditorState, kOnline), kOnlineInStep);
        }
        EXPECT_TRUE(api->isSyncReady());
        rounds.notInStep();
        if (HasFailure()) {
            ADD_FAILURE() << "the lost message: " << ::testing::PrintToString(lost);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, SyncDropPositionTest, ::testing::Range(0, kShares));

} // namespace
