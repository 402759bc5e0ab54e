#pragma once

#include "platform/vst3/abi/FUnknown.h"

#include <cstddef>

namespace Steinberg {

struct ViewRect {
    int32 left = 0;
    int32 top = 0;
    int32 right = 0;
    int32 bottom = 0;

    int32 getWidth() const { return right - left; }
    int32 getHeight() const { return bottom - top; }
};

static_assert(sizeof(ViewRect) == 16 && alignof(ViewRect) == 4);
static_assert(offsetof(ViewRect, left) == 0 && offsetof(ViewRect, top) == 4 &&
              offsetof(ViewRect, right) == 8 && offsetof(ViewRect, bottom) == 12);

// The window type of Linux hosts: parent is an XEmbed socket's window id cast to a pointer.
inline constexpr FIDString kPlatformTypeX11EmbedWindowID = "X11EmbedWindowID";

class IPlugFrame;

// A plug-in's editor inside a host window. Keys and wheel answer kResultTrue only when used;
// the native window is resized only in onSize.
class IPlugView : public FUnknown {
public:
    virtual tresult isPlatformTypeSupported(FIDString type) = 0;
    virtual tresult attached(void* parent, FIDString type) = 0;
    virtual tresult removed() = 0;
    virtual tresult onWheel(float distance) = 0;
    virtual tresult onKeyDown(char16 key, int16 keyCode, int16 modifiers) = 0;
    virtual tresult onKeyUp(char16 key, int16 keyCode, int16 modifiers) = 0;
    virtual tresult getSize(ViewRect* size) = 0;
    virtual tresult onSize(ViewRect* newSize) = 0;
    virtual tresult onFocus(TBool state) = 0;
    virtual tresult setFrame(IPlugFrame* frame) = 0;
    virtual tresult canResize() = 0;
    virtual tresult checkSizeConstraint(ViewRect* rect) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29};

protected:
    ~IPlugView() = default;
};

// The host's side of a view. A resize it grants reaches the view's onSize inside this call.
class IPlugFrame : public FUnknown {
public:
    virtual tresult resizeView(IPlugView* view, ViewRect* newSize) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3};

protected:
    ~IPlugFrame() = default;
};

namespace Vst {

// On the view: the parameter under a point of the editor.
class IParameterFinder : public FUnknown {
public:
    virtual tresult findParameter(int32 xPos, int32 yPos, ParamID& resultTag) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x0F618302, 0x215D4587, 0xA512073C, 0x77B9D383};

protected:
    ~IParameterFinder() = default;
};

} // namespace Vst
} // namespace Steinberg
