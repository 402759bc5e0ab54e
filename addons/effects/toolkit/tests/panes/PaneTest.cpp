/*
 * Builds small trees of views and panes on the stack, drives them with hit tests, mouse calls,
 * draws and updates, and checks the answers. Recording panes and the recording canvas append text
 * lines to one shared log, so a single list shows both which panes were called and what reached
 * which surface, in order. Most tests compare that list with literal strings, while the rest read
 * state back from the panes or the editor. Tests that look at one later step clear the log just
 * before it.
 */
#include "addons/effects/toolkit/drawing/YOnscreenCanvas.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/panes/YHoverView.h"
#include "addons/effects/toolkit/panes/YOffscreenView.h"
#include "addons/effects/toolkit/tests/support/RecordingCanvasImp.h"
#include "addons/effects/toolkit/tests/support/RecordingEventImp.h"
#include "addons/effects/toolkit/tests/support/RecordingPane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class PaneTest : public ::testing::Test {
protected:
    // What reached the surface, without the drawing passes' brackets and clips.
    std::vector<std::string> drawn() const {
        // Compares by substring, so a line containing either word is dropped wherever the word
        // stands. Note that "pane Draw" stays, because it lacks the full "Drawing".
        std::vector<std::string> out;
        std::copy_if(log.begin(), log.end(), std::back_inserter(out), [](const std::string& l) {
            return l.find("Drawing") == std::string::npos &&
                   l.find("SetClipRect") == std::string::npos;
        });
        return out;
    }

    // Declared before the canvas that keeps writing to it: members are built in this order and
    // destroyed in reverse, so the log outlives its writer. The same holds for screen before
    // canvas and platform before event.
    std::vector<std::string> log;
    RecordingCanvasImp screen{&log};
    YOnscreenCanvas canvas{&screen};
    RecordingEventImp platform;
    YEvent event{&platform};
    YGuiEditor editor{nullptr};
};

TEST_F(PaneTest, LastAddedSubPaneWinsTheHitTestAndDrawsOnTop) {
    YView root(&editor, {0, 0, 300, 200});
    RecordingPane under(&log, "under", &editor);
    RecordingPane over(&log, "over", &editor);
    under.SetSize({10, 10, 60, 60});
    over.SetSize({40, 40, 90, 90});
    root.AddSubPane(&under);
    root.AddSubPane(&over);
    // The point 50,50 lies in both rectangles, since they overlap from 40 to 60 on each axis, so
    // the order of adding decides. At 20,20 there is just the lower pane.
    EXPECT_EQ(root.DoHitTest(&event, {50, 50}, 1, 0, 0), &over);
    EXPECT_EQ(root.DoHitTest(&event, {20, 20}, 1, 0, 0), &under);
    EXPECT_EQ(root.DoHitTest(&event, {200, 150}, 1, 0, 0), nullptr); // never the view itself
    root.DoDraw(&canvas, 0);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"under Draw", "screen: FillRect 10,10,60,60",
                                                 "over Draw", "screen: FillRect 40,40,90,90"}));
    // A pane already in the view is refused, which keeps it from being drawn and counted twice.
    EXPECT_FALSE(root.AddSubPane(&under));
    EXPECT_EQ(root.GetNumSubPanes(), 2);
}

