#pragma once

#include <cstdint>

#include "addons/effects/toolkit/buffers/YMidiEvent.h"

// The effects' MIDI buffer: adds the controller that a DSP core follows (the wah's "Midi"
// parameter) and the held keys in ascending order.
class YOldMidiEvent_vst_rack_qx : public YMidiEvent {
public:
    virtual std::int16_t GetNoteOnCountA(std::int64_t frame) const {
        return static_cast<std::int16_t>(GetNoteOnCount(frame));
    }
    virtual std::int64_t GetNoteOn(int place) const { return GetNoteOnKeyNumber(place); }
    // Writes the held keys in ascending order (at most 128) and returns their count.
    virtual std::int16_t GetNoteOnInfo(std::int8_t* buffer) const;
    virtual std::int16_t GetNoteOnInfo(std::int64_t frame, std::int8_t* buffer) const;
    virtual std::int8_t GetLastNoteon(std::int64_t frame) const {
        return static_cast<std::int8_t>(GetLastNoteOn(frame));
    }
    virtual bool ChangeNoteOnInfoFlag(std::int64_t frame) { return ChangeNoteOnInfo(frame); }
    virtual void SetControlChangeNumber(std::int16_t controller) { controller_ = controller; }
    virtual std::int64_t GetControlValue(std::int64_t frame) const {
        return GetControlValue(controller_, frame);
    }
    virtual std::int64_t GetControlValue(int controller, std::int64_t frame) const {
        return GetControlChangeValue(controller, frame);
    }

    std::int16_t controlChangeNumber() const { return controller_; }

private:
    std::int16_t collectHeldKeys(std::int64_t count, bool atFrame, std::int64_t frame,
                                 std::int8_t* buffer) const;

    std::int16_t controller_ = 0;
};
