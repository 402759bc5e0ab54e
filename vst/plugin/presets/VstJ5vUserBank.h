#pragma once

#include "platform/vst3/preset/PresetFile.h"

#include <vector>

namespace Steinberg::Vst {

// A user-bank preset: a preset file whose controller-state chunk carries a whole voice for one
// of the instrument's user banks (marker 2, bank, index, size n, then n bytes of the bridge's
// voice data), with an empty component-state chunk. Loading it writes the voice into the bank.
class VstJ5vUserBank : public PresetFile {
public:
    static constexpr int32 kLastIndex = 127;
    // Far more than any voice's data; a size beyond it is damage, never allocated.
    static constexpr int32 kMaxVoiceData = 1 << 20;

    // Whether bank is one of the user banks (8, 9, 10 and the drum user bank 14).
    static bool isUserBank(int32 bank);

    // The stream stays the caller's.
    explicit VstJ5vUserBank(IBStream* stream);

    // The whole file, as VstJ5vPreset::savePreset. A size below 1 (or above kMaxVoiceData, or
    // no data) writes no voice chunk and answers false before any meta information.
    bool saveUserBank(const FUID& classId, int32 bank, int32 index, int32 size, const char* data,
                      const char* xml = nullptr, int32 xmlSize = -1);
    // Reads a controller-state chunk from the stream's current position. True only for marker
    // 2, a user bank, an index within 0..127, and a size of 1..kMaxVoiceData that the stream
    // still holds and that arrives whole; the size is checked before anything is allocated.
    // Otherwise bank and index are -1, size 0 and data empty.
    bool loadUserBank(int32& bank, int32& index, int32& size, std::vector<char>& data);
    // Whether the chunk at the stream's position starts with marker 2; the position is kept.
    static bool isJ5vUserBank(IBStream* stream);

private:
    bool storeComponentUserBankData();
    bool storeEditControllerUserBankData(int32 bank, int32 index, int32 size, const char* data);

    IBStream* stream_;
};

} // namespace Steinberg::Vst
