/*
 * Reads a big-endian bank of sample waves in place from the file store and hands its samples to
 * the server. The constructor checks the signature and fills images_, from which setWaveInfoList
 * builds an entry listing the block sizes of one image. extractWaveImage then walks the same
 * blocks with that entry, sending block headers to out and samples to the server. Both passes read
 * the size words from the file, so the second can compare them with the list. The file pointer
 * from image() is used under a StoreLock and not kept beyond it.
 */
#include "appcs/project/KoralWaveformFile.h"

#include "appcs/project/ImageBytes.h"
#include "contsrv/files/Data.h"
#include "contsrv/server/Server.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace ContSrv_vst_rack_qx {

using ImageBytes::be32;
using ImageBytes::fits;

namespace {

constexpr std::uint32_t signatureOffset = 48;
constexpr std::uint32_t imageTableOffset = 512;
constexpr std::uint32_t imageRecordSize = 16;
constexpr std::uint32_t tableEnd = 0xFFFFFFFFu;
// A sample block: size word, 12 bytes, the block header, the samples and their padding.
constexpr std::uint32_t sizeWord = 4;
constexpr std::uint32_t skippedAfterSize = 12;
constexpr std::uint32_t blockHeaderSize = 64;
// Must stay even: extractWaveImage swaps bytes within one piece, so an odd size would split a
// sample between two pieces.
constexpr std::uint32_t pieceSize = 4096;

// Rounds up to a multiple of 16: 100 gives 112, 96 stays 96 and 0 stays 0. The sum is made in 64
// bits because in 32 bits a size of 0xFFFFFFFF would wrap to 0.
std::uint64_t paddedSize(std::uint32_t samples) {
    return (std::uint64_t{samples} + 15) & ~std::uint64_t{15};
}

// A block whose samples belong to the block before it: nothing of it reaches the conversion.
bool isPassedOver(const unsigned char* header) {
    // Both bits count: with 0x40 in byte 31, a set bit 0 in byte 30 still makes the block an
    // ordinary one.
    return (header[31] & 0x40) != 0 && (header[30] & 0x01) == 0;
}

} // namespace

KoralWaveformFile::KoralWaveformFile(const char* name, unsigned int mode, _ContSrvResult& result)
    : DataFile(name, mode) {
    // Stands if the store file did not open. The table is read after the signature matched, so
    // images_ stays empty when it did not.
    unsigned int outcome = ContSrvResult_NoSuchFile;
    if (isOpen()) {
        outcome = checkKoralFileHeader();
        if (outcome == ContSrvResult_Success) {
            outcome = readPKDMubeWaveformInformation();
        }
    }
    setResult(outcome);
    result = static_cast<_ContSrvResult>(outcome);
}

KoralWaveformFile::~KoralWaveformFile() = default;

unsigned int KoralWaveformFile::fail(unsigned int code) {
    setResult(code);
    return code;
}

unsigned int KoralWaveformFile::image(const unsigned char*& file, std::uint64_t& size,
                                      std::uint64_t minimum) {
    file = entryBytes(size);
    if (!isOpen() || file == nullptr) {
        return fail(ContSrvResult_InvalidArgument);
    }
    // A size equal to minimum passes, so callers still have to test the bytes they read from there
    // on.
    return size < minimum ? fail(ContSrvResult_BadFormat) : ContSrvResult_Success;
}

unsigned int KoralWaveformFile::checkKoralFileHeader() {
    StoreLock hold;
    std::uint64_t size = 0;
    const unsigned char* file = nullptr;
    if (const unsigned int opened = image(file, size, signatureOffset); opened != 1) {
        return opened;
    }
    // A file of 48 to 51 bytes passes the minimum but ends before the signature does, which is
    // reported as a read error, not a bad format.
    if (!fits(signatureOffset, 4, size)) {
        return fail(ContSrvResult_ReadError);
    }
    return std::memcmp(file + signatureOffset, "PKDM", 4) == 0 ? ContSrvResult_Success
                                                               : fail(ContSrvResult_BadFormat);
}

unsigned int KoralWaveformFile::readPKDMubeWaveformInformation() {
    StoreLock hold;
    std::uint64_t size = 0;
    const unsigned char* file = nullptr;
    if (const unsigned int opened = image(file, size, imageTableOffset); opened != 1) {
        return opened;
    }
    // A repeated call replaces the table. After a failure further down, images_ keeps the records
    // read so far.
    images_.clear();
    std::uint64_t pos = imageTableOffset;
    for (std::uint32_t i = 0; i < MaxImages; ++i, pos += imageRecordSize) {
        // The offset word is tested by itself first, since the end mark needs no more than its 4
        // bytes and may be the last thing in the file.
        if (!fits(pos, sizeWord, size)) {
            return fail(ContSrvResult_ReadError);
        }
        const std::uint32_t offset = be32(file + pos);
        if (offset == tableEnd) {
            break;
        }
        if (!fits(pos, imageRecordSize, size)) {
            return fail(ContSrvResult_BadFormat);
        }
        images_.push_back({offset, be32(file + pos + 4)});
    }
    return ContSrvResult_Success;
}

