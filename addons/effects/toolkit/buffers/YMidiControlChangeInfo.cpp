#include "addons/effects/toolkit/buffers/YMidiControlChangeInfo.h"

namespace {

std::int64_t valueOf(const HPX_MidiControlChange_Data& state, int controller) {
    return IsMidiDataByte(controller) ? state.value[controller] : 0;
}

} // namespace

std::int64_t YMidiControlChangeInfo::GetValue(int controller) const {
    return valueOf(ring_.ConstGetMarkerValue(), controller);
}

std::int64_t YMidiControlChangeInfo::GetValue(int controller, std::int64_t frame) const {
    return valueOf(ring_.ConstGetValueByFrame(frame), controller);
}

void YMidiControlChangeInfo::AddControlChange(int, int controller, int value, std::int64_t frame) {
    if (!IsMidiDataByte(controller) || !IsMidiDataByte(value)) {
        return;
    }
    HPX_MidiControlChange_Data state = ring_.ConstGetEndValue();
    state.value[controller] = static_cast<std::int8_t>(value);
    ring_.SetValue(state, frame);
}
