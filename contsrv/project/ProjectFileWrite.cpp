// Writing a container: sizes and the directory are computed from the entries first, then the
// file is produced front to back into a buffer reserved once for all of it.
#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/project/ProjectFileHost.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"

#include <cstring>
#include <memory>

namespace ContSrv_vst_rack_qx {

namespace {

// Leaves room for the event header, so that header and payload together still have a 32-bit
// length.
constexpr std::uint32_t maxFileSize = 0xFFFFFFFFu - EvtSrv_vst_rack_qx::EventHeaderSize;

// Counts up to the first embedded NUL. putText copies the same number of bytes, so the sizes
// computed in advance agree with what is written and the reader does not take one text for two.
std::uint32_t textLength(const std::string& text) {
    return static_cast<std::uint32_t>(::strnlen(text.c_str(), text.size()));
}

void putBe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
        static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    out.insert(out.end(), bytes, bytes + 4);
}

void putText(std::vector<std::uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.c_str(), text.c_str() + textLength(text));
    out.push_back(0);
}

bool put(Data& data, const void* bytes, std::uint32_t size) {
    return size == 0 || data.write(static_cast<const std::uint8_t*>(bytes), size) == size;
}

bool putId(Data& data, const std::string& id) {
    return put(data, id.data(), 4);
}

// Depends on the order of the enumeration: the types from the first to the second of these, both
// included, count as model data.
bool isModelData(_ContType type) {
    return type >= ContType_MultiModel && type <= ContType_FavoriteData;
}

} // namespace

// The fixed 12 bytes are chunk id, size and entry count. Each entry adds 31: the "Entr" tag and
// record size (8), the fixed fields (21) and the NULs of its two names (2). With one entry, names
// of 3 and 5 characters and no related files, the chunk takes 12 + 31 + 8 = 51 bytes.
std::uint64_t ProjectFile::getPKDMubeEntryChunkSize(_ContType type) const {
    auto it = types.find(type);
    std::uint64_t size = 12;
    if (it != types.end()) {
        for (const EntryElement& entry : it->second.entries) {
            size += 31 + textLength(entry.name) + textLength(entry.dataFileName);
            for (const std::string& related : entry.relatedFileNames) {
                size += textLength(related) + 1;
            }
        }
    }
    return size;
}

// Id, size and item count take 12 bytes, and each item has a tag and size of 8 before its content.
// Items of 100 and 40 bytes give 12 + 108 + 48 = 168. The sum is 64 bits wide because a few large
// items can exceed 32.
std::uint64_t ProjectFile::getPKDMubeDataChunkSize(_ContType type) const {
    auto it = types.find(type);
    std::uint64_t size = 12;
    if (it != types.end()) {
        for (const EntryElement& entry : it->second.entries) {
            size += 8 + std::uint64_t{entry.dataSize};
        }
    }
    return size;
}

void ProjectFile::reportSave(unsigned int value, unsigned int result) {
    if (host != nullptr) {
        host->sendSaveProgress(clientPortIndex, requestId, value,
                               static_cast<_ContSrvResult>(result), true);
    }
}

// The answer sticks: after the first true the host is no longer asked, so later checks agree with
// the one that stopped the save.
bool ProjectFile::cancelled() {
    if (!saveCancelled && host != nullptr && host->getCancelFlag(requestId)) {
        saveCancelled = true;
    }
    return saveCancelled;
}

// Runs the save and sends one closing report, whichever way it ended. A cancelled save returns
// success like a finished one, so the return value does not tell them apart; the reported progress
// value does.
unsigned int ProjectFile::writePKDMubeFile() {
    WriteEnd end = WriteEnd::Done;
    unsigned int result = ContSrvResult_WriteError;
    if (data != nullptr) {
        // The last report of writeItems is types.size() + 5 steps, one less than the divisor, so
        // it stays below 1000. With four types the step is 100 and the reports run from 200 to
        // 900.
        const unsigned int step = 1000 / static_cast<unsigned int>(types.size() + 6);
        result = writeItems(step, end);
    } else {
        end = WriteEnd::Failed;
    }
    // Reached with Done only after all items are in the buffer, so a cancelled or failed save does
    // not get to commitToDisk.
    if (end == WriteEnd::Done && !diskPath.empty()) {
        result = commitToDisk();
        if (result != ContSrvResult_Success) {
            end = WriteEnd::Failed;
        }
    }
    switch (end) {
    case WriteEnd::Done:
        reportSave(ProgressValue_End, ContSrvResult_Success);
        return ContSrvResult_Success;
    case WriteEnd::Cancelled:
        reportSave(ProgressValue_CancelEnd, ContSrvResult_Success);
        return ContSrvResult_Success;
    case WriteEnd::Failed:
        reportSave(ProgressValue_ErrorEnd, result);
        return result;
    }
    return result;
}

