/*
 * Couples an owned image implementation with the transparency settings that YCanvas::DrawBitmap
 * reads to choose between a plain copy and a draw that leaves one colour out.
 */
#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YColor.h"
#include "addons/effects/toolkit/drawing/YBitmapImp.h"

// One image of the effect; owns its platform implementation. Without one it measures 0.
class YBitmap {
public:
    explicit YBitmap(YBitmapImp* imp) : imp_(imp) {}
    // A copy would hold the same implementation pointer, and both destructors would delete it.
    YBitmap(const YBitmap&) = delete;
    YBitmap& operator=(const YBitmap&) = delete;
    virtual ~YBitmap() { delete imp_; }

    // The pointer stays owned by this object, so callers must not delete it.
    virtual YBitmapImp* GetBitmapImp() const { return imp_; }
    // Also switches transparent mode on.
    virtual void SetTransparentColor(const YColor& color) {
        transparentColor_ = color;
        transparentMode_ = true;
    }
    virtual void GetTransparentColor(YColor& color) const { color = transparentColor_; }
    // Switching off keeps the stored colour for a later switch on.
    virtual void SetTransparentMode(bool on) { transparentMode_ = on; }
    virtual bool GetTransparentMode() const { return transparentMode_; }
    virtual std::int64_t GetResourceID() const { return imp_ ? imp_->GetResourceID() : 0; }
    virtual std::int64_t GetWidth() const { return imp_ ? imp_->GetWidth() : 0; }
    virtual std::int64_t GetHeight() const { return imp_ ? imp_->GetHeight() : 0; }

private:
    YBitmapImp* imp_;
    YColor transparentColor_ = kHPX_TransparentColor;
    bool transparentMode_ = false;
};
