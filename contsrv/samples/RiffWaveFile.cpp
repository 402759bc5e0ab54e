/*
 * Walks a chunked file in both directions. On reading, scan takes the header, then has createChunk
 * make an object for each chunk, lets it read its own body and files it in a map by id. On
 * writing, the indexToChunkID order drives two passes, one up to the data chunk and one after it,
 * with the samples written in between. Sizes go out ahead of bodies, so chunk sizes must be final
 * before writeDataBeforeImage runs. Reading and writing share the owner's file position, which
 * each step leaves where the next one starts.
 */
#include "contsrv/samples/RiffWaveFile.h"

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/OpenMode.h"

namespace ContSrv_vst_rack_qx {

RiffWaveFile::Header::Header(std::uint32_t headerId, std::uint32_t fileSize, std::uint32_t fileType)
    : headerId(headerId), fileSize(fileSize), fileType(fileType) {}

RiffWaveFile::Header::~Header() = default;

// The owner is a plain pointer that the chunk doesn't own; it must outlive the chunk, which holds
// for chunks kept in the owner's map.
RiffWaveFile::Chunk::Chunk(RiffWaveFile* owner, std::uint32_t id, std::uint32_t size)
    : mOwner(owner), mId(id), mSize(size) {}

RiffWaveFile::Chunk::~Chunk() = default;

// Reads nothing and succeeds, so readChunkBody skips the whole body and seekImageDataTop stays at
// the first byte after the size field.
std::uint32_t RiffWaveFile::Chunk::readBody() {
    return ContSrvResult_Success;
}

std::uint32_t RiffWaveFile::Chunk::writeBody() {
    return ContSrvResult_Success;
}

// Doesn't scan here: during base construction the virtual calls would reach this class's defaults,
// and createChunk would return null for each chunk.
RiffWaveFile::RiffWaveFile(char const* name, unsigned int mode, std::uint32_t requestId)
    : GenericWaveFile(name, mode, requestId) {}

RiffWaveFile::~RiffWaveFile() = default;

std::uint32_t RiffWaveFile::getImageDataSize() const {
    Chunk const* data = getRegistedChunk(getDataChunkID());
    std::uint32_t const header = getDataChunkImageHeaderSize();
    // Sizes are unsigned, so a data chunk smaller than its image header would otherwise wrap round
    // to a huge length.
    if (data == nullptr || data->getSize() < header) {
        return 0;
    }
    return data->getSize() - header;
}

void RiffWaveFile::setSampleLength(std::uint32_t frames) {
    if (getRegistedChunk(getDataChunkID()) != nullptr) {
        return;
    }
    // The image header counts as part of the chunk body. With a sample size of 2, a block count of
    // 2 and an 8-byte image header, 1000 frames give 4008.
    std::uint32_t const size =
        getImageOneSampleSize() * frames * getSampleBlockCount() + getDataChunkImageHeaderSize();
    registChunk(createChunk(this, getDataChunkID(), size));
}

void RiffWaveFile::scan() {
    if (getOpenMode() != OpenMode_Read || readHeader() != ContSrvResult_Success) {
        return;
    }
    // Running out of bytes is the normal way out of this loop, so the last result isn't treated as
    // an error; chunks registered before it stay usable.
    while (readChunk() == ContSrvResult_Success) {
    }
    // Waits until the loop has ended, so that the frame size is asked for with the scanned chunks
    // already registered.
    if (mDataCutShort) {
        keepWholeFrames();
    }
}

// Stores the id and type as found, without comparing them with the format's constants. A header
// held earlier is replaced only once all three fields are read, and the position is then 12, at
// the first chunk.
std::uint32_t RiffWaveFile::readHeader() {
    if (!isOpen()) {
        setResult(ContSrvResult_InvalidArgument);
        return ContSrvResult_InvalidArgument;
    }
    std::uint32_t result = seekRaw(0, 0);
    std::uint32_t id = 0;
    std::uint32_t size = 0;
    std::uint32_t type = 0;
    if (result == ContSrvResult_Success) {
        result = readBlockID(id);
    }
    if (result == ContSrvResult_Success) {
        result = readFileSize(size);
    }
    if (result == ContSrvResult_Success) {
        result = readBlockID(type);
    }
    if (result == ContSrvResult_Success) {
        mHeader = std::make_unique<Header>(id, size, type);
    }
    return result;
}

std::uint32_t RiffWaveFile::readChunk() {
    std::uint32_t id = 0;
    std::uint32_t size = 0;
    std::uint32_t result = readBlockID(id);
    if (result == ContSrvResult_Success) {
        result = readFileSize(size);
    }
    if (result != ContSrvResult_Success) {
        return result;
    }
    // Tested before anything is created, so a second data chunk can neither replace the first nor
    // mark the file as cut short.
    if (getRegistedChunk(id) != nullptr) {
        return skipBody(size);
    }
    std::unique_ptr<Chunk> chunk = createChunk(this, id, size);
    if (!chunk) {
        return skipBody(size);
    }
    // Limits the size before the body is read, because skipping the declared length would run past
    // the end. With 0xFFFFFFFF declared and 1000 bytes left, the chunk gets 1000.
    if (isDataChunkID(id) && size > getSize() - getPosition()) {
        size = static_cast<std::uint32_t>(getSize() - getPosition());
        chunk->setSize(size);
        mDataCutShort = true;
    }
    // Takes the size from the file rather than chunk->getSize(), since a chunk class may set a
    // fixed size of its own, as the format chunk does with 16. Going by that would leave the
    // position inside a longer body.
    result = readChunkBody(*chunk, size);
    if (result != ContSrvResult_Success) {
        return result;
    }
    registChunk(std::move(chunk));
    return skipPad(size);
}

std::uint32_t RiffWaveFile::readChunkBody(Chunk& chunk, std::uint32_t size) {
    std::uint64_t const start = getPosition();
    std::uint32_t const result = chunk.readBody();
    if (result != ContSrvResult_Success) {
        return result;
    }
    // A body of 40 bytes of which readBody took 26 leaves 14 to skip. Reading more than the size
    // is refused first, as the unsigned subtraction below would wrap.
    std::uint64_t const consumed = getPosition() - start;
    if (consumed > size) {
        return ContSrvResult_NothingDone;
    }
    return seekRaw(static_cast<std::int64_t>(size - consumed), 1);
}

// Puts the first byte in the top eight bits whatever the file's byte order, matching makeID:
// "data" becomes 0x64617461. The output is left alone when the read fails.
std::uint32_t RiffWaveFile::readBlockID(std::uint32_t& id) {
    unsigned char bytes[4];
    std::uint32_t const result = readRaw(bytes, 4, ContSrvResult_ReadError);
    if (result == ContSrvResult_Success) {
        id = (static_cast<std::uint32_t>(bytes[0]) << 24) |
             (static_cast<std::uint32_t>(bytes[1]) << 16) |
             (static_cast<std::uint32_t>(bytes[2]) << 8) | bytes[3];
    }
    return result;
}

std::uint32_t RiffWaveFile::readFileSize(std::uint32_t& size) {
    return readValue(size);
}

// The size field counts what follows it, hence 4 for the type field. Chunks of 16 and 4000 bytes
// give 24 + 4008 + 4 = 4036. An existing header is kept as it is, so after changing chunks call
// removeHeader first to have the size worked out again.
void RiffWaveFile::createHeader() {
    if (!mHeader) {
        mHeader = std::make_unique<Header>(getHeaderID(), getTotalChunkSize() + 4, getFileType());
    }
}

// Needs a header from createHeader or readHeader. Seeks to the start and leaves the position at 12
// for the first chunk.
std::uint32_t RiffWaveFile::writeHeader() {
    if (!mHeader) {
        return ContSrvResult_BadArgument;
    }
    if (!isOpen()) {
        setResult(ContSrvResult_InvalidArgument);
        return ContSrvResult_InvalidArgument;
    }
    std::uint32_t result = seekRaw(0, 0);
    if (result == ContSrvResult_Success) {
        result = writeBlockID(mHeader->headerId);
    }
    if (result == ContSrvResult_Success) {
        result = writeFileSize(mHeader->fileSize);
    }
    if (result == ContSrvResult_Success) {
        result = writeBlockID(mHeader->fileType);
    }
    return result;
}

std::uint32_t RiffWaveFile::writeChunk(std::uint32_t id) {
    Chunk* chunk = getRegistedChunk(id);
    if (chunk == nullptr) {
        return ContSrvResult_BadArgument;
    }
    std::uint32_t result = writeChunkHeader(*chunk);
    if (result == ContSrvResult_Success) {
        result = writeChunkBody(*chunk);
    }
    // The data chunk's pad byte follows the samples (writeDataAfterImage).
    if (result == ContSrvResult_Success && !isDataChunkID(id)) {
        result = writePad(chunk->getSize());
    }
    return result;
}

std::uint32_t RiffWaveFile::writeChunkHeader(Chunk const& chunk) {
    std::uint32_t const result = writeBlockID(chunk.getID());
    return result == ContSrvResult_Success ? writeFileSize(chunk.getSize()) : result;
}

// Only a body that is too long fails. A shorter one must pass, because the data chunk's samples
// are written after this call.
std::uint32_t RiffWaveFile::writeChunkBody(Chunk& chunk) {
    std::uint64_t const start = getPosition();
    std::uint32_t const result = chunk.writeBody();
    if (result != ContSrvResult_Success) {
        return result;
    }
    return getPosition() - start > chunk.getSize() ? ContSrvResult_NothingDone
                                                   : ContSrvResult_Success;
}

std::uint32_t RiffWaveFile::writeBlockID(std::uint32_t id) {
    unsigned char const bytes[4] = {
        static_cast<unsigned char>(id >> 24), static_cast<unsigned char>(id >> 16),
        static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id)};
    return writeRaw(bytes, 4);
}