TEST_F(PaneTest, HiddenViewHidesDisablesAndSilencesEverythingInside) {
    YView root(&editor, {0, 0, 300, 200});
    YView inner(&editor, {100, 50, 200, 150});
    RecordingPane pane(&log, "pane", &editor);
    pane.SetSize({0, 0, 20, 20});
    root.AddSubPane(&inner);
    inner.AddSubPane(&pane);
    // Points are in surface coordinates. The inner view starts at 100,50, so its 20 by 20 pane
    // covers 100 to 120 across and 50 to 70 down.
    EXPECT_EQ(root.DoHitTest(&event, {105, 55}, 1, 0, 0), &pane);
    inner.Hide();
    EXPECT_FALSE(pane.IsShow());
    EXPECT_EQ(root.DoHitTest(&event, {105, 55}, 1, 0, 0), nullptr);
    // Calling the pane directly skips the hit test, so this shows that the pane itself also
    // refuses the press when a view above it is hidden.
    EXPECT_FALSE(pane.DoMouseDown(&event, {105, 55}, 1, 0, 1000));
    // Both flags are raised so that the empty log is due to the hidden view and not to a lack of
    // pending updates.
    pane.WantUpdate(true);
    root.WantUpdate(true);
    root.DoUpdate(&canvas, 0, {});
    root.DoDraw(&canvas, 0);
    EXPECT_EQ(drawn(), (std::vector<std::string>{}));

    inner.Show();
    inner.SetMouseEnabled(false);
    EXPECT_FALSE(pane.GetMouseEnabled());
    EXPECT_EQ(root.DoHitTest(&event, {105, 55}, 1, 0, 0), nullptr);
    inner.SetCanvasEnabled(false);
    root.DoDraw(&canvas, 0);
    // The disabled state comes down from the inner view and selects DisableDraw in place of Draw.
    // The log was never cleared, so this single line also confirms that nothing was drawn earlier.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"pane DisableDraw"}));
}

TEST_F(PaneTest, DoubleClickBitReachesThePressTheDragsAndTheRelease) {
    YView root(&editor, {100, 50, 300, 250});
    RecordingPane pane(&log, "pane", &editor);
    pane.SetSize({0, 0, 50, 50});
    root.AddSubPane(&pane);
    // The second press comes 250 after the first, within this limit of 300; the third comes 750
    // after the second and counts as a single click.
    platform.doubleClickTime = 300;
    pane.DoMouseDown(&event, {110, 60}, 1, 0, 1000);
    pane.DoMouseUp(&event, {110, 60}, 1, 0, 1100);
    pane.DoMouseDown(&event, {110, 60}, 1, 0, 1250);
    pane.DoMouseDragged(&event, {112, 61}, 1, 0, 1300);
    pane.DoMouseUp(&event, {112, 61}, 1, 0, 1350);
    pane.DoMouseDown(&event, {110, 60}, 1, 0, 2000); // too late for a double click
    // Positions are local to the view at 100,50, so 110,60 arrives as 10,10. Each call passes
    // buttons 1, and the logged 9 is 1 plus the double-click bit 8, which lasts from the second
    // press through its drag and release.
    EXPECT_EQ(drawn(), (std::vector<std::string>{
                           "pane TakeFocus", "pane MouseDown 10,10 1", "pane MouseUp 10,10 1",
                           "pane TakeFocus", "pane MouseDown 10,10 9", "pane MouseDragged 12,11 9",
                           "pane MouseUp 12,11 9", "pane TakeFocus", "pane MouseDown 10,10 1"}));
    // The event's origin is given back after each call.
    YPoint origin;
    event.GetOrigin(origin);
    EXPECT_EQ(origin, (YPoint{0, 0}));
}

TEST_F(PaneTest, PaneThatTakesTheFocusGetsNoMouseDown) {
    RecordingPane pane(&log, "pane", &editor);
    pane.SetSize({0, 0, 50, 50});
    pane.acceptFocus = true;
    // A pane that accepts the focus consumes the press: the call returns true, yet the log stops
    // at TakeFocus.
    EXPECT_TRUE(pane.DoMouseDown(&event, {5, 5}, 1, 0, 1000));
    EXPECT_EQ(drawn(), (std::vector<std::string>{"pane TakeFocus"}));
    EXPECT_EQ(editor.GetFocusPane(), &pane);
    pane.DoLooseFocus(false);
    EXPECT_EQ(editor.GetFocusPane(), nullptr);
}

