#pragma once

#include "contsrv/samples/RiffWaveFile.h"
#include "contsrv/samples/WavChunks.h"

#include <cstdint>

namespace ContSrv_vst_rack_qx {

// A RIFF WAVE sample file of the in-memory store: "fmt ", "data", "inst" and "smpl" chunks,
// little-endian. The getters answer from the registered chunks, or from default chunks where the
// file has none; the setters create the chunks they need. Odd chunks are padded when written.
class WavFile : public RiffWaveFile {
public:
    static constexpr std::uint32_t DataChunkID = makeID("data");

    // Opens the store entry; in OpenMode_Read the whole file is scanned at once.
    WavFile(char const* name, unsigned int mode, std::uint32_t requestId);
    ~WavFile() override;

    // PCM samples (format tag 1, or an extensible header with a PCM sub-format).
    bool isLoadableFormat() const override;
    std::uint8_t getNoteLow() const override;
    std::uint8_t getNoteHigh() const override;
    std::uint8_t getVelocityLow() const override;
    std::uint8_t getVelocityHigh() const override;
    std::uint8_t getVolume() const override;
    std::uint8_t getCenterNote() const override;
    std::uint8_t getFineTune() const override;
    std::uint16_t getSampleBlockCount() const override;
    std::uint16_t getBitsPerSample() const override;
    std::uint32_t getSampleRate() const override;
    // Forward when the first loop is a forward loop; never Alternate.
    LoopType getLoopType() const override;
    std::uint32_t getLoopStartPoint() const override;
    std::uint32_t getLoopEndPoint() const override;
    std::uint32_t getSampleLength() const override;

    void setNoteLow(std::uint8_t value) override;
    void setNoteHigh(std::uint8_t value) override;
    void setVelocityLow(std::uint8_t value) override;
    void setVelocityHigh(std::uint8_t value) override;
    void setVolume(std::uint8_t value) override;
    void setCenterNote(std::uint8_t value) override;
    void setFineTune(std::uint8_t value) override;
    // The three format setters keep block align and bytes per second consistent.
    void setSampleBlockCount(std::uint16_t value) override;
    void setBitsPerSample(std::uint16_t value) override;
    void setSampleRate(std::uint32_t value) override;
    // Forward gives one loop; anything else none (WAV has no alternating loop here).
    void setLoopType(LoopType value) override;
    void setLoopStartPoint(std::uint32_t value) override;
    void setLoopEndPoint(std::uint32_t value) override;

    std::uint32_t getEndian() const override;

    std::uint32_t getHeaderID() const override;
    std::uint32_t getFileType() const override;
    std::uint32_t getDataChunkID() const override;
    std::uint32_t getDataChunkImageHeaderSize() const override;
    std::uint32_t indexToChunkID(std::uint32_t index) const override;
    bool padsOddChunks() const override;

    // The registered chunk, or the default one.
    WavFormatChunk const& getFormatChunk() const;
    WavInstrumentChunk const& getInstrumentChunk() const;
    WavSamplerChunk const& getSamplerChunk() const;
    // The registered chunk, created when missing.
    WavFormatChunk& getFormatChunk();
    WavInstrumentChunk& getInstrumentChunk();
    WavSamplerChunk& getSamplerChunk();

protected:
    std::unique_ptr<Chunk> createChunk(RiffWaveFile* owner, std::uint32_t id,
                                       std::uint32_t size) override;

private:
    WavFormatChunk mDefaultFormat;
    WavInstrumentChunk mDefaultInstrument;
    WavSamplerChunk mDefaultSampler;
};

} // namespace ContSrv_vst_rack_qx
