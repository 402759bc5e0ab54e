#include "addons/effects/toolkit/buffers/YOldMidiEvent_vst_rack_qx.h"

std::int16_t YOldMidiEvent_vst_rack_qx::collectHeldKeys(std::int64_t count, bool atFrame,
                                                        std::int64_t frame,
                                                        std::int8_t* buffer) const {
    std::int64_t written = 0;
    for (int key = 0; buffer != nullptr && key < kMidiKeys && written < count; ++key) {
        if (atFrame ? IsNoteOn(key, frame) : IsNoteOn(key)) {
            buffer[written++] = static_cast<std::int8_t>(key);
        }
    }
    return static_cast<std::int16_t>(count);
}

std::int16_t YOldMidiEvent_vst_rack_qx::GetNoteOnInfo(std::int8_t* buffer) const {
    return collectHeldKeys(GetNoteOnCount(), false, 0, buffer);
}

std::int16_t YOldMidiEvent_vst_rack_qx::GetNoteOnInfo(std::int64_t frame,
                                                      std::int8_t* buffer) const {
    return collectHeldKeys(GetNoteOnCount(frame), true, frame, buffer);
}
