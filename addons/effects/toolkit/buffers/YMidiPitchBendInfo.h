#pragma once

#include <cstdint>

#include "addons/effects/toolkit/buffers/HPX_MidiData.h"
#include "addons/effects/toolkit/buffers/YTemplateMidiBufferInfo.h"

// The pitch-bend position (14 bits, centre 8192), frame by frame.
class YMidiPitchBendInfo {
public:
    virtual ~YMidiPitchBendInfo() = default;

    virtual void BeginProcess() { ring_.MarkerToEndPos(); }
    virtual void EndProcess() { ring_.BeginPosToMarker(); }
    virtual std::int64_t GetValue() const { return ring_.ConstGetMarkerValue(); }
    virtual std::int64_t GetValue(std::int64_t frame) const {
        return ring_.ConstGetValueByFrame(frame);
    }
    // data1 holds the low seven bits, data2 the high seven.
    virtual void AddPitchBend(int, int data1, int data2, std::int64_t frame) {
        ring_.SetValue(static_cast<std::int16_t>((data2 & 0x7F) * 128 + (data1 & 0x7F)), frame);
    }

private:
    YTemplateMidiBufferInfo<std::int16_t> ring_{kPitchBendCentre};
};
