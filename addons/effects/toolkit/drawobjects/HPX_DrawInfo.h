#pragma once

#include <array>
#include <cstdint>

#include "addons/effects/toolkit/common/YColor.h"
#include "addons/effects/toolkit/common/YPoint.h"

class YBitmap;

// The description of one drawn element of a control. Every record starts with its kind; a
// zeroed record draws nothing. Bitmaps belong to the editor's bitmap cache.
inline constexpr std::int64_t kDrawKind_Off = 0;
inline constexpr std::int64_t kDrawKind_On = 1;
inline constexpr std::int64_t kDrawKind_Bitmap = 1;
inline constexpr std::int64_t kDrawKind_Color = 2;

struct HPX_DrawBack_DrawInfo {
    std::int64_t kind = kDrawKind_Off;
    YBitmap* bitmap = nullptr;
    YPoint offset;
    YColor color;
};

struct HPX_DrawLine_DrawInfo {
    std::int64_t kind = kDrawKind_Off;
    YColor color;
    std::int64_t penWidth = 0;
    std::int64_t penStyle = 0;
};

struct HPX_DrawText_DrawInfo {
    std::int64_t kind = kDrawKind_Off;
    YColor color;
    std::int64_t textFlags = 0;
    std::int64_t font1 = 0;
    std::int64_t font2 = 0;
};

struct HPX_DrawKnob_DrawInfo {
    std::int64_t kind = kDrawKind_Off;
    YBitmap* bitmap = nullptr;
    YPoint offset;
};

// Placement flags of a bitmap-font text.
inline constexpr std::int64_t kFontPlace_Left = 1;
inline constexpr std::int64_t kFontPlace_Centre = 2;
inline constexpr std::int64_t kFontPlace_Top = 8;
inline constexpr std::int64_t kFontPlace_Middle = 16;

struct HPX_DrawFont_DrawInfo {
    std::int64_t kind = kDrawKind_Off;
    YBitmap* bitmap = nullptr;
    // The characters in glyph order, terminated.
    std::array<char, 256> characters{};
    std::int64_t charWidth = 0;
    std::int64_t charHeight = 0;
    std::int64_t placement = 0;
    YPoint offset;
};

struct HPX_DrawAnim_DrawInfo {
    std::int64_t kind = kDrawKind_Off;
    YBitmap* bitmap = nullptr;
    std::int64_t frameCount = 0;
    // 0 takes the height of the rectangle drawn into.
    std::int64_t frameHeight = 0;
    YPoint offset;
};

// Pile flags: a horizontal bar, and one that grows from the far end.
inline constexpr std::int64_t kPile_Horizontal = 1;
inline constexpr std::int64_t kPile_FromFarEnd = 8;

struct HPX_DrawPile_DrawInfo {
    std::int64_t kind = kDrawKind_Off;
    YBitmap* firstBitmap = nullptr;
    YPoint firstOffset;
    YBitmap* secondBitmap = nullptr;
    YPoint secondOffset;
};