unsigned int ProjectFile::writeItems(unsigned int step, WriteEnd& end) {
    // Starting from Failed, the error returns below need not set end. A cancel returns success and
    // is known by end alone.
    end = WriteEnd::Failed;
    reportSave(2 * step, ContSrvResult_Success);
    if (cancelled()) {
        end = WriteEnd::Cancelled;
        return ContSrvResult_Success;
    }
    const std::uint32_t directorySize = static_cast<std::uint32_t>(16 * types.size());
    std::uint64_t total = HeaderSize + std::uint64_t{directorySize};
    for (const auto& entry : types) {
        total += getPKDMubeEntryChunkSize(entry.first) + getPKDMubeDataChunkSize(entry.first);
    }
    // Checked while the sum is still 64 bits wide; the later narrowing of chunk sizes and offsets
    // to 32 bits depends on it.
    if (total > maxFileSize) {
        return ContSrvResult_WriteError;
    }
    // One reservation for the whole file, then written front to back without regrowing.
    data->setCurrentOffset(EvtSrv_vst_rack_qx::EventHeaderSize);
    data->currentOffset(static_cast<std::uint32_t>(total));
    data->setCurrentOffset(EvtSrv_vst_rack_qx::EventHeaderSize);

    std::uint8_t header[HeaderSize];
    // The zeros behind the signature and the version text serve as their closing NULs, which
    // readPKDMubeFile includes in its comparisons.
    std::memset(header, 0, 32);
    std::memcpy(header, "ORVANE-PKDM", 11);
    std::memcpy(header + 16, "2.0.0", 5);
    header[32] = static_cast<std::uint8_t>(directorySize >> 24);
    header[33] = static_cast<std::uint8_t>(directorySize >> 16);
    header[34] = static_cast<std::uint8_t>(directorySize >> 8);
    header[35] = static_cast<std::uint8_t>(directorySize);
    std::memset(header + 36, 0xFF, HeaderSize - 36);
    if (!put(*data, header, HeaderSize)) {
        return ContSrvResult_WriteError;
    }
    reportSave(3 * step, ContSrvResult_Success);
    // The offsets are computed, not measured, so the entries must keep their sizes and texts until
    // the last data chunk is out.
    unsigned int result = writePKDMubeChunkInformation();
    if (result != ContSrvResult_Success) {
        return result;
    }
    reportSave(4 * step, ContSrvResult_Success);
    for (const auto& entry : types) {
        result = writePKDMubeEntryChunk(entry.first);
        if (result != ContSrvResult_Success) {
            return result;
        }
        if (cancelled()) {
            end = WriteEnd::Cancelled;
            return ContSrvResult_Success;
        }
    }
    unsigned int progress = 5 * step;
    reportSave(progress, ContSrvResult_Success);
    for (const auto& entry : types) {
        result = writePKDMubeDataChunk(entry.first);
        if (result != ContSrvResult_Success) {
            return result;
        }
        // A chunk that stopped at a cancel before one of its items reports no more progress.
        if (!saveCancelled) {
            progress += step;
            reportSave(progress, ContSrvResult_Success);
        }
        // writePKDMubeDataChunk returns success when it stops at a cancel, so without this check a
        // cut-off container could end as Done.
        if (cancelled()) {
            end = WriteEnd::Cancelled;
            return ContSrvResult_Success;
        }
    }
    end = WriteEnd::Done;
    return ContSrvResult_Success;
}

