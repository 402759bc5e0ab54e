// A user bank sent to the instrument whose slots the editor holds no voice in (the instrument's
// own empty slots, received): those slots are not sent (an empty dump would delete the voice the
// instrument holds there now) but asked for once the rest went, so that the send ends with the
// editor holding what the instrument holds.
#include "console/libraries/LibraryTables.h"
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;

namespace {

constexpr unsigned char kUser1 = 0x0A;
constexpr unsigned char kEmptySlots[] = {3, 9};
constexpr int kDeadlineMs = 60000;

std::uint32_t slot(unsigned char number) {
    return SimulatedInstrument::key(0x0C, kUser1, number);
}
bool isDumpAt(const Bytes& m, std::uint32_t address) {
    return InstrumentImage::isBulkDump(m) && InstrumentImage::addressOf(m) == address;
}

class SendWithoutEmptyUserVoicesTest : public WireFixture {
protected:
    SendWithoutEmptyUserVoicesTest() { SyncRounds::startInVoiceMode(*api); }

    // Bulk > Data Sync of Normal User 1 alone, in the direction given; how it ended.
    int transferUser1(SyncDirection direction) {
        CDataSyncManager& manager = *api->MAPI_getDataSyncManager();
        for (int s = 0; s < CSyncManager::kSwitchCount; ++s)
            manager.syncSwitch(static_cast<CSyncManager::SwitchIndex>(s)) = {};
        manager.syncSwitch(CSyncManager::kSwitchNormalUser1) = {direction, true};
        SyncRecord record(manager);
        EXPECT_TRUE(manager.start());
        return record.waitForEnd(kDeadlineMs).endPercent;
    }
    bool editorHoldsVoiceAt(unsigned char number) {
        const LibraryTables::VoiceBankInfo* bank = LibraryTables::voiceBank(VoiceBank::kUS1);
        return bank && assistant().holdsVoice(bank->msb << 16 | bank->lsb << 8 | number);
    }
};

TEST_F(SendWithoutEmptyUserVoicesTest, SlotsTheEditorHoldsNoVoiceInAreAskedForNotEmptied) {
    // The instrument holds the editor's voices, but for two empty slots; the editor takes them.
    ASSERT_TRUE(sendBulkDirectly(*api, Bulk::NormalUser1, kDeadlineMs));
    const Bytes ownVoice = instrument.storedBlocks().at(slot(5));
    for (unsigned char number : kEmptySlots)
        instrument.setBlock(slot(number), {0x00, 0x00, 0x00, 0x00});
    ASSERT_EQ(transferUser1(SyncDirection_FromDevice), 100);
    for (unsigned char number : kEmptySlots)
        ASSERT_FALSE(editorHoldsVoiceAt(number)) << int(number);
    ASSERT_TRUE(editorHoldsVoiceAt(5));

    // Meanwhile the musician stored voices into those slots on the instrument.
    for (unsigned char number : kEmptySlots)
        instrument.setBlock(slot(number), ownVoice);
    instrument.forget();
    ASSERT_EQ(transferUser1(SyncDirection_ToDevice), 100);
    const std::vector<Bytes> heard = instrument.messages();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                            [](const Bytes& m) { return isDumpAt(m, slot(5)); }),
              1);
    for (unsigned char number : kEmptySlots) {
        SCOPED_TRACE(int(number));
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                                [&](const Bytes& m) { return isDumpAt(m, slot(number)); }),
                  0);
        EXPECT_EQ(InstrumentImage::requestsFor(heard, slot(number)), 1);
        EXPECT_EQ(instrument.storedBlocks().at(slot(number)), ownVoice);
        EXPECT_TRUE(editorHoldsVoiceAt(number));
    }
}

} // namespace