std::uint32_t RiffWaveFile::writeFileSize(std::uint32_t size) {
    return writeValue(size);
}

// Goes by the format's list, so a registered chunk whose id isn't listed adds nothing, just as the
// writing passes leave it out.
std::uint32_t RiffWaveFile::getTotalChunkSize() const {
    std::uint32_t total = 0;
    for (std::uint32_t i = 0;; ++i) {
        std::uint32_t const id = indexToChunkID(i);
        if (id == NoChunkID) {
            return total;
        }
        if (Chunk const* chunk = getRegistedChunk(id)) {
            total += paddedSize(chunk->getSize()) + 8;
        }
    }
}

RiffWaveFile::Chunk* RiffWaveFile::getChunk(std::uint32_t id) {
    if (Chunk* chunk = getRegistedChunk(id)) {
        return chunk;
    }
    // A new chunk starts from size 0 unless its class sets another. The raw pointer stays good
    // after the move because no chunk with this id was registered, so the map takes ownership;
    // that relies on createChunk keeping the id it was given.
    std::unique_ptr<Chunk> chunk = createChunk(this, id, 0);
    Chunk* raw = chunk.get();
    registChunk(std::move(chunk));
    return raw;
}

RiffWaveFile::Chunk* RiffWaveFile::getRegistedChunk(std::uint32_t id) const {
    auto it = mChunks.find(id);
    return it == mChunks.end() ? nullptr : it->second.get();
}

