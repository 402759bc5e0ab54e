#pragma once

#include "platform/vst3/preset/PresetFile.h"

namespace Steinberg::Vst {

// A voice preset: a preset file whose controller-state chunk names a voice that lives in the
// instrument (marker 1, bank, program; 32-bit little-endian each), with an empty component-state
// chunk. Loading it makes the editor select that voice.
class VstJ5vPreset : public PresetFile {
public:
    // The banks a voice preset may name (the sixteenth, mixing, is not a voice bank) and the
    // program numbers within one.
    static constexpr int32 kLastBank = 14;
    static constexpr int32 kLastProgram = 127;

    // The stream stays the caller's.
    explicit VstJ5vPreset(IBStream* stream);

    // The whole file: header, empty "Comp", "Cont", "Info" when xml is given (a size of -1
    // takes the text to its terminator), list. False as soon as a write fails.
    bool savePreset(const FUID& classId, int32 bank, int32 program, const char* xml = nullptr,
                    int32 xmlSize = -1);
    // Reads a controller-state chunk from the stream's current position (hosts hand the chunk
    // itself). Bank and program are -1 unless the answer is true: marker 1, both numbers read
    // whole, the bank within 0..14 and the program within 0..127.
    bool loadPreset(int32& bank, int32& program);
    // Whether the chunk at the stream's position starts with marker 1; the position is kept.
    static bool isJ5vPreset(IBStream* stream);

private:
    bool storeComponentPresetData();
    bool storeEditControllerPresetData(int32 bank, int32 program);

    IBStream* stream_;
};

} // namespace Steinberg::Vst
