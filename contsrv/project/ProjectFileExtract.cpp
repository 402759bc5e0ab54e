// Extraction of a container's contents into the work area, and the loads built on it.
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/project/ProjectFileHost.h"
#include "contsrv/waveform/WaveformData.h"

#include <memory>

namespace ContSrv_vst_rack_qx {

namespace {

// Voice numbers of sample voices: 0x3F8000 with any part (bits 0-6) and any content (bits
// 8-14), bit 7 clear.
constexpr unsigned int sampleVoiceMask = ~0x7F7Fu;
constexpr unsigned int sampleVoiceBase = 0x3F8000u;

// A failed open and a short write give the same result, so callers cannot tell them apart.
unsigned int writeWhole(const std::string& path, const unsigned char* bytes, std::uint32_t size) {
    File file(path.c_str(), OpenMode_Write);
    if (!file.isOpen() || file.fwrite(bytes, size) != size) {
        return ContSrvResult_InvalidArgument;
    }
    return ContSrvResult_Success;
}

// The next size bytes as a buffer of their own that the hooks may rewrite; null when the
// container cannot supply them all.
std::unique_ptr<Data> cutItem(Data& source, std::uint32_t size) {
    // Tested before the buffer is allocated, so a size the container cannot back never costs
    // memory. On success the source position has moved past the item.
    if (size > source.getRemainingLength()) {
        return nullptr;
    }
    auto item = std::make_unique<Data>(OpenMode_ReadWrite, size);
    if (source.read(item->getPayload(), size) != size) {
        return nullptr;
    }
    return item;
}

} // namespace

// Copies an item that needs no changes directly to its work-area file. Seeking comes first, so an
// entry whose item fails that check is never registered with the host.
unsigned int ProjectFile::extractDataFile(_ContType type, EntryElement& entry) {
    unsigned int result = seekToData(entry);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (host == nullptr) {
        return ContSrvResult_BadArgument;
    }
    // Has to precede workAreaPath, because the host fills in the file name the path is built from.
    result = host->setEntryInformation(type, entry);
    if (result != ContSrvResult_Success) {
        return result;
    }
    // An empty entry ends here, registered but without a file, unlike in extractWholeFile, where
    // it is not registered at all.
    if (entry.dataSize == 0) {
        return ContSrvResult_Success;
    }
    std::string path;
    if (!workAreaPath(type, entry.dataFileName, path)) {
        return ContSrvResult_BadArgument;
    }
    File file(path.c_str(), OpenMode_Write);
    if (!file.isOpen()) {
        return ContSrvResult_InvalidArgument;
    }
    // Straight from the container's buffer into the store: one pass over the bytes.
    if (entry.dataSize > data->getRemainingLength()) {
        return ContSrvResult_ReadError;
    }
    if (file.fwrite(data->remaining(), entry.dataSize) != entry.dataSize) {
        return ContSrvResult_InvalidArgument;
    }
    // The write took its bytes through a pointer into the buffer, so the read position is moved
    // past the item by hand.
    data->skip(entry.dataSize);
    return ContSrvResult_Success;
}

template <typename Inspect>
unsigned int ProjectFile::extractWholeFile(_ContType type, EntryElement& entry, Inspect inspect) {
    unsigned int result = seekToData(entry);
    if (result != ContSrvResult_Success || entry.dataSize == 0) {
        return result;
    }
    if (host == nullptr) {
        return ContSrvResult_BadArgument;
    }
    std::unique_ptr<Data> item = cutItem(*data, entry.dataSize);
    if (item == nullptr) {
        return ContSrvResult_BadFormat;
    }
    // Runs before the entry is registered and written, so changes made to the bytes in place would
    // reach the file. The host has been checked by now, and the callback may use it.
    inspect(*item);
    return storeEntryFile(type, entry, item->getPayload(), entry.dataSize);
}

// Uses host without a null test; the extract methods that call this test it first. Registration
// must come before the path is built, since it supplies the file name.
unsigned int ProjectFile::storeEntryFile(_ContType type, EntryElement& entry,
                                         const unsigned char* bytes, std::uint32_t size) {
    const unsigned int result = host->setEntryInformation(type, entry);
    if (result != ContSrvResult_Success) {
        return result;
    }
    std::string path;
    if (!workAreaPath(type, entry.dataFileName, path)) {
        return ContSrvResult_BadArgument;
    }
    return writeWhole(path, bytes, size);
}

unsigned int ProjectFile::extractSystem(EntryElement& entry) {
    return extractWholeFile(ContType_System, entry, [](Data&) {});
}

unsigned int ProjectFile::extractPerformance(EntryElement& entry) {
    return extractWholeFile(ContType_Performance, entry, [this](Data& item) {
        // The flag only goes from false to true here: if the second of three performances has a
        // user voice, the third is not asked about and the answer stays true. A caller wanting a
        // fresh answer resets it before loading.
        if (!userVoiceInPerformance) {
            userVoiceInPerformance = host->isUserVoiceInPerformance(item);
        }
    });
}

// Works on a private copy of the voice: waveform numbers are exchanged first, then a sample voice
// is renamed, and the outcome is stored last. A failed exchange returns before anything is
// registered or written.
unsigned int ProjectFile::extractVoice(EntryElement& entry,
                                       const std::map<unsigned int, unsigned int>& numberMap) {
    unsigned int result = seekToData(entry);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (host == nullptr) {
        return ContSrvResult_BadArgument;
    }
    std::unique_ptr<Data> item = cutItem(*data, entry.dataSize);
    if (item == nullptr) {
        return ContSrvResult_BadFormat;
    }
    result = host->exchangeWaveformNumber(*item, numberMap);
    if (result != ContSrvResult_Success) {
        return result;
    }
    // The result is ignored on purpose, as an ordinary voice gets BadArgument here, which just
    // means that it keeps its name.
    setSampleVoiceName(entry, *item);
    // The hooks may have rewritten the voice in its buffer.
    return storeEntryFile(ContType_Voice, entry, item->getPayload(), item->getPayloadLength());
}

unsigned int ProjectFile::setSampleVoiceName(EntryElement& entry, Data& voice) {
    // Masking drops the part and content bits: 0x3F8203 (content 2, part 3) becomes 0x3F8000 and
    // passes, while 0x3F8083 has bit 7 set, becomes 0x3F8080 and is turned away.
    if ((entry.contentNumber & sampleVoiceMask) != sampleVoiceBase || host == nullptr) {
        return ContSrvResult_BadArgument;
    }
    unsigned int waveform = ContentNumber_Void;
    // The first related file that the host knows as a waveform decides the name; later ones are
    // not looked at.
    for (const std::string& name : entry.relatedFileNames) {
        waveform = host->getContentNumberFromFilename(ContType_Waveform, name.c_str());
        if (waveform != ContentNumber_Void) {
            break;
        }
    }
    if (waveform == ContentNumber_Void) {
        return ContSrvResult_BadArgument;
    }
    host->getSampleVoiceName(entry.name, waveform);
    // The entry keeps the full name, while the voice data gets the part after the last colon:
    // "Kit:Drum:Kick" is written as "Kick". A name without a colon is used whole.
    const std::size_t colon = entry.name.rfind(':');
    const std::string shown =
        colon == std::string::npos ? entry.name : entry.name.substr(colon + 1);
    host->exchangeVoiceName(voice, shown.c_str());
    return ContSrvResult_Success;
}

// Sends the wave images to memory first and stores the waveform file last, so a failed transfer
// leaves no waveform file pointing at missing waves. The ids in waveImageEntry.waves are used as
// they stand and must be assigned before the call.
unsigned int ProjectFile::extractWave(EntryElement& waveformEntry, EntryElement& waveImageEntry) {
    unsigned int result = seekToData(waveImageEntry);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (host == nullptr) {
        return ContSrvResult_BadArgument;
    }
    std::uint32_t count = 0;
    if (data->read(&count) != 1) {
        return ContSrvResult_ReadError;
    }
    // The waves were listed from the same item earlier; a different count, or a different size
    // below, means that the ids would no longer pair with the right bytes.
    if (count != waveImageEntry.waves.size()) {
        return ContSrvResult_BadFormat;
    }
    std::uint8_t piece[PieceSize];
    for (const _WaveInfo& wave : waveImageEntry.waves) {
        std::uint32_t size = 0;
        if (data->read(&size) != 1) {
            return ContSrvResult_ReadError;
        }
        if (size != wave.size) {
            return ContSrvResult_BadFormat;
        }
        for (std::uint32_t done = 0; done < size;) {
            // Waves travel in pieces of at most 4096 bytes, each with its offset: 10000 bytes go
            // as 4096 at 0, 4096 at 4096 and 1808 at 8192. A wave of size 0 sends nothing.
            const std::uint32_t n = size - done < PieceSize ? size - done : PieceSize;
            if (data->read(piece, n) != n) {
                return ContSrvResult_ReadError;
            }
            result = host->sendWaveImageToMemory(piece, n, wave.waveId, done);
            if (result != ContSrvResult_Success) {
                return result;
            }
            done += n;
        }
    }
    // The position is still at the end of the image item, and the waveform is a separate item, so
    // a second seek is needed.
    result = seekToData(waveformEntry);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (waveformEntry.dataSize > data->getRemainingLength()) {
        return ContSrvResult_ReadError;
    }
    WaveformData waveform(OpenMode_ReadWrite, waveformEntry.dataSize);
    if (data->read(waveform.getPayload(), waveformEntry.dataSize) != waveformEntry.dataSize) {
        return ContSrvResult_ReadError;
    }
    // Must run before the file is stored, because it puts the wave ids and addresses into the
    // buffer that is then written.
    result = host->setWaveInfoToKeybank(waveform, waveImageEntry.waves);
    if (result != ContSrvResult_Success) {
        return result;
    }
    return storeEntryFile(ContType_Waveform, waveformEntry, waveform.getPayload(),
                          waveform.getPayloadLength());
}

// Entries are changed in place, so after a load the caller's list carries the file names the host
// gave. On a failure, entries extracted earlier stay in the work area.
unsigned int ProjectFile::loadContentData(_ContType type, std::vector<EntryElement>& entries) {
    if (type == ContType_System) {
        return entries.empty() ? ContSrvResult_Success : extractSystem(entries.front());
    }
    for (EntryElement& entry : entries) {
        const unsigned int result = extractDataFile(type, entry);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

unsigned int ProjectFile::loadPerformanceData(std::vector<EntryElement>& entries) {
    for (EntryElement& entry : entries) {
        const unsigned int result = extractPerformance(entry);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

unsigned int ProjectFile::loadVoiceData(std::vector<EntryElement>& entries,
                                        const std::map<unsigned int, unsigned int>& numberMap) {
    for (EntryElement& entry : entries) {
        const unsigned int result = extractVoice(entry, numberMap);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

unsigned int ProjectFile::loadWaveData(std::vector<EntryElement>& waveformEntries,
                                       std::vector<EntryElement>& waveImageEntries) {
    // Checked before the first extraction, so lists that do not pair up change nothing. Equal
    // lengths do not prove a match: both lists must have been selected in the same way, since
    // entry i of one is joined to entry i of the other.
    if (waveformEntries.size() != waveImageEntries.size()) {
        return ContSrvResult_BadFormat;
    }
    for (std::size_t i = 0; i < waveformEntries.size(); ++i) {
        const unsigned int result = extractWave(waveformEntries[i], waveImageEntries[i]);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
