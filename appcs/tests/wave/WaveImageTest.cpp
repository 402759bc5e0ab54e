/*
 * Drives sample-file loads and saves through a running station server and checks the keybanks,
 * saved files, wave pieces and progress reports that result. Inputs come from sox; load and save
 * send a client request and wait for its final report, and keybank reads back what the server
 * stored. Saved files land in the file store, so they are written to disk before soxi, Python or
 * sndfile-info looks at them. Two tests also call the server's wave methods directly, to see a
 * refusal as a return value.
 */
#include "appcs/tests/support/StationServerFixture.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/File.h"
#include "contsrv/project/LoadType.h"
#include "contsrv/samples/WavFile.h"
#include "contsrv/tests/support/SampleFileTestSupport.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <set>
#include <sstream>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;
using SampleFileTestSupport::Bytes;
using SampleFileTestSupport::putInStore;
using SampleFileTestSupport::readDiskFile;
using SampleFileTestSupport::run;
using SampleFileTestSupport::storeBytes;
using SampleFileTestSupport::writeDiskFile;

// The load formats of the sample-file request.
constexpr unsigned int LoadWav = 12;
constexpr unsigned int LoadAiff = 13;

// Load and save requests number the formats separately, so a format carries both numbers beside
// its extension.
struct Format {
    const char* extension;
    unsigned int load;
    unsigned int save;
};
constexpr Format wav{"wav", LoadWav, SaveType_Wav};
constexpr Format aiff{"aiff", LoadAiff, SaveType_Aiff};

// The spying server lets a test count the pieces sent to the wave memory and step in during a
// load, while the station server's own code still does the work.
class WaveImageTest : public StationServerFixtureOf<HookSpyServer> {
protected:
    // A sample file made by sox in the storage area (on disk and in the store, where the server
    // reads it); its path.
    std::string sample(const std::string& name, const std::string& format,
                       const std::string& effect) {
        const std::string path = folders.in(name);
        // The same format for the null input, so that sox makes the frames asked for as they are.
        run("sox " + format + " -n " + format + " " + path + " " + effect + " 2>&1");
        putInStore(path, readDiskFile(path));
        return path;
    }

