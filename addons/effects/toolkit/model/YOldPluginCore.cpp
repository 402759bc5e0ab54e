#include "addons/effects/toolkit/model/YOldPluginCore.h"

#include "addons/effects/toolkit/model/YOldEffect_vst_rack_qx.h"

YOldPluginCore::YOldPluginCore(YEffect* effect)
    : YPluginCore(effect), oldEffect_(dynamic_cast<YOldEffect_vst_rack_qx*>(effect)) {}
