// Copies of contents onto other slots of their type: the data files, the table entries and
// notifications, a voice's waveforms with their waves, and a pattern's or song's voices.

#include "contsrv/content/Configuration.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/tests/support/WaveServerFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ContSrvTest;

namespace {

// The marker text for a file that does not open keeps a missing file apart from an empty one,
// which gives an empty string.
std::string storeText(std::string const& path) {
    File file(path.c_str(), OpenMode_Read);
    std::string bytes(file.getSize(), '\0');
    file.fread(bytes.data(), bytes.size(), ContSrvResult_ReadError);
    return file.isOpen() ? bytes : std::string("<missing>");
}

// Tests prepare and inspect the model directly, under the manager's lock, but start each copy as a
// client request, so the reply and the notifications are checked along with the result. The server
// is started and stopped around every test.
class ContentCopyTest : public ::testing::Test, public WaveServerFixture {
protected:
    void SetUp() override { startServer("copy"); }
    void TearDown() override { stopServer(); }

    // A content in the model with its data file in the work area.
    std::string add(_ContType type, unsigned int number, std::string const& name,
                    std::string const& bytes, std::vector<std::string> related = {},
                    unsigned int favorite = 0) {
        // The data file name is left empty for addContentInformation to fill in. That is why the
        // file can be written only after the call.
        _ContentInfo info{number, name, "", favorite, std::move(related)};
        _ContSrvResult result = ContSrvResult_BadArgument;
        manager.lock();
        server->addContentInformation(type, info, result);
        manager.unlock();
        EXPECT_EQ(result, 1u) << name;
        put(std::string(server->getSubDirectoryName(type)) + info.dataFileName, bytes);
        return info.dataFileName;
    }
    // An earlier file is removed first, so the same call creates a file or replaces one.
    void put(std::string const& relative, std::string const& bytes) {
        File::remove((work + relative).c_str());
        File::setFile((work + relative).c_str(), bytes.data(), bytes.size());
    }
    // Sends type, source and destination as three words and returns the first word of the reply,
    // which is the result code. The lock is not held here, unlike in the helpers that touch the
    // model themselves.
    std::uint32_t copy(unsigned int type, unsigned int source, unsigned int destination) {
        auto payload = words({type, source, destination});
        MemoryHolder reply(16);
        client->request(EvtTyp_CopyContent, payload.get(), &reply);
        return replyWord(reply, 0);
    }
    // The model's record of a content; number Void when there is none.
    _ContentInfo infoOf(_ContType type, unsigned int number) {
        // Starts out as "not found", so a number without a table entry needs no branch of its own.
        _ContentInfo info{ContentNumber_Void, "", "", 0, {}};
        manager.lock();
        const unsigned int id = server->getContentId(type, number);
        // 0xFFFFFFFF means that the number has no id. If the lookup itself fails, the number is
        // set back to Void, as info may have been changed by then.
        if (id != 0xFFFFFFFFu &&
            server->getContentInformation(type, id, info, false) != ContSrvResult_Success) {
            info.contentNumber = ContentNumber_Void;
        }
        manager.unlock();
        return info;
    }
    // The first word of each update event is the content type. An event without words counts as
    // type 0, so it spoils the comparison and is not overlooked.
    std::vector<std::uint32_t> updatedTypes() {
        std::vector<std::uint32_t> types;
        for (Received const& event : client->of(EvtTyp_UpdateContents)) {
            types.push_back(event.words.empty() ? 0 : event.words[0]);
        }
        return types;
    }
};

TEST_F(ContentCopyTest, SampleVoiceTakesCopiesOfItsWaveforms) {
    // Slots 1 to 3 are taken here and 7 below, which leaves 4 as the first free one.
    for (unsigned int number : {1u, 2u, 3u}) {
        server->addWaveform(number, "Used " + std::to_string(number), {{1}});
    }
    // Longer than two pieces of 4096 bytes: 9000 = 4096 + 4096 + 808. The pattern repeats every
    // 251 bytes, which does not divide 4096, so the second piece starts with 80 and not 0, and a
    // repeated or swapped piece changes the image.
    std::vector<unsigned char> long_(9000);
    for (std::size_t i = 0; i < long_.size(); ++i) {
        long_[i] = static_cast<unsigned char>(i % 251);
    }
    const std::string seven = server->addWaveform(7, "Seven", {long_, {5, 6}}, true);
    const unsigned int source = 0x3F8005; // bit 7 clear: a sample voice
    const unsigned int destination = 0x3F8006;
    // The first data byte is the number of the waveform the voice plays. The explicit length of 6
    // covers that byte and the five letters.
    add(ContType_Voice, source, "256:256:Waveform 0007", std::string("\x07voice", 6), {seven});
    // Drops what the setup caused, so the events and pieces checked below come from the copy
    // alone.
    client->forget();
    server->received.clear();
    server->sent.clear();
    const auto wavesBefore = server->waves.size();

    ASSERT_EQ(copy(ContType_Voice, source, destination), ContSrvResult_Success);

    // Waveform 4, the first free slot, is a copy of 7 on new waves.
    const _ContentInfo waveform = infoOf(ContType_Waveform, 4);
    ASSERT_EQ(waveform.contentNumber, 4u);
    EXPECT_EQ(waveform.contentName, "Seven");
    EXPECT_EQ(waveform.dataFileName, "0004-Waveform.wfm");
    EXPECT_EQ(server->imagesOf(4), server->imagesOf(7));
    // Waveform 7 has two waves, so two more must exist now; a copy sharing the old ones would
    // leave the count unchanged.
    EXPECT_EQ(server->waves.size(), wavesBefore + 2);

    // The voice copy plays it and is named after it; the source is unchanged.
    const _ContentInfo voice = infoOf(ContType_Voice, destination);
    ASSERT_EQ(voice.contentNumber, destination);
    EXPECT_EQ(voice.contentName, "256:256:Waveform 0004");
    EXPECT_EQ(voice.relatedFiles, std::vector<std::string>{"0004-Waveform.wfm"});
    // Only the leading waveform number changed, from 7 to 4. The rest of the voice data is carried
    // over as it was.
    EXPECT_EQ(storeText(work + "voice/" + voice.dataFileName), std::string("\x04voice", 6));
    EXPECT_EQ(server->voiceNames, std::vector<std::string>{"Waveform 0004"});
    EXPECT_EQ(infoOf(ContType_Voice, source).relatedFiles, std::vector<std::string>{seven});

    // Each wave moved in pieces of at most 4096 bytes, all through the same buffer.
    std::vector<unsigned int> sizes;
    for (auto const& piece : server->received) {
        sizes.push_back(piece.size);
        EXPECT_EQ(piece.buffer, server->received.front().buffer);
    }
    for (auto const& piece : server->sent) {
        EXPECT_EQ(piece.buffer, server->received.front().buffer);
    }
    EXPECT_EQ(sizes, (std::vector<unsigned int>{4096, 4096, 808, 2}));
    // Every piece read is written once: three for the long wave and one for the short.
    EXPECT_EQ(server->sent.size(), 4u);

    // Both tables were rewritten and announced.
    EXPECT_EQ(updatedTypes(), (std::vector<std::uint32_t>{5, 4}));
}

TEST_F(ContentCopyTest, SampleVoiceWithoutAFreeWaveformSlotCreatesNothing) {
    // Fills every slot that a copy could take. Slot 0 is not offered, as the test above shows by
    // getting 4 with only 1, 2, 3 and 7 in use.
    for (unsigned int number = 1; number < 8; ++number) {
        server->addWaveform(number, "W", {{1}});
    }
    add(ContType_Voice, 0x3F8005, "Sample", "v", {"0007-Waveform.wfm"});
    // Keeps the whole map, not just its size, so the later comparison also notices a changed id or
    // changed bytes.
    const auto wavesBefore = server->waves;
    client->forget();

    EXPECT_EQ(copy(ContType_Voice, 0x3F8005, 0x3F8006), ContSrvResult_WaveformMemoryFull);
    EXPECT_EQ(infoOf(ContType_Voice, 0x3F8006).contentNumber, ContentNumber_Void);
    EXPECT_EQ(server->waves, wavesBefore);
    EXPECT_TRUE(updatedTypes().empty());
}

// Unlike a sample voice, a bank voice goes on using the same waveform files: the copy names the
// same related file and no wave is added.
TEST_F(ContentCopyTest, BankVoiceCopySharesItsWaveforms) {
    const std::string wave = server->addWaveform(2, "W", {{1, 2}});
    add(ContType_Voice, 0x3F0800, "Organ", "organ bytes", {wave}, 1);
    const auto wavesBefore = server->waves.size();

    ASSERT_EQ(copy(ContType_Voice, 0x3F0800, 0x3F0805), ContSrvResult_Success);
    const _ContentInfo voice = infoOf(ContType_Voice, 0x3F0805);
    // The file name is built from the destination number in hex, 0x3F0805, and not taken from the
    // source.
    EXPECT_EQ(voice.dataFileName, "3F0805-Voice.vce");
    EXPECT_EQ(voice.contentName, "Organ");
    EXPECT_EQ(voice.favoriteFlag, 1u);
    EXPECT_EQ(voice.relatedFiles, std::vector<std::string>{wave});
    EXPECT_EQ(storeText(work + "voice/3F0805-Voice.vce"), "organ bytes");
    EXPECT_EQ(server->waves.size(), wavesBefore);
}

TEST_F(ContentCopyTest, FileHeldContentsAndRefusals) {
    add(ContType_MultiTemplate, 3, "Layer", "template three", {}, 2);
    add(ContType_Arpeggio, 1, "Up", "arp");
    client->forget();

    ASSERT_EQ(copy(ContType_MultiTemplate, 3, 5), ContSrvResult_Success);
    const _ContentInfo copied = infoOf(ContType_MultiTemplate, 5);
    EXPECT_EQ(copied.contentName, "Layer");
    EXPECT_EQ(copied.favoriteFlag, 2u);
    EXPECT_EQ(storeText(work + "template/005-Template.mlt"), "template three");
    EXPECT_EQ(storeText(work + "template/003-Template.mlt"), "template three");
    EXPECT_EQ(updatedTypes(), std::vector<std::uint32_t>{1});
    {
        // Reads the table back from disk, which shows that the new entry was saved and not only
        // kept in memory. The block closes the table before further copies are asked for, and the
        // list is used only while the table exists.
        Configuration_vst_rack_qx table((work + "template.cfg").c_str(), OpenMode_Read);
        std::vector<_ContentInfo>* list = nullptr;
        table.getContentInfo(list);
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ(list->back().contentNumber, 5u);
    }
    client->forget();

    // One request with its expected result word; the text names the case when the check fails.
    struct Case {
        char const* what;
        unsigned int type;
        unsigned int source;
        unsigned int destination;
        std::uint32_t expected;
    };
    // An empty slot inside the table (27) is told apart from a number outside it (15). Copying
    // onto itself answers 1 even for voice 0x3F0800, which this test never adds, so equal numbers
    // are settled before the source is looked up.
    const Case cases[] = {
        {"arpeggios are never copied", ContType_Arpeggio, 1, 2, 15},
        {"type 0", 0, 3, 4, 15},
        {"type above songs", 9, 3, 4, 15},
        {"destination outside the table", ContType_MultiTemplate, 3, 100, 15},
        {"empty source slot", ContType_MultiTemplate, 6, 7, 27},
        {"source outside the table", ContType_Master, 50, 1, 15},
        {"onto itself", ContType_MultiTemplate, 3, 3, 1},
        {"voice onto itself", ContType_Voice, 0x3F0800, 0x3F0800, 1},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(copy(c.type, c.source, c.destination), c.expected) << c.what;
    }
    EXPECT_EQ(infoOf(ContType_MultiTemplate, 3).contentName, "Layer");
    EXPECT_EQ(storeText(work + "template/003-Template.mlt"), "template three");
    EXPECT_EQ(infoOf(ContType_Arpeggio, 2).contentNumber, ContentNumber_Void);
    EXPECT_EQ(infoOf(ContType_MultiTemplate, 7).contentNumber, ContentNumber_Void);
    // Neither the refusals nor the copies onto themselves may announce a change.
    EXPECT_TRUE(updatedTypes().empty());
}

TEST_F(ContentCopyTest, WaveformCopyNeedsFreeWaveMemoryForEveryWave) {
    server->addWaveform(1, "Two waves",
                        {std::vector<unsigned char>(1001, 1), std::vector<unsigned char>(2000, 2)});
    // The memory size set below covers the waves already held, so their bytes are added to what
    // the copy needs.
    std::uint64_t used = 0;
    for (auto const& [id, bytes] : server->waves) {
        used += bytes.size();
    }
    // 1001 rounds up to 1002: 3002 bytes in all.
    server->dimmSize = static_cast<unsigned int>(used + 3001);
    EXPECT_EQ(copy(ContType_Waveform, 1, 2), ContSrvResult_NoWaveMemoryForSample);
    EXPECT_EQ(infoOf(ContType_Waveform, 2).contentNumber, ContentNumber_Void);

    // An exact fit is enough.
    server->dimmSize = static_cast<unsigned int>(used + 3002);
    server->received.clear();
    ASSERT_EQ(copy(ContType_Waveform, 1, 2), ContSrvResult_Success);
    ASSERT_EQ(server->received.size(), 2u);
    // Rounding up to an even size counts only for the space needed; the transfer still moves the
    // real 1001 bytes.
    EXPECT_EQ(server->received[0].size, 1001u);
    EXPECT_EQ(server->received[1].size, 2000u);
    EXPECT_EQ(server->imagesOf(2), server->imagesOf(1));

    // A failing wave gives back the waves the copy took and leaves the slot empty.
    server->dimmSize = 1u << 24;
    // Memory is plentiful now, but a single wave id is left: the first wave gets it and the second
    // fails, so exactly one wave has to be released again.
    server->idsLeft = 1;
    server->released.clear();
    const auto wavesBefore = server->waves.size();
    EXPECT_EQ(copy(ContType_Waveform, 1, 3), ContSrvResult_NoWaveMemoryForSample);
    EXPECT_EQ(server->waves.size(), wavesBefore);
    EXPECT_EQ(server->released.size(), 1u);
    EXPECT_EQ(infoOf(ContType_Waveform, 3).contentNumber, ContentNumber_Void);
}

TEST_F(ContentCopyTest, PatternCopyTakesItsVoicesAndCompanions) {
    add(ContType_Pattern, 2, "Groove", "pattern two");
    put("pattern/002-Pattern.pch", "chain two");
    put("pattern/002-Pattern.pmt", "multi two");
    // The destination is already in use, so the copy has to clear it first. It has a .pch file but
    // no .pmt, which covers both replacing a companion and creating one.
    add(ContType_Pattern, 5, "Old", "pattern five");
    put("pattern/005-Pattern.pch", "old chain");
    // A pattern's voices start at 0x3FC080 + 256 * pattern: voice 1 of pattern 2 is 0x3FC281, and
    // voice 7 of pattern 5 is 0x3FC587.
    const unsigned int voice = 0x3FC080 + 2 * 256 + 1;
    // Index 7 differs from the source voice's index 1, so this voice is not simply overwritten: it
    // is gone afterwards only if the copy removes the destination's voices.
    const unsigned int oldVoice = 0x3FC080 + 5 * 256 + 7;
    add(ContType_Voice, voice, "Bass", "bass bytes");
    add(ContType_Voice, oldVoice, "Old Bass", "old bass");

    ASSERT_EQ(copy(ContType_Pattern, 2, 5), ContSrvResult_Success);
    EXPECT_EQ(infoOf(ContType_Pattern, 5).contentName, "Groove");
    EXPECT_EQ(storeText(work + "pattern/005-Pattern.ptn"), "pattern two");
    EXPECT_EQ(storeText(work + "pattern/005-Pattern.pch"), "chain two");
    EXPECT_EQ(storeText(work + "pattern/005-Pattern.pmt"), "multi two");
    // The voice keeps its index within the pattern: 0x3FC281 becomes 0x3FC581.
    const _ContentInfo moved = infoOf(ContType_Voice, 0x3FC080 + 5 * 256 + 1);
    EXPECT_EQ(moved.contentName, "Bass");
    EXPECT_EQ(storeText(work + "voice/" + moved.dataFileName), "bass bytes");
    // The destination's old voice and pattern went to their undo directories.
    EXPECT_EQ(infoOf(ContType_Voice, oldVoice).contentNumber, ContentNumber_Void);
    EXPECT_EQ(storeText(work + "pattern/undo/005-Pattern.ptn"), "pattern five");
    EXPECT_EQ(storeText(work + "pattern/undo/005-Pattern.pch"), "old chain");
    // 3FC587 is the old voice's number in hex, so its file kept its name in the undo directory.
    EXPECT_NE(storeText(work + "voice/undo/" + std::string("3FC587-Voice.vce")), "<missing>");
    // The source pattern keeps its voice.
    EXPECT_EQ(infoOf(ContType_Voice, voice).contentName, "Bass");
}

// The distance is (2 - 5) * 256 = -768, which is 0xFFFFFD00 in unsigned 32-bit arithmetic. Adding
// it to 0x3F8583 wraps round to the right number, 0x3F8283.
TEST_F(ContentCopyTest, SongCopyToALowerNumberWrapsTheVoiceOffset) {
    add(ContType_Song, 5, "Tune", "song five");
    put("song/005-Song.smt", "multi five");
    // Song voices are laid out like pattern voices, but from 0x3F8080: 0x3F8080 + 0x500 + 3 =
    // 0x3F8583.
    add(ContType_Voice, 0x3F8080 + 5 * 256 + 3, "Lead", "lead bytes");

    ASSERT_EQ(copy(ContType_Song, 5, 2), ContSrvResult_Success);
    EXPECT_EQ(infoOf(ContType_Voice, 0x3F8080 + 2 * 256 + 3).contentName, "Lead");
    EXPECT_EQ(storeText(work + "song/002-Song.sng"), "song five");
    EXPECT_EQ(storeText(work + "song/002-Song.smt"), "multi five");
}

} // namespace