    // A request followed to its final report: the report's words.
    std::vector<std::uint32_t> finish(unsigned int request, unsigned int progress,
                                      std::unique_ptr<MemoryHolder> payload) {
        // Reports of an earlier request have to go first, or its final report would end the wait
        // below at once.
        client->forget();
        MemoryHolder reply(16);
        client->request(request, payload.get(), &reply);
        // A refusal in the reply gives an empty vector. Callers therefore check the size or use
        // at() before they index the words.
        if (ContSrvTest::replyWord(reply, 0) != ContSrvResult_Success) {
            ADD_FAILURE() << "refused with " << ContSrvTest::replyWord(reply, 0);
            return {};
        }
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < limit) {
            const auto reports = client->of(progress);
            // Word 1 is the progress in load reports and save reports alike, so one loop serves
            // both, although the reports differ in length.
            if (!reports.empty() && isFinalProgress(reports.back().words.at(1))) {
                return reports.back().words;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "the transfer never ended";
        return {};
    }
    // A load into waveform for key: {request id, progress, waveform, result}.
    std::vector<std::uint32_t> load(const std::string& path, unsigned int format,
                                    unsigned int waveform, unsigned int key) {
        // ContentNumber_Unused as waveform asks for a new one, whose number comes back in word 2
        // of the report. ContentNumber_All as key spreads the sample over keys 0 to 127, while a
        // number such as 60 limits it to that key.
        return finish(EvtTyp_LoadGenericFormat, EvtTyp_ProgressLoad,
                      ContSrvTest::strings({path}, {format, waveform, key, 0}));
    }
    // A save of keybank of waveform: {request id, progress, result}.
    std::vector<std::uint32_t> save(const std::string& path, unsigned int format,
                                    unsigned int waveform, unsigned int keybank) {
        // The keybank is an index counted from 0, where 0 is the one loaded last, because loads
        // insert in front.
        return finish(EvtTyp_SaveGenericFormat, EvtTyp_ProgressSave,
                      ContSrvTest::strings({path}, {format, waveform, keybank}));
    }
    // Opens the waveform's data file afresh on each call, so it shows what is stored after the
    // load. The result is a copy that outlives the data read here. If the data cannot be read, the
    // expectations fail and k comes back without stored values.
    WaveformData::Keybank keybank(unsigned int waveform, unsigned int index = 0) {
        std::string path;
        EXPECT_EQ(server->getWaveformFileName(waveform, path), ContSrvResult_Success);
        auto data = WaveformFile(path.c_str(), OpenMode_Read).readWaveformData();
        WaveformData::Keybank k;
        EXPECT_TRUE(data);
        if (data) {
            EXPECT_EQ(data->getKeybank(k, index), ContSrvResult_Success);
        }
        return k;
    }
    // A failed name lookup counts as a missing waveform, whatever the result code.
    bool waveformExists(unsigned int waveform) {
        std::string path;
        return server->getWaveformFileName(waveform, path) == ContSrvResult_Success;
    }
    // What an outside reader says of a file: soxi, or Python's own reader of the format.
    static std::string soxi(const std::string& path) {
        // Three runs give three lines in a fixed order: frames, rate, channels. For the first
        // round trip these are 5000, 44100 and 1.
        return run("soxi -s " + path) + run("soxi -r " + path) + run("soxi -c " + path);
    }
    static std::string python(const std::string& path, const Format& format) {
        // Prints one line: frames, rate, channels, bytes per sample, bytes read and how many of
        // those are zero. Equal last two numbers mean silence.
        const std::string module = format.load == LoadWav ? "wave" : "aifc";
        return run("/usr/bin/python3 -W ignore -c \"import " + module + ", sys; f = " + module +
                   ".open(sys.argv[1], 'rb'); n = f.getnframes(); "
                   "d = f.readframes(n); print(n, f.getframerate(), f.getnchannels(), "
                   "f.getsampwidth(), len(d), d.count(0))\" " +
                   path);
    }
};

// The shape that has to survive a load and a save. Frames are counted per channel, so 3001 stereo
// frames of 16 bits take 12004 bytes.
struct RoundTrip {
    Format format;
    unsigned int channels;
    unsigned int rate;
    std::uint32_t frames;
};

TEST_F(WaveImageTest, SoxFilesLoadIntoWaveformsAndSaveBackAsSilenceOfTheirShape) {
    // Per channel the cases hold 10000, 6002, 8194 and 1400 bytes. None is a multiple of 1024, so
    // a transfer in pieces of that size ends on a short one; 4097 frames leave just 2 bytes over.
    const RoundTrip cases[] = {{wav, 1, 44100, 5000},
                               {wav, 2, 22050, 3001},
                               {aiff, 1, 48000, 4097},
                               {aiff, 2, 11025, 700}};
    for (const RoundTrip& c : cases) {
        // The tag also goes into the file names (wav-1, wav-2, aiff-1, aiff-2), which keeps the
        // cases from overwriting one another.
        const std::string tag = std::string(c.format.extension) + "-" + std::to_string(c.channels);
        SCOPED_TRACE(tag);
        const std::string original =
            sample("in-" + tag + "." + c.format.extension,
                   "-r " + std::to_string(c.rate) + " -c " + std::to_string(c.channels) + " -b 16",
                   "synth " + std::to_string(c.frames) + "s sine 440");
        const auto loaded = load(original, c.format.load, ContentNumber_Unused, ContentNumber_All);
        ASSERT_EQ(loaded.size(), 4u);
        ASSERT_EQ(loaded[1], ProgressValue_End);
        const unsigned int waveform = loaded[2];
        const WaveformData::Keybank first = keybank(waveform);
        EXPECT_EQ(first.sampleRate, c.rate);
        EXPECT_EQ(first.sampleLength, c.frames);
        // One block per channel: 1 for mono, 2 for stereo.
        EXPECT_EQ(first.sampleBlockCount, c.channels);
        EXPECT_EQ(first.noteLimitLow, 0);
        EXPECT_EQ(first.noteLimitHigh, 127);

        const std::string saved = folders.in("out-" + tag + "." + c.format.extension);
        const auto written = save(saved, c.format.save, waveform, 0);
        ASSERT_EQ(written.size(), 3u);
        ASSERT_EQ(written[1], ProgressValue_End);
        ASSERT_EQ(written[2], ContSrvResult_Success);
        writeDiskFile(saved, storeBytes(saved));
        std::ostringstream shape;
        shape << c.frames << "\n" << c.rate << "\n" << c.channels << "\n";
        EXPECT_EQ(soxi(saved), shape.str());
        // The wave memory keeps nothing, so every sample byte is 0.
        const std::uint32_t bytes = c.frames * c.channels * 2;
        // In the first case 5000 * 1 * 2 gives 10000 bytes, so the expected line is 5000 44100 1 2
        // 10000 10000.
        std::ostringstream silence;
        silence << c.frames << " " << c.rate << " " << c.channels << " 2 " << bytes << " " << bytes
                << "\n";
        EXPECT_EQ(python(saved, c.format), silence.str());

        // Loaded again, in front of the keybank it came from, the saved file gives that keybank.
        const auto again = load(saved, c.format.load, waveform, ContentNumber_All);
        ASSERT_EQ(again.at(1), ProgressValue_End);
        // The new keybank now has index 0 and has pushed the first one, unchanged, to index 1.
        WaveformData::Keybank second = keybank(waveform, 0);
        EXPECT_EQ(keybank(waveform, 1), first);
        // Wave ids and start addresses belong to the place a load was given in the wave memory and
        // may differ between two loads. Taking them over lets the comparison cover the remaining
        // fields.
        second.waveIdL = first.waveIdL;
        second.waveIdR = first.waveIdR;
        second.waveStartAddressL = first.waveStartAddressL;
        second.waveStartAddressR = first.waveStartAddressR;
        EXPECT_EQ(second, first);
    }
}

// Where the body of the first chunk with id begins in a sample file (its size field before
// it), or 0.
std::size_t chunkBody(const Bytes& file, const char (&id)[5], bool little) {
    // Chunks begin after the 12 bytes of form id, size and type. The condition keeps the eight
    // header bytes inside the file, so a cut file ends the search instead of reading past its end.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        std::uint32_t size = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t byte = file[at + 4 + static_cast<std::size_t>(i)];
            // WAV stores sizes with the low byte first, AIFF with the high byte first: 00 00 00 08
            // is 8 in AIFF, and WAV writes the same size as 08 00 00 00.
            size |= byte << (little ? 8 * i : 8 * (3 - i));
        }
        if (std::equal(id, id + 4, file.begin() + static_cast<std::ptrdiff_t>(at))) {
            return at + 8;
        }
        // An odd body is followed by a pad byte that its size does not count. A chunk at 12 with
        // size 5 puts the next one at 12 + 8 + 5 + 1 = 26.
        at += 8 + size + (size & 1);
    }
    // 0 cannot be a real position, since the earliest body begins at 20.
    return 0;
}

