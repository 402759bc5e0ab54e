#pragma once

#include "addons/effects/common/ZlmPassThroughCore.h"
#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The flanger's effect and storage: the toolkit's, with no behaviour of their own.
class YZLM_FlangerEffect : public YOldEffect_vst_rack_qx {
public:
    using YOldEffect_vst_rack_qx::YOldEffect_vst_rack_qx;
};

class YZLM_FlangerStorage : public YJ5VParameterStorage {};

class ZLM_Flanger : public ZlmPassThroughCore {
public:
    using ZlmPassThroughCore::ZlmPassThroughCore;
};
