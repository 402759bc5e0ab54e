// What the work client sends to the content server, and what it reads of the answers.
#include "contsrv/tests/support/WorkFixture.h"

#include <filesystem>
#include <fstream>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;

namespace {

// Each case pairs one call with the single request it must produce: its type, its words and
// whether the client waits for the reply. The cases share one client and server, and a later check
// reads back the last sample voice that one of these cases set, so that case must stay ahead of
// it.
TEST_F(WorkTest, EveryChangeTravelsAsItsRequest) {
    // The pattern and the voice must exist first, because copy, remove and undo calls are refused
    // without a request when their source is unknown.
    add(ContType_Pattern, 2, "Pat");
    add(ContType_Voice, 0x3F8083, "Mix");
    const unsigned int V = ContentNumber_Void;
    const unsigned int A = ContentNumber_All;
    struct Case {
        const char* what;
        std::function<unsigned int()> call;
        SentRequest sent;
    };
    // For requests about contents the first word is the number of the type: 4 for voices, 7 for
    // patterns, 8 for songs, 10 for preset arpeggios. Results travel as numbers too, so Success is
    // sent as 1 and NoSuchFile as 55.
    const Case cases[] = {
        {"copy",
         [&] { return work->copyContent(ContType_Pattern, 2, 3); },
         {EvtTyp_CopyContent, {7, 2, 3}, true}},
        {"copy voice",
         [&] { return work->copyContent(ContType_Voice, 0x3F8083, 0x3F8084); },
         {EvtTyp_CopyContent, {4, 0x3F8083, 0x3F8084}, true}},
        {"remove all voices",
         [&] { return work->removeContent(ContType_Voice, A); },
         {EvtTyp_RemoveContent, {4, A}, true}},
        {"remove",
         [&] { return work->removeContent(ContType_Pattern, 2); },
         {EvtTyp_RemoveContent, {7, 2}, true}},
        {"to undo",
         [&] { return work->moveContentToUndo(ContType_Pattern, 2); },
         {EvtTyp_MoveContentToUndo, {7, 2}, true}},
        {"undo",
         [&] { return work->executeUndoContent(ContType_Pattern, V); },
         {EvtTyp_ExecuteUndoContent, {7, V}, true}},
        {"destroy undo",
         [&] { return work->destroyUndoContent(ContType_Song); },
         {EvtTyp_DestroyUndoContent, {8}, false}},
        {"last sample voice",
         [&] { return work->setLastSampleVoice(0x3F8001); },
         {EvtTyp_SetLastSampleVoice, {0x3F8001}, false}},
        // Preset arpeggios count from 1 and travel from 0.
        {"current multi",
         [&] { return work->setCurrentMultiNumber(ContType_PresetArpeggio, 1); },
         {EvtTyp_SetCurrentMultiNumber, {10, 0}, true}},
        {"smf save",
         [&] { return work->finishSmfSave(3, 4, ContSrvResult_Success), 1u; },
         {EvtTyp_FinishSmfSave, {3, 4, 1}, false}},
        {"smf load",
         [&] { return work->finishSmfLoad(3, 4, ContSrvResult_NoSuchFile), 1u; },
         {EvtTyp_FinishSmfLoad, {3, 4, 55}, false}},
        {"keybanks",
         [&] {
             // The list is only a place for the result and is dropped. This table checks the
             // request alone; reading the reply is tested in AnswersAreReadFromTheReply.
             std::vector<_KeybankListElement> list;
             return work->getKeybankList(1, list);
         },
         {EvtTyp_RequestKeybankList, {1}, true}},
        {"contents size",
         [&] {
             unsigned int used = 0, capacity = 0;
             return work->getContentsSize(ContType_Song, used, capacity);
         },
         {EvtTyp_RequestContentsSize, {8}, true}},
        {"voice sum",
         [&] {
             unsigned int sum = 0, capacity = 0;
             return work->getMixingVoiceSumSync(sum, capacity);
         },
         {EvtTyp_GetSequencerVoiceSum, {}, true}},
    };
    for (const Case& c : cases) {
        server->requests.clear();
        // The two smf cases yield 1 through the comma operator, so for them this check holds by
        // construction and only the recorded request counts.
        EXPECT_EQ(c.call(), 1u) << c.what;
        // Comparing with a vector of one element also proves that the call sent nothing besides
        // the expected request.
        EXPECT_EQ(server->requests, std::vector<SentRequest>{c.sent}) << c.what;
    }

    // Requests with text and byte fields: u32 length and the characters without NUL, one byte
    // per 4-byte slot.
    server->requests.clear();
    // Payloads are looked up by the same index as requests, so both lists have to be emptied
    // together for payloads[0] to belong to the rename.
    server->payloads.clear();
    EXPECT_EQ(work->renameContent(ContType_Pattern, 2, "Ab", true), 1u);
    EXPECT_EQ(work->reflectNetworkSetup(), 1u);
    ASSERT_EQ(server->requests.size(), 2u);
    const SentRequest& rename = server->requests[0];
    EXPECT_EQ(rename.type, EvtTyp_RenameContent);
    EXPECT_TRUE(rename.waited);
    // The 20 bytes are type, number and text length (12), the two characters at 12 and 13, two
    // bytes of filling up to 16, and the flag's slot from 16 to 19.
    ASSERT_EQ(server->payloads[0].size(), 20u);
    // The last 2 is the length of "Ab", not the content number before it. Only three words are
    // compared because the next one already holds characters.
    EXPECT_EQ(std::vector<std::uint32_t>(rename.words.begin(), rename.words.begin() + 3),
              (std::vector<std::uint32_t>{7, 2, 2}));
    EXPECT_EQ(std::string(server->payloads[0].begin() + 12, server->payloads[0].begin() + 14),
              "Ab");
    EXPECT_EQ(server->payloads[0][16], 1u);
    EXPECT_EQ(server->requests[1].type, EvtTyp_ReflectNetworkSetup);
    EXPECT_FALSE(server->requests[1].waited);
    // A lone byte field still fills a whole 4-byte slot, with its value in the first byte.
    ASSERT_EQ(server->payloads[1].size(), 4u);
    EXPECT_EQ(server->payloads[1][0], 1u);

    // Answers of the server itself: the last sample voice, the load/save flag, and the
    // copy-voice check that comes back as a notification.
    unsigned int last = 0;
    // The value comes from the "last sample voice" case of the table above, so this check depends
    // on that case having run.
    EXPECT_EQ(work->getLastSampleVoice(last), 1u);
    EXPECT_EQ(last, 0x3F8001u);
    EXPECT_EQ(work->getLoadSaveFlag(), 0u);
    EXPECT_EQ(work->checkCopyVoiceInMultiStore(), 1u);
    // The list must hold exactly this entry, so none of the earlier requests may have left a
    // notification in it.
    EXPECT_EQ(work->calls, std::vector<std::string>{"copyVoice"});
}

// A refused call has to be stopped in the client. Every entry must return 15, and the server's
// list must still be empty after all of them.
TEST_F(WorkTest, RefusedArgumentsSendNothing) {
    // Pattern 0 exists so that the entries using it fail for their other arguments, such as the
    // Void destination, and not because the source is missing.
    add(ContType_Pattern, 0, "Pat");
    struct Refusal {
        const char* what;
        std::function<unsigned int()> call;
    };
    // Some entries differ from an accepted call only in one argument. Removing all contents is
    // allowed for voices but not for arpeggios, and preset arpeggio 1 travels as 0 while 0 has no
    // number to travel as.
    const Refusal refusals[] = {
        {"remove all arpeggios",
         [&] { return work->removeContent(ContType_Arpeggio, ContentNumber_All); }},
        {"remove preset", [&] { return work->removeContent(ContType_PresetSong, 0); }},
        {"remove unknown voice", [&] { return work->removeContent(ContType_Voice, 0x3F8099); }},
        {"undo of multis", [&] { return work->moveContentToUndo(ContType_MultiTemplate, 0); }},
        {"undo unknown", [&] { return work->moveContentToUndo(ContType_Pattern, 99); }},
        {"execute undo of masters", [&] { return work->executeUndoContent(ContType_Master, 0); }},
        {"destroy undo of voices", [&] { return work->destroyUndoContent(ContType_Voice); }},
        {"copy preset voice",
         [&] { return work->copyContent(ContType_Voice, 0x3F0000, 0x3F8085); }},
        {"copy to nowhere",
         [&] { return work->copyContent(ContType_Pattern, 0, ContentNumber_Void); }},
        {"copy preset type", [&] { return work->copyContent(ContType_PresetPattern, 0, 1); }},
        {"rename preset", [&] { return work->renameContent(ContType_PresetSong, 0, "x", false); }},
        {"no sample voices",
         [&] { return work->removeSampleVoice(ContType_Pattern, 0, ContentNumber_All); }},
        {"no mixing voice", [&] { return work->removeMixingVoice(ContType_Pattern, 0, 3); }},
        {"unknown waveform", [&] { return work->removeSampleVoice(7u); }},
        {"unresolved multi",
         [&] { return work->setCurrentMultiNumber(ContType_PresetArpeggio, 0); }},
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(r.call(), 15u) << r.what;
    }
    // Requests pile up over the whole loop, so a failure here shows that something was sent but
    // not by which entry.
    EXPECT_TRUE(server->requests.empty());

    // The dummy waveform's file goes through the file system directly and nothing is sent.
    std::string dummy;
    work->createDataFilename(ContType_Waveform, ContentNumber_DummyWaveform, dummy);
    const std::string folder = work->getWorkDirectoryPath() + "waveform/";
    // An ofstream does not create missing folders. Without this step no file would be written and
    // the first removal would find nothing.
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the removal.
    std::ofstream(folder + dummy) << "wave";
    EXPECT_EQ(work->removeContent(ContType_Waveform, ContentNumber_DummyWaveform), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder + dummy));
    // The file is gone after the first call, so the second returns 55, the number NoSuchFile
    // travels as in the test above.
    EXPECT_EQ(work->removeContent(ContType_Waveform, ContentNumber_DummyWaveform), 55u);
    EXPECT_TRUE(server->requests.empty());
}

