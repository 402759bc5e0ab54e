// Synchronisations of the current multi from the simulated instrument through a real JACK
// server, over a flaky cable: a lost block, footer or answer is asked for once more and, lost
// again, ends the synchronisation with its error while every part from the failing one on keeps
// the voice it had; a damaged block ends it at once with nothing of its run, or of what follows,
// in the model; a message lost once costs nothing but the asking again.
#include "console/tests/support/JackWireFixture.h"
#include "console/tests/support/MultiRounds.h"

#include <atomic>
#include <functional>
#include <memory>

using namespace console_test;

namespace {

using Cable = SimulatedInstrument::Cable;
// A cable's judgement of the instrument's messages, told the part whose run is passing.
using Judge = std::function<Cable(const Bytes& message, int part)>;

bool isAt(const Bytes& m, unsigned char high, unsigned char middle, unsigned char low) {
    return InstrumentImage::isBulkDump(m) && m[7] == high && m[8] == middle && m[9] == low;
}

class SyncFaultsOverJackTest : public JackWireFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(pair);
        wire.reset(new QuietWire(*api, instrument, {pair.get()}, *pair));
        rounds = std::make_unique<MultiRounds>(*api, instrument, *wire);
        rounds->startInMultiMode();
        image = rounds->sendEditorImage();
        ASSERT_TRUE(image.whole());
    }

    // Every message the instrument sends passes judge, which knows the part of the run on
    // its way (-1 outside a part's run).
    void cable(Judge judge) {
        auto part = std::make_shared<std::atomic<int>>(-1);
        instrument.setCable([part, judge](const Bytes& m) {
            if (InstrumentImage::isBulkDump(m) && m[7] == 0x0E)
                *part = m[8] == 0x30 ? m[9] : -1;
            return judge(m, *part);
        });
    }
    // The requests for the run of part's voice (or the multi's) the instrument got.
    int requestsFor(int part) {
        return InstrumentImage::requestsFor(instrument.messages(), MultiImage::partHeader(part));
    }
    int requestsForTheMulti() {
        return InstrumentImage::requestsFor(instrument.messages(), MultiImage::kMultiHeader);
    }
    ModelSnapshot snapshot() { return ModelSnapshot::of(assistant()); }
    // One synchronisation of the current multi, with the instrument's image named by letter.
    SyncOutcome syncFrom(unsigned char letter) {
        image.changed(letter).answerWith(instrument);
        instrument.forget();
        const SyncOutcome outcome = rounds->run(false);
        instrument.setCable(nullptr);
        instrument.setUnanswered(nullptr);
        return outcome;
    }
    // The voices of the parts before part are the instrument's now, the others as they were.
    void expectVoicesFromThe(int part, const ModelSnapshot& before) {
        const ModelSnapshot now = snapshot();
        for (int p = 0; p < ModelSnapshot::kParts; ++p) {
            SCOPED_TRACE("part " + std::to_string(p));
            if (p < part)
                EXPECT_NE(now.voices[p], before.voices[p]);
            else
                EXPECT_EQ(now.voices[p], before.voices[p]);
        }
    }

    std::unique_ptr<QuietWire> wire;
    std::unique_ptr<MultiRounds> rounds;
    MultiImage image;
};

TEST_F(SyncFaultsOverJackTest, AnAnswerLostTwiceEndsTheSyncWithItsErrorAndThePartKeepsItsVoice) {
    struct Lost {
        const char* what;
        int part;
        Judge judge;
        bool unanswered;
        Bulk::Error error;
    };
    // In the order of their parts: the multi arrives whole every time, and each part plays the
    // voice the multi selects (the editor's own, from its library) until its own run arrives
    // whole, so a part from the failing one on keeps what it had.
    const Lost losses[] = {
        {"a block of part 3's voice", 3,
         [](const Bytes& m, int part) {
             return part == 3 && isAt(m, 0x41, 0x02, 0x00) ? Cable::Drop : Cable::Pass;
         },
         false, Bulk::SyncError},
        {"part 9's request unanswered", 9, nullptr, true, Bulk::TimeOut},
        {"the footer of part 12's voice", 12,
         [](const Bytes& m, int) { return isAt(m, 0x0F, 0x30, 0x0C) ? Cable::Drop : Cable::Pass; },
         false, Bulk::TimeOut},
    };
    unsigned char letter = '3';
    for (const Lost& loss : losses) {
        SCOPED_TRACE(loss.what);
        const ModelSnapshot before = snapshot();
        if (loss.judge)
            cable(loss.judge);
        if (loss.unanswered)
            instrument.setUnanswered([part = loss.part](std::uint32_t address) {
                return address == MultiImage::partHeader(part);
            });
        const SyncOutcome outcome = syncFrom(letter++);
        EXPECT_EQ(outcome.errors, std::vector<Bulk::Error>{loss.error});
        EXPECT_LT(outcome.endPercent, 100);
        // Asked for once more, and nothing after it.
        EXPECT_EQ(requestsFor(loss.part), 2);
        EXPECT_EQ(requestsFor(loss.part + 1), 0);
        expectVoicesFromThe(loss.part, before);
        EXPECT_NE(editorValue(kEditorState, kOnline), kOnlineInStep);
        EXPECT_TRUE(api->isSyncReady());
        rounds->notInStep();
    }
}