TEST_F(PaneTest, MouseEnableRectangleNarrowsTheSensitiveArea) {
    RecordingPane pane(&log, "pane", &editor);
    pane.SetSize({100, 50, 200, 150});
    EXPECT_EQ(pane.DoHitTest(&event, {199, 149}, 1, 0, 0), &pane);
    // The rectangle is given relative to the pane's own corner; adding 100,50 yields the
    // 100,50,110,60 read back below.
    pane.SetMouseEnableRect({0, 0, 10, 10});
    YRect sensitive;
    pane.GetMouseEnableRect_SuperViewOrigin(sensitive);
    EXPECT_EQ(sensitive, (YRect{100, 50, 110, 60}));
    EXPECT_EQ(pane.DoHitTest(&event, {109, 59}, 1, 0, 0), &pane);
    // Right and bottom edges are exclusive: 109,59 is the last point inside, while x 110 or y 60
    // already misses.
    EXPECT_EQ(pane.DoHitTest(&event, {110, 59}, 1, 0, 0), nullptr);
    EXPECT_EQ(pane.DoHitTest(&event, {100, 60}, 1, 0, 0), nullptr);
}

TEST_F(PaneTest, AutoResizeGrowsTheViewAroundItsPanes) {
    YView view(&editor, {20, 20, 20, 20});
    YPane pane(&editor);
    pane.SetSize({0, 0, 50, 30});
    view.AddSubPane(&pane);
    view.AutoResize();
    YRect rect;
    view.GetSize(rect);
    // The top left corner stays at 20,20 and the far corner moves to fit the pane: 20 + 50 = 70
    // and 20 + 30 = 50.
    EXPECT_EQ(rect, (YRect{20, 20, 70, 50}));
    pane.SetSize({0, 0, 10, 10});
    view.AutoResize(); // never shrinks
    view.GetSize(rect);
    EXPECT_EQ(rect, (YRect{20, 20, 70, 50}));
}

TEST_F(PaneTest, SameRectangleIsNoUpdateAndDeletingAPaneLeavesItsView) {
    YView view(&editor, {0, 0, 100, 100});
    auto pane = std::make_unique<YPane>(&editor);
    pane->SetSize({1, 1, 2, 2});
    // Cleared first, so that a flag left by the earlier steps cannot be mistaken for one raised by
    // the repeated SetSize.
    pane->WantUpdate(false);
    pane->SetSize({1, 1, 2, 2});
    EXPECT_FALSE(pane->GetUpdateFlag());
    view.AddSubPane(pane.get());
    view.WantUpdate(true);
    EXPECT_TRUE(pane->GetUpdateFlag()); // inherited from the view
    // Destroying the pane takes it out of its view, which would otherwise keep a dangling pointer.
    pane.reset();
    EXPECT_EQ(view.GetNumSubPanes(), 0);

    // A view deleted before its pane leaves the pane without a super view.
    YPane survivor(&editor);
    {
        YView temporary(&editor, {0, 0, 10, 10});
        temporary.AddSubPane(&survivor);
    }
    EXPECT_EQ(survivor.GetSuperView(), nullptr);
}

TEST_F(PaneTest, UpdateRectangleRedrawsAPaneOnlyWhereItMeetsIt) {
    RecordingPane pane(&log, "pane", &editor);
    pane.SetSize({50, 0, 90, 40});
    // With the flag down, the passed rectangle alone decides whether the pane redraws.
    pane.WantUpdate(false);
    pane.DoUpdate(&canvas, 0, {40, 0, 50, 10}); // ends where the pane begins
    pane.DoUpdate(&canvas, 0, {0, 0, 0, 0});
    EXPECT_TRUE(drawn().empty());
    pane.DoUpdate(&canvas, 0, {45, 0, 60, 10});
    // An overlap of 10 pixels is enough, and the pane then issues its fill for its full rectangle,
    // not for the overlap.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"pane Draw", "screen: FillRect 50,0,90,40"}));
}

TEST_F(PaneTest, ByTagOperationsActOnTheirTagOrOnEveryPane) {
    YPane pane(&editor);
    pane.SetTag(3);
    pane.HideByTag(4);
    EXPECT_TRUE(pane.IsShow());
    pane.HideByTag(3);
    EXPECT_FALSE(pane.IsShow());
    // The wildcard reaches the pane although its tag is 3.
    pane.ShowByTag(YPane::kAnyTag);
    EXPECT_TRUE(pane.IsShow());
    pane.SetMouseEnabledByTag(3, false);
    EXPECT_FALSE(pane.GetMouseEnabled());
}