// The general answer set first stays in force to the end, yet later calls return 1 or 15: a
// handler registered for a request type takes its place for that type.
TEST_F(WorkTest, AnswersAreReadFromTheReply) {
    add(ContType_Pattern, 2, "Pat");
    server->answer = ContSrvResult_NoFreeContentNumber;
    EXPECT_EQ(work->copyContent(ContType_Pattern, 2, 3), ContSrvResult_NoFreeContentNumber);

    // The reply starts with the result, then a 16-bit element count of 2 and a second 16-bit value
    // that must not be taken for the count. Each element is six bytes, two 32-bit numbers and two
    // flag bytes, written in the order the client reads them.
    server->answers[EvtTyp_RequestKeybankList] = [](MemoryHolder& reply) {
        reply.writeU32(1);
        reply.writeU16(2);
        reply.writeU16(9);
        for (std::uint8_t i = 0; i < 2; ++i) {
            // The casts are needed because 10 + i is an int, and a braced list in a range loop
            // must have elements of one type.
            for (std::uint8_t b : {std::uint8_t(10 + i), std::uint8_t(20), std::uint8_t(30),
                                   std::uint8_t(40), std::uint8_t(60), std::uint8_t(1)}) {
                reply.writeU8(b);
            }
            reply.writeU32(44100);
            reply.writeU32(1000u + i);
            reply.writeU8(i);
            reply.writeU8(1);
        }
    };
    // Starting with five elements shows that the call replaces the list: two remain, not seven.
    std::vector<_KeybankListElement> list(5);
    EXPECT_EQ(work->getKeybankList(1, list), 1u);
    ASSERT_EQ(list.size(), 2u);
    // For i = 1 the first byte is 10 + 1 = 11 and the second number 1000 + 1 = 1001. The protected
    // flag comes from the byte holding i, so it is false for element 0.
    EXPECT_EQ(list[1], (_KeybankListElement{11, 20, 30, 40, 60, 1, 44100, 1001, true, true}));
    EXPECT_FALSE(list[0].keybankProtected);
    server->answers[EvtTyp_RequestKeybankList] = [](MemoryHolder& reply) {
        reply.writeU32(15);
        reply.writeU16(0);
        reply.writeU16(0);
    };
    EXPECT_EQ(work->getKeybankList(1, list), 15u);
    // The two elements of the previous answer must not survive a failed request.
    EXPECT_TRUE(list.empty());

    // The words are result, used and capacity, in that order.
    server->answers[EvtTyp_RequestContentsSize] = [](MemoryHolder& reply) {
        for (std::uint32_t w : {1u, 300u, 1024u}) {
            reply.writeU32(w);
        }
    };
    unsigned int used = 0;
    unsigned int capacity = 0;
    EXPECT_EQ(work->getContentsSize(ContType_Pattern, used, capacity), 1u);
    EXPECT_EQ(used, 300u);
    EXPECT_EQ(capacity, 1024u);
    server->answers[EvtTyp_GetSequencerVoiceSum] = [](MemoryHolder& reply) {
        for (std::uint32_t w : {1u, 5u, 9u}) {
            reply.writeU32(w);
        }
    };
    unsigned int sum = 0;
    // The sum is the third word, 9, and the second word, 5, shows up in neither output. The
    // capacity is not taken from this reply: it becomes 256 and overwrites the 1024 left by the
    // call before.
    EXPECT_EQ(work->getMixingVoiceSumSync(sum, capacity), 1u);
    EXPECT_EQ(sum, 9u);
    EXPECT_EQ(capacity, 256u);
}

