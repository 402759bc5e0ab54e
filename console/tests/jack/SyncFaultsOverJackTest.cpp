// Synchronisations of the current multi from the simulated instrument through a real JACK
// server, over a flaky cable. The editor holds data of the musician's that differs from its
// library's: the instrument's voices, received whole, or voices the musician edited. A lost
// block, footer or answer is asked for once more and, lost again, ends the synchronisation with
// its error; a damaged block ends it at once. Either way the parts that arrived whole before the
// failing one take the instrument's data and every part from the failing one on is exactly as
// the editor held it, and the Start that follows sends only what the editor held. A message lost
// once costs nothing but the asking again.
#include "console/tests/support/JackWireFixture.h"
#include "console/tests/support/MultiRounds.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

using namespace console_test;

namespace {

using Cable = SimulatedInstrument::Cable;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
// A cable's judgement of the instrument's messages, told the part whose run is passing.
using Judge = std::function<Cable(const Bytes& message, int part)>;

// The musician's third part: the failures happen in its run.
constexpr int kFailing = 2;
// The pan of a part's voice (its common block).
constexpr short kVoiceCommonParam8 = 59;
constexpr short kVoicePan = 6;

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
    // One synchronisation of the current multi (Bulk > Data Sync), with the instrument's image
    // named by letter.
    SyncOutcome syncFrom(unsigned char letter) {
        image.changed(letter).answerWith(instrument);
        instrument.forget();
        const SyncOutcome outcome = rounds->transferCurrent(Direction::SyncDirection_FromDevice);
        instrument.setCable(nullptr);
        instrument.setUnanswered(nullptr);
        return outcome;
    }
    // The parts whose settings, arpeggio or voice now differ from before.
    std::vector<int> changedParts(const ModelSnapshot& before) {
        const ModelSnapshot now = snapshot();
        std::vector<int> changed;
        for (int p = 0; p < ModelSnapshot::kParts; ++p)
            if (now.parts[p] != before.parts[p] ||
                now.partArpeggios[p] != before.partArpeggios[p] ||
                now.voices[p] != before.voices[p])
                changed.push_back(p);
        return changed;
    }
    // The cable loses what judge drops the first time only; whether it has.
    std::shared_ptr<std::atomic<bool>> loseOnce(Judge judge) {
        auto lost = std::make_shared<std::atomic<bool>>(false);
        cable([lost, judge = std::move(judge)](const Bytes& m, int part) {
            if (*lost || judge(m, part) == Cable::Pass)
                return Cable::Pass;
            *lost = true;
            return Cable::Drop;
        });
        return lost;
    }
    // One automatic synchronisation of the current multi from the instrument, with the
    // instrument's image named by letter, through the cable set; the cable is taken off.
    SyncOutcome runFrom(unsigned char letter) {
        image.changed(letter).answerWith(instrument);
        instrument.forget();
        const SyncOutcome outcome = rounds->run(false);
        instrument.setCable(nullptr);
        return outcome;
    }
    // Every run arrived: the multi's name and each part voice's name begin with the
    // instrument's letter (the in-process table compares the whole images).
    void expectEveryRunFrom(unsigned char letter) {
        const ModelSnapshot now = snapshot();
        ASSERT_FALSE(now.multi.empty());
        EXPECT_EQ(now.multi.front(), letter);
        for (int part = 0; part < ModelSnapshot::kParts; ++part) {
            ASSERT_FALSE(now.voices[part].empty());
            EXPECT_EQ(now.voices[part].front(), letter) << "part " << part;
        }
    }
    // The runs of the current multi the editor sends now (Bulk > Data Sync to the instrument).
    MultiImage sentImage() {
        instrument.forget();
        EXPECT_EQ(rounds->transferCurrent(Direction::SyncDirection_ToDevice).endPercent, 100);
        return MultiImage::from(instrument.messages());
    }

    std::unique_ptr<QuietWire> wire;
    std::unique_ptr<MultiRounds> rounds;
    MultiImage image;
};

// The data of the musician's the editor holds before the failing synchronisations.
enum class Held { InstrumentsVoices, EditedVoices };
const char* nameOf(Held held) {
    return held == Held::InstrumentsVoices ? "InstrumentsVoices" : "EditedVoices";
}
void PrintTo(Held held, std::ostream* out) {
    *out << nameOf(held);
}

class FailedSyncOverJackTest : public SyncFaultsOverJackTest,
                               public ::testing::WithParamInterface<Held> {};

