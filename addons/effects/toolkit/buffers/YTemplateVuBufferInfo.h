#pragma once

#include <array>
#include <cstdint>

// One level channel: a queue of levels, each due at a frame, and the current level. A queue
// holds at most 255 pending levels; more posted before they fall due overwrite the oldest.
class YTemplateVuBufferInfo {
public:
    static constexpr int kEntries = 256;

    virtual ~YTemplateVuBufferInfo() = default;

    // Current level v, pending levels dropped; the offset frame stays.
    virtual void Initialize(float v);
    // Due at frame plus the offset frame.
    virtual void SetValue(float v, std::int64_t frame);
    virtual float GetCurValue() const { return current_; }
    // The level in force at frame, without making anything current.
    virtual float GetValueByFrame(std::int64_t frame) const;
    virtual void SetOffsetFrame(std::int64_t frames) { offset_ = frames; }
    virtual void DecFrame(std::int64_t frames);
    // Makes current every pending level that is due (frame 0 or less).
    virtual void Update();

private:
    static int next(int pos) { return (pos + 1) % kEntries; }

    struct Entry {
        float level = 0.0f;
        std::int64_t frame = 0;
    };
    std::array<Entry, kEntries> entries_{};
    float current_ = 0.0f;
    std::int64_t offset_ = 0;
    int readPos_ = 0;
    int writePos_ = 0;
};
