#pragma once

#include <cstdint>

class YBitmapImp;
class YMatrixMenuImp;
class YTextEditImp;

// The host as the toolkit editor and its controls see it. Operations the host does not support
// answer false or null.
class YEditorWrapper {
public:
    virtual ~YEditorWrapper() = default;

    // A numbered effect property set on or read from the effect.
    virtual bool HPX_SetEffectProperty(std::int64_t id, const void* value) = 0;
    virtual bool HPX_GetEffectProperty(std::int64_t id, void* out) = 0;
    // The user changed parameter index to the normalized value; the host decides where it goes.
    virtual void HPX_SetEffectParameter(std::int64_t index, float value) = 0;
    virtual void HPX_SetSize(std::int64_t width, std::int64_t height) = 0;
    virtual void HPX_DoIdleStuff() = 0;
    // The caller owns what the three create operations return; null when not available.
    virtual YBitmapImp* HPX_CreateBitmapImp(std::int64_t resourceID) = 0;
    virtual YMatrixMenuImp* HPX_CreateMatrixMenuImp() = 0;
    virtual YTextEditImp* HPX_CreateTextEditImp() = 0;
};
