// Initialize Current Mixing while the editor is in step with the instrument: one transfer gives
// the instrument what the musician chose to initialise and nothing else (no other part, no
// mixing voice), and a document opened or made new at once after it waits for that transfer, so
// that the document's parts and emptied mixing voices never reach the instrument. The parts'
// own settings (volume, pan, voice...) live in the multi's run: the chosen parts' reach the
// instrument there, initialised, and the others' stay the instrument's.
#include "console/tests/support/EditedParameters.h"
#include "console/tests/support/MultiRounds.h"
#include "console/tests/support/WireFixture.h"

#include <map>
#include <set>

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;

namespace {

constexpr int kDeadlineMs = 60000;

class InitialiseMixingInStepTest : public WireFixture {
protected:
    InitialiseMixingInStepTest() {
        rounds.startInMultiMode();
        // The instrument's own multi, parts and mixing voices, unlike the editor's initial data.
        instrument.forget();
        EXPECT_TRUE(sendBulkDirectly(*api, Bulk::CurrentMulti, kDeadlineMs));
        own = MultiImage::from(instrument.messages()).changed('Q');
        EXPECT_TRUE(own.whole());
        own.answerWith(instrument);
        for (int part = 0; part < MultiImage::kParts; ++part)
            instrument.setBlock(MultiImage::mixingVoice(part),
                                {0x00, 0x03, 0x00, 'M', 'V', 0x00, 0x05, 0x00, 1, 2, 3,
                                 static_cast<unsigned char>(part)});
        // A whole receive: editor and instrument in step, the editor holding the mixing voices.
        const SyncOutcome received = rounds.run(true, SyncDirection_FromDevice);
        EXPECT_EQ(received.endPercent, 100);
        EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
        mixingVoicesBefore = mixingVoiceBlocks();
        // A document of what was received: its parts are the instrument's own.
        EXPECT_TRUE(api->getJ5VEditorFileData(document));
    }

    std::map<std::uint32_t, Bytes> mixingVoiceBlocks() {
        std::map<std::uint32_t, Bytes> blocks;
        for (const auto& [address, data] : instrument.storedBlocks())
            if ((address >> 8) == 0x0C31)
                blocks[address] = data;
        return blocks;
    }
    // The initialisation as the window's Start makes it, with the normal template.
    void initialise(const std::set<int>& chosen, bool master) {
        bool parts[MultiImage::kParts] = {};
        for (int part : chosen)
            parts[part] = true;
        bool inputs[2] = {false, false};
        instrument.forget();
        ASSERT_EQ(api->MAPI_mixInit(false, false, master, parts, inputs, false, false, 0), S_OK);
    }
    // File > New, or File > Open of the received document, as the document commands make them
    // once their question is answered.
    void newOrOpen(bool open) {
        ASSERT_EQ(api->MAPI_waitBulk(), S_OK);
        ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
        if (open)
            ASSERT_TRUE(api->setJ5VEditorFileData(document));
        else
            ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    }
    // The runs the instrument heard: the multi's, each part's, and the mixing-voice dumps.
    struct Heard {
        bool multi = false;
        std::set<int> parts;
        int mixingVoiceDumps = 0;
        // Parts whose run was the instrument's own again (a document's, not the initialised).
        std::set<int> ownParts;
    };
    Heard heard() {
        EXPECT_TRUE(wire.settle(kDeadlineMs));
        Heard out;
        const MultiImage sent = MultiImage::from(instrument.messages());
        out.multi = !sent.multi.empty();
        for (int part = 0; part < MultiImage::kParts; ++part)
            if (!sent.parts[part].empty()) {
                out.parts.insert(part);
                if (sent.parts[part] == own.parts[part])
                    out.ownParts.insert(part);
            }
        for (const Bytes& m : instrument.messages())
            out.mixingVoiceDumps += InstrumentImage::isBulkDump(m) && m[7] == 0x0C && m[8] == 0x31;
        return out;
    }

