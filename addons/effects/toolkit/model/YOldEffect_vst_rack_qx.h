#pragma once

#include "addons/effects/toolkit/interfaces/HPX_TimeInfo.h"
#include "addons/effects/toolkit/model/YEffect.h"

class YOldMidiEvent_vst_rack_qx;

// The effect class of this system's effect editors: a MIDI buffer with a selected controller,
// level posting for the DSP core and numbered editor commands.
class YOldEffect_vst_rack_qx : public YEffect {
public:
    using YEffect::YEffect;

    void SetMidiEvent(YMidiEvent* buffer) override;
    YMidiEvent* CreateMidiEvent() override;

    // The MIDI buffer when it is of this system's kind, else null.
    virtual YOldMidiEvent_vst_rack_qx* GetMIDIEvent() const { return oldMidiEvent_; }
    // A level due now on a channel of the VU buffer; nothing without a buffer.
    virtual void setVuValue(std::int64_t channel, float level);
    virtual void resetVuValue(std::int64_t channel, float level);
    virtual bool DoEditorCommand(std::int64_t command, const void* data);
    virtual std::int64_t getOutputLatency() const { return outputLatency(); }
    virtual HPX_TimeInfo* getTimeInfo(std::int64_t);

private:
    YOldMidiEvent_vst_rack_qx* oldMidiEvent_ = nullptr;
    HPX_TimeInfo timeInfo_{};
};