TEST_F(PaneTest, OffscreenViewCopiesItsWholeCacheAndRedrawsOnlyFlaggedPanes) {
    YOffscreenView view(&editor, {100, 50, 200, 150});
    RecordingPane a(&log, "a", &editor);
    RecordingPane b(&log, "b", &editor);
    a.SetSize({0, 0, 10, 10});
    b.SetSize({20, 0, 30, 10});
    view.AddSubPane(&a);
    view.AddSubPane(&b);
    // The first update creates the cache at the view's size with its origin at 0,0, so pane b
    // fills at 20,0 and not at 120,50. The view's place on the screen enters only in the final
    // copy.
    view.DoUpdate(&canvas, 0, {});
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"screen: CreateOffscreen 0,0,100,100", "a Draw",
                                        "offscreen1: FillRect 0,0,10,10", "b Draw",
                                        "offscreen1: FillRect 20,0,30,10",
                                        "screen: DrawCanvasCopy offscreen1 100,50,200,150 0,0"}));
    log.clear();
    // Pane a keeps its pixels in the cache, so flagging b redraws b alone, but the copy to the
    // screen still covers the whole view.
    b.WantUpdate(true);
    view.DoUpdate(&canvas, 0, {});
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"b Draw", "offscreen1: FillRect 20,0,30,10",
                                        "screen: DrawCanvasCopy offscreen1 100,50,200,150 0,0"}));
    log.clear();
    view.DoUpdate(&canvas, 0, {});
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"screen: DrawCanvasCopy offscreen1 100,50,200,150 0,0"}));
}

TEST_F(PaneTest, HoverViewRecreatesBothCanvasesWhenItsRectangleChanges) {
    YHoverView view(&editor, {0, 0, 40, 30});
    EXPECT_EQ(view.GetNumSubPanes(), 2);
    EXPECT_EQ(view.GetBaseView()->GetSuperView(), &view);
    view.DoUpdate(&canvas, 0, {});
    const auto created = [this] {
        // The search at position 0 makes this a prefix test. It counts over the whole log, so the
        // number accumulates until the log is cleared.
        return std::count_if(log.begin(), log.end(), [](const std::string& l) {
            return l.rfind("screen: CreateOffscreen", 0) == 0;
        });
    };
    EXPECT_EQ(created(), 2);
    view.DoUpdate(&canvas, 0, {});
    EXPECT_EQ(created(), 2);
    view.SetSize({0, 0, 60, 30});
    log.clear();
    view.DoUpdate(&canvas, 0, {});
    EXPECT_EQ(created(), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "screen: CreateOffscreen 0,0,60,30"), 2);
    // Numbering runs on across the resize: the first pair took 1 and 2, so the canvas shown last
    // is the second of the new pair.
    EXPECT_EQ(log.back(), "screen: DrawCanvasCopy offscreen4 0,0,60,30 0,0");
}

TEST_F(PaneTest, HoverLayerIsDrawnOverTheCachedBaseAtEveryUpdate) {
    YHoverView view(&editor, {0, 0, 40, 30});
    RecordingPane base(&log, "base", &editor);
    RecordingPane hover(&log, "hover", &editor);
    base.SetSize({0, 0, 10, 10});
    hover.SetSize({5, 5, 15, 15});
    view.GetBaseView()->AddSubPane(&base);
    view.GetHoverView()->AddSubPane(&hover);
    view.DoUpdate(&canvas, 0, {});
    // The first update fills the base cache; clearing here leaves just the steps of a repeat
    // update.
    log.clear();
    view.DoUpdate(&canvas, 0, {});
    // Copying the cached base over the second canvas replaces the previous hover drawing, so the
    // hover pane must be drawn again even though nothing was flagged, while the base pane is not
    // called.
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"offscreen2: DrawCanvasCopy offscreen1 0,0,40,30 0,0",
                                        "hover Draw", "offscreen2: FillRect 5,5,15,15",
                                        "screen: DrawCanvasCopy offscreen2 0,0,40,30 0,0"}));
}

} // namespace