// All entry records come first, then all data records, in the order in which writeItems writes the
// chunks. Offsets count from the payload start: with two types the first chunk lies at HeaderSize
// + 32.
unsigned int ProjectFile::writePKDMubeChunkInformation() {
    std::uint64_t offset = HeaderSize + 16 * std::uint64_t{types.size()};
    std::vector<std::uint8_t> directory;
    directory.reserve(16 * types.size());
    for (const auto& entry : types) {
        const std::string id = getEntryChunkId(entry.first);
        directory.insert(directory.end(), id.begin(), id.end());
        putBe32(directory, static_cast<std::uint32_t>(offset));
        offset += getPKDMubeEntryChunkSize(entry.first);
    }
    for (const auto& entry : types) {
        const std::string id = getDataChunkId(entry.first);
        directory.insert(directory.end(), id.begin(), id.end());
        putBe32(directory, static_cast<std::uint32_t>(offset));
        offset += getPKDMubeDataChunkSize(entry.first);
    }
    return put(*data, directory.data(), static_cast<std::uint32_t>(directory.size()))
               ? ContSrvResult_Success
               : ContSrvResult_WriteError;
}

unsigned int ProjectFile::writePKDMubeEntryChunk(_ContType type) {
    const _DataFileInfo& info = types.at(type);
    const std::uint64_t size = getPKDMubeEntryChunkSize(type);
    std::vector<std::uint8_t> chunk;
    chunk.reserve(size);
    const std::string id = getEntryChunkId(type);
    chunk.insert(chunk.end(), id.begin(), id.end());
    // The stored size leaves out the id and the size field itself, 8 bytes together.
    putBe32(chunk, static_cast<std::uint32_t>(size - 8));
    putBe32(chunk, static_cast<std::uint32_t>(info.entries.size()));
    // Items start behind the data chunk's id, size and count, hence 12. Sizes of 100 and 40 give
    // the offsets 12 and 120; the reader adds the position of the data chunk.
    std::uint32_t relativeOffset = 12;
    for (const EntryElement& entry : info.entries) {
        // 23 is the 31 of getPKDMubeEntryChunkSize less the tag and size field, which a record
        // size does not count. A new fixed field has to go into both sums and into
        // entryFixedFields of the reader.
        std::uint32_t recordSize = 23 + textLength(entry.name) + textLength(entry.dataFileName);
        for (const std::string& related : entry.relatedFileNames) {
            recordSize += textLength(related) + 1;
        }
        chunk.insert(chunk.end(), {'E', 'n', 't', 'r'});
        putBe32(chunk, recordSize);
        chunk.push_back(static_cast<std::uint8_t>(entry.ownerUserId >> 8));
        chunk.push_back(static_cast<std::uint8_t>(entry.ownerUserId));
        chunk.push_back(static_cast<std::uint8_t>(entry.ownerGroupId >> 8));
        chunk.push_back(static_cast<std::uint8_t>(entry.ownerGroupId));
        putBe32(chunk, entry.dataSize);
        putBe32(chunk, entry.reserved);
        putBe32(chunk, relativeOffset);
        putBe32(chunk, entry.contentNumber);
        chunk.push_back(entry.favoriteFlag);
        putText(chunk, entry.name);
        putText(chunk, entry.dataFileName);
        for (const std::string& related : entry.relatedFileNames) {
            putText(chunk, related);
        }
        relativeOffset += 8 + entry.dataSize;
    }
    return put(*data, chunk.data(), static_cast<std::uint32_t>(chunk.size()))
               ? ContSrvResult_Success
               : ContSrvResult_WriteError;
}

