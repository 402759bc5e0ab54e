#pragma once

#include "contsrv/samples/GenericWaveFile.h"

#include <cstdint>
#include <map>
#include <memory>

namespace ContSrv_vst_rack_qx {

// The chunked-file engine under WAV and AIFF: a 12-byte header (id, size, type) followed by
// chunks of id, size and body. A format class names its chunk ids, byte order and chunk classes;
// this class scans a file into registered chunks (one per id, the first occurrence wins) and
// writes the registered chunks back in the format's order around the sample data.
//
// Chunk bodies of odd size may be followed by a pad byte: reading skips a zero byte after an odd
// body, which serves padded and unpadded files alike (a chunk id never starts with a zero byte);
// writing adds the pad byte only for formats that ask for it (padsOddChunks).
//
// A data chunk that declares more than the file holds (a file written to a pipe, which cannot go
// back to fill in sizes, or a cut file) is taken to the file's end in whole frames.
class RiffWaveFile : public GenericWaveFile {
public:
    class Header {
    public:
        Header(std::uint32_t headerId, std::uint32_t fileSize, std::uint32_t fileType);
        virtual ~Header();

        std::uint32_t headerId;
        std::uint32_t fileSize;
        std::uint32_t fileType;
    };

    // One chunk: its id (four ASCII letters read as a big-endian number), its body size and the
    // file it reads from and writes to. The base has no body of its own (the samples of a data
    // chunk follow its size field).
    class Chunk {
    public:
        Chunk(RiffWaveFile* owner, std::uint32_t id, std::uint32_t size);
        virtual ~Chunk();
        Chunk(const Chunk&) = delete;
        Chunk& operator=(const Chunk&) = delete;

        // Read / write the body at the owner's position; 1 or the owner's failure result.
        virtual std::uint32_t readBody();
        virtual std::uint32_t writeBody();

        std::uint32_t getID() const { return mId; }
        std::uint32_t getSize() const { return mSize; }
        void setSize(std::uint32_t size) { mSize = size; }

    protected:
        RiffWaveFile* mOwner;
        std::uint32_t mId;
        std::uint32_t mSize;
    };

    // Four ASCII letters as a chunk id.
    static constexpr std::uint32_t makeID(char const (&text)[5]) {
        return (static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
    }
    static constexpr std::uint32_t NoChunkID = 0xFFFFFFFF;

    // Opens the store entry; no header, no chunks. Format classes scan in their constructors.
    RiffWaveFile(char const* name, unsigned int mode, std::uint32_t requestId);
    ~RiffWaveFile() override;

    // Data chunk size minus the format's image header; 0 without a data chunk.
    std::uint32_t getImageDataSize() const override;
    // Creates the data chunk for n frames unless one is registered.
    void setSampleLength(std::uint32_t frames) override;

    // For a file opened for reading: the header, then chunks until one fails or the file ends.
    void scan();
    // Whether the data chunk declared more bytes than the file holds (it was cut to the file).
    bool isDataCutShort() const { return mDataCutShort; }
    std::uint32_t readHeader();
    std::uint32_t readChunk();
    // Runs the chunk's readBody and skips what it left of size bytes; 2 when it read more.
    std::uint32_t readChunkBody(Chunk& chunk, std::uint32_t size);
    // Four bytes, first letter first; 42 at the end of the file.
    std::uint32_t readBlockID(std::uint32_t& id);
    // A 32-bit number in the file's byte order (file and chunk sizes).
    std::uint32_t readFileSize(std::uint32_t& size);

    // The header for the registered chunks, unless one exists.
    void createHeader();
    std::uint32_t writeHeader();
    // 15 when no chunk with this id is registered.
    std::uint32_t writeChunk(std::uint32_t id);
    std::uint32_t writeChunkHeader(Chunk const& chunk);
    // 2 when the body is longer than the chunk's size.
    std::uint32_t writeChunkBody(Chunk& chunk);
    std::uint32_t writeBlockID(std::uint32_t id);
    std::uint32_t writeFileSize(std::uint32_t size);
    // Sum of size + 8 (+ pad) over the registered chunks the format lists.
    std::uint32_t getTotalChunkSize() const;

    // The registered chunk, or a new one made and registered (null for an id the format does
    // not know).
    Chunk* getChunk(std::uint32_t id);
    Chunk* getRegistedChunk(std::uint32_t id) const;
    // The registered chunk of class C (found by C::ID), or fallback when there is none.
    template <typename C> C const& getRegistedChunkOr(C const& fallback) const {
        auto const* chunk = static_cast<C const*>(getRegistedChunk(C::ID));
        return chunk != nullptr ? *chunk : fallback;
    }
    // The chunk of class C, made and registered when missing.
    template <typename C> C& getChunkOf() { return static_cast<C&>(*getChunk(C::ID)); }
    // Registers the chunk under its id unless one is registered (then the chunk is dropped).
    void registChunk(std::unique_ptr<Chunk> chunk);
    void removeHeader();
    void removeRegistedChunks();
    Header const* getHeader() const { return mHeader.get(); }

    // Positions at the body of the first chunk with this id.
    std::uint32_t seekChunkBody(std::uint32_t id);
    bool isDataChunkID(std::uint32_t id) const { return id == getDataChunkID(); }

    // Format constants.
    virtual std::uint32_t getHeaderID() const;
    virtual std::uint32_t getFileType() const;
    virtual std::uint32_t getDataChunkID() const;
    virtual std::uint32_t getDataChunkImageHeaderSize() const;
    // The chunk ids the format writes, in file order; NoChunkID after the last.
    virtual std::uint32_t indexToChunkID(std::uint32_t index) const;
    // Whether odd chunk bodies are written with a pad byte.
    virtual bool padsOddChunks() const;

protected:
    // A chunk object for id (body not read yet); null for an id the format does not know.
    virtual std::unique_ptr<Chunk> createChunk(RiffWaveFile* owner, std::uint32_t id,
                                               std::uint32_t size);

    std::uint32_t seekImageDataTop() override;
    std::uint32_t writeDataBeforeImage() override;
    std::uint32_t writeDataAfterImage() override;

private:
    // Skips size bytes and, for an odd size, a zero pad byte.
    std::uint32_t skipBody(std::uint32_t size);
    std::uint32_t skipPad(std::uint32_t size);
    std::uint32_t writePad(std::uint32_t size);
    std::uint32_t paddedSize(std::uint32_t size) const;
    // Cuts the data chunk of a cut-short file back to whole frames.
    void keepWholeFrames();

    std::unique_ptr<Header> mHeader;
    bool mDataCutShort = false;
    std::map<std::uint32_t, std::unique_ptr<Chunk>> mChunks;
};

} // namespace ContSrv_vst_rack_qx