    QuietWire wire{*api, instrument, {channelPair.get(), editorPair.get()}, *editorPair};
    MultiRounds rounds{*api, instrument, wire};
    MultiImage own;
    QByteArray document;
    std::map<std::uint32_t, Bytes> mixingVoicesBefore;
};

TEST_F(InitialiseMixingInStepTest, SendsTheChosenPiecesAloneAndADocumentCommandWaitsForThem) {
    struct Case {
        std::set<int> parts;
        bool master;
        bool open;
    };
    for (const Case& c : {Case{{1, 4, 8}, true, true}, Case{{0, 15}, false, false},
                          Case{{}, true, false}, Case{{3}, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.parts.size() << " parts, master " << c.master
                                        << (c.open ? ", then Open" : ", then New"));
        initialise(c.parts, c.master);
        // The musician goes on at once, under the transfer.
        newOrOpen(c.open);
        const Heard got = heard();
        // The multi's run carries the parts' settings as well as the common settings.
        EXPECT_EQ(got.multi, c.master || !c.parts.empty());
        EXPECT_EQ(got.parts, c.parts);
        EXPECT_EQ(got.ownParts, std::set<int>{});
        EXPECT_EQ(got.mixingVoiceDumps, 0);
        EXPECT_EQ(mixingVoiceBlocks(), mixingVoicesBefore);
        // In step again for the next case.
        own.answerWith(instrument);
        const SyncOutcome again = rounds.run(true, SyncDirection_FromDevice);
        ASSERT_EQ(again.endPercent, 100);
    }
}

// The multi's run as the editor sends what it holds now.
std::vector<Bytes> multiRunOf(J5VIMemAPI_vst_rack_qx& api, SimulatedInstrument& instrument) {
    instrument.forget();
    EXPECT_TRUE(sendBulkDirectly(api, Bulk::CurrentMulti, kDeadlineMs));
    return MultiImage::from(instrument.messages()).multi;
}

// The blocks of a part's own settings in the multi's run (its settings and its arpeggio, 37 pp
// and 38 pp), by part; the other blocks under -1.
std::map<int, std::vector<Bytes>> partBlocksOf(const std::vector<Bytes>& run) {
    std::map<int, std::vector<Bytes>> blocks;
    for (const Bytes& m : run) {
        const bool part = (m[7] == 0x37 || m[7] == 0x38) && m[8] < MultiImage::kParts;
        if (m[7] != 0x0E && m[7] != 0x0F)
            blocks[part ? m[8] : -1].push_back(m);
    }
    return blocks;
}

TEST_F(InitialiseMixingInStepTest, ThePartsOwnSettingsReachTheInstrumentInTheMultisRun) {
    using namespace editedParams;
    // The editor's initial data, then an instrument whose every part has its own volume, pan and
    // voice, in step with the editor again.
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    const auto initial = partBlocksOf(multiRunOf(*api, instrument));
    for (short part = 0; part < MultiImage::kParts; ++part) {
        for (short param : {short(kPartPan - 1), kPartPan, short(kPartPan + 1)}) {
            const int low = api->MAPI_getIndParamMin(kMultiPartParam8, param, part, nullptr);
            const int was = api->MAPI_getIndParam(kMultiPartParam8, param, part, false, nullptr);
            api->MAPI_setIndParam(kMultiPartParam8, param, part, was == low ? low + 1 : low, ~0u,
                                  IMemAPI::kPostNotify);
        }
        api->MAPI_setIndParam(kMultiPartVoice, 3, part, 20 + part, ~0u, IMemAPI::kPostNotify);
    }
    const std::vector<Bytes> instruments = multiRunOf(*api, instrument);
    const auto theirs = partBlocksOf(instruments);
    for (int part = 0; part < MultiImage::kParts; ++part)
        ASSERT_NE(theirs.at(part), initial.at(part)) << "part " << part + 1;
    instrument.setRun(MultiImage::kMultiHeader, instruments);
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    ASSERT_EQ(rounds.run(true, SyncDirection_FromDevice).endPercent, 100);

    const std::set<int> chosen = {2, 9};
    initialise(chosen, false);
    EXPECT_TRUE(wire.settle(kDeadlineMs));
    const std::vector<Bytes> sent = MultiImage::from(instrument.messages()).multi;
    ASSERT_FALSE(sent.empty()) << "no multi's run reached the instrument";
    const auto heard = partBlocksOf(sent);
    for (int part = 0; part < MultiImage::kParts; ++part) {
        SCOPED_TRACE(testing::Message() << "part " << part + 1);
        EXPECT_EQ(heard.at(part), chosen.count(part) ? initial.at(part) : theirs.at(part));
    }
    EXPECT_EQ(heard.at(-1), theirs.at(-1));
}

} // namespace