// A file cut right after the header of its sample chunk (an interrupted copy) loads as a
// keybank of no frames; saved back it is a whole file again, sample chunk included, which
// outside readers take. (sox reads no AIFF of 0 frames, not even its own: Python's and
// libsndfile's readers, which refuse one without its sample chunk, check the AIFF files.)
TEST_F(WaveImageTest, ASampleCutToNoFramesSavesBackAsAWholeFileWithItsSampleChunk) {
    const struct {
        Format format;
        unsigned int channels;
        std::size_t sampleHeader; // the sample chunk's id, size and (AIFF) offset and block size
    } cases[] = {{aiff, 1, 16}, {aiff, 2, 16}, {wav, 1, 8}};
    for (const auto& c : cases) {
        const bool little = c.format.load == LoadWav;
        const std::string tag = std::string(c.format.extension) + "-" + std::to_string(c.channels);
        SCOPED_TRACE(tag);
        const std::string path =
            sample("cut-" + tag + "." + c.format.extension,
                   "-r 22050 -c " + std::to_string(c.channels) + " -b 16", "synth 100s sine 440");
        Bytes cut = readDiskFile(path);
        const std::size_t samples = chunkBody(cut, little ? "data" : "SSND", little);
        ASSERT_NE(samples, 0u);
        // samples - 8 is where the chunk's id begins. With a WAV body at 44 the file keeps 44
        // bytes; an AIFF keeps 8 bytes past the body's start, its offset and block size. The
        // chunk's size field is left as it was and still speaks of 100 frames.
        cut.resize(samples - 8 + c.sampleHeader);
        // Replaces the copy in the store, which is the one the server loads; the file on disk
        // stays whole.
        putInStore(path, cut);
        const auto loaded = load(path, c.format.load, ContentNumber_Unused, ContentNumber_All);
        ASSERT_EQ(loaded.at(1), ProgressValue_End);
        ASSERT_EQ(keybank(loaded[2]).sampleLength, 0u);

        const std::string saved = folders.in("cut-out-" + tag + "." + c.format.extension);
        const auto written = save(saved, c.format.save, loaded[2], 0);
        ASSERT_EQ(written.at(1), ProgressValue_End);
        const Bytes file = storeBytes(saved);
        writeDiskFile(saved, file);
        if (little) {
            EXPECT_EQ(soxi(saved), "0\n22050\n" + std::to_string(c.channels) + "\n");
        } else {
            // "SSND" of 8 bytes: offset 0 and block size 0, then no samples.
            const std::size_t body = chunkBody(file, "SSND", false);
            ASSERT_NE(body, 0u);
            // The range begins four bytes before the body, so the size field is compared together
            // with the two words after it.
            EXPECT_EQ(Bytes(file.begin() + static_cast<std::ptrdiff_t>(body) - 4,
                            file.begin() + static_cast<std::ptrdiff_t>(body) + 8),
                      (Bytes{0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0}));
            // The tool lists the chunks it parses, so this text shows that libsndfile found the
            // sample chunk with its 8 bytes.
            const std::string info = run("sndfile-info " + saved + " 2>&1");
            EXPECT_NE(info.find("SSND : 8"), std::string::npos) << info;
        }
        // Even without frames the header must still state the rate, the channels and two bytes per
        // sample.
        EXPECT_EQ(python(saved, c.format), "0 22050 " + std::to_string(c.channels) + " 2 0 0\n");
    }
}

