/*
 * Checks how draw objects turn a stored description into canvas calls, read back from a recording
 * surface's log. A test describes an element with a Set call and then draws it; an element that
 * was never described, or is switched off, adds nothing to the log. The normal and the disabled
 * look have separate descriptions, and a description can be carried from one to the other in an
 * info record. Where a test clears the log midway, the later expectation covers only the calls
 * made since.
 */
#include "addons/effects/toolkit/drawing/YBitmap.h"
#include "addons/effects/toolkit/drawing/YOnscreenCanvas.h"
#include "addons/effects/toolkit/drawobjects/YDrawAnim.h"
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"
#include "addons/effects/toolkit/drawobjects/YDrawFont.h"
#include "addons/effects/toolkit/drawobjects/YDrawKnob.h"
#include "addons/effects/toolkit/drawobjects/YDrawLine.h"
#include "addons/effects/toolkit/drawobjects/YDrawPile.h"
#include "addons/effects/toolkit/drawobjects/YDrawText.h"
#include "addons/effects/toolkit/tests/support/RecordingCanvasImp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// All seven draw objects in one, as a drawn control combines them.
struct EveryElement : YDrawBack, YDrawLine, YDrawText, YDrawKnob, YDrawFont, YDrawAnim, YDrawPile {
    // Passes usable arguments to each element, such as a non-empty rectangle and text, so that an
    // empty log can only come from the missing description.
    void drawAll(YCanvas* c, bool disabled) {
        const YRect r{0, 0, 10, 10};
        if (disabled) {
            DisableDraw_DrawBack(c, 0, r);
            DisableDraw_DrawLine(c, 0, {0, 0}, {1, 1});
            DisableDraw_DrawText(c, 0, r, "x");
            DisableDraw_DrawKnob(c, 0, r);
            DisableDraw_DrawFont(c, 0, r, "x");
            DisableDraw_DrawAnim(c, 0, r, 1);
            DisableDraw_DrawPile(c, 0, r, 1, 3);
        } else {
            Draw_DrawBack(c, 0, r);
            Draw_DrawLine(c, 0, {0, 0}, {1, 1});
            Draw_DrawText(c, 0, r, "x");
            Draw_DrawKnob(c, 0, r);
            Draw_DrawFont(c, 0, r, "x");
            Draw_DrawAnim(c, 0, r, 1);
            Draw_DrawPile(c, 0, r, 1, 3);
        }
    }
};

class DrawObjectTest : public ::testing::Test {
protected:
    // The log comes first because the surface holds its address, and the canvas comes after the
    // surface it draws on.
    std::vector<std::string> log;
    RecordingCanvasImp screen{&log};
    YOnscreenCanvas canvas{&screen};
    // The size fits 31 frames of height 20 stacked downwards, since 31 * 20 = 620.
    YBitmap strip{new FixedBitmapImp(5, 20, 620)};
    YBitmap other{new FixedBitmapImp(6, 20, 20)};
};

TEST_F(DrawObjectTest, FreshDrawObjectDrawsNothingInEitherLook) {
    EveryElement element;
    element.drawAll(&canvas, false);
    element.drawAll(&canvas, true);
    EXPECT_TRUE(log.empty());
}

