#pragma once

#include <cstdint>

#include "addons/effects/toolkit/buffers/YMidiControlChangeInfo.h"
#include "addons/effects/toolkit/buffers/YMidiNoteInfo.h"
#include "addons/effects/toolkit/buffers/YMidiPitchBendInfo.h"

// Frame-stamped MIDI messages turned into frame-accurate key, controller and pitch-bend state
// for a DSP core. A block is bracketed by BeginProcess and EndProcess.
class YMidiEvent {
public:
    virtual ~YMidiEvent() = default;

    virtual void BeginProcess();
    virtual void EndProcess();
    virtual std::int64_t GetVelocity(int key) const { return notes_.GetVelocity(key); }
    virtual std::int64_t GetVelocity(int key, std::int64_t frame) const {
        return notes_.GetVelocity(key, frame);
    }
    virtual bool IsNoteOn(int key) const { return notes_.IsNoteOn(key); }
    virtual bool IsNoteOn(int key, std::int64_t frame) const { return notes_.IsNoteOn(key, frame); }
    virtual std::int64_t GetLastNoteOn() const { return notes_.GetLastNoteOn(); }
    virtual std::int64_t GetLastNoteOn(std::int64_t frame) const {
        return notes_.GetLastNoteOn(frame);
    }
    virtual std::int64_t GetNoteOnKeyNumber(int place) const {
        return notes_.GetNoteOnKeyNumber(place);
    }
    virtual std::int64_t GetNoteOnKeyNumber(int place, std::int64_t frame) const {
        return notes_.GetNoteOnKeyNumber(place, frame);
    }
    virtual std::int64_t GetNoteOnCount() const { return notes_.GetNoteOnCount(); }
    virtual std::int64_t GetNoteOnCount(std::int64_t frame) const {
        return notes_.GetNoteOnCount(frame);
    }
    virtual bool ChangeNoteOnInfo(std::int64_t frame) { return notes_.ChangeNoteOnInfo(frame); }
    virtual std::int64_t GetControlChangeValue(int controller) const {
        return controllers_.GetValue(controller);
    }
    virtual std::int64_t GetControlChangeValue(int controller, std::int64_t frame) const {
        return controllers_.GetValue(controller, frame);
    }
    virtual std::int64_t GetPitchBendValue() const { return pitchBend_.GetValue(); }
    virtual std::int64_t GetPitchBendValue(std::int64_t frame) const {
        return pitchBend_.GetValue(frame);
    }
    // Note-off, note-on, controller (123 also releases every key) and pitch bend; every other
    // status is ignored.
    virtual void AddEvent(int status, int data1, int data2, std::int64_t frame);

    const YMidiNoteInfo& noteInfo() const { return notes_; }

private:
    YMidiNoteInfo notes_;
    YMidiControlChangeInfo controllers_;
    YMidiPitchBendInfo pitchBend_;
};
