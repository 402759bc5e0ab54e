/*
 * Keeps wave memory in a map of vectors, so that what the server's jobs load, save and copy can be
 * compared byte by byte. getWaveId reserves a zeroed wave, loadWaveImage or sendWaveImageToMemory
 * fills it, and the keybanks in a waveform's data file refer to it by id and address.
 * getWaveInfoFromKeybank flattens keybanks into a list and setWaveInfoToKeybank reads such a list
 * back, so both must keep to one entry for a mono and two for a stereo keybank, left before right.
 * The maps and records have no lock of their own, so a test should look at them when no job is
 * running.
 */
#pragma once

// A content server with a wave memory behind its hooks, standing in for the platform's server:
// waves are byte vectors keyed by id, a waveform's keybanks name their waves, and a sample load
// copies the file's image into the reserved waves and adds a keybank for it.

#include "contsrv/content/ContentEventType.h"
#include "contsrv/samples/GenericWaveFile.h"
#include "contsrv/server/Server.h"
#include "contsrv/tests/support/VoiceFixtureHooks.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ContSrvTest {

using namespace ContSrv_vst_rack_qx;

class WaveBankServer : public Server {
public:
    using Server::Server;
    // The queued jobs call the hooks below: the thread must stop while they still exist.
    ~WaveBankServer() override { stopSaveLoadThread(); }

    // One transfer through a hook: the buffer it used, its size and offset.
    struct Piece {
        // Kept for comparing addresses; the memory behind it may be gone when a test reads the
        // record.
        void const* buffer;
        unsigned int size;
        unsigned int offset;
    };

    unsigned int getDimmSize() override { return dimmSize; }
    unsigned int getUnusedDimmSize() override {
        // Summed in 64 bits so that many large waves cannot wrap the total.
        std::uint64_t used = 0;
        for (auto const& [id, bytes] : waves) {
            used += bytes.size();
        }
        // storeWave does not check the capacity, so more can be in use than dimmSize. With 100
        // bytes of memory and 150 in use the answer is 0, where a plain subtraction would wrap to
        // 4294967246.
        return used > dimmSize ? 0 : static_cast<unsigned int>(dimmSize - used);
    }
    unsigned int getWaveId(unsigned int size) override {
        // Setting idsLeft to 0 makes ids run out while memory is still free. A refusal uses up
        // neither an id nor memory.
        if (idsLeft == 0 || size > getUnusedDimmSize()) {
            return WaveId_Void;
        }
        --idsLeft;
        // The bytes count as used from here on: with 100 bytes free, a first request for 60
        // succeeds and a second one for 60 is refused.
        waves[nextId].assign(size, 0);
        return nextId++;
    }
    unsigned int getWaveAddress(unsigned int id) override {
        // Addresses are labels derived from the id, such as 0x3000 for id 3, whatever the wave's
        // size. The transfers here find their bytes by id and offset.
        return waves.contains(id) ? id * 0x1000 : WaveAddress_Void;
    }
    unsigned int getWaveSize(unsigned int id) override {
        auto it = waves.find(id);
        return it == waves.end() ? 0 : static_cast<unsigned int>(it->second.size());
    }
    void releaseWaveId(unsigned int id) override {
        // Recorded even when the id is unknown, so a wave released twice shows up twice.
        released.push_back(id);
        waves.erase(id);
    }
    unsigned int sendWaveImageToMemory(void* data, unsigned int size, unsigned int id,
                                       unsigned int offset) override {
        // Recorded before the range check, so refused transfers are listed too.
        sent.push_back({data, size, offset});
        std::vector<unsigned char>* wave = waveHolding(id, offset, size);
        if (wave == nullptr) {
            return ContSrvResult_SeekError;
        }
        std::copy_n(static_cast<unsigned char const*>(data), size, wave->begin() + offset);
        return ContSrvResult_Success;
    }
    unsigned int receiveWaveImageFromMemory(void* data, unsigned int size, unsigned int id,
                                            unsigned int offset) override {
        received.push_back({data, size, offset});
        std::vector<unsigned char>* wave = waveHolding(id, offset, size);
        // A piece that does not fit entirely is refused as a whole, and the caller's buffer stays
        // as it was.
        if (wave == nullptr) {
            return ContSrvResult_ReadError;
        }
        std::copy_n(wave->begin() + offset, size, static_cast<unsigned char*>(data));
        return ContSrvResult_Success;
    }