TEST_F(WaveImageTest, AKeyLoadGoesInFrontOfTheWaveformsKeybanksOnThatKeyAlone) {
    const std::string path = sample("key.wav", "-r 22050 -c 1 -b 16", "synth 300s sine 440");
    const auto whole = load(path, LoadWav, ContentNumber_Unused, ContentNumber_All);
    ASSERT_EQ(whole.at(1), ProgressValue_End);
    const unsigned int waveform = whole[2];
    // Key 60 already sounds from the first keybank, which covers 0 to 127. The overlap is allowed:
    // the new keybank goes to index 0 with both limits and its center note at 60, and the old one
    // keeps its range at index 1.
    const auto key = load(path, LoadWav, waveform, 60);
    ASSERT_EQ(key.at(1), ProgressValue_End);
    // The load went into the waveform it was given and did not create another.
    EXPECT_EQ(key[2], waveform);
    const WaveformData::Keybank front = keybank(waveform, 0);
    EXPECT_EQ(front.noteLimitLow, 60);
    EXPECT_EQ(front.noteLimitHigh, 60);
    EXPECT_EQ(front.centerNote, 60);
    EXPECT_EQ(keybank(waveform, 1).noteLimitHigh, 127);
}

TEST_F(WaveImageTest, AStereoLoadSendsEachChannelInPiecesOfAThousandAndTwentyFourBytes) {
    const std::string path = sample("stereo.wav", "-r 22050 -c 2 -b 16", "synth 1000s sine 440");
    server->pieces.clear();
    ASSERT_EQ(load(path, LoadWav, ContentNumber_Unused, ContentNumber_All).at(1),
              ProgressValue_End);
    // 4000 image bytes: three whole steps of 2048 file bytes would be 6144; the last is short.
    ASSERT_EQ(server->pieces.size(), 4u);
    // 1000 frames give 2000 bytes per channel, sent as 1024 and then 976. The two channels take
    // turns, so each offset and size appears twice in a row.
    const unsigned int offsets[] = {0, 0, 1024, 1024};
    const unsigned int sizes[] = {1024, 1024, 976, 976};
    for (std::size_t i = 0; i < server->pieces.size(); ++i) {
        EXPECT_EQ(server->pieces[i].offset, offsets[i]) << i;
        EXPECT_EQ(server->pieces[i].bytes.size(), sizes[i]) << i;
    }
}

