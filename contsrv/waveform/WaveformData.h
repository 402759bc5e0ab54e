#pragma once

#include "contsrv/files/Data.h"

#include <cstdint>
#include <vector>

namespace ContSrv_vst_rack_qx {

// One user waveform: a 4-byte common block (keybank count, pitch-offset table number) followed
// by up to 256 keybank records of 68 bytes. Unlike the rest of a Data buffer, every number here
// is little-endian; the bytes travel unchanged between memory, the data file and the project
// container. Keybanks are read and written in place in the buffer.
//
// Results are _ContSrvResult codes: 1 success, 2 count already 0, 15 bad index or 256 keybanks
// present, 31 count above 255, 43 a position outside the data, 44 a failed write (a buffer in
// read mode refuses every write). A failing operation leaves the keybanks before the failing
// step unchanged.
class WaveformData : public Data {
public:
    static constexpr std::uint32_t CommonSize = 4;
    static constexpr std::uint32_t KeybankSize = 68;
    static constexpr std::uint32_t MaxKeybanks = 256;

    // The common block as a record.
    struct Common {
        std::uint16_t keybankCount = 0;
        std::uint16_t pitchOffsetTableNumber = 0;
    };

    // One keybank: a sample (mono, or a stereo pair) on a key and velocity range with its tuning,
    // level, loop and wave-memory addresses. Field meanings and ranges belong to the parameter
    // model; the content service copies keybanks whole.
    struct Keybank {
        std::uint8_t noteLimitLow = 0;
        std::uint8_t noteLimitHigh = 0;
        std::uint8_t velocityLimitLow = 0;
        std::uint8_t velocityLimitHigh = 0;
        std::uint8_t volume = 0;
        std::uint8_t pan = 0;
        std::uint8_t protect = 0; // bit 0 and bit 1 are reported by the keybank list
        std::uint8_t pitchFixed = 0;
        std::uint8_t centerNote = 0;
        std::uint8_t tuneCoarse = 0;
        std::uint8_t tuneFine = 0;
        std::uint8_t sampleBlockCount = 0; // 1 mono, 2 stereo
        std::uint8_t loopTune = 0;
        std::uint8_t format = 0;
        std::uint8_t playMode = 0;
        std::uint8_t loopFraction = 0;
        std::uint8_t lpcCoef = 0;
        std::uint8_t pitchUpLimit = 0;
        std::uint8_t wxcWaveLoop = 0;
        std::uint8_t pad = 0;
        std::uint16_t wxcZ1 = 0;
        std::uint16_t wxcZ2 = 0;
        std::uint16_t wxcZ3 = 0;
        std::uint16_t wxcCoef1 = 0;
        std::uint16_t wxcCoef2 = 0;
        std::uint16_t wxcCoef3 = 0;
        std::uint32_t sampleRate = 0;
        std::uint32_t startSamplePoint = 0;
        std::uint32_t loopStartSamplePoint = 0;
        std::uint32_t loopEndSamplePoint = 0;
        std::uint32_t sampleLength = 0;
        std::uint32_t waveStartAddressL = 0; // mono or left
        std::uint32_t waveStartAddressR = 0;
        std::uint32_t waveIdL = 0; // mono or left
        std::uint32_t waveIdR = 0;

        // The 68 stored bytes, little-endian.
        void toBytes(std::uint8_t* out) const;
        static Keybank fromBytes(std::uint8_t const* in);
        bool operator==(Keybank const&) const = default;
    };

    // Write mode, room for 996 payload bytes, the initial common block written.
    WaveformData();
    // Room for size payload bytes; in read and read/write mode the payload holds size bytes at
    // once for the maker to fill. The initial common block is written in write mode, and in
    // read/write mode when size is 0.
    WaveformData(unsigned int mode, unsigned int size);
    ~WaveformData() override;

    // The keybank count; 0 without a common block.
    std::uint32_t getKeybankSum() const;
    // 256 - count (0 when the count exceeds 256; 256 without a common block).
    std::uint32_t getFreeKeybankSum() const;
    // 0 without a common block.
    std::uint16_t getPitchOffsetTableNumber() const;

    std::uint32_t setPitchOffsetTableNumber(std::uint16_t number);
    // Writes the count field only.
    std::uint32_t setKeybankSum(std::uint32_t count);

    std::uint32_t getKeybank(Keybank& record, std::uint32_t index) const;
    std::uint32_t setKeybank(Keybank const& record, std::uint32_t index);
    std::uint32_t addKeybank(Keybank const& record);
    // Inserts at index (index = count appends), moving the following keybanks up in place.
    // Refused whole (43) when a keybank that would move is missing from the data.
    std::uint32_t insertKeybank(Keybank const& record, std::uint32_t index);
    // Removes keybank index, moving the following ones down in place and cutting the data.
    // Refused whole (43) when a keybank that would move is missing from the data.
    std::uint32_t removeKeybank(std::uint32_t index);
    // Sets records to count zeroed keybanks and copies keybanks first ... first + count - 1 into
    // it as far as they exist. Always 1.
    std::uint32_t getKeybanks(std::vector<Keybank>& records, std::uint32_t first,
                              std::uint32_t count) const;
    // Writes records from index first on, overwriting and then appending; 15 when first is
    // above the count or records is empty; stops at the first failure.
    std::uint32_t setKeybanks(std::uint32_t first, std::vector<Keybank> const& records);
    std::uint32_t copyKeybanks(std::uint32_t destination, std::uint32_t source,
                               std::uint32_t count);
    std::uint32_t incrementKeybankSum();
    std::uint32_t decrementKeybankSum();
    // Sets the payload length to 4 + 68 x count (cut, or grown with zeros).
    std::uint32_t adjustMemorySize();

    // Positioning at payload offsets.
    std::uint32_t seekCommon(std::uint32_t offset);
    std::uint32_t seekKeybank(std::uint32_t index);
    std::uint32_t seekKeybankEnd();
    // At keybank index when index < count, after the last one when index = count.
    std::uint32_t seekKeybankWritePoint(std::uint32_t index);
    // Write 68 / 4 bytes at the current position.
    std::uint32_t writeKeybank(Keybank const& record);
    std::uint32_t writeCommon(Common const& common);
    std::uint32_t writeInitializedCommon();

private:
    std::uint32_t writeU16At(std::uint32_t offset, std::uint16_t value);
};

} // namespace ContSrv_vst_rack_qx