    unsigned int getWaveInfoFromKeybank(WaveformData& waveform,
                                        std::vector<ProjectFile::_WaveInfo>& list) override {
        list.clear();
        for (std::uint32_t i = 0; i < waveform.getKeybankSum(); ++i) {
            WaveformData::Keybank keybank;
            const unsigned int result = waveform.getKeybank(keybank, i);
            if (result != ContSrvResult_Success) {
                return result;
            }
            // The size comes from the wave memory and not from the keybank, so a wave that has
            // been released is listed with size 0.
            list.push_back(
                {getWaveSize(keybank.waveIdL), keybank.waveIdL, keybank.waveStartAddressL});
            if (keybank.sampleBlockCount == 2) {
                list.push_back(
                    {getWaveSize(keybank.waveIdR), keybank.waveIdR, keybank.waveStartAddressR});
            }
        }
        return ContSrvResult_Success;
    }
    unsigned int setWaveInfoToKeybank(WaveformData& waveform,
                                      std::vector<ProjectFile::_WaveInfo> const& list) override {
        // Counts waves, not keybanks: for a stereo keybank followed by a mono one, entries 0 and 1
        // go to the first and entry 2 to the second.
        std::size_t next = 0;
        for (std::uint32_t i = 0; i < waveform.getKeybankSum() && next < list.size(); ++i) {
            WaveformData::Keybank keybank;
            // Read first because setKeybank takes the whole structure; the fields not replaced
            // below must keep their values.
            waveform.getKeybank(keybank, i);
            keybank.waveIdL = list[next].waveId;
            keybank.waveStartAddressL = list[next++].waveAddress;
            if (keybank.sampleBlockCount == 2 && next < list.size()) {
                keybank.waveIdR = list[next].waveId;
                keybank.waveStartAddressR = list[next++].waveAddress;
            }
            const unsigned int result = waveform.setKeybank(keybank, i);
            if (result != ContSrvResult_Success) {
                return result;
            }
        }
        // Entries left over mean the list belongs to a different set of keybanks. By then the
        // keybanks have already taken their new waves.
        return next < list.size() ? ContSrvResult_BadFormat : ContSrvResult_Success;
    }

    unsigned int exchangeWaveformNumber(Data& voice,
                                        std::map<unsigned int, unsigned int> const& map) override {
        ContSrv_vst_rack_qx::test::exchangeFirstByteWaveform(voice, map);
        return ContSrvResult_Success;
    }
    unsigned int exchangeVoiceName(Data&, char const* name) override {
        voiceNames.emplace_back(name);
        return ContSrvResult_Success;
    }