TEST_F(WorkTest, CopiesEveryPartOfAMultiOrNothingWhenTheAreaWouldOverflow) {
    add(ContType_MultiTemplate, 0, "Source");
    add(ContType_MultiTemplate, 1, "Destination");
    auto part = [&](unsigned int multi, unsigned int p) {
        return work->getMixingVoiceNumber(ContType_MultiTemplate, multi, p);
    };
    // The source holds parts 0 and 2, the destination 1 and 2. That covers a part to create, one
    // to remove and one to overwrite; parts empty on both sides must send nothing.
    add(ContType_Voice, part(0, 0), "s0");
    add(ContType_Voice, part(0, 2), "s2");
    const unsigned int d1 = add(ContType_Voice, part(1, 1), "d1");
    const unsigned int d2 = add(ContType_Voice, part(1, 2), "d2");
    ASSERT_EQ(work->copyMixingVoice(ContType_MultiTemplate, 0, ContentNumber_All,
                                    ContType_MultiTemplate, 1, ContentNumber_All),
              ContSrvResult_Success);
    // The destination ends with exactly the source's parts; nothing waits for an answer.
    EXPECT_EQ(server->requests,
              (std::vector<SentRequest>{{EvtTyp_CopyContent, {4, part(0, 0), part(1, 0)}, false},
                                        {EvtTyp_RemoveContent, {4, part(1, 1)}, false},
                                        {EvtTyp_CopyContent, {4, part(0, 2), part(1, 2)}, false}}));
    // Although the removal was not waited for, the client's own map has already dropped the voice.
    EXPECT_EQ(work->getVoiceMap().count(part(1, 1)), 0u);

    // One part at a time waits for the server.
    server->requests.clear();
    // Source and destination parts may differ when single parts are named; here part 2 goes to
    // part 5.
    EXPECT_EQ(work->copyMixingVoice(ContType_MultiTemplate, 0, 2, ContType_MultiTemplate, 1, 5),
              ContSrvResult_Success);
    EXPECT_EQ(server->requests,
              (std::vector<SentRequest>{{EvtTyp_CopyContent, {4, part(0, 2), part(1, 5)}, true}}));

    // 16 source parts copied next to 241 voices would need 257 of the 256 mixing voices.
    for (unsigned int p = 0; p < 16; ++p) {
        if (p != 0 && p != 2) {
            add(ContType_Voice, part(0, p), "s");
        }
    }
    // The qualified name calls the base class version directly, whatever the server object
    // overrides. This empties the destination, so every copied part needs a new voice.
    server->Interface::removeContent(ContType_Voice, d1);
    server->Interface::removeContent(ContType_Voice, d2);
    unsigned int other = 0;
    // Multis 2 to 16 with 15 parts each give 225 voices, which together with the 16 of the source
    // makes 241.
    for (unsigned int multi = 2; multi <= 16; ++multi) {
        for (unsigned int p = 0; p < 15; ++p) {
            other = add(ContType_Voice, part(multi, p), "o");
        }
    }
    server->requests.clear();
    EXPECT_EQ(work->copyMixingVoice(ContType_MultiTemplate, 0, ContentNumber_All,
                                    ContType_MultiTemplate, 1, ContentNumber_All),
              ContSrvResult_MixingVoicesFull);
    // The room is checked before the first part is sent, so a refused copy leaves no half-filled
    // destination.
    EXPECT_TRUE(server->requests.empty());
    // One voice fewer and the copy fits.
    server->Interface::removeContent(ContType_Voice, other);
    EXPECT_EQ(work->copyMixingVoice(ContType_MultiTemplate, 0, ContentNumber_All,
                                    ContType_MultiTemplate, 1, ContentNumber_All),
              ContSrvResult_Success);
    // Now 240 + 16 = 256 just fits. The destination has no voices to remove, so there is one copy
    // request for each part.
    EXPECT_EQ(server->requests.size(), 16u);
}

