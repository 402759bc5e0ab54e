#include "addons/effects/toolkit/buffers/YMidiNoteInfo.h"

#include <algorithm>

namespace {

void removeKey(HPX_MidiNote_Data& state, int key) {
    state.velocity[key] = 0;
    const auto used = state.keys.begin() + state.count;
    const auto found = std::find(state.keys.begin(), used, key);
    if (found == used) {
        return;
    }
    std::copy(found + 1, used, found);
    *(used - 1) = -1;
    state.count = std::max<std::int64_t>(state.count - 1, 0);
}

std::int64_t velocityOf(const HPX_MidiNote_Data& state, int key) {
    return IsMidiDataByte(key) ? state.velocity[key] : 0;
}

std::int64_t lastOf(const HPX_MidiNote_Data& state) {
    return state.count > 0 ? state.keys[state.count - 1] : -1;
}

std::int64_t placeOf(const HPX_MidiNote_Data& state, int place) {
    return place >= 0 && place < kMidiKeys ? state.keys[place] : -1;
}

void copyOut(const std::array<std::int8_t, kMidiKeys>& from, std::int8_t* buffer) {
    if (buffer != nullptr) {
        std::copy(from.begin(), from.end(), buffer);
    }
}

} // namespace

void YMidiNoteInfo::AddNoteOff(int, int key, int, std::int64_t frame) {
    if (!IsMidiDataByte(key)) {
        return;
    }
    HPX_MidiNote_Data state = ring_.ConstGetEndValue();
    removeKey(state, key);
    ring_.SetValue(state, frame);
}

void YMidiNoteInfo::AddNoteOn(int, int key, int velocity, std::int64_t frame) {
    if (!IsMidiDataByte(key) || !IsMidiDataByte(velocity)) {
        return;
    }
    HPX_MidiNote_Data state = ring_.ConstGetEndValue();
    removeKey(state, key);
    if (velocity != 0) {
        // The count stops at 127: with every key held the last one takes the last place
        // uncounted.
        state.velocity[key] = static_cast<std::int8_t>(velocity);
        state.keys[state.count] = static_cast<std::int8_t>(key);
        state.count = std::min<std::int64_t>(state.count + 1, kMidiKeys - 1);
    }
    ring_.SetValue(state, frame);
}

void YMidiNoteInfo::AddAllNoteOff(int, int, int, std::int64_t frame) {
    ring_.SetValue(HPX_MidiNote_Data{}, frame);
}

std::int64_t YMidiNoteInfo::GetVelocity(int key) const {
    return velocityOf(ring_.ConstGetMarkerValue(), key);
}

std::int64_t YMidiNoteInfo::GetVelocity(int key, std::int64_t frame) const {
    return velocityOf(ring_.ConstGetValueByFrame(frame), key);
}

bool YMidiNoteInfo::IsNoteOn(int key) const {
    return GetVelocity(key) != 0;
}

bool YMidiNoteInfo::IsNoteOn(int key, std::int64_t frame) const {
    return GetVelocity(key, frame) != 0;
}

std::int64_t YMidiNoteInfo::GetLastNoteOn() const {
    return lastOf(ring_.ConstGetMarkerValue());
}

std::int64_t YMidiNoteInfo::GetLastNoteOn(std::int64_t frame) const {
    return lastOf(ring_.ConstGetValueByFrame(frame));
}

std::int64_t YMidiNoteInfo::GetNoteOnKeyNumber(int place) const {
    return placeOf(ring_.ConstGetMarkerValue(), place);
}

std::int64_t YMidiNoteInfo::GetNoteOnKeyNumber(int place, std::int64_t frame) const {
    return placeOf(ring_.ConstGetValueByFrame(frame), place);
}

std::int64_t YMidiNoteInfo::GetNoteOnCount() const {
    return ring_.ConstGetMarkerValue().count;
}

std::int64_t YMidiNoteInfo::GetNoteOnCount(std::int64_t frame) const {
    return ring_.ConstGetValueByFrame(frame).count;
}

bool YMidiNoteInfo::ChangeNoteOnInfo(std::int64_t frame) {
    const HPX_MidiNote_Data& now = ring_.ConstGetValueByFrame(frame);
    const bool changed = !(now == lastReported_);
    lastReported_ = now;
    return changed;
}

void YMidiNoteInfo::GetVelocityBuffer(std::int8_t* buffer) const {
    copyOut(ring_.ConstGetMarkerValue().velocity, buffer);
}

void YMidiNoteInfo::GetVelocityBuffer(std::int64_t frame, std::int8_t* buffer) const {
    copyOut(ring_.ConstGetValueByFrame(frame).velocity, buffer);
}

void YMidiNoteInfo::GetMonoKasBuffer(std::int8_t* buffer) const {
    copyOut(ring_.ConstGetMarkerValue().keys, buffer);
}

void YMidiNoteInfo::GetMonoKasBuffer(std::int64_t frame, std::int8_t* buffer) const {
    copyOut(ring_.ConstGetValueByFrame(frame).keys, buffer);
}
