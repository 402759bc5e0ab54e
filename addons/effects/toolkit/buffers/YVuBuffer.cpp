/*
 * Spreads buffer-wide calls over a fixed vector of level queues and routes indexed calls to one of
 * them after a range check. Time moves only through DecFrame, while Update merely collects levels
 * that are already due.
 */
#include "addons/effects/toolkit/buffers/YVuBuffer.h"

#include <algorithm>

// A negative count becomes 0 here, since cast to size_t it would ask for a huge vector.
YVuBuffer::YVuBuffer(std::int64_t channels, float initialLevel)
    : channels_(static_cast<std::size_t>(std::max<std::int64_t>(channels, 0))) {
    ResetAllValue(initialLevel);
}

YTemplateVuBufferInfo* YVuBuffer::channel(std::int64_t index) {
    return index >= 0 && index < GetNumVuChannels() ? &channels_[static_cast<std::size_t>(index)]
                                                    : nullptr;
}

void YVuBuffer::SetValue(std::int64_t index, float level, std::int64_t frame) {
    if (auto* c = channel(index)) {
        c->SetValue(level, frame);
    }
}

// Repeats the range check of channel(), which is not const.
float YVuBuffer::GetValue(std::int64_t index) const {
    return index >= 0 && index < GetNumVuChannels()
               ? channels_[static_cast<std::size_t>(index)].GetCurValue()
               : 0.0f;
}

void YVuBuffer::SetOffsetFrame(std::int64_t frames) {
    for (auto& c : channels_) {
        c.SetOffsetFrame(frames);
    }
}

void YVuBuffer::DecFrame(std::int64_t frames) {
    for (auto& c : channels_) {
        // Counting down first lets a level stored at frame 64 become current in this same call
        // when frames is 64.
        c.DecFrame(frames);
        c.Update();
    }
}

void YVuBuffer::Update() {
    for (auto& c : channels_) {
        c.Update();
    }
}

void YVuBuffer::ResetValue(std::int64_t index, float level) {
    if (auto* c = channel(index)) {
        c->Initialize(level);
    }
}

void YVuBuffer::ResetAllValue(float level) {
    for (auto& c : channels_) {
        c.Initialize(level);
    }
}

std::int64_t YVuBuffer::GetNumVuChannels() const {
    return static_cast<std::int64_t>(channels_.size());
}
