#pragma once

#include "addons/effects/common/ZlmControllerMeterCore.h"
#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The compressor's effect and storage: the toolkit's, with no behaviour of their own.
class YZLM_Comp418Effect : public YOldEffect_vst_rack_qx {
public:
    using YOldEffect_vst_rack_qx::YOldEffect_vst_rack_qx;
};

class YZLM_Comp418Storage : public YJ5VParameterStorage {};

// The compressor's DSP core: two level channels, the controller chosen by "Midi ".
class ZLM_Comp418 : public ZlmControllerMeterCore {
public:
    static constexpr std::int64_t kMidiIndex = 6;
    explicit ZLM_Comp418(YEffect* effect) : ZlmControllerMeterCore(effect, kMidiIndex, 2) {}
};