void RiffWaveFile::registChunk(std::unique_ptr<Chunk> chunk) {
    if (chunk) {
        // try_emplace leaves its argument unmoved when the key exists, so the rejected chunk is
        // destroyed with the parameter and pointers to the registered one stay valid.
        mChunks.try_emplace(chunk->getID(), std::move(chunk));
    }
}

void RiffWaveFile::removeHeader() {
    mHeader.reset();
}

void RiffWaveFile::removeRegistedChunks() {
    mChunks.clear();
}

// Walks the file itself rather than the map, starting after the 12-byte header. It returns before
// skipping the wanted body, so the size declared for that chunk doesn't matter. An id that isn't
// found ends in the failure of the read or seek that stopped the walk.
std::uint32_t RiffWaveFile::seekChunkBody(std::uint32_t id) {
    if (!isOpen()) {
        setResult(ContSrvResult_InvalidArgument);
        return ContSrvResult_InvalidArgument;
    }
    if (getSize() < 12) {
        return ContSrvResult_BadFormat;
    }
    std::uint32_t result = seekRaw(12, 0);
    while (result == ContSrvResult_Success) {
        std::uint32_t found = 0;
        std::uint32_t size = 0;
        result = readBlockID(found);
        if (result == ContSrvResult_Success) {
            result = readFileSize(size);
        }
        if (result != ContSrvResult_Success || found == id) {
            return result;
        }
        result = skipBody(size);
    }
    return result;
}

std::uint32_t RiffWaveFile::getHeaderID() const {
    return 0;
}
std::uint32_t RiffWaveFile::getFileType() const {
    return 0;
}
std::uint32_t RiffWaveFile::getDataChunkID() const {
    return 0;
}
std::uint32_t RiffWaveFile::getDataChunkImageHeaderSize() const {
    return 0;
}
// With an empty list the total chunk size is 0 and the writing passes output no chunks.
std::uint32_t RiffWaveFile::indexToChunkID(std::uint32_t) const {
    return NoChunkID;
}
bool RiffWaveFile::padsOddChunks() const {
    return false;
}

