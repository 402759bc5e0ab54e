// Extracting older-series contents: each is converted by the station server's hooks and written
// into the work area as content of the current series.
#include "appcs/project/ImageBytes.h"
#include "appcs/project/KoralProjectFile.h"
#include "appcs/project/KoralWaveformFile.h"
#include "appcs/station/StationServer.h"
#include "contsrv/files/Data.h"
#include "contsrv/server/Server.h"
#include "contsrv/waveform/WaveformData.h"

namespace ContSrv_vst_rack_qx {

using ImageBytes::be32;
using ImageBytes::fits;

namespace {

constexpr std::uint32_t arpeggioHeaderSize = 53;
constexpr std::uint32_t arpeggioPositions = 5;
constexpr std::uint32_t arpeggioDataBlocks = 4;

} // namespace

unsigned int KoralProjectFile::convertEntry(_ContType type, const EntryElement& entry, bool asVt,
                                            Data& converted, bool& empty) {
    std::unique_ptr<Data> source;
    empty = false;
    // The markers are tested before the size: arpeggio and sample voice entries have dataSize 0
    // and would otherwise count as empty.
    if (entry.dataOffset == ArpeggioOffset) {
        source.reset(makeArpeggioData(entry));
    } else if (entry.dataOffset == SampleVoiceOffset) {
        source.reset(makeSampleVoiceData(entry));
    } else if (entry.dataSize == 0) {
        // An empty slot is a success without output; callers look at empty too and write no file
        // for it.
        empty = true;
        return ContSrvResult_Success;
    } else {
        source.reset(makeData(entry.dataSize, entry.dataOffset, 0));
    }
    if (!source) {
        return getResult();
    }
    // Callers go on to use server_ without a test of their own: a success that is not empty
    // implies that it is set.
    if (server_ == nullptr) {
        return ContSrvResult_BadArgument;
    }
    if (!asVt && modelType_ == ModelType_Lx) {
        return server_->convertFromKoralLX(type, *source, converted);
    }
    return server_->convertFromKoralVT(type, *source, converted);
}

unsigned int KoralProjectFile::extractDataFile(_ContType type, EntryElement& entry) {
    Data converted;
    bool empty = false;
    const unsigned int result = convertEntry(type, entry, false, converted, empty);
    if (result != ContSrvResult_Success || empty) {
        return result;
    }
    return storeEntryFile(StationServer::isOlderVoiceKind(type) ? ContType_Voice : type, entry,
                          converted.getPayload(), converted.getPayloadLength());
}

unsigned int KoralProjectFile::extractSystem(EntryElement& entry) {
    return extractDataFile(ContType_System, entry);
}

unsigned int KoralProjectFile::extractPerformance(EntryElement& entry) {
    Data converted;
    bool empty = false;
    // The true picks the VT hook for a file of the LX model too, unlike extractDataFile, which
    // lets the model decide.
    const unsigned int result = convertEntry(ContType_Performance, entry, true, converted, empty);
    if (result != ContSrvResult_Success || empty) {
        return result;
    }
    // Sticky for the whole reader: one performance that answers true settles it, and later ones
    // are not asked.
    if (!userVoiceInPerformance) {
        userVoiceInPerformance = server_->isUserVoiceInPerformance(converted);
    }
    return storeEntryFile(ContType_Performance, entry, converted.getPayload(),
                          converted.getPayloadLength());
}

unsigned int KoralProjectFile::extractVoice(EntryElement& entry,
                                            const std::map<unsigned int, unsigned int>& numberMap) {
    Data converted;
    bool empty = false;
    unsigned int result =
        convertEntry(getVoiceType(entry.contentNumber), entry, true, converted, empty);
    if (result != ContSrvResult_Success || empty) {
        return result;
    }
    // Works on the converted data, so it has to come after the conversion and before
    // storeEntryFile is given the payload pointer and length.
    result = server_->exchangeWaveformNumber(converted, numberMap);
    if (result != ContSrvResult_Success) {
        return result;
    }
    setSampleVoiceName(entry, converted);
    return storeEntryFile(ContType_Voice, entry, converted.getPayload(),
                          converted.getPayloadLength());
}

unsigned int KoralProjectFile::extractWave(EntryElement& waveformEntry,
                                           EntryElement& waveImageEntry) {
    if (!waveformFile_) {
        return ContSrvResult_InvalidArgument;
    }
    if (server_ == nullptr) {
        return ContSrvResult_BadArgument;
    }
    // Each step is skipped after a failure of an earlier one, so storeEntryFile is reached only
    // when extraction, conversion and key bank step have all succeeded.
    Data blocks;
    unsigned int result = waveformFile_->extractWaveImage(waveImageEntry, *server_, blocks);
    WaveformData waveform;
    if (result == ContSrvResult_Success) {
        result = server_->convertFromKoralVTWaveform(blocks, waveform);
    }
    if (result == ContSrvResult_Success) {
        result = server_->setWaveInfoToKeybank(waveform, waveImageEntry.waves);
    }
    if (result != ContSrvResult_Success) {
        return result;
    }
    return storeEntryFile(ContType_Waveform, waveformEntry, waveform.getPayload(),
                          waveform.getPayloadLength());
}

Data* KoralProjectFile::makeSampleVoiceData(const EntryElement& entry) {
    auto voice = std::make_unique<Data>();
    // Reading stores the slot value plus 1 and leaves out the slot value 0xFFFF, so the number is
    // at most 0xFFFF and the mask loses nothing.
    const auto waveform = static_cast<std::uint16_t>(entry.reserved & 0xFFFFu);
    const auto length = static_cast<std::uint32_t>(entry.name.size());
    // The length counts the NUL: the name Kick gives 5, and the record has 2 + 4 + 5 = 11 bytes.
    // The string write must report the same 5, or the record is refused.
    if (voice->write(&waveform, 1) != 1 || voice->write(length + 1) != 1 ||
        voice->write(entry.name.c_str(), 0xFFFFFFFFu) != length + 1) {
        setResult(ContSrvResult_WriteError);
        return nullptr;
    }
    // Writing moved the position to the end of the record; this puts it back to the start of the
    // payload, behind the event header, for the conversion to read from.
    voice->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    return voice.release();
}

Data* KoralProjectFile::makeArpeggioData(const EntryElement& entry) {
    auto arpeggios = types.find(ContType_Arpeggio);
    const unsigned char* file = data != nullptr ? data->getPayload() : nullptr;
    const std::uint64_t size = data != nullptr ? data->getPayloadLength() : 0;
    // entry.reserved is the file offset of the table record, whose 5 × 4 = 20 bytes must lie in
    // the file before any is read. The arpeggio list is needed as well, for its data chunk offset.
    if (arpeggios == types.end() || file == nullptr ||
        !fits(entry.reserved, arpeggioPositions * 4, size)) {
        setResult(ContSrvResult_ReadError);
        return nullptr;
    }
    std::uint32_t position[arpeggioPositions];
    for (std::uint32_t i = 0; i < arpeggioPositions; ++i) {
        position[i] = be32(file + entry.reserved + 4 * i);
    }
    auto out = std::make_unique<Data>(OpenMode_Write, arpeggioHeaderSize + 4 * arpeggioPositions);
    // Appends one block of the file: u32 count, then the bytes at the position.
    auto block = [&](std::uint32_t at, std::uint32_t count) {
        // For a data block, count is the difference of two positions from the file. If the later
        // one is smaller it wraps to a huge value, 500 and then 400 giving 2^32 - 100, which does
        // not fit the file and is refused here.
        if (!fits(at, count, size)) {
            return ContSrvResult_ReadError;
        }
        if (out->write(count) != 1 || out->write(file + at, count) != count) {
            return ContSrvResult_WriteError;
        }
        return ContSrvResult_Success;
    };
    const _DataFileInfo& info = arpeggios->second;
    _ContSrvResult result = block(arpeggioFileOffset(info, position[4]), arpeggioHeaderSize);
    for (std::uint32_t l = 0; l < arpeggioDataBlocks && result == ContSrvResult_Success; ++l) {
        // A block runs up to the next block that is there (the header block comes last).
        std::uint32_t count = 0;
        // Positions 1000, 0, 1400, 1500 and 2000 give the counts 400, 0, 100 and 500: the first
        // block skips the absent second one, and the fourth ends where the header block begins. k
        // stops at 4 at the latest, so position[k] stays inside the array.
        if (position[l] != 0) {
            std::uint32_t k = l + 1;
            while (k < arpeggioDataBlocks && position[k] == 0) {
                ++k;
            }
            count = position[k] - position[l];
        }
        // An absent block is written as a bare count of 0. Offset 0 is passed for it because its
        // position 0 would map to an offset that may lie outside the file and fail the check.
        result = block(count == 0 ? 0 : arpeggioFileOffset(info, position[l]), count);
    }
    if (result != ContSrvResult_Success) {
        setResult(result);
        return nullptr;
    }
    out->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    return out.release();
}

} // namespace ContSrv_vst_rack_qx