TEST_F(WaveImageTest, FilesTheWaveMemoryCannotPlayAreRefusedAndLeaveNoWaveform) {
    // Two sample widths other than 16 bits, and one length of 16777216 frames, which is 0x1000000.
    // The input of that last case is silence, since trim cuts it from sox's null input.
    const struct {
        const char* what;
        std::string soxFormat;
        std::string soxEffect;
        const Format& format;
        unsigned int result;
    } cases[] = {
        {"8 bits", "-r 22050 -c 1 -b 8", "synth 100s sine 440", wav, ContSrvResult_BadFormat},
        {"24 bits", "-r 22050 -c 1 -b 24", "synth 100s sine 440", aiff, ContSrvResult_BadFormat},
        {"0x1000000 samples", "-r 8000 -c 1 -b 16", "trim 0 16777216s", wav,
         ContSrvResult_SampleTooLong},
    };
    unsigned int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = sample("refused" + std::to_string(n++) + "." + c.format.extension,
                                        c.soxFormat, c.soxEffect);
        server->pieces.clear();
        // Naming number 3 gives the check below a definite waveform to look for. The request
        // itself is accepted; the refusal arrives as the final report, with its reason in word 3.
        const auto report = load(path, c.format.load, 3, ContentNumber_All);
        ASSERT_EQ(report.size(), 4u);
        EXPECT_EQ(report[1], ProgressValue_ErrorEnd);
        EXPECT_EQ(report[3], c.result);
        EXPECT_TRUE(server->pieces.empty());
        EXPECT_FALSE(waveformExists(3));
        // Drops the input before the next case; the last one alone holds 32 MiB of samples.
        ContSrv_vst_rack_qx::File::remove(path.c_str());
    }
}

TEST_F(WaveImageTest, ALoadIntoAWaveformWithoutAFreeKeybankIsRefusedAndChangesNothing) {
    const std::string path = sample("full.wav", "-r 22050 -c 1 -b 16", "synth 300s sine 440");
    const auto first = load(path, LoadWav, ContentNumber_Unused, ContentNumber_All);
    ASSERT_EQ(first.at(1), ProgressValue_End);
    const unsigned int waveform = first[2];
    const WaveformData::Keybank k = keybank(waveform);
    std::string data;
    ASSERT_EQ(server->getWaveformFileName(waveform, data), ContSrvResult_Success);
    {
        // The block closes the file before its bytes are read for the comparison and before the
        // server opens it.
        WaveformFile file(data.c_str(), OpenMode_ReadWrite);
        std::unique_ptr<WaveformData> keybanks = file.readWaveformData();
        ASSERT_TRUE(keybanks);
        // The load left one keybank, so 255 copies of it fill the waveform up to 256. A failed
        // insertion leaves the test, so the loop cannot run on without progress.
        while (keybanks->getFreeKeybankSum() > 0) {
            ASSERT_EQ(keybanks->insertKeybank(k, 0), ContSrvResult_Success);
        }
        EXPECT_EQ(keybanks->getKeybankSum(), 256u);
        // release gives up ownership, since closeData takes over the raw pointer along with the
        // added keybanks.
        file.closeData(keybanks.release());
    }
    // Taken after the filling, so the comparison at the end shows what the refused load alone did.
    const Bytes before = storeBytes(data);
    server->pieces.clear();
    client->forget();

    // The server refuses such a load when it is asked for; the waveform may fill up while the
    // load waits in the queue, and then the load itself refuses it.
    constexpr unsigned int requestId = 77;
    // The request id travels in the file object and comes back as the first word of the report.
    WavFile file(path.c_str(), OpenMode_Read, requestId);
    EXPECT_EQ(server->loadWaveImage(server->getClientPortIndex("Port_Importer"), &file, WaveId_Void,
                                    WaveId_Void, waveform, ContentNumber_All, 0),
              ContSrvResult_KeybankAreaFull);
    // No waiting is needed: the load ran on this thread, and its report is expected by the time
    // the call returns.
    const auto reports = client->of(EvtTyp_ProgressLoad);
    ASSERT_EQ(reports.size(), 1u);
    // The waveform word is void although the load named an existing waveform.
    EXPECT_EQ(reports[0].words,
              (std::vector<std::uint32_t>{requestId, ProgressValue_ErrorEnd, ContentNumber_Void,
                                          ContSrvResult_KeybankAreaFull}));
    EXPECT_TRUE(server->pieces.empty());
    EXPECT_EQ(storeBytes(data), before);
}

