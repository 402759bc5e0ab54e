// Parsing of a container file. Every field is taken from the buffer only after checking that
// the buffer really holds it; sizes and offsets from the file are never trusted.
#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/project/ProjectFile.h"

#include <cstring>

namespace ContSrv_vst_rack_qx {

namespace {

// The array ends in a NUL that sizeof counts, so twelve bytes are compared, not eleven. The zeroed
// header of the writer supplies that last zero; the version texts below work the same way.
constexpr char signature[] = "ORVANE-PKDM";
constexpr std::uint32_t versionOffset = 16;
constexpr std::uint32_t directorySizeOffset = 32;
constexpr std::uint32_t directoryRecordSize = 8;
// Owner ids, data size, reserved, data offset, content number and favourite flag.
constexpr std::uint32_t entryFixedFields = 21;

std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

std::uint16_t be16(const unsigned char* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// A NUL-terminated text starting at pos that never runs past end; pos moves behind its NUL (or
// to end when the record ends first).
std::string takeText(const unsigned char* bytes, std::uint32_t& pos, std::uint32_t end) {
    // Callers keep pos at or below end, so end - pos cannot wrap. With pos equal to end the search
    // covers nothing and the result is an empty text.
    const unsigned char* start = bytes + pos;
    const void* nul = std::memchr(start, 0, end - pos);
    const std::uint32_t length =
        nul != nullptr ? static_cast<std::uint32_t>(static_cast<const unsigned char*>(nul) - start)
                       : end - pos;
    std::string text(reinterpret_cast<const char*>(start), length);
    pos += length;
    if (pos < end) {
        ++pos;
    }
    return text;
}

} // namespace

// Fills formatVersion and types in steps that build on each other: header check, directory, then
// the entry chunk of each type the directory left in the map. A failure returns at once and leaves
// what was read so far in types.
unsigned int ProjectFile::readPKDMubeFile() {
    if (openMode != OpenMode_Read || data == nullptr) {
        return ContSrvResult_ReadError;
    }
    const unsigned char* bytes = data->getPayload();
    // Keeps the reads at fixed header offsets inside the payload, and the subtraction of
    // HeaderSize in the directory reader from wrapping.
    if (data->getPayloadLength() < HeaderSize) {
        return ContSrvResult_ReadError;
    }
    if (std::memcmp(bytes, signature, sizeof signature) != 0) {
        return ContSrvResult_BadFormat;
    }
    static constexpr struct {
        char text[6];
        std::uint32_t version;
    } versions[] = {
        {"2.0.0", FormatVersion_200}, {"1.0.1", FormatVersion_101}, {"1.0.0", FormatVersion_100}};
    bool known = false;
    for (const auto& v : versions) {
        if (std::memcmp(bytes + versionOffset, v.text, sizeof v.text) == 0) {
            formatVersion = v.version;
            known = true;
        }
    }
    if (!known) {
        return ContSrvResult_BadFormat;
    }
    unsigned int result = readPKDMubeChunkInformation(be32(bytes + directorySizeOffset));
    if (result != ContSrvResult_Success) {
        return result;
    }
    for (auto& [type, info] : types) {
        result = readPKDMubeEntryInformation(type, info);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    auto count = [this](_ContType type) {
        auto it = types.find(type);
        return it == types.end() ? std::size_t{0} : it->second.entries.size();
    };
    // Waveforms and wave images must match in number. An absent type counts as zero, so a
    // container with neither passes, while three waveforms without images are a bad format.
    if (count(ContType_Waveform) != count(ContType_WaveImage)) {
        return ContSrvResult_BadFormat;
    }
    return ContSrvResult_Success;
}

unsigned int ProjectFile::readPKDMubeChunkInformation(std::uint32_t directorySize) {
    const unsigned char* bytes = data->getPayload();
    const std::uint32_t length = data->getPayloadLength();
    if (directorySize > length - HeaderSize) {
        return ContSrvResult_BadFormat;
    }
    const std::uint32_t end = HeaderSize + directorySize;
    // Each pass needs a whole record: a directory of 20 bytes yields two records and then fails on
    // the 4 bytes left, before anything beyond end is read.
    for (std::uint32_t pos = HeaderSize; pos < end; pos += directoryRecordSize) {
        if (end - pos < directoryRecordSize) {
            return ContSrvResult_ReadError;
        }
        const char id[5] = {static_cast<char>(bytes[pos]), static_cast<char>(bytes[pos + 1]),
                            static_cast<char>(bytes[pos + 2]), static_cast<char>(bytes[pos + 3]),
                            '\0'};
        const _ContType type = getContentType(id);
        if (type == ContType_Void) {
            continue;
        }
        // The entry record and the data record of a type meet in one map element, in whichever
        // order they come; a repeated record replaces the earlier offset.
        _DataFileInfo& info = types[type];
        if (id[0] == 'E') {
            info.entryChunkOffset = be32(bytes + pos + 4);
        } else {
            info.dataChunkOffset = be32(bytes + pos + 4);
        }
    }
    // A type is kept only with both of its chunks. Zero can stand for a missing offset because the
    // header occupies the start of the payload. The loop goes on from the iterator erase returns,
    // as the erased one must not be advanced.
    for (auto it = types.begin(); it != types.end();) {
        if (it->second.entryChunkOffset == 0 || it->second.dataChunkOffset == 0) {
            it = types.erase(it);
        } else {
            it->second.changed = false;
            ++it;
        }
    }
    return ContSrvResult_Success;
}

unsigned int ProjectFile::readPKDMubeEntryInformation(_ContType type, _DataFileInfo& info) {
    const unsigned char* bytes = data->getPayload();
    const std::uint32_t length = data->getPayloadLength();
    std::uint32_t pos = info.entryChunkOffset;
    if (pos > length) {
        return ContSrvResult_SeekError;
    }
    if (length - pos < 8) {
        return ContSrvResult_ReadError;
    }
    if (std::memcmp(bytes + pos, getEntryChunkId(type).c_str(), 4) != 0) {
        return ContSrvResult_BadFormat;
    }
    const std::uint32_t chunkSize = be32(bytes + pos + 4);
    pos += 8;
    // Compared by subtraction, since pos + chunkSize could wrap in 32 bits and let an oversized
    // chunk through.
    if (chunkSize > length - pos) {
        return ContSrvResult_BadFormat;
    }
    const std::uint32_t chunkEnd = pos + chunkSize;
    if (chunkSize < 4) {
        return ContSrvResult_ReadError;
    }
    const std::uint32_t count = be32(bytes + pos);
    pos += 4;
    // The count is not limited beforehand and nothing is allocated from it. Each round must find
    // eight more bytes inside the chunk, so an inflated count ends in a read error.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (chunkEnd - pos < 8) {
            return ContSrvResult_ReadError;
        }
        if (std::memcmp(bytes + pos, "Entr", 4) != 0) {
            return ContSrvResult_BadFormat;
        }
        const std::uint32_t recordSize = be32(bytes + pos + 4);
        pos += 8;
        if (recordSize > chunkEnd - pos) {
            return ContSrvResult_BadFormat;
        }
        if (recordSize < entryFixedFields) {
            return ContSrvResult_ReadError;
        }
        const std::uint32_t recordEnd = pos + recordSize;
        EntryElement entry;
        entry.ownerUserId = be16(bytes + pos);
        entry.ownerGroupId = be16(bytes + pos + 2);
        entry.dataSize = be32(bytes + pos + 4);
        entry.reserved = be32(bytes + pos + 8);
        // The stored offset counts from the start of the type's data chunk: with that chunk at
        // 1000 and a stored 12, dataOffset becomes 1012. The 64-bit sum keeps an overflow visible.
        const std::uint64_t offset = std::uint64_t{be32(bytes + pos + 12)} + info.dataChunkOffset;
        // An offset past 32 bits lies outside every buffer; seeking to it fails later.
        entry.dataOffset = offset > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(offset);
        entry.contentNumber = be32(bytes + pos + 16);
        entry.favoriteFlag = bytes[pos + 20];
        pos += entryFixedFields;
        entry.name = takeText(bytes, pos, recordEnd);
        entry.dataFileName = takeText(bytes, pos, recordEnd);
        // The rest of the record is related names. takeText moves at least one byte while pos is
        // below recordEnd, so the loop ends even on a run of NULs.
        while (pos < recordEnd) {
            std::string related = takeText(bytes, pos, recordEnd);
            if (!related.empty()) {
                entry.relatedFileNames.push_back(std::move(related));
            }
        }
        // The call moves the read position of data, which does not disturb the parsing here
        // because that works from bytes and pos.
        if (type == ContType_WaveImage) {
            const unsigned int result = readPKDMubeWaveImageSize(entry);
            if (result != ContSrvResult_Success) {
                return result;
            }
        }
        info.entries.push_back(std::move(entry));
    }
    return ContSrvResult_Success;
}

// Collects the wave sizes of an item laid out as a count, then size and bytes for each wave; the
// bytes are skipped. For waves of 100 and 50 bytes in an item of 162, left runs 158, 154, 54, 50,
// 0.
unsigned int ProjectFile::readPKDMubeWaveImageSize(EntryElement& entry) {
    unsigned int result = seekToData(entry);
    if (result != ContSrvResult_Success) {
        return result;
    }
    // The waves must lie inside their own item.
    std::uint32_t left =
        entry.dataSize < data->getRemainingLength() ? entry.dataSize : data->getRemainingLength();
    std::uint32_t count = 0;
    if (left < 4 || data->read(&count) != 1) {
        return ContSrvResult_ReadError;
    }
    left -= 4;
    entry.waves.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        if (left < 4 || data->read(&size) != 1) {
            return ContSrvResult_ReadError;
        }
        left -= 4;
        if (size > left || data->seek(size, 1) != 0) {
            return ContSrvResult_SeekError;
        }
        left -= size;
        entry.waves.push_back({size, 0xFFFFFFFFu, 0xFFFFFFFFu});
    }
    return ContSrvResult_Success;
}

// Leaves the read position on the first content byte of the item, behind its "Data" tag and size,
// so the caller can read on directly.
unsigned int ProjectFile::seekToData(const EntryElement& entry) {
    if (openMode != OpenMode_Read || data == nullptr) {
        return ContSrvResult_ReadError;
    }
    // dataOffset counts from the start of the payload, while the seek position includes the event
    // header, hence the addition. It is done in 64 bits so that a large offset cannot wrap.
    if (entry.dataOffset > data->getPayloadLength() ||
        data->seek(std::int64_t{entry.dataOffset} + EvtSrv_vst_rack_qx::EventHeaderSize, 0) != 0) {
        return ContSrvResult_SeekError;
    }
    std::uint8_t tag[4];
    if (data->read(tag, 4) != 4) {
        return ContSrvResult_ReadError;
    }
    if (std::memcmp(tag, "Data", 4) != 0) {
        return ContSrvResult_BadFormat;
    }
    std::uint32_t size = 0;
    if (data->read(&size) != 1) {
        return ContSrvResult_ReadError;
    }
    return size == entry.dataSize ? ContSrvResult_Success : ContSrvResult_BadFormat;
}

} // namespace ContSrv_vst_rack_qx
