#pragma once

#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/buffers/YTemplateVuBufferInfo.h"

// The levels an effect shows, one queue per channel; the channel count is fixed at
// construction. Channels out of range are ignored and read 0.
class YVuBuffer {
public:
    YVuBuffer(std::int64_t channels, float initialLevel);
    virtual ~YVuBuffer() = default;

    virtual void SetValue(std::int64_t channel, float level, std::int64_t frame);
    virtual float GetValue(std::int64_t channel) const;
    virtual void SetOffsetFrame(std::int64_t frames);
    // Moves every pending level frames closer and makes the due ones current.
    virtual void DecFrame(std::int64_t frames);
    virtual void Update();
    // Drops the channel's pending levels and makes level current.
    virtual void ResetValue(std::int64_t channel, float level);
    virtual void ResetAllValue(float level);
    virtual std::int64_t GetNumVuChannels() const;

private:
    YTemplateVuBufferInfo* channel(std::int64_t index);

    std::vector<YTemplateVuBufferInfo> channels_;
};
