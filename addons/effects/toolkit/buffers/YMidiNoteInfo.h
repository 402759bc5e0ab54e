#pragma once

#include <cstdint>

#include "addons/effects/toolkit/buffers/HPX_MidiData.h"
#include "addons/effects/toolkit/buffers/YTemplateMidiBufferInfo.h"

// Held keys of a block, frame by frame. Queries without a frame answer the state at the end of
// the current block; keys outside 0..127 are no key (velocity 0, never held).
class YMidiNoteInfo {
public:
    virtual ~YMidiNoteInfo() = default;

    virtual void BeginProcess() { ring_.MarkerToEndPos(); }
    virtual void EndProcess() { ring_.BeginPosToMarker(); }
    virtual void AddNoteOff(int status, int key, int velocity, std::int64_t frame);
    // A velocity of 0 releases the key.
    virtual void AddNoteOn(int status, int key, int velocity, std::int64_t frame);
    virtual void AddAllNoteOff(int status, int data1, int data2, std::int64_t frame);
    virtual std::int64_t GetVelocity(int key) const;
    virtual std::int64_t GetVelocity(int key, std::int64_t frame) const;
    virtual bool IsNoteOn(int key) const;
    virtual bool IsNoteOn(int key, std::int64_t frame) const;
    // The most recently pressed key still held, -1 when none.
    virtual std::int64_t GetLastNoteOn() const;
    virtual std::int64_t GetLastNoteOn(std::int64_t frame) const;
    // The key at a place of the pressing order, -1 for an empty or no place.
    virtual std::int64_t GetNoteOnKeyNumber(int place) const;
    virtual std::int64_t GetNoteOnKeyNumber(int place, std::int64_t frame) const;
    virtual std::int64_t GetNoteOnCount() const;
    virtual std::int64_t GetNoteOnCount(std::int64_t frame) const;
    // Whether the state at frame differs from the one last reported; it becomes the last one.
    virtual bool ChangeNoteOnInfo(std::int64_t frame);
    // Each copies 128 entries.
    virtual void GetVelocityBuffer(std::int8_t* buffer) const;
    virtual void GetVelocityBuffer(std::int64_t frame, std::int8_t* buffer) const;
    virtual void GetMonoKasBuffer(std::int8_t* buffer) const;
    virtual void GetMonoKasBuffer(std::int64_t frame, std::int8_t* buffer) const;

    const YTemplateMidiBufferInfo<HPX_MidiNote_Data>& ring() const { return ring_; }

private:
    YTemplateMidiBufferInfo<HPX_MidiNote_Data> ring_;
    HPX_MidiNote_Data lastReported_;
};
