#pragma once

#include <cstdint>

#include "addons/effects/toolkit/buffers/HPX_MidiData.h"
#include "addons/effects/toolkit/buffers/YTemplateMidiBufferInfo.h"

// The last value of every controller, frame by frame; controllers outside 0..127 read 0.
class YMidiControlChangeInfo {
public:
    virtual ~YMidiControlChangeInfo() = default;

    virtual void BeginProcess() { ring_.MarkerToEndPos(); }
    virtual void EndProcess() { ring_.BeginPosToMarker(); }
    virtual std::int64_t GetValue(int controller) const;
    virtual std::int64_t GetValue(int controller, std::int64_t frame) const;
    virtual void AddControlChange(int status, int controller, int value, std::int64_t frame);

private:
    YTemplateMidiBufferInfo<HPX_MidiControlChange_Data> ring_;
};
