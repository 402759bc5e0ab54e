// Mixing voices received from the instrument become the document's voices: a whole one is kept
// and comes back with the document; an empty one means the part has none, and one that is not a
// whole voice is refused, so that what the musician saves after a receive opens again.
#include "bda/blocks/filedump/FileDumpPacking.h"
#include "console/tests/support/EditorsMixingVoice.h"
#include "console/tests/support/MultiRounds.h"
#include "console/tests/support/WireFixture.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/VoiceNumbers.h"

#include <span>
#include <string>

using namespace console_test;
using namespace J5VEditorMidi_vst_rack_qx;
using namespace ContSrv_vst_rack_qx;

namespace {

constexpr int kDeadlineMs = 60000;
constexpr unsigned char kWhole = 6;

class ReceivedMixingVoiceDocumentTest : public WireFixture {
protected:
    ReceivedMixingVoiceDocumentTest() {
        rounds.startInMultiMode();
        whole = editorsMixingVoice(*api, kWhole);
        EXPECT_FALSE(whole.empty());
        EXPECT_TRUE(holdsMixingVoice(kWhole));
        // A fresh editor again, holding no mixing voice; the instrument answers with the
        // editor's multi.
        EXPECT_EQ(api->MAPI_editorDataInit(), S_OK);
        rounds.startInMultiMode();
        EXPECT_FALSE(holdsMixingVoice(kWhole));
        instrument.forget();
        EXPECT_TRUE(sendBulkDirectly(*api, Bulk::CurrentMulti, kDeadlineMs));
        const MultiImage own = MultiImage::from(instrument.messages());
        EXPECT_TRUE(own.whole());
        own.answerWith(instrument);
    }

    bool holdsMixingVoice(int part) {
        std::string name;
        return assistant().work()->getContentName(ContSrv_vst_rack_qx::ContType_Voice,
                                                  VoiceRange_CurrentMixing.first +
                                                      static_cast<unsigned int>(part),
                                                  name) == ContSrvResult_Success;
    }
    // The whole voice's dump with its data repacked after change takes its unpacked bytes.
    template <typename Change> Bytes changedWhole(Change change) {
        using namespace BDA_vst_rack_qx;
        const std::uint32_t nameEnd = 2 + getByteCount(whole[0], whole[1]);
        const std::uint32_t dataLength = getByteCount(whole[nameEnd], whole[nameEnd + 1]);
        std::vector<std::uint8_t> plain;
        EXPECT_TRUE(decode7bit(std::span(whole).subspan(nameEnd + 2, dataLength), plain));
        change(plain);
        std::vector<std::uint8_t> packed;
        EXPECT_TRUE(encode7bit(plain, packed));
        Bytes out(whole.begin(), whole.begin() + nameEnd);
        out.resize(nameEnd + 2);
        setByteCount(&out[nameEnd], &out[nameEnd + 1], static_cast<std::uint32_t>(packed.size()));
        out.insert(out.end(), packed.begin(), packed.end());
        return out;
    }

    Bytes whole;
    QuietWire wire{*api, instrument, {channelPair.get(), editorPair.get()}, *editorPair};
    MultiRounds rounds{*api, instrument, wire};
};

} // namespace

TEST_F(ReceivedMixingVoiceDocumentTest, OnlyWholeMixingVoicesAreTakenAndTheDocumentOpensAgain) {
    struct Case {
        unsigned char part;
        const char* what;
        Bytes payload;
        bool kept;
    };
    const Case cases[] = {
        {kWhole, "a whole voice", whole, true},
        // What the instrument dumps for a part without one; its slot stays empty.
        {1, "the empty content", {0x00, 0x00, 0x00, 0x00}, false},
        {2,
         "a name and four data bytes",
         {0x00, 0x03, 0x00, 'M', 'V', 0x00, 0x05, 0x00, 1, 2, 3, 4},
         false},
        {3, "the whole voice one byte short", changedWhole([](auto& v) { v.pop_back(); }), false},
        {4, "the whole voice with its first data byte above 127",
         changedWhole([](auto& v) { v[0] = 0xFF; }), false},
    };
    for (const Case& c : cases)
        instrument.setRun(MultiImage::mixingVoice(c.part),
                          {SimulatedInstrument::bulkDump(0x0C, 0x31, c.part, c.payload)});

    const SyncOutcome received = rounds.run(true, SyncDirection_FromDevice);
    EXPECT_EQ(received.endPercent, 100);
    EXPECT_TRUE(received.errors.empty());
    for (const Case& c : cases)
        EXPECT_EQ(holdsMixingVoice(c.part), c.kept) << c.what;

    // Saved, the document opens (File > Open's check, then its load) in a fresh editor, and
    // saved again it is what was saved.
    QByteArray saved;
    ASSERT_TRUE(api->getJ5VEditorFileData(saved));
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    EXPECT_FALSE(holdsMixingVoice(kWhole));
    EXPECT_TRUE(api->checkJ5VEditorFileData(saved, J5VFile::KoralRackQxEditor));
    QByteArray opened = saved;
    ASSERT_TRUE(api->setJ5VEditorFileData(opened));
    for (const Case& c : cases)
        EXPECT_EQ(holdsMixingVoice(c.part), c.kept) << c.what;
    QByteArray again;
    ASSERT_TRUE(api->getJ5VEditorFileData(again));
    EXPECT_EQ(again, saved);
}