TEST_F(DrawObjectTest, OnOffKeepsTheDescription) {
    YDrawBack back;
    back.SetBackColor({1, 2, 3});
    back.DrawBackOff();
    back.Draw_DrawBack(&canvas, 0, {0, 0, 4, 4});
    EXPECT_TRUE(log.empty());
    // Nothing is described again after switching off, so the colour 1,2,3 in the log must have
    // survived DrawBackOff.
    back.DrawBackColor();
    back.Draw_DrawBack(&canvas, 0, {0, 0, 4, 4});
    // Setting a bitmap selects it at once, without a separate call to switch it on. The colour is
    // kept beside it, which the return to DrawBackColor below relies on.
    back.SetBackBitmap(&other, {2, 0});
    back.Draw_DrawBack(&canvas, 0, {0, 0, 4, 4});
    back.DrawBackColor();
    back.Draw_DrawBack(&canvas, 0, {0, 0, 4, 4});
    back.DisableDraw_DrawBack(&canvas, 0, {0, 0, 4, 4}); // disabled look never described
    EXPECT_EQ(log,
              (std::vector<std::string>{"screen: SetColor 1,2,3", "screen: FillRect 0,0,4,4",
                                        "screen: DrawBitmapCopy 6 0,0,4,4 2,0",
                                        "screen: SetColor 1,2,3", "screen: FillRect 0,0,4,4"}));

    // The record still names the bitmap although the colour is the active choice. Given to the
    // disabled look, it brings that choice along, hence two log entries: SetColor and FillRect.
    HPX_DrawBack_DrawInfo info;
    back.GetBackDrawInfo(info);
    EXPECT_EQ(info.bitmap, &other);
    back.SetDisableBackDrawInfo(info);
    log.clear();
    back.DisableDraw_DrawBack(&canvas, 0, {0, 0, 4, 4});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DrawObjectTest, StripFrameIndexIsClampedToItsFrames) {
    YDrawAnim anim;
    anim.SetAnimBitmap(&strip, 31, 20, {0, 0});
    // The source row is the clamped index times the frame height: 7 gives 140, 40 is held at frame
    // 30 and gives 600, and -4 is held at 0.
    for (const std::int64_t index : {-4L, 0L, 7L, 30L, 40L}) {
        anim.Draw_DrawAnim(&canvas, 0, {0, 0, 20, 20}, index);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"screen: DrawBitmapCopy 5 0,0,20,20 0,0",
                                             "screen: DrawBitmapCopy 5 0,0,20,20 0,0",
                                             "screen: DrawBitmapCopy 5 0,0,20,20 0,140",
                                             "screen: DrawBitmapCopy 5 0,0,20,20 0,600",
                                             "screen: DrawBitmapCopy 5 0,0,20,20 0,600"}));
    // Frame height 0 takes the rectangle's; a record without frames still draws its first.
    log.clear();
    HPX_DrawAnim_DrawInfo info;
    // With no frames, index 2 is held at 0, so the source stays at the offset 3,1 instead of
    // moving down by 2 * 15.
    YDrawAnim::SetAnimBitmap(&strip, 0, 0, {3, 1}, info);
    YDrawAnim::Draw_DrawAnim(&canvas, 0, {0, 0, 20, 15}, 2, info);
    anim.SetDisableAnimDrawInfo(info);
    // The copied record arrives switched on; turning it off again is why the log below has one
    // entry, from the normal look.
    anim.DisableDrawAnimOff();
    anim.DisableDraw_DrawAnim(&canvas, 0, {0, 0, 20, 15}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"screen: DrawBitmapCopy 5 0,0,20,15 3,1"}));
}

TEST_F(DrawObjectTest, BitmapFontPlacesGlyphsAndDrawsGlyphZeroForAMissingCharacter) {
    YDrawFont font;
    // A glyph's source row is its place in the character list times the height 8: '2' gives 16 and
    // '9' gives 72, while 'x' falls back to 0. The pen moves 6 to the right per character, missing
    // ones included.
    font.SetFontBitmap(&strip, "0123456789", 6, 8, kFontPlace_Left | kFontPlace_Top, {0, 0});
    font.Draw_DrawFont(&canvas, 0, {10, 20, 100, 40}, "2x9");
    EXPECT_EQ(log, (std::vector<std::string>{"screen: DrawBitmapCopy 5 10,20,16,28 0,16",
                                             "screen: DrawBitmapCopy 5 16,20,22,28 0,0",
                                             "screen: DrawBitmapCopy 5 22,20,28,28 0,72"}));
    // Centred, and right and bottom aligned.
    log.clear();
    // Centring halves the free space: (20 - 6) / 2 = 7 across and (20 - 8) / 2 = 6 down. With no
    // placement flags, the glyph ends at the right and bottom edges, starting at 14,12.
    font.SetFontBitmap(&strip, "0123456789", 6, 8, kFontPlace_Centre | kFontPlace_Middle, {0, 0});
    font.Draw_DrawFont(&canvas, 0, {0, 0, 20, 20}, "1");
    font.SetFontBitmap(&strip, "0123456789", 6, 8, 0, {0, 0});
    font.Draw_DrawFont(&canvas, 0, {0, 0, 20, 20}, "1");
    EXPECT_EQ(log, (std::vector<std::string>{"screen: DrawBitmapCopy 5 7,6,13,14 0,8",
                                             "screen: DrawBitmapCopy 5 14,12,20,20 0,8"}));
}

