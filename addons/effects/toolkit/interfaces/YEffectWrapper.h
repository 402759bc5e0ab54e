#pragma once

#include <cstdint>

#include "addons/effects/toolkit/interfaces/HPX_TimeInfo.h"

// The host as the effect model sees it.
class YEffectWrapper {
public:
    virtual ~YEffectWrapper() = default;

    // A numbered editor property for the toolkit editor; false when there is no editor.
    virtual bool HPX_SetEditorProperty(std::int64_t id, const void* value) = 0;
    virtual bool HPX_GetEditorProperty(std::int64_t id, void* out) = 0;
    // The definition of parameter index changed.
    virtual void HPX_ParameterInfoChanged(std::int64_t index) = 0;
    virtual HPX_TimeInfo& HPX_GetTimeInfo(HPX_TimeInfo& info) = 0;
};
