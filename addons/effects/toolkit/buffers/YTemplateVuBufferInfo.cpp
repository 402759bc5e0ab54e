/*
 * Keeps pending levels in a ring that is empty when the read and write positions meet. SetValue
 * appends, DecFrame counts the stored frames down, and Update then consumes the front entries that
 * came due.
 */
#include "addons/effects/toolkit/buffers/YTemplateVuBufferInfo.h"

void YTemplateVuBufferInfo::Initialize(float v) {
    current_ = v;
    readPos_ = writePos_ = 0;
}

void YTemplateVuBufferInfo::SetValue(float v, std::int64_t frame) {
    entries_[writePos_] = {v, frame + offset_};
    writePos_ = next(writePos_);
}

float YTemplateVuBufferInfo::GetValueByFrame(std::int64_t frame) const {
    float level = current_;
    // Stops at the first later entry, so the order of posting matters.
    for (int pos = readPos_; pos != writePos_ && entries_[pos].frame <= frame; pos = next(pos)) {
        level = entries_[pos].level;
    }
    return level;
}

void YTemplateVuBufferInfo::DecFrame(std::int64_t frames) {
    for (int pos = readPos_; pos != writePos_; pos = next(pos)) {
        entries_[pos].frame -= frames;
    }
}

void YTemplateVuBufferInfo::Update() {
    while (readPos_ != writePos_ && entries_[readPos_].frame <= 0) {
        current_ = entries_[readPos_].level;
        readPos_ = next(readPos_);
    }
}
