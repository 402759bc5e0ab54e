#pragma once

#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"

// The wahs' effect: the toolkit's, with no behaviour of its own.
class YZLM_WahEffect : public YOldEffect_vst_rack_qx {
public:
    using YOldEffect_vst_rack_qx::YOldEffect_vst_rack_qx;
};