TEST_P(FailedSyncOverJackTest, KeepsEveryPartFromTheFailingOneAsTheEditorHeldIt) {
    if (GetParam() == Held::InstrumentsVoices) {
        // The instrument's global settings and its multi with its own voices, received whole.
        image.changed('H').answerWith(instrument);
        ASSERT_EQ(rounds->run(true).endPercent, 100);
    } else {
        // The library's voices, edited by the musician in every part from the failing one on.
        for (short part = kFailing; part < ModelSnapshot::kParts; ++part)
            setEditorValue(kVoiceCommonParam8, kVoicePan, 30 + part, part);
    }
    rounds->notInStep();
    // What a send gives of what the editor holds: none of its parts plays its library's voice.
    const MultiImage held = sentImage();
    ASSERT_TRUE(held.whole());
    for (int part = kFailing; part < MultiImage::kParts; ++part)
        ASSERT_FALSE(held.parts[part] == image.parts[part]) << "part " << part;
    rounds->notInStep();

    struct Fault {
        const char* what;
        Judge judge;
        bool unanswered;
        Bulk::Error error;
        int requests;
    };
    const Fault faults[] = {
        {"a block of its voice lost twice",
         [](const Bytes& m, int part) {
             return part == kFailing && isAt(m, 0x41, 0x02, 0x00) ? Cable::Drop : Cable::Pass;
         },
         false, Bulk::SyncError, 2},
        {"its request unanswered twice", nullptr, true, Bulk::TimeOut, 2},
        {"its footer lost twice",
         [](const Bytes& m, int) {
             return isAt(m, 0x0F, 0x30, kFailing) ? Cable::Drop : Cable::Pass;
         },
         false, Bulk::SyncError, 2},
        {"a block of its voice damaged",
         [](const Bytes& m, int part) {
             return part == kFailing && isAt(m, 0x40, 0x00, 0x00) ? Cable::Damage : Cable::Pass;
         },
         false, Bulk::MalformedDump, 1},
    };
    unsigned char letter = '3';
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        const ModelSnapshot before = snapshot();
        if (fault.judge)
            cable(fault.judge);
        if (fault.unanswered)
            instrument.setUnanswered(
                [](std::uint32_t address) { return address == MultiImage::partHeader(kFailing); });
        const SyncOutcome outcome = syncFrom(++letter);
        EXPECT_EQ(outcome.errors, std::vector<Bulk::Error>{fault.error});
        EXPECT_LT(outcome.endPercent, 100);
        EXPECT_EQ(requestsForTheMulti(), 1);
        EXPECT_EQ(requestsFor(kFailing), fault.requests);
        EXPECT_EQ(MultiImage::mixingVoiceRequests(instrument.messages()), 0);
        // The multi and the parts before the failing one arrived whole; the whole model is
        // otherwise as before.
        EXPECT_NE(snapshot().multi, before.multi);
        EXPECT_EQ(changedParts(before), (std::vector<int>{0, 1}));
        EXPECT_NE(editorValue(kEditorState, kOnline), kOnlineInStep);
        EXPECT_TRUE(api->isSyncReady());
        rounds->notInStep();
    }

    // The Start that follows, with the default directions (the global settings and the current
    // multi to the instrument): of the current multi the editor holds the instrument's own and
    // what a complete transfer sent it before, so it asks nothing of it (only of the global
    // settings, which no run brought whole or sent), and it sends the parts from the failing one
    // on as it held them.
    CAutoSyncManager& start = *api->MAPI_getAutoSyncManager();
    start.syncSwitch(CSyncManager::kSwitchGlobal) = {Direction::SyncDirection_ToDevice, true};
    start.syncSwitch(CSyncManager::kSwitchCurrent) = {Direction::SyncDirection_ToDevice, true};
    start.syncSwitch(CSyncManager::kSwitchAllUserVoices) = {Direction::SyncDirection_FromDevice,
                                                            false};
    SyncConsent::Groups asked;
    asked.set(SyncConsent::Global, GetParam() == Held::EditedVoices);
    EXPECT_EQ(api->groupsToConfirm(start), asked);
    instrument.forget();
    EXPECT_EQ(rounds->run(true, Direction::SyncDirection_ToDevice).endPercent, 100);
    const MultiImage sent = MultiImage::from(instrument.messages());
    ASSERT_TRUE(sent.whole());
    for (int part = 0; part < MultiImage::kParts; ++part) {
        SCOPED_TRACE("part " + std::to_string(part));
        if (part < kFailing)
            EXPECT_EQ(sent.parts[part].at(1).at(10), letter);
        else
            EXPECT_TRUE(sent.parts[part] == held.parts[part]);
    }
}