unsigned int ProjectFile::writePKDMubeDataChunk(_ContType type) {
    _DataFileInfo& info = types.at(type);
    const std::string id = getDataChunkId(type);
    if (!putId(*data, id) ||
        data->write(static_cast<std::uint32_t>(getPKDMubeDataChunkSize(type) - 8)) != 1 ||
        data->write(static_cast<std::uint32_t>(info.entries.size())) != 1) {
        return ContSrvResult_WriteError;
    }
    for (EntryElement& entry : info.entries) {
        // Stopping here leaves the chunk shorter than its header states; writeItems then ends the
        // save as cancelled and the buffer is not committed.
        if (cancelled()) {
            return ContSrvResult_Success;
        }
        if (!put(*data, "Data", 4) || data->write(entry.dataSize) != 1) {
            return ContSrvResult_WriteError;
        }
        const unsigned int result = writeEntryBytes(type, entry);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

// Takes the content from one of three places: writeModelDataChunk for model data, the host's
// memory for wave images, and a work-area file for the other types. Whatever the source, the bytes
// added must come to entry.dataSize.
unsigned int ProjectFile::writeEntryBytes(_ContType type, EntryElement& entry) {
    const unsigned int start = data->currentOffset(0);
    std::uint8_t piece[PieceSize];
    if (isModelData(type)) {
        if (writeModelDataChunk(type, entry) != ContSrvResult_Success) {
            return ContSrvResult_WriteError;
        }
    } else if (type == ContType_WaveImage) {
        if (host == nullptr || data->write(static_cast<std::uint32_t>(entry.waves.size())) != 1) {
            return ContSrvResult_WriteError;
        }
        for (const _WaveInfo& wave : entry.waves) {
            if (data->write(wave.size) != 1) {
                return ContSrvResult_WriteError;
            }
            // Moves the wave through the stack buffer in pieces of at most PieceSize, with done as
            // the offset into the wave. The last piece is the remainder, and a wave of size 0
            // leaves only its size field.
            for (std::uint32_t done = 0; done < wave.size;) {
                const std::uint32_t n = wave.size - done < PieceSize ? wave.size - done : PieceSize;
                const unsigned int result =
                    host->receiveWaveImageFromMemory(piece, n, wave.waveId, done);
                if (result != ContSrvResult_Success) {
                    return result;
                }
                if (!put(*data, piece, n)) {
                    return ContSrvResult_WriteError;
                }
                done += n;
            }
        }
    } else if (entry.dataSize > 0) {
        std::string path;
        if (!workAreaPath(type, entry.dataFileName, path)) {
            return ContSrvResult_BadArgument;
        }
        File file(path.c_str(), OpenMode_Read);
        if (!file.isOpen()) {
            return file.getResult();
        }
        // Straight from the store into the container's buffer: one pass over the bytes.
        unsigned char* out = data->reserve(entry.dataSize);
        if (out == nullptr) {
            return ContSrvResult_WriteError;
        }
        if (file.fread(out, entry.dataSize, ContSrvResult_ReadError) != entry.dataSize) {
            return file.getResult();
        }
    }
    // The directory was computed from the entry's size: an item of any other length would
    // shift every chunk after it.
    return data->currentOffset(0) - start == entry.dataSize ? ContSrvResult_Success
                                                            : ContSrvResult_WriteError;
}

// Returns the size a wave image item takes for the waveform at index, and has the host fill waves
// on the way. The sum has to follow the layout in writeEntryBytes, which fails the save when the
// lengths differ: waves of 100 and 50 bytes give 4 + 104 + 54 = 162.
unsigned int ProjectFile::getWaveImageDataChunkSize(unsigned int index,
                                                    std::vector<_WaveInfo>& waves) {
    // An item without waves still holds its 4-byte count. The same value is the answer when the
    // waveform cannot be found or read.
    constexpr unsigned int noWave = 4;
    auto it = types.find(ContType_Waveform);
    if (it == types.end() || index >= it->second.entries.size() || host == nullptr) {
        return noWave;
    }
    std::string path;
    if (!workAreaPath(ContType_Waveform, it->second.entries[index].dataFileName, path)) {
        return noWave;
    }
    WaveformFile file(path.c_str(), OpenMode_Read);
    const std::uint64_t size = file.getSize();
    if (!file.isOpen() || size > maxFileSize) {
        return noWave;
    }
    std::unique_ptr<WaveformData> waveform(
        file.makeData<WaveformData>(static_cast<unsigned int>(size), 0, 0));
    if (waveform == nullptr ||
        host->getWaveInfoFromKeybank(*waveform, waves) != ContSrvResult_Success) {
        return noWave;
    }
    std::uint64_t total = 4;
    for (const _WaveInfo& wave : waves) {
        total += 4 + std::uint64_t{wave.size};
    }
    return total > maxFileSize ? noWave : static_cast<unsigned int>(total);
}

} // namespace ContSrv_vst_rack_qx
