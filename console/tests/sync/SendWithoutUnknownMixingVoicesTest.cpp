// A fresh editor's Start answered Send, in multi mode: the current multi goes out without the
// mixing voices the editor never learnt (an empty dump would delete the instrument's), and the
// run then asks the instrument for them, so that it ends in step only once the editor holds the
// instrument's mixing voices; a send that could not get them ends with the error, not in step.
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/EditorsMixingVoice.h"
#include "console/tests/support/MultiRounds.h"
#include "console/tests/support/WireFixture.h"

#include <atomic>
#include <memory>

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;

namespace {

constexpr unsigned char kOwnMixingVoices[] = {0, 7, 15};

bool isMixingVoice(const Bytes& m, unsigned char part) {
    return InstrumentImage::isBulkDump(m) && m[7] == 0x0C && m[8] == 0x31 && m[9] == part;
}

class SendWithoutUnknownMixingVoicesTest : public WireFixture {
protected:
    SendWithoutUnknownMixingVoicesTest() {
        // The instrument's own mixing voices: a whole voice the editor dumped, named "MV". The
        // editor that dumped it starts afresh.
        rounds.startInMultiMode();
        mixingVoice = renamedFileDump(editorsMixingVoice(*api, 0), "MV");
        EXPECT_GT(mixingVoice.size(), 4u);
        EXPECT_EQ(api->MAPI_editorDataInit(), S_OK);
        rounds.startInMultiMode();
        api->syncConsent().forget();
        for (unsigned char part : kOwnMixingVoices)
            instrument.setBlock(MultiImage::mixingVoice(part), mixingVoice);
    }

    // Start with the default directions, answered Send: the global settings and the current
    // multi to the instrument.
    SyncOutcome send() {
        instrument.forget();
        return rounds.run(true, SyncDirection_ToDevice);
    }
    int mixingVoiceDumpsHeard() {
        int count = 0;
        for (const Bytes& m : instrument.messages())
            for (int part = 0; part < MultiImage::kParts; ++part)
                count += isMixingVoice(m, static_cast<unsigned char>(part));
        return count;
    }

    Bytes mixingVoice;
    QuietWire wire{*api, instrument, {channelPair.get(), editorPair.get()}, *editorPair};
    MultiRounds rounds{*api, instrument, wire};
};

TEST_F(SendWithoutUnknownMixingVoicesTest, EndsInStepOnlyOnceTheEditorHoldsTheInstrumentsOwn) {
    // The start asks first on this fresh editor; the musician answers Send.
    CAutoSyncManager& start = *api->MAPI_getAutoSyncManager();
    for (auto group : {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent})
        start.syncSwitch(group) = {SyncDirection_ToDevice, true};
    ASSERT_EQ(api->groupsToConfirm(start).count(), 2u);

    // Mixing voice 7's answer lost twice: the editor cannot hold what the instrument holds.
    auto lost = std::make_shared<std::atomic<int>>(0);
    instrument.setCable([lost](const Bytes& m) {
        if (!isMixingVoice(m, 7))
            return SimulatedInstrument::Cable::Pass;
        ++*lost;
        return SimulatedInstrument::Cable::Drop;
    });
    SyncOutcome outcome = send();
    instrument.setCable(nullptr);
    EXPECT_EQ(*lost, 2);
    EXPECT_EQ(outcome.errors, std::vector<Bulk::Error>{Bulk::TimeOut});
    EXPECT_LT(outcome.endPercent, 100);
    EXPECT_NE(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_EQ(mixingVoiceDumpsHeard(), 0);
    rounds.notInStep();

    // Sent again, with every answer: none of the editor's mixing voices went out, all sixteen
    // were asked for, and the editor is in step.
    outcome = send();
    EXPECT_EQ(outcome.endPercent, 100);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(mixingVoiceDumpsHeard(), 0);
    EXPECT_EQ(MultiImage::mixingVoiceRequests(instrument.messages()), MultiImage::kParts);
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    for (unsigned char part : kOwnMixingVoices)
        EXPECT_EQ(instrument.storedBlocks().at(MultiImage::mixingVoice(part)), mixingVoice);

    // The editor holds the instrument's mixing voices now: the next send gives them back as
    // they are; the instrument's empty ones hold no data to send (an empty dump is never sent)
    // and are asked for again.
    outcome = send();
    EXPECT_EQ(outcome.endPercent, 100);
    const int own = static_cast<int>(std::size(kOwnMixingVoices));
    EXPECT_EQ(mixingVoiceDumpsHeard(), own);
    EXPECT_EQ(MultiImage::mixingVoiceRequests(instrument.messages()), MultiImage::kParts - own);
    for (unsigned char part : kOwnMixingVoices)
        EXPECT_EQ(instrument.storedBlocks().at(MultiImage::mixingVoice(part)), mixingVoice)
            << int(part);
}

} // namespace