    // The platform's sample load, reduced to what the service relies on: a waveform made when
    // none is named, the image in the reserved waves, one keybank for it, progress up to 950
    // and one final report.
    unsigned int loadWaveImage(unsigned int client, GenericWaveFile* file, unsigned int first,
                               unsigned int second, unsigned int waveform, unsigned int,
                               unsigned int) override {
        const unsigned int id = file->getRequestId();
        EvtSrv_vst_rack_qx::EventPortManager& manager = *getEventPortManager();
        // Held for the content lookup and the adding, and given back before the image is read, so
        // other threads can take the manager during a long copy.
        manager.lock();
        unsigned int waveformId = Interface::getContentId(ContType_Waveform, waveform);
        _ContentInfo info;
        if (waveformId == 0xFFFFFFFFu ||
            getContentInformation(ContType_Waveform, waveformId, info, false) != 1) {
            const std::string& name = file->getName();
            // Takes the part after the last slash, so "/a/kick.wav" becomes "kick.wav". Without a
            // slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
            info = {ContentNumber_Unused, name.substr(name.rfind('/') + 1), "", 0, {}};
            _ContSrvResult made = ContSrvResult_BadArgument;
            waveformId = addContentInformation(ContType_Waveform, info, made);
        }
        manager.unlock();
        std::string path;
        getWorkDirectory(path, ContType_Waveform);
        path += info.dataFileName;
        const unsigned int total = file->initImageReadWrite();
        // A stereo image holds the left block and then the right one, so the first half of the
        // bytes belongs to the first wave. Without a second wave the half is the total and the
        // split is never reached.
        const unsigned int half = second == WaveId_Void ? total : total / 2;
        unsigned char piece[4096];
        for (unsigned int done = 0; done < total;) {
            // Set again for each pass, because readImage replaces it with the count it delivered.
            std::uint32_t bytes = sizeof piece;
            // Zero bytes count as an error, since done would not advance and the loop would not
            // end.
            if (file->readImage(piece, bytes) != ContSrvResult_Success || bytes == 0) {
                sendLoadProgress(client, id, ProgressValue_ErrorEnd, ContSrvResult_ReadError,
                                 ContentNumber_Void, true);
                return ContSrvResult_ReadError;
            }
            for (unsigned int i = 0; i < bytes; ++i, ++done) {
                // Chosen byte by byte because a piece can straddle the halves. With a total of
                // 10000, the second full piece covers bytes 4096 to 8191: byte 4999 goes to
                // first[4999] and byte 5000 to second[0]. Both waves must already have their full
                // size, as indexing does not grow a vector.
                waves[done < half ? first : second][done < half ? done : done - half] = piece[i];
            }
            // Multiplied in 64 bits, because 950 times done passes 32 bits at about 4.5 million
            // bytes. After 4096 of 10000 bytes the report is 389.
            sendLoadProgress(client, id, 950ull * done / total, ContSrvResult_Success,
                             ContentNumber_Void, true);
        }
        WaveformFile in(path.c_str(), OpenMode_Read);
        // When the data file cannot be opened, the waveform starts from empty data.
        std::unique_ptr<WaveformData> data(
            in.isOpen() ? in.makeData<WaveformData>(static_cast<unsigned int>(in.getSize()), 0, 0)
                        : new WaveformData());
        WaveformData::Keybank keybank;
        keybank.sampleBlockCount = static_cast<std::uint8_t>(file->getSampleBlockCount());
        keybank.sampleRate = file->getSampleRate();
        keybank.sampleLength = file->getSampleLength();
        keybank.waveIdL = first;
        keybank.waveStartAddressL = getWaveAddress(first);
        keybank.waveIdR = second;
        // For a mono load second is WaveId_Void, which getWaveAddress turns into the void address,
        // so the right side needs no branch.
        keybank.waveStartAddressR = getWaveAddress(second);
        std::unique_ptr<WaveformData> out(new WaveformData(OpenMode_Write, 0));
        // The old payload goes in behind the event header, which keeps the keybanks the waveform
        // already had.
        out->setCurrentOffset(EvtSrv_vst_rack_qx::EventHeaderSize);
        out->write(data->getPayload(), data->getPayloadLength());
        out->addKeybank(keybank);
        // The file is written before the final report, so a client that reacts to the report finds
        // the new keybank in it.
        WaveformFile(path.c_str(), OpenMode_Write).closeData(out.release());
        sendLoadProgress(client, id, ProgressValue_End, ContSrvResult_Success, info.contentNumber,
                         true);
        return ContSrvResult_Success;
    }