INSTANTIATE_TEST_SUITE_P(Held, FailedSyncOverJackTest,
                         ::testing::Values(Held::InstrumentsVoices, Held::EditedVoices),
                         [](const ::testing::TestParamInfo<Held>& info) {
                             return std::string(nameOf(info.param));
                         });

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
        const auto lost = loseOnce(position.lost);
        const SyncOutcome outcome = runFrom(letter);
        EXPECT_TRUE(*lost);
        EXPECT_EQ(outcome.endPercent, 100);
        EXPECT_TRUE(outcome.errors.empty());
        expectEveryRunFrom(letter);
        EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
        rounds->notInStep();
    }
}

// A run whose footer is lost ends when the next run's header arrives: the editor asks for it
// again then, within one round trip (the instrument, like a device busy until told, sends
// nothing more until it hears that request), not when its watchdog fires, and the
// synchronisation ends in step as soon as the answer has arrived.
TEST_F(SyncFaultsOverJackTest, ARunWhoseFooterIsLostIsAskedForAgainWhenTheNextHeaderArrives) {
    const auto lost = loseOnce([](const Bytes& m, int) {
        return isAt(m, 0x0F, 0x30, kFailing) ? Cable::Drop : Cable::Pass;
    });
    instrument.holdAfter([](const Bytes& m) { return isAt(m, 0x0E, 0x30, kFailing + 1); },
                         [](const Bytes& m) {
                             return InstrumentImage::isRequestFor(m,
                                                                  MultiImage::partHeader(kFailing));
                         });
    const SyncOutcome outcome = runFrom('F');
    EXPECT_TRUE(*lost);
    EXPECT_EQ(outcome.endPercent, 100);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(wire->firedCount(), 0) << "the editor waited for its watchdog";
    for (int part = 0; part < MultiImage::kParts; ++part)
        EXPECT_EQ(requestsFor(part), part == kFailing ? 2 : 1) << "part " << part;
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    expectEveryRunFrom('F');
}

// The last run of a round has no next header to show it broken: the instrument's reply to the
// question the editor asks after its requests does, as it answers in order. Part 16's footer
// lost costs the synchronisation one request more and its answer: no watchdog fires, and the
// instrument hears exactly the clean synchronisation's messages and that request with its
// question. The times are recorded, never judged.
TEST_F(SyncFaultsOverJackTest, TheLastRunsFooterLostIsAskedForAgainAtTheFollowUpsReply) {
    constexpr int kLast = MultiImage::kParts - 1;
    QElapsedTimer clock;
    clock.start();
    const SyncOutcome clean = runFrom('K');
    const qint64 cleanMs = clock.elapsed();
    ASSERT_EQ(clean.endPercent, 100);
    const std::vector<Bytes> cleanHeard = instrument.messages();
    rounds->notInStep();

    const auto lost = loseOnce(
        [](const Bytes& m, int) { return isAt(m, 0x0F, 0x30, kLast) ? Cable::Drop : Cable::Pass; });
    clock.restart();
    const SyncOutcome outcome = runFrom('L');
    const qint64 lostMs = clock.elapsed();
    RecordProperty("cleanMs", static_cast<int>(cleanMs));
    RecordProperty("footerLostMs", static_cast<int>(lostMs));
    EXPECT_TRUE(*lost);
    EXPECT_EQ(outcome.endPercent, 100);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(wire->firedCount(), 0) << "the editor waited for its watchdog";
    for (int part = 0; part < MultiImage::kParts; ++part)
        EXPECT_EQ(requestsFor(part), part == kLast ? 2 : 1) << "part " << part;
    const std::vector<Bytes> heard = instrument.messages();
    const auto identityRequests = [](const std::vector<Bytes>& messages) {
        return std::count_if(messages.begin(), messages.end(), [](const Bytes& m) {
            return m.size() == 6 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01;
        });
    };
    EXPECT_EQ(heard.size(), cleanHeard.size() + 2);
    EXPECT_EQ(identityRequests(heard), identityRequests(cleanHeard) + 1);
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    expectEveryRunFrom('L');
}

} // namespace
