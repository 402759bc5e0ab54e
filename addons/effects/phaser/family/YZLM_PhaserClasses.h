#pragma once

#include "addons/effects/common/ZlmPassThroughCore.h"
#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The phasers' effect and storage: the toolkit's, with no behaviour of their own.
class YZLM_PhaserEffect : public YOldEffect_vst_rack_qx {
public:
    using YOldEffect_vst_rack_qx::YOldEffect_vst_rack_qx;
};

class YZLM_PhaserStorage : public YJ5VParameterStorage {};

// The stereo and mono phasers' DSP cores.
class ZLM_PhaserS : public ZlmPassThroughCore {
public:
    using ZlmPassThroughCore::ZlmPassThroughCore;
};

class ZLM_PhaserM : public ZlmPassThroughCore {
public:
    using ZlmPassThroughCore::ZlmPassThroughCore;
};