TEST_F(SyncFaultsOverJackTest, ADamagedBlockEndsTheSyncWithNothingOfItsRunOrAfterItKept) {
    // The multi's common block: nothing of the multi, and no part, reaches the model.
    ModelSnapshot before = snapshot();
    cable([](const Bytes& m, int) {
        return isAt(m, 0x36, 0x00, 0x00) ? Cable::Damage : Cable::Pass;
    });
    SyncOutcome outcome = syncFrom('6');
    EXPECT_EQ(outcome.errors, std::vector<Bulk::Error>{Bulk::MalformedDump});
    EXPECT_EQ(snapshot().differencesFrom(before), "none");
    EXPECT_EQ(requestsForTheMulti(), 1);
    EXPECT_EQ(requestsFor(0), 0);
    EXPECT_NE(editorValue(kEditorState, kOnline), kOnlineInStep);
    rounds->notInStep();

    // A block of part 5's voice: the multi and the parts before it arrived whole and stay; part
    // 5 and every part after it keep their voices.
    before = snapshot();
    cable([](const Bytes& m, int part) {
        return part == 5 && isAt(m, 0x40, 0x00, 0x00) ? Cable::Damage : Cable::Pass;
    });
    outcome = syncFrom('7');
    EXPECT_EQ(outcome.errors, std::vector<Bulk::Error>{Bulk::MalformedDump});
    EXPECT_NE(snapshot().multi, before.multi);
    expectVoicesFromThe(5, before);
    EXPECT_EQ(requestsFor(5), 1);
    EXPECT_EQ(requestsFor(6), 0);
    EXPECT_NE(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_TRUE(api->isSyncReady());
}

// A few positions of the table the in-process system runs in full: a message lost once is asked
// for again and the synchronisation completes with the instrument's image.
TEST_F(SyncFaultsOverJackTest, AMessageLostOnceStillEndsCompleteWithTheInstrumentsImage) {
    struct Position {
        const char* what;
        Judge lost;
    };
    const Position positions[] = {
        {"a block of part 7's voice",
         [](const Bytes& m, int part) {
             return part == 7 && isAt(m, 0x42, 0x03, 0x00) ? Cable::Drop : Cable::Pass;
         }},
        {"the footer of part 12's voice",
         [](const Bytes& m, int) { return isAt(m, 0x0F, 0x30, 0x0C) ? Cable::Drop : Cable::Pass; }},
        {"part 15's mixing voice",
         [](const Bytes& m, int) { return isAt(m, 0x0C, 0x31, 0x0F) ? Cable::Drop : Cable::Pass; }},
    };
    unsigned char letter = '7';
    for (const Position& position : positions) {
        SCOPED_TRACE(position.what);
        ++letter;
        // Lost the first time only.
        auto lost = std::make_shared<std::atomic<bool>>(false);
        cable([lost, judge = position.lost](const Bytes& m, int part) {
            if (*lost || judge(m, part) == Cable::Pass)
                return Cable::Pass;
            *lost = true;
            return Cable::Drop;
        });
        const SyncOutcome outcome = syncFrom(letter);
        EXPECT_TRUE(*lost);
        EXPECT_EQ(outcome.endPercent, 100);
        EXPECT_TRUE(outcome.errors.empty());
        // Every run arrived: the multi's name and each part voice's name begin with the
        // instrument's letter (the in-process table compares the whole images).
        const ModelSnapshot now = snapshot();
        ASSERT_FALSE(now.multi.empty());
        EXPECT_EQ(now.multi.front(), letter);
        for (int part = 0; part < ModelSnapshot::kParts; ++part) {
            ASSERT_FALSE(now.voices[part].empty());
            EXPECT_EQ(now.voices[part].front(), letter) << "part " << part;
        }
        EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
        rounds->notInStep();
    }
}

} // namespace