TEST_F(WaveImageTest, ACancelledLoadOfANewWaveformRemovesItAgain) {
    const std::string path = sample("cancelled.wav", "-r 22050 -c 1 -b 16", "synth 5000s sine 440");
    // Taken after sample has stored the input file, so that file is in both sets and does not
    // count as a leftover.
    const std::set<std::string> filesBefore = storeNames();
    // The cancel is sent from the thread that loads, while this thread is polling the fixture's
    // client, so it goes through a client and port of its own.
    RecordingClient canceller(&manager, "Port_Canceller");
    std::uint32_t cancelled = 0;
    // Runs before the first piece is passed on to the station server. The lambda refers to local
    // variables, which stay alive because load below waits for the final report.
    server->duringLoad = [&](unsigned int requestId) {
        MemoryHolder reply(16);
        canceller.request(EvtTyp_CancelLoad, ContSrvTest::words({requestId}).get(), &reply);
        cancelled = ContSrvTest::replyWord(reply, 0);
    };
    // 5000 mono frames are 10000 bytes, far more than one piece, so a single recorded piece shows
    // that the transfer was cut short.
    const auto report = load(path, LoadWav, ContentNumber_Unused, ContentNumber_All);
    EXPECT_EQ(cancelled, ContSrvResult_Success);
    ASSERT_EQ(report.size(), 4u);
    EXPECT_EQ(report[1], ProgressValue_CancelEnd);
    EXPECT_EQ(report[2], ContentNumber_Void);
    // It stopped after its first piece, and no waveform is left of it, nor its data file.
    EXPECT_EQ(server->pieces.size(), 1u);
    // The report gives no number for the removed waveform, so the first eight are tried.
    for (unsigned int number = 0; number < 8; ++number) {
        EXPECT_FALSE(waveformExists(number)) << number;
    }
    EXPECT_EQ(storeNames(), filesBefore);
}

TEST_F(WaveImageTest, SavingAKeybankTheWaveformLacksWritesNothing) {
    const std::string path = sample("one.aiff", "-r 22050 -c 1 -b 16", "synth 100s sine 440");
    const auto loaded = load(path, LoadAiff, ContentNumber_Unused, ContentNumber_All);
    ASSERT_EQ(loaded.at(1), ProgressValue_End);
    const std::string target = folders.in("none.wav");
    {
        // The waveform has one keybank, at index 0, and the save asks for index 1. The block ends
        // the file object's life before the size is checked, so anything written on closing would
        // count too.
        WavFile file(target.c_str(), OpenMode_Write, 0);
        unsigned int progress = 0;
        EXPECT_EQ(server->saveWaveImage(EvtSrv_vst_rack_qx::EvtPortIndex_Max, &file, loaded[2], 1,
                                        progress),
                  ContSrvResult_NoContent);
        // The outcome is told twice: by the return value and by the progress the call leaves in
        // its last argument.
        EXPECT_EQ(progress, ProgressValue_ErrorEnd);
    }
    EXPECT_EQ(ContSrv_vst_rack_qx::File::filesize(target.c_str()), 0u);
}

} // namespace
} // namespace AppcsTest