// Follows the size words from block to block without touching the samples. On a failure inside the
// loop, entry already holds the new offset and part of the waves.
unsigned int KoralWaveformFile::setWaveInfoList(unsigned int index,
                                                ProjectFile::EntryElement& entry) {
    StoreLock hold;
    if (index >= images_.size()) {
        return fail(ContSrvResult_BadFormat);
    }
    std::uint64_t size = 0;
    const unsigned char* file = nullptr;
    if (const unsigned int opened = image(file, size, 0); opened != 1) {
        return opened;
    }
    const ImageRecord image = images_[index];
    // An offset equal to the file size passes; with a block count of 0 it gives no waves and a
    // data size of 0.
    if (image.offset > size) {
        return fail(ContSrvResult_BadFormat);
    }
    entry.dataOffset = image.offset;
    entry.waves.clear();
    // Each block takes at least 80 bytes, so an outsized block count ends with the file.
    std::uint64_t pos = image.offset;
    for (std::uint32_t block = 0; block < image.blockSum; ++block) {
        if (!fits(pos, sizeWord, size)) {
            return fail(ContSrvResult_ReadError);
        }
        const std::uint32_t samples = be32(file + pos);
        entry.waves.push_back({samples, WaveId_Void, WaveAddress_Void});
        // A block with 100 bytes of samples moves pos by 4 + 12 + 64 + 112 = 192. After the last
        // block pos may equal size, but not exceed it.
        pos += sizeWord + skippedAfterSize + blockHeaderSize + paddedSize(samples);
        if (pos > size) {
            return fail(ContSrvResult_BadFormat);
        }
    }
    entry.dataSize = static_cast<std::uint32_t>(pos - image.offset);
    return ContSrvResult_Success;
}

// Expects an entry filled by setWaveInfoList for this file. The wave ids are void at that point;
// the id found in each wave now is the one passed to the server.
unsigned int KoralWaveformFile::extractWaveImage(const ProjectFile::EntryElement& entry,
                                                 Server& server, Data& out) {
    // The image is read in place from the store, which must keep it still meanwhile.
    StoreLock hold;
    std::uint64_t size = 0;
    const unsigned char* file = nullptr;
    if (const unsigned int opened = image(file, size, 0); opened != 1) {
        return opened;
    }
    // The count goes out as 16 bits, so a longer list would be cut to a wrong number.
    if (entry.dataOffset > size || entry.waves.size() > 0xFFFFu) {
        return fail(ContSrvResult_BadFormat);
    }
    // Passed-over blocks are counted too, so the count can be higher than the number of headers
    // that follow it.
    const auto count = static_cast<std::uint16_t>(entry.waves.size());
    if (out.write(&count, 1) != 1) {
        return fail(ContSrvResult_WriteError);
    }
    std::uint64_t pos = entry.dataOffset;
    unsigned char piece[pieceSize];
    for (const ProjectFile::_WaveInfo& wave : entry.waves) {
        if (!fits(pos, sizeWord, size)) {
            return fail(ContSrvResult_ReadError);
        }
        const std::uint32_t samples = be32(file + pos);
        if (samples != wave.size) {
            return fail(ContSrvResult_BadFormat);
        }
        pos += sizeWord;
        if (!fits(pos, skippedAfterSize, size)) {
            return fail(ContSrvResult_BadFormat);
        }
        pos += skippedAfterSize;
        if (!fits(pos, blockHeaderSize, size)) {
            return fail(ContSrvResult_ReadError);
        }
        const unsigned char* header = file + pos;
        pos += blockHeaderSize;
        // The samples and padding must still be stepped over, as the next size word lies behind
        // them.
        if (isPassedOver(header)) {
            if (!fits(pos, paddedSize(samples), size)) {
                return fail(ContSrvResult_BadFormat);
            }
            pos += paddedSize(samples);
            continue;
        }
        if (out.write(header, blockHeaderSize) != blockHeaderSize) {
            return fail(ContSrvResult_WriteError);
        }
        // 10000 bytes go out as 4096, 4096 and 1808, with sent at 0, 4096 and 8192. A block
        // without samples sends nothing.
        for (std::uint32_t sent = 0; sent < samples;) {
            const std::uint32_t n = std::min(pieceSize, samples - sent);
            if (!fits(pos, n, size)) {
                return fail(ContSrvResult_ReadError);
            }
            // The swap works on a copy because file points into the store itself. The last byte of
            // an odd-sized piece stays as it is.
            std::memcpy(piece, file + pos, n);
            // The wave memory holds little-endian samples.
            for (std::uint32_t i = 0; i + 1 < n; i += 2) {
                std::swap(piece[i], piece[i + 1]);
            }
            const unsigned int result = server.sendWaveImageToMemory(piece, n, wave.waveId, sent);
            if (result != ContSrvResult_Success) {
                return result;
            }
            pos += n;
            sent += n;
        }
        const std::uint64_t padding = paddedSize(samples) - samples;
        if (!fits(pos, padding, size)) {
            return fail(ContSrvResult_BadFormat);
        }
        pos += padding;
    }
    out.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    return ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