TEST_F(DrawObjectTest, CharacterListLongerThan255IsCut) {
    // The record holds the list in its own array, where index 255 is left for the terminator, so
    // the cut list still reads as a C string.
    const std::string list(300, 'a');
    HPX_DrawFont_DrawInfo info;
    YDrawFont::SetFontBitmap(&strip, list.c_str(), 6, 8, 0, {0, 0}, info);
    EXPECT_EQ(std::string(info.characters.data()).size(), 255u);
    EXPECT_EQ(info.characters[255], '\0');
}

TEST_F(DrawObjectTest, PileSplitsTheBarBetweenItsTwoBitmaps) {
    YDrawPile pile;
    pile.SetPileBitmap(&strip, {0, 0}, &other, {0, 100});
    const YRect bar{0, 0, 50, 10};
    // A value of 0 still issues both draws; the second bitmap simply gets a rectangle of zero
    // width.
    pile.Draw_DrawPile(&canvas, 0, bar, kPile_Horizontal, 0);
    pile.Draw_DrawPile(&canvas, 0, bar, kPile_Horizontal, 20);
    // From the far end, the second bitmap covers 50 - 20 = 30 up to 50. Its source point moves by
    // the same 30, to 30,100, so the picture stays fixed to the bar while the split moves.
    pile.Draw_DrawPile(&canvas, 0, bar, kPile_Horizontal | kPile_FromFarEnd, 20);
    pile.Draw_DrawPile(&canvas, 0, {0, 0, 10, 50}, 0, 20);
    pile.Draw_DrawPile(&canvas, 0, {0, 0, 10, 50}, kPile_FromFarEnd, 20);
    EXPECT_EQ(
        log,
        (std::vector<std::string>{
            "screen: DrawBitmapCopy 5 0,0,50,10 0,0", "screen: DrawBitmapCopy 6 0,0,0,10 0,100",
            "screen: DrawBitmapCopy 5 20,0,50,10 20,0", "screen: DrawBitmapCopy 6 0,0,20,10 0,100",
            "screen: DrawBitmapCopy 5 0,0,30,10 0,0", "screen: DrawBitmapCopy 6 30,0,50,10 30,100",
            "screen: DrawBitmapCopy 5 0,20,10,50 0,20", "screen: DrawBitmapCopy 6 0,0,10,20 0,100",
            "screen: DrawBitmapCopy 5 0,0,10,30 0,0",
            "screen: DrawBitmapCopy 6 0,30,10,50 0,130"}));
}

TEST_F(DrawObjectTest, LineAndTextPassTheirPenAndFont) {
    YDrawLine line;
    line.SetLineInfo({9, 9, 9}, 2, 1);
    line.Draw_DrawLine(&canvas, 0, {1, 2}, {3, 4});
    YDrawText text;
    // The 4 comes back as the last number of the DrawText entry. The surface logs SetFont without
    // values, so the other two numbers are not compared here.
    text.SetTextInfo({0, 0, 0}, 4, 1, 12);
    text.Draw_DrawText(&canvas, 0, {0, 0, 30, 10}, "Rate");
    text.DrawTextOff();
    text.Draw_DrawText(&canvas, 0, {0, 0, 30, 10}, "Rate");
    YDrawKnob knob;
    knob.SetKnobBitmap(&other, {0, 4});
    // Off and on again without a new description: the bitmap and its offset 0,4 must still be
    // there.
    knob.DrawKnobOff();
    knob.DrawKnobOn();
    knob.Draw_DrawKnob(&canvas, 0, {0, 0, 20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"screen: SetColor 9,9,9", "screen: SetPenWidth 2",
                                             "screen: SetPenStyle 1", "screen: MoveTo 1,2",
                                             "screen: LineTo 3,4", "screen: SetColor 0,0,0",
                                             "screen: SetFont", "screen: DrawText Rate 0,0,30,10 4",
                                             "screen: DrawBitmapCopy 6 0,0,20,20 0,4"}));
}

} // namespace
