#pragma once

#include "contsrv/files/DataFile.h"

#include <cstdint>

namespace ContSrv_vst_rack_qx {

// The format-independent view of one sample file (WAV or AIFF) of the in-memory file store:
// key and velocity range, volume, pan, tuning, channels, bit depth, rate, loop and length, and
// the sample data ("image") read or written in pieces.
//
// Values follow the conventions of a waveform keybank: notes, velocities and volume 0-127, pan
// and coarse tune 64 for centre, fine tune 32-95 with 64 for no detune, sample block count = the
// number of channels, loop points and lengths in sample frames. Results are _ContSrvResult codes
// (1 success). The getters answer defaults where a format stores nothing; the setters of values
// a format cannot store do nothing.
class GenericWaveFile : public DataFile {
public:
    enum LoopType : std::uint32_t {
        LoopType_Forward = 0,
        LoopType_Off = 1,
        LoopType_Alternate = 2, // forward and backward
    };

    // Opens the store entry like a DataFile. requestId names the load or save this file belongs
    // to (progress and cancel checks).
    GenericWaveFile(char const* name, unsigned int mode, std::uint32_t requestId);
    ~GenericWaveFile() override;

    GenericWaveFile(const GenericWaveFile&) = delete;
    GenericWaveFile& operator=(const GenericWaveFile&) = delete;

    std::uint32_t getRequestId() const { return mRequestId; }
    // Image bytes still to be read or written.
    std::uint32_t getRemainingImageSize() const { return mImageRemaining; }

    // Bytes of sample data the file holds (or will hold, when writing).
    virtual std::uint32_t getImageDataSize() const;
    virtual bool isLoadableFormat() const;
    virtual std::uint8_t getNoteLow() const;
    virtual std::uint8_t getNoteHigh() const;
    virtual std::uint8_t getVelocityLow() const;
    virtual std::uint8_t getVelocityHigh() const;
    virtual std::uint8_t getVolume() const;
    virtual std::uint8_t getPan() const;
    virtual std::uint8_t getCenterNote() const;
    virtual std::uint8_t getCoarseTune() const;
    virtual std::uint8_t getFineTune() const;
    virtual std::uint16_t getSampleBlockCount() const;
    virtual std::uint16_t getBitsPerSample() const;
    virtual std::uint32_t getSampleRate() const;
    virtual LoopType getLoopType() const;
    virtual std::uint32_t getLoopStartPoint() const;
    // Defaults to the sample length.
    virtual std::uint32_t getLoopEndPoint() const;
    virtual std::uint32_t getSampleLength() const;

    virtual void setNoteLow(std::uint8_t value);
    virtual void setNoteHigh(std::uint8_t value);
    virtual void setVelocityLow(std::uint8_t value);
    virtual void setVelocityHigh(std::uint8_t value);
    virtual void setVolume(std::uint8_t value);
    virtual void setPan(std::uint8_t value);
    virtual void setCenterNote(std::uint8_t value);
    virtual void setCoarseTune(std::uint8_t value);
    virtual void setFineTune(std::uint8_t value);
    virtual void setSampleBlockCount(std::uint16_t value);
    virtual void setBitsPerSample(std::uint16_t value);
    virtual void setSampleRate(std::uint32_t value);
    virtual void setLoopType(LoopType value);
    virtual void setLoopStartPoint(std::uint32_t value);
    virtual void setLoopEndPoint(std::uint32_t value);
    // Prepares the image for n frames. Channels and bit depth must be set before.
    virtual void setSampleLength(std::uint32_t frames);

    // Endian::Little when the file stores numbers little-endian, Endian::Big otherwise. Sample data
    // travels in this order; whoever consumes it converts.
    virtual std::uint32_t getEndian() const;
    // The order the samples are stored in, when a format lets it differ from its numbers (AIFF-C
    // "sowt"); readImage turns them into getEndian() order, so consumers see one order per format.
    virtual std::uint32_t getImageEndian() const;

    // Starts an image transfer: remaining = getImageDataSize(), which is returned. When
    // writing, every setter (including setSampleLength) must have been called before.
    std::uint32_t initImageReadWrite();
    // True before the first piece of the transfer.
    bool isFirstImage() const;
    // Reads the next piece: bytes is cut to what remains, rounded down to whole samples, and
    // set to what was read (0 at the end or on failure).
    std::uint32_t readImage(void* buffer, std::uint32_t& bytes);
    // Writes the next piece likewise; the header and the chunks before the samples go out with
    // the first piece, the chunks after them with the piece that completes the image.
    std::uint32_t writeImage(void const* buffer, std::uint32_t& bytes);
    // The piece transfers without the first and last steps.
    std::uint32_t readImageData(void* buffer, std::uint32_t& bytes);
    std::uint32_t writeImageData(void const* buffer, std::uint32_t& bytes);

    // count numbers of size 1, 2 or 4 bytes between the file's byte order and this machine's
    // (15 for another size). Short reads give the file's result (35).
    std::uint32_t readValues(void* buffer, std::uint32_t size, std::uint32_t count);
    std::uint32_t writeValues(void const* buffer, std::uint32_t size, std::uint32_t count);

    template <typename T> std::uint32_t readValue(T& value) {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
        return readValues(&value, sizeof(T), 1);
    }
    template <typename T> std::uint32_t writeValue(T value) {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
        return writeValues(&value, sizeof(T), 1);
    }
    // The fields one after another, each as readValue / writeValue; the first failure stops
    // the rest and is returned.
    template <typename... T> std::uint32_t readFields(T&... fields) {
        std::uint32_t result = ContSrvResult_Success;
        ((result = result == ContSrvResult_Success ? readValue(fields) : result), ...);
        return result;
    }
    template <typename... T> std::uint32_t writeFields(T const&... fields) {
        std::uint32_t result = ContSrvResult_Success;
        ((result = result == ContSrvResult_Success ? writeValue(fields) : result), ...);
        return result;
    }

    // Bytes of one sample of one channel: (bits per sample & 0xFFF8) / 8.
    std::uint32_t getImageOneSampleSize() const;
    // Samples in bytes (0 when the sample size is 0).
    std::uint32_t getImageSampleCount(std::uint32_t bytes) const;

    // Raw access to the store entry for the format engine. Each returns a result code (1 on
    // success) and records it as the file's result.
    std::uint32_t readRaw(void* buffer, std::uint32_t bytes, std::uint32_t shortResult);
    std::uint32_t writeRaw(void const* buffer, std::uint32_t bytes);
    // whence 0 start, 1 current, 2 end; 35 outside the entry.
    std::uint32_t seekRaw(std::int64_t offset, int whence);

protected:
    // Positions the file at the first sample byte.
    virtual std::uint32_t seekImageDataTop() = 0;
    // Writes everything that precedes the samples / follows them.
    virtual std::uint32_t writeDataBeforeImage() = 0;
    virtual std::uint32_t writeDataAfterImage() = 0;

private:
    // One piece of the image through transfer(buffer, bytes): bytes is cut to what remains, in
    // whole samples, and set to what moved (0 at the end or on failure).
    template <typename Buffer, typename Transfer>
    std::uint32_t transferImagePiece(Buffer buffer, std::uint32_t& bytes, Transfer transfer);

    std::uint32_t mRequestId;
    std::uint32_t mImageRemaining = 0;
};

} // namespace ContSrv_vst_rack_qx
