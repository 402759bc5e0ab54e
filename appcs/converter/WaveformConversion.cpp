// Older waveform keybanks as keybanks of the current series.
#include "appcs/converter/ContentConverter.h"

#include "appcs/converter/OlderRecord.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/waveform/WaveformData.h"

#include <array>
#include <cstdlib>

namespace ContSrv_vst_rack_qx {

namespace {

// Both the left and the right record of a stereo keybank have this size, and a read that yields
// fewer bytes ends the conversion with a read error.
constexpr unsigned int keybankRecordSize = 64;

struct FixedFs {
    std::uint8_t coarse;
    std::uint8_t fine;
    std::uint32_t sampleRate;
};

// The tunings at which the older series played a sample at its own rate.
constexpr std::array<FixedFs, 13> FIXED_FS_TBL = {{
    {65, 123, 48000},
    {53, 123, 24000},
    {41, 123, 12000},
    {29, 123, 6000},
    {64, 64, 44100},
    {52, 64, 22050},
    {40, 64, 11025},
    {28, 64, 5513},
    {28, 63, 5512},
    {58, 121, 32000},
    {46, 121, 16000},
    {34, 121, 8000},
    {22, 121, 4000},
}};
// Shares its coarse tune with the entry before it; found only by an exact match.
constexpr std::size_t exactOnlyEntry = 8;

// The keybank of one older 64-byte record; the stereo fields are the caller's.
WaveformData::Keybank setDetaToWaveformKeybank(const std::uint8_t* r) {
    WaveformData::Keybank k;
    const bool stereo = r[59] != 0;
    k.noteLimitLow = r[33];
    k.noteLimitHigh = r[35];
    // A lower velocity limit of 0 is raised to 1; other values pass unchanged.
    k.velocityLimitLow = r[36] == 0 ? 1 : r[36];
    k.velocityLimitHigh = r[37];
    // Turns a 0-63 attenuation into a 0-127 volume: 0 gives 126 and then 127, 62 gives 2 and then
    // 3. 63 gives 0 and stays 0, because the low bit is set only for a nonzero result.
    unsigned int volume = (63u - r[0]) * 2u;
    if ((volume & 0xFFu) != 0) {
        volume |= 1u;
    }
    k.volume = static_cast<std::uint8_t>(volume);
    k.pan = stereo ? 64 : r[58];
    k.protect = r[60];
    k.pitchFixed = 0;
    k.centerNote = r[1];

    const ContentConverter_vst_rack_qx::FixedRate rate =
        ContentConverter_vst_rack_qx::convertTuneToFs(r[38], r[39]);
    const int fineTune = static_cast<int>(olderPair(r + 2));
    // Halves the fine tune around its centre: 128 becomes 64, 0 becomes 0 and 255 becomes 127.
    const int g = ((fineTune - 128) / 2 + 64) & 0xFF;
    // The fine correction is halved to the same scale and may push the sum outside 0-127; the
    // branches then carry one coarse step. A sum of -60 becomes fine 68 with the coarse tune one
    // lower, and 158 becomes fine 30 with it one higher.
    const int h = rate.fineCorrection / 2 + g;
    if (h < 0) {
        k.tuneCoarse = static_cast<std::uint8_t>(rate.coarseCorrection + 63);
        k.tuneFine = static_cast<std::uint8_t>(h + 128);
    } else if (h < 128) {
        k.tuneCoarse = static_cast<std::uint8_t>(rate.coarseCorrection + 64);
        k.tuneFine = static_cast<std::uint8_t>(h);
    } else {
        k.tuneCoarse = static_cast<std::uint8_t>(rate.coarseCorrection + 65);
        k.tuneFine = static_cast<std::uint8_t>(h - 128);
    }
    k.sampleBlockCount = stereo ? 2 : 1;
    k.loopTune = r[4];
    k.format = r[56];
    // Bit 0 of byte 30 becomes bit 1 of the mode, and bit 6 of byte 31 becomes bit 0.
    k.playMode = static_cast<std::uint8_t>((r[30] & 1u) * 2 + ((r[31] >> 6) & 1u));
    k.loopFraction = static_cast<std::uint8_t>(r[32] >> 5);
    k.lpcCoef = static_cast<std::uint8_t>((r[31] >> 1) & 0x1Fu);
    k.pitchUpLimit = 0;
    k.wxcWaveLoop = 0;
    k.pad = 255;
    k.sampleRate = rate.sampleRate;
    // The older record stores distances around the loop start, the new keybank positions. With a
    // loop start of 1000 and distances of 200, 500 and 600, the start is 800, the loop end 1500
    // and the sample length 1600.
    const std::uint32_t loopStart = nibbleAddress(r + 40);
    k.startSamplePoint = loopStart - nibbleAddress(r + 6);
    k.loopStartSamplePoint = loopStart;
    k.loopEndSamplePoint = loopStart + nibbleAddress(r + 14);
    k.sampleLength = loopStart + nibbleAddress(r + 48);
    k.waveStartAddressL = nibbleAddress(r + 22);
    return k;
}

} // namespace

ContentConverter_vst_rack_qx::FixedRate
ContentConverter_vst_rack_qx::convertTuneToFs(unsigned int coarse, unsigned int fine) {
    for (const FixedFs& entry : FIXED_FS_TBL) {
        if (entry.coarse == coarse && entry.fine == fine) {
            return {entry.sampleRate, 0, 0};
        }
    }
    // The nearest coarse tune, the first of equals. An older coarse tune is a 7-bit value; one
    // beyond it still gets the nearest entry.
    std::size_t best = 0;
    int bestDistance = -1;
    for (std::size_t i = 0; i < FIXED_FS_TBL.size(); ++i) {
        if (i == exactOnlyEntry) {
            continue;
        }
        const int distance = std::abs(static_cast<int>(coarse) - FIXED_FS_TBL[i].coarse);
        // The strict comparison keeps the earlier entry on a tie: coarse 61 is 3 away from both 64
        // and 58, so it takes 44100 with a coarse correction of -3.
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    const FixedFs& entry = FIXED_FS_TBL[best];
    return {entry.sampleRate, static_cast<int>(coarse) - entry.coarse,
            static_cast<int>(fine) - entry.fine};
}

// The count is of records, not keybanks: a count of 3 can mean one stereo and one mono keybank.
// Keybanks added before an error stay in the waveform.
unsigned int ContentConverter_vst_rack_qx::convertWaveform(Data& input, WaveformData& waveform) {
    std::uint16_t count = 0;
    if (input.read(&count, 1) != 1) {
        return ContSrvResult_ReadError;
    }
    std::uint8_t record[keybankRecordSize];
    for (unsigned int i = 0; i < count; ++i) {
        if (input.read(record, keybankRecordSize) != keybankRecordSize) {
            return ContSrvResult_ReadError;
        }
        WaveformData::Keybank keybank = setDetaToWaveformKeybank(record);
        if (record[59] != 0) {
            // A stereo keybank: the right channel's record follows and counts as one more.
            std::uint8_t right[keybankRecordSize];
            if (input.read(right, keybankRecordSize) != keybankRecordSize) {
                return ContSrvResult_ReadError;
            }
            // Only the start address is taken from the right record; all other fields come from
            // the left one.
            keybank.waveStartAddressR = nibbleAddress(right + 22);
            ++i;
        }
        const std::uint32_t added = waveform.addKeybank(keybank);
        if (added != ContSrvResult_Success) {
            return added;
        }
    }
    return ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
