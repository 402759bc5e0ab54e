#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"

#include "addons/effects/toolkit/buffers/YOldMidiEvent_vst_rack_qx.h"
#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/model/HPX_PropertyCodes.h"

void YOldEffect_vst_rack_qx::SetMidiEvent(YMidiEvent* buffer) {
    YEffect::SetMidiEvent(buffer);
    oldMidiEvent_ = dynamic_cast<YOldMidiEvent_vst_rack_qx*>(midiEvent());
}

YMidiEvent* YOldEffect_vst_rack_qx::CreateMidiEvent() {
    return new YOldMidiEvent_vst_rack_qx;
}

void YOldEffect_vst_rack_qx::setVuValue(std::int64_t channel, float level) {
    if (vuBuffer() != nullptr) {
        vuBuffer()->SetValue(channel, level, 0);
    }
}

void YOldEffect_vst_rack_qx::resetVuValue(std::int64_t channel, float level) {
    if (vuBuffer() != nullptr) {
        vuBuffer()->ResetValue(channel, level);
    }
}

bool YOldEffect_vst_rack_qx::DoEditorCommand(std::int64_t command, const void* data) {
    return SetEditorProperty(EditorProperty_Command + command, data);
}

HPX_TimeInfo* YOldEffect_vst_rack_qx::getTimeInfo(std::int64_t) {
    GetTimeInfo(timeInfo_);
    return &timeInfo_;
}
