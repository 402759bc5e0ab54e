#include "addons/effects/toolkit/events/YEventStateSt.h"
#include "addons/effects/toolkit/tests/support/RecordingEventImp.h"

#include <gtest/gtest.h>

namespace {

TEST(EventTest, OriginMakesPointsLocalBothWays) {
    RecordingEventImp imp;
    imp.mouse = {130, 75};
    YEvent event(&imp);
    event.SetOrigin({100, 50});
    YPoint p;
    event.GetMouseLocation(p);
    // Local is global minus origin: 130 - 100 = 30 and 75 - 50 = 25. Setting the cursor goes the
    // other way, so 5, 6 reaches the platform as 105, 56.
    EXPECT_EQ(p, (YPoint{30, 25}));
    event.SetCursorPos({5, 6});
    EXPECT_EQ(imp.cursor, (YPoint{105, 56}));
    event.GetCursorPos(p);
    EXPECT_EQ(p, (YPoint{5, 6}));
    YRect r{100, 50, 110, 60};
    // Both rectangle conversions work in place, so the second one has to restore exactly what the
    // first one changed.
    event.ConvertGlobalToLocalRect(r);
    EXPECT_EQ(r, (YRect{0, 0, 10, 10}));
    event.ConvertLocalToGlobalRect(r);
    EXPECT_EQ(r, (YRect{100, 50, 110, 60}));
}

TEST(EventTest, CursorZeroResetsTheCursorInsteadOfSelectingIt) {
    RecordingEventImp imp;
    YEvent event(&imp);
    event.SetCursor(0);
    event.SetCursor(3);
    EXPECT_EQ(imp.calls, (std::vector<std::string>{"InitCursor", "SetCursor 3"}));
}

TEST(EventTest, DoubleClickTimeAsksThePlatformUntilOneIsSet) {
    RecordingEventImp imp;
    YEvent event(&imp);
    EXPECT_EQ(event.GetDoubleClickTime(), 500u);
    // The new platform value shows at once, so the event does not keep an earlier answer. After a
    // time is set on the event itself, the query count stays at 2.
    imp.doubleClickTime = 300;
    EXPECT_EQ(event.GetDoubleClickTime(), 300u);
    EXPECT_EQ(imp.doubleClickQueries, 2);
    event.SetDoubleClickTime(40);
    EXPECT_EQ(event.GetDoubleClickTime(), 40u);
    EXPECT_EQ(imp.doubleClickQueries, 2);
}

TEST(EventTest, StateGivesTheOriginBackWhenItsScopeIsLeftEarly) {
    RecordingEventImp imp;
    YEvent event(&imp);
    event.SetOrigin({1, 2});
    const auto guarded = [&event] {
        YEventStateSt state(&event);
        event.SetOrigin({40, 40});
        // The explicit return stands for any early exit; the state's destructor puts the origin
        // back however the scope is left.
        return;
    };
    guarded();
    YPoint origin;
    event.GetOrigin(origin);
    EXPECT_EQ(origin, (YPoint{1, 2}));
}

} // namespace