    // Puts a waveform with one keybank per wave image into the work area and the wave memory;
    // a pair of images makes a stereo keybank. Returns the waveform's data file name.
    std::string addWaveform(unsigned int number, std::string const& name,
                            std::vector<std::vector<unsigned char>> const& images,
                            bool stereo = false) {
        std::unique_ptr<WaveformData> data(new WaveformData());
        // Stereo images are taken in pairs, so their count must be even: four images give two
        // keybanks, from images 0 and 1 and from 2 and 3.
        for (std::size_t i = 0; i < images.size(); i += stereo ? 2 : 1) {
            WaveformData::Keybank keybank;
            keybank.sampleBlockCount = stereo ? 2 : 1;
            keybank.waveIdL = storeWave(images[i]);
            // The wave has to be stored first, as an unknown id would give the void address.
            keybank.waveStartAddressL = getWaveAddress(keybank.waveIdL);
            if (stereo) {
                keybank.waveIdR = storeWave(images[i + 1]);
                keybank.waveStartAddressR = getWaveAddress(keybank.waveIdR);
            }
            data->addKeybank(keybank);
        }
        _ContentInfo info{number, name, "", 0, {}};
        _ContSrvResult result = ContSrvResult_BadArgument;
        getEventPortManager()->lock();
        addContentInformation(ContType_Waveform, info, result);
        getEventPortManager()->unlock();
        std::string path;
        getWorkDirectory(path, ContType_Waveform);
        // The path needs the data file name that addContentInformation puts into info, so the file
        // is written after the content is added.
        WaveformFile((path + info.dataFileName).c_str(), OpenMode_Write).closeData(data.release());
        return info.dataFileName;
    }

    // The wave images a waveform's keybanks name, in keybank order.
    std::vector<std::vector<unsigned char>> imagesOf(unsigned int number) {
        std::string path;
        if (getWaveformFileName(number, path) != ContSrvResult_Success) {
            return {};
        }
        WaveformFile file(path.c_str(), OpenMode_Read);
        std::unique_ptr<WaveformData> data = file.readWaveformData();
        std::vector<ProjectFile::_WaveInfo> list;
        std::vector<std::vector<unsigned char>> images;
        if (data && getWaveInfoFromKeybank(*data, list) == ContSrvResult_Success) {
            for (auto const& wave : list) {
                // A missing wave gives an empty image, which keeps the positions in step with the
                // keybanks. It is looked up with contains first because indexing the map would
                // create the wave.
                images.push_back(waves.contains(wave.waveId) ? waves[wave.waveId]
                                                             : std::vector<unsigned char>{});
            }
        }
        return images;
    }

    // Sets the protect flags of one keybank of a waveform's data file.
    void protectKeybank(unsigned int number, unsigned int index, std::uint8_t flags) {
        std::string path;
        // The waveform must exist with a readable data file, and index must name one of its
        // keybanks.
        getWaveformFileName(number, path);
        WaveformFile file(path.c_str(), OpenMode_Read);
        std::unique_ptr<WaveformData> data = file.readWaveformData();
        std::unique_ptr<WaveformData> out(new WaveformData());
        out->setCurrentOffset(EvtSrv_vst_rack_qx::EventHeaderSize);
        out->write(data->getPayload(), data->getPayloadLength());
        WaveformData::Keybank keybank;
        // Read, changed in one field and written back, so the keybank keeps its waves and sample
        // data.
        out->getKeybank(keybank, index);
        keybank.protect = flags;
        out->setKeybank(keybank, index);
        WaveformFile(path.c_str(), OpenMode_Write).closeData(out.release());
    }

    // The wave when it holds size bytes from offset; null otherwise.
    std::vector<unsigned char>* waveHolding(unsigned int id, unsigned int offset,
                                            unsigned int size) {
        auto it = waves.find(id);
        // The offset is tested first so that the subtraction cannot wrap, and adding offset and
        // size is avoided because the sum could. In a wave of 100 bytes, 8 bytes from offset 96
        // are refused, as 4 remain.
        if (it == waves.end() || offset > it->second.size() || size > it->second.size() - offset) {
            return nullptr;
        }
        return &it->second;
    }

    // Bypasses dimmSize and idsLeft, so a test can set up a memory that is already full.
    unsigned int storeWave(std::vector<unsigned char> const& bytes) {
        waves[nextId] = bytes;
        return nextId++;
    }

    unsigned int dimmSize = 1u << 24;
    // Counts down in getWaveId; the default is in practice unlimited.
    unsigned int idsLeft = 0xFFFFFFFFu;
    // Shared by getWaveId and storeWave and not turned back on release, so a released id is not
    // handed out again.
    unsigned int nextId = 1;
    std::map<unsigned int, std::vector<unsigned char>> waves;
    std::vector<unsigned int> released;
    std::vector<Piece> sent;
    std::vector<Piece> received;
    std::vector<std::string> voiceNames;
};

} // namespace ContSrvTest
