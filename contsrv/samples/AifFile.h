#pragma once

#include "contsrv/samples/AifChunks.h"
#include "contsrv/samples/RiffWaveFile.h"

#include <cstdint>

namespace ContSrv_vst_rack_qx {

// An AIFF sample file of the in-memory store: "COMM", "SSND", "INST" and "MARK" chunks,
// big-endian. The loop points are the first two markers, in stored order. The getters answer
// from the registered chunks, or from defaults where the file has none; the setters create the
// chunks they need. AIFF-C files are read too: those with uncompressed samples load (little-endian
// "sowt" samples are handed on big-endian), compressed ones are not loadable. Odd chunks are
// written with their pad byte, as other AIFF readers expect.
class AifFile : public RiffWaveFile {
public:
    // Opens the store entry; in OpenMode_Read the whole file is scanned at once.
    AifFile(char const* name, unsigned int mode, std::uint32_t requestId);
    ~AifFile() override;

    // False for compressed AIFF-C samples, which would load as noise.
    bool isLoadableFormat() const override;
    // The bytes of getSampleLength() whole frames (the sound chunk as it is while its frame size
    // is unknown).
    std::uint32_t getImageDataSize() const override;
    std::uint8_t getNoteLow() const override;
    std::uint8_t getNoteHigh() const override;
    std::uint8_t getVelocityLow() const override;
    std::uint8_t getVelocityHigh() const override;
    std::uint8_t getVolume() const override;
    std::uint8_t getCenterNote() const override;
    std::uint8_t getFineTune() const override;
    std::uint16_t getSampleBlockCount() const override;
    std::uint16_t getBitsPerSample() const override;
    // The whole extended value in hertz (0 when it does not fit 32 bits).
    std::uint32_t getSampleRate() const override;
    LoopType getLoopType() const override;
    // Marker positions when the file has at least two markers; else 0 and the sample length.
    std::uint32_t getLoopStartPoint() const override;
    std::uint32_t getLoopEndPoint() const override;
    // The frame count of the common chunk, or the whole frames the sound chunk holds when fewer.
    std::uint32_t getSampleLength() const override;

    void setNoteLow(std::uint8_t value) override;
    void setNoteHigh(std::uint8_t value) override;
    void setVelocityLow(std::uint8_t value) override;
    void setVelocityHigh(std::uint8_t value) override;
    void setVolume(std::uint8_t value) override;
    void setCenterNote(std::uint8_t value) override;
    void setFineTune(std::uint8_t value) override;
    void setSampleBlockCount(std::uint16_t value) override;
    void setBitsPerSample(std::uint16_t value) override;
    void setSampleRate(std::uint32_t value) override;
    void setLoopType(LoopType value) override;
    void setLoopStartPoint(std::uint32_t value) override;
    void setLoopEndPoint(std::uint32_t value) override;
    // Sets the frame count and creates the sound chunk.
    void setSampleLength(std::uint32_t frames) override;

    std::uint32_t getEndian() const override;
    std::uint32_t getImageEndian() const override;

    std::uint32_t getHeaderID() const override;
    std::uint32_t getFileType() const override;
    std::uint32_t getDataChunkID() const override;
    std::uint32_t getDataChunkImageHeaderSize() const override;
    std::uint32_t indexToChunkID(std::uint32_t index) const override;
    bool padsOddChunks() const override;

    // The registered chunk, or the default one (no default marker chunk: null).
    AifCommonChunk const& getCommonChunk() const;
    AifInstrumentChunk const& getInstrumentChunk() const;
    AifMarkerChunk const* getMarkerChunk() const;
    // The registered chunk, created when missing.
    AifCommonChunk& getCommonChunk();
    AifInstrumentChunk& getInstrumentChunk();
    AifMarkerChunk& getMarkerChunk();

protected:
    std::unique_ptr<Chunk> createChunk(RiffWaveFile* owner, std::uint32_t id,
                                       std::uint32_t size) override;

private:
    // Bytes of one frame (all channels); 0 while bit depth or channels are unknown.
    std::uint32_t frameSize() const;

    AifCommonChunk mDefaultCommon;
    AifInstrumentChunk mDefaultInstrument;
};

} // namespace ContSrv_vst_rack_qx