TEST_F(WorkTest, RemovesVoicesPartByPart) {
    add(ContType_MultiTemplate, 0, "Multi");
    const unsigned int p0 = work->getMixingVoiceNumber(ContType_MultiTemplate, 0, 0);
    const unsigned int p2 = work->getMixingVoiceNumber(ContType_MultiTemplate, 0, 2);
    add(ContType_Voice, p0, "p0");
    add(ContType_Voice, p2, "p2");
    // The server refuses: the first refusal is returned and the map keeps the voice.
    server->answer = ContSrvResult_WriteError;
    EXPECT_EQ(work->removeMixingVoice(ContType_MultiTemplate, 0, ContentNumber_All),
              ContSrvResult_WriteError);
    // The loop stops at the first refusal: part 2 is occupied as well, but no request for it
    // follows.
    EXPECT_EQ(types(), std::vector<unsigned int>{EvtTyp_RemoveContent});
    EXPECT_EQ(work->getVoiceMap().count(p0), 1u);

    server->answer = ContSrvResult_Success;
    server->requests.clear();
    EXPECT_EQ(work->removeMixingVoice(ContType_MultiTemplate, 0, ContentNumber_All),
              ContSrvResult_Success);
    // Only occupied parts cause requests, and unlike the copy of a whole multi each removal waits
    // for its answer. The map entry goes only after success.
    EXPECT_EQ(server->requests, (std::vector<SentRequest>{{EvtTyp_RemoveContent, {4, p0}, true},
                                                          {EvtTyp_RemoveContent, {4, p2}, true}}));
    EXPECT_EQ(work->getVoiceMap().count(p0), 0u);
    EXPECT_EQ(work->getVoiceMap().count(p2), 0u);

    // Removing a waveform's sample voices finds them by their related files.
    add(ContType_Waveform, 1, "Wave");
    add(ContType_Song, 0, "Song");
    std::string waveformFile;
    work->createDataFilename(ContType_Waveform, 1, waveformFile);
    const unsigned int sample = work->getSampleVoiceNumber(ContType_Song, 0, 0);
    // The waveform's own file name ties this voice to waveform 1. The other voice names a
    // different file and must be left alone.
    add(ContType_Voice, sample, "Sample", {waveformFile});
    add(ContType_Voice, work->getSampleVoiceNumber(ContType_Song, 0, 1), "Other", {"x.wfm"});
    server->requests.clear();
    EXPECT_EQ(work->removeSampleVoice(1u), ContSrvResult_Success);
    EXPECT_EQ(server->requests,
              (std::vector<SentRequest>{{EvtTyp_RemoveContent, {4, sample}, true}}));
}

} // namespace
