/*
 * Runs canvas calls against a recording surface and compares the text log it leaves, so an
 * expectation pins the chosen surface call, its order and its coordinates. The canvas adds its
 * origin to what it is given and picks the copy, transparent or blended call from the source's
 * state. An offscreen surface made through the canvas writes to the same log under its own prefix,
 * which lets one list check the order across surfaces.
 */
#include "addons/effects/toolkit/drawing/YBitmap.h"
#include "addons/effects/toolkit/drawing/YCanvasStateSt.h"
#include "addons/effects/toolkit/drawing/YOffscreenCanvas.h"
#include "addons/effects/toolkit/drawing/YOnscreenCanvas.h"
#include "addons/effects/toolkit/tests/support/RecordingCanvasImp.h"

#include <gtest/gtest.h>

namespace {

class CanvasTest : public ::testing::Test {
protected:
    // The order matters: the surface keeps the log's address and the canvas is built on the
    // surface, so both must be constructed later and destroyed earlier.
    std::vector<std::string> log;
    RecordingCanvasImp screen{&log};
    YOnscreenCanvas canvas{&screen};
};

TEST_F(CanvasTest, CallsReachTheSurfaceWithTheOriginAdded) {
    // The origin is added, not subtracted: the right edge 30 becomes 30 - 20 = 10 and the bottom
    // 15 becomes 15 - 10 = 5.
    canvas.SetOrigin({-20, -10});
    canvas.FillRect({20, 10, 30, 15});
    canvas.FrameRect({20, 10, 30, 15});
    canvas.SetClipRect({25, 10, 26, 11});
    canvas.MoveTo(20, 10);
    canvas.LineTo({21, 12});
    canvas.DrawText("Hi", {20, 10, 40, 20}, 1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"screen: FillRect 0,0,10,5", "screen: FrameRect 0,0,10,5",
                                        "screen: SetClipRect 5,0,6,1", "screen: MoveTo 0,0",
                                        "screen: LineTo 1,2", "screen: DrawText Hi 0,0,20,10 1"}));
}

TEST_F(CanvasTest, PolygonsGiveTheCallersPointsBackUnchanged) {
    canvas.SetOrigin({5, 7});
    YPoint points[3] = {{0, 0}, {10, 0}, {5, 5}};
    canvas.FramePoly(points, 3);
    // Drawing the same array twice would expose a shift left behind by the first call: the first
    // point would log as 10,14 instead of 5,7.
    canvas.FillPoly(points, 3);
    EXPECT_EQ(points[0], (YPoint{0, 0}));
    EXPECT_EQ(points[1], (YPoint{10, 0}));
    EXPECT_EQ(points[2], (YPoint{5, 5}));
    EXPECT_EQ(log, (std::vector<std::string>{"screen: FramePoly 5,7 15,7 10,12",
                                             "screen: FillPoly 5,7 15,7 10,12"}));
    canvas.FramePoly(nullptr, 3); // nothing to draw
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(CanvasTest, TransparentModeStartsOffAndASetColourSwitchesItOn) {
    YBitmap bitmap(new FixedBitmapImp(7, 30, 40));
    for (bool mode : {canvas.GetTransparentMode(), bitmap.GetTransparentMode()}) {
        EXPECT_FALSE(mode);
    }
    YColor c;
    canvas.GetTransparentColor(c);
    EXPECT_EQ(c, kHPX_TransparentColor);
    bitmap.GetTransparentColor(c);
    EXPECT_EQ(c, (YColor{255, 0, 255}));

    canvas.DrawBitmap(&bitmap, {0, 0, 30, 40}, {0, 10});
    // No mode setter is called here; the colour alone turns the next, otherwise identical,
    // DrawBitmap into the transparent call. The blended call below carries its alpha but no key
    // colour.
    bitmap.SetTransparentColor({1, 2, 3});
    EXPECT_TRUE(bitmap.GetTransparentMode());
    canvas.DrawBitmap(&bitmap, {0, 0, 30, 40}, {0, 10});
    canvas.DrawBitmapAlphablend(&bitmap, {0, 0, 30, 40}, {0, 10}, 128);
    EXPECT_EQ(log, (std::vector<std::string>{"screen: DrawBitmapCopy 7 0,0,30,40 0,10",
                                             "screen: DrawBitmapTransparent 7 0,0,30,40 0,10 1,2,3",
                                             "screen: DrawBitmapAlphablend 7 0,0,30,40 0,10 128"}));
    EXPECT_EQ(bitmap.GetWidth(), 30);
    EXPECT_EQ(bitmap.GetResourceID(), 7);
}

TEST_F(CanvasTest, OffscreenCanvasCoversItsRectangleFromItsFirstPixel) {
    // The top left corner turns into an origin of -100,-50, so the surface is only 100 by 100 and
    // global 100,50 lands on its pixel 0,0.
    YOffscreenCanvas cache(&canvas, {100, 50, 200, 150});
    EXPECT_TRUE(cache.IsOffscreen());
    EXPECT_FALSE(canvas.IsOffscreen());
    cache.FillRect({100, 50, 110, 60});
    // Copying the cache back: the source point is made global by the cache's own origin.
    canvas.DrawCanvas(&cache, {100, 50, 200, 150}, {100, 50});
    cache.SetTransparentColor({0, 0, 0});
    canvas.DrawCanvas(&cache, {100, 50, 200, 150}, {100, 50});
    canvas.DrawCanvasAlphablend(&cache, {0, 0, 1, 1}, {150, 60}, 9);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "screen: CreateOffscreen 0,0,100,100", "offscreen1: FillRect 0,0,10,10",
                       "screen: DrawCanvasCopy offscreen1 100,50,200,150 0,0",
                       "screen: DrawCanvasTransparent offscreen1 100,50,200,150 0,0",
                       "screen: DrawCanvasAlphablend offscreen1 0,0,1,1 50,10 9"}));
}

TEST_F(CanvasTest, DrawingPassRestoresTheOriginAndBracketsTheCalls) {
    canvas.SetOrigin({3, 4});
    {
        // The inner block ends the pass before the checks, since its destructor restores the
        // origin and logs EndDrawing.
        YCanvasStateSt pass(&canvas);
        canvas.SetOrigin({50, 50});
    }
    YPoint origin;
    canvas.GetOrigin(origin);
    EXPECT_EQ(origin, (YPoint{3, 4}));
    EXPECT_EQ(log, (std::vector<std::string>{"screen: BeginDrawing", "screen: EndDrawing"}));
}

TEST(CanvasWithoutSurfaceTest, DrawsNothingAndMeasuresZero) {
    YOnscreenCanvas canvas(nullptr);
    // A cache built on a canvas without a surface gets none either, so the calls below must return
    // before reaching one.
    YOffscreenCanvas cache(&canvas, {0, 0, 10, 10});
    canvas.FillRect({0, 0, 1, 1});
    cache.FillRect({0, 0, 1, 1});
    canvas.DrawCanvas(&cache, {0, 0, 1, 1}, {0, 0});
    canvas.DrawBitmap(nullptr, {0, 0, 1, 1}, {0, 0});
    EXPECT_EQ(canvas.GetFontHeight(), 0);
    EXPECT_EQ(cache.GetCanvasImp(), nullptr);
    YBitmap empty(nullptr);
    EXPECT_EQ(empty.GetHeight(), 0);
}

} // namespace