std::unique_ptr<RiffWaveFile::Chunk> RiffWaveFile::createChunk(RiffWaveFile*, std::uint32_t,
                                                               std::uint32_t) {
    return nullptr;
}

std::uint32_t RiffWaveFile::seekImageDataTop() {
    std::uint32_t const result = seekChunkBody(getDataChunkID());
    if (result != ContSrvResult_Success) {
        return result;
    }
    Chunk* data = getRegistedChunk(getDataChunkID());
    // Running the body reader again moves the position past whatever the data chunk stores ahead
    // of its samples.
    return data == nullptr ? ContSrvResult_Success : data->readBody();
}

// Stops right after the data chunk's header and body, where the samples go. Each listed id reached
// must be registered, since writeChunk fails on a missing one and ends the pass.
std::uint32_t RiffWaveFile::writeDataBeforeImage() {
    createHeader();
    std::uint32_t result = writeHeader();
    for (std::uint32_t i = 0; result == ContSrvResult_Success; ++i) {
        std::uint32_t const id = indexToChunkID(i);
        if (id == NoChunkID) {
            break;
        }
        result = writeChunk(id);
        if (isDataChunkID(id)) {
            break;
        }
    }
    return result;
}

// Must be called with the position at the end of the samples, as the pad byte goes out first.
// Listed ids up to and including the data chunk are passed over, having been written before the
// samples.
std::uint32_t RiffWaveFile::writeDataAfterImage() {
    Chunk const* data = getRegistedChunk(getDataChunkID());
    if (data == nullptr) {
        return ContSrvResult_BadArgument;
    }
    std::uint32_t result = writePad(data->getSize());
    bool afterData = false;
    for (std::uint32_t i = 0; result == ContSrvResult_Success; ++i) {
        std::uint32_t const id = indexToChunkID(i);
        if (id == NoChunkID) {
            break;
        }
        if (afterData) {
            result = writeChunk(id);
        }
        afterData = afterData || isDataChunkID(id);
    }
    return result;
}

std::uint32_t RiffWaveFile::skipBody(std::uint32_t size) {
    std::uint32_t const result = seekRaw(size, 1);
    return result == ContSrvResult_Success ? skipPad(size) : result;
}

std::uint32_t RiffWaveFile::skipPad(std::uint32_t size) {
    if ((size & 1) == 0 || getPosition() >= getSize()) {
        return ContSrvResult_Success;
    }
    unsigned char pad = 0xFF;
    // After a 5-byte body, a zero is consumed as padding, while a 'L' is handed back by stepping
    // one byte back so that readBlockID sees the full id.
    if (readRaw(&pad, 1, ContSrvResult_ReadError) == ContSrvResult_Success && pad != 0) {
        // Not a pad byte but the start of the next chunk id.
        return seekRaw(-1, 1);
    }
    return ContSrvResult_Success;
}

std::uint32_t RiffWaveFile::writePad(std::uint32_t size) {
    if (!padsOddChunks() || (size & 1) == 0) {
        return ContSrvResult_Success;
    }
    unsigned char const pad = 0;
    return writeRaw(&pad, 1);
}

void RiffWaveFile::keepWholeFrames() {
    Chunk* data = getRegistedChunk(getDataChunkID());
    std::uint32_t const frame = getImageOneSampleSize() * getSampleBlockCount();
    std::uint32_t const header = getDataChunkImageHeaderSize();
    // A frame size of 0 would make the remainder below divide by zero, so the size is then left as
    // cut.
    if (data == nullptr || frame == 0 || data->getSize() < header) {
        return;
    }
    std::uint32_t const image = data->getSize() - header;
    // With 4-byte frames, an 8-byte image header and a size of 1010, the image is 1002 bytes, 2
    // are dropped and the size becomes 1008.
    data->setSize(header + image - image % frame);
}

// Must agree with writePad, or the file size in the header would differ from the bytes written:
// with padding, 5 counts as 6.
std::uint32_t RiffWaveFile::paddedSize(std::uint32_t size) const {
    return padsOddChunks() ? size + (size & 1) : size;
}

} // namespace ContSrv_vst_rack_qx
