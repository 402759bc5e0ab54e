// A whole multi (its common run, the sixteen parts' voices and the mixing voices) between the
// editor's model and the simulated instrument, in both directions, over the real transport.
#include "console/tests/support/WireFixture.h"

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>

using namespace console_test;

namespace {

constexpr int kBulkDeadlineMs = 30000;
constexpr std::uint32_t kMultiHeader = 0x0E5F00;
constexpr std::uint32_t kStoreToFlash = 0x110000;

std::uint32_t addressOf(const Bytes& m) {
    return SimulatedInstrument::key(m[7], m[8], m[9]);
}

class MultiBulkTransmissionTest : public WireFixture {
protected:
    MultiBulkTransmissionTest() { goOnline(); }

    // Every bulk dump of one complete send of the current multi, up to the store.
    std::vector<Bytes> sendMulti() {
        instrument.forget();
        // Reports of the transfer before are delivered first.
        runEventsUntil([] { return false; }, 200);
        QSignalSpy ends(&qself(), &J5VQObject::bulkEnd);
        QSignalSpy errors(&qself(), &J5VQObject::bulkError);
        EXPECT_TRUE(api->MAPI_trySetSyncReadyFlag());
        EXPECT_EQ(api->MAPI_prepareBulk(Bulk::CurrentMulti), S_OK);
        EXPECT_EQ(api->MAPI_sendNextBulk(), S_OK);
        EXPECT_TRUE(
            runEventsUntil([&] { return ends.count() + errors.count() > 0; }, kBulkDeadlineMs));
        EXPECT_EQ(errors.count(), 0);
        api->MAPI_resetSyncReadyFlag();
        std::vector<Bytes> dumps;
        for (const Bytes& m : instrument.messages())
            if (m.size() >= 12 && (m[2] & 0xF0) == 0x00 && addressOf(m) != kStoreToFlash)
                dumps.push_back(m);
        return dumps;
    }

    // The instrument answers each request with what the editor sent for that address: a run
    // from its header (0E) to its footer (0F), or one file dump.
    void answerRequestsWith(const std::vector<Bytes>& dumps) {
        std::vector<Bytes> run;
        for (const Bytes& m : dumps) {
            if (m[7] == 0x0C) {
                instrument.setRun(addressOf(m), {m});
                continue;
            }
            run.push_back(m);
            if (m[7] == 0x0F) {
                instrument.setRun(addressOf(run.front()), run);
                run.clear();
            }
        }
    }
};

// The same dumps with one data byte of the multi's common block changed (checksum kept right).
std::vector<Bytes> changedCommon(std::vector<Bytes> dumps) {
    for (Bytes& m : dumps) {
        if (m[7] != 0x36 || m[8] != 0x00 || m.size() < 14)
            continue;
        m[10] = static_cast<unsigned char>(m[10] == 'Q' ? 'R' : 'Q');
        unsigned char sum = 0;
        for (std::size_t i = 5; i + 2 < m.size(); ++i)
            sum = static_cast<unsigned char>(sum + m[i]);
        m[m.size() - 2] = static_cast<unsigned char>((0 - sum) & 0x7F);
        break;
    }
    return dumps;
}

} // namespace

// The common run and sixteen part runs (a header and a footer each), then the mixing voices
// whose content the editor holds: an empty dump for one it holds nothing of would delete the
// instrument's, whatever a store begun or a document said of it. Once the store went out, the
// transfer asks the instrument for the others, so that both hold the same mixing voices at its
// end.
TEST_F(MultiBulkTransmissionTest, AMultiGoesOutWholeWithTheMixingVoicesTheEditorKnows) {
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    struct Case {
        const char* name;
        std::function<void()> before;
        std::vector<unsigned char> mixingVoices;
    };
    std::vector<unsigned char> all(16);
    std::iota(all.begin(), all.end(), 0);
    for (const Case& c : {Case{"a new editor", [] {}, {}},
                          Case{"a store of one begun, its content not held",
                               [&] {
                                   ASSERT_EQ(api->MAPI_prepareBulk(VoiceBank::kMV, 5), S_OK);
                                   ASSERT_EQ(api->MAPI_abortBulk(), S_OK);
                               },
                               {}},
                          Case{"a document without mixing voices opened",
                               [&] { ASSERT_TRUE(api->setJ5VEditorFileData(document)); },
                               {}}}) {
        SCOPED_TRACE(c.name);
        c.before();
        const std::vector<Bytes> dumps = sendMulti();
        std::size_t headers = 0, footers = 0;
        std::vector<unsigned char> mixingVoices;
        for (const Bytes& m : dumps) {
            headers += m[7] == 0x0E;
            footers += m[7] == 0x0F;
            if (m[7] == 0x0C && m[8] == 0x31)
                mixingVoices.push_back(m[9]);
        }
        EXPECT_EQ(headers, 17u);
        EXPECT_EQ(footers, 17u);
        EXPECT_EQ(mixingVoices, c.mixingVoices);
        ASSERT_FALSE(dumps.empty());
        EXPECT_EQ(addressOf(dumps.front()), kMultiHeader);
        std::vector<unsigned char> asked;
        bool stored = false;
        for (const Bytes& m : instrument.messages()) {
            stored = stored || (m.size() >= 12 && addressOf(m) == kStoreToFlash);
            if (m.size() == 9 && (m[2] & 0xF0) == 0x20 && m[5] == 0x0C && m[6] == 0x31) {
                EXPECT_TRUE(stored) << "asked for before the store";
                asked.push_back(m[7]);
            }
        }
        std::vector<unsigned char> unknown;
        std::set_difference(all.begin(), all.end(), c.mixingVoices.begin(), c.mixingVoices.end(),
                            std::back_inserter(unknown));
        EXPECT_EQ(asked, unknown);
        EXPECT_EQ(assistant().getBulkPercent(), 100);
    }
}

TEST_F(MultiBulkTransmissionTest, AMultiRequestedFromTheInstrumentBecomesTheEditorsMulti) {
    const std::vector<Bytes> original = sendMulti();
    const std::vector<Bytes> changed = changedCommon(original);
    ASSERT_NE(changed, original);
    answerRequestsWith(changed);

    runEventsUntil([] { return false; }, 200);
    QSignalSpy ends(&qself(), &J5VQObject::bulkEnd);
    QSignalSpy errors(&qself(), &J5VQObject::bulkError);
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    ASSERT_EQ(api->MAPI_prepareBulk(Bulk::CurrentMulti), S_OK);
    ASSERT_EQ(api->MAPI_requestNextBulk(), S_OK);
    ASSERT_TRUE(runEventsUntil([&] { return ends.count() + errors.count() > 0; }, kBulkDeadlineMs));
    EXPECT_EQ(errors.count(), 0);
    api->MAPI_allReceivedBulkProcess();
    api->MAPI_resetSyncReadyFlag();
    EXPECT_EQ(assistant().getBulkPercent(), 100);

    // The changed common block is the editor's now, and once sent again both sides hold the
    // same image.
    const std::vector<Bytes> now = sendMulti();
    ASSERT_EQ(now.size(), changed.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i][7] == 0x36 && now[i][8] == 0x00)
            EXPECT_EQ(now[i], changed[i]);
    const auto stored = instrument.storedBlocks();
    for (const Bytes& block : now)
        EXPECT_EQ(stored.at(addressOf(block)), Bytes(block.begin() + 10, block.end() - 2));
}
