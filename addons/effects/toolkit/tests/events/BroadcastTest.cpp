/*
 * Checks the two-sided link between broadcasters and listeners: either side can make or break it,
 * both sides then agree, and destroying one side removes it from the other. A recording listener
 * collects what it hears, so a test can count deliveries after links change, while either side is
 * switched off for a scope, or when a listener unlinks itself in the middle of a delivery.
 */
#include "addons/effects/toolkit/events/YBroadcaster.h"
#include "addons/effects/toolkit/events/YBroadcastingStateSt.h"
#include "addons/effects/toolkit/events/YListener.h"
#include "addons/effects/toolkit/events/YListeningStateSt.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

class Hearing : public YListener {
public:
    std::vector<std::pair<std::int64_t, float>> heard;
    std::vector<std::int64_t> messages;
    // When set, the listener drops this broadcaster from inside its own callback, changing the
    // listener list while the broadcaster is walking it.
    YBroadcaster* leaveOnHearing = nullptr;

    void ListenToValueChanged(std::int64_t index, float value) override {
        heard.emplace_back(index, value);
        if (leaveOnHearing != nullptr) {
            RemoveBroadcaster(leaveOnHearing);
        }
    }
    void ListenToMessage(std::int64_t id, void*) override { messages.push_back(id); }
};

TEST(BroadcastTest, EachLinkIsMadeAndBrokenOnceOnBothSidesWhicheverSideStarts) {
    YBroadcaster control;
    Hearing editor;
    EXPECT_TRUE(control.AddListener(&editor));
    EXPECT_FALSE(control.AddListener(&editor));
    // The link made from the control's side already exists on the editor's side too, so adding it
    // from there is a duplicate and answers false.
    EXPECT_FALSE(editor.AddBroadcaster(&control));
    EXPECT_TRUE(editor.HasBroadcaster(&control));
    EXPECT_FALSE(control.AddListener(nullptr));

    EXPECT_TRUE(editor.RemoveBroadcaster(&control));
    EXPECT_FALSE(control.HasListener(&editor));
    // The link was broken from the editor's side a moment ago, so there is nothing left to remove
    // here.
    EXPECT_FALSE(control.RemoveListener(&editor));

    EXPECT_TRUE(editor.AddBroadcaster(&control));
    EXPECT_TRUE(control.HasListener(&editor));
    control.BroadcastValueChanged(2, 0.5f);
    EXPECT_EQ(editor.heard.size(), 1u); // one link, heard once
    EXPECT_TRUE(control.RemoveListener(&editor));
    EXPECT_FALSE(editor.HasBroadcaster(&control));
}

TEST(BroadcastTest, DeletingEitherSideUnlinksItFromTheOther) {
    Hearing editor;
    // Heap objects let the test end each lifetime at a chosen point, on the broadcaster's side
    // first and then on the listener's.
    auto first = std::make_unique<YBroadcaster>();
    auto second = std::make_unique<YBroadcaster>();
    first->AddListener(&editor);
    second->AddListener(&editor);
    first.reset();
    EXPECT_TRUE(editor.HasBroadcaster(second.get()));
    second->BroadcastValueChanged(1, 0.25f);

    auto other = std::make_unique<Hearing>();
    second->AddListener(other.get());
    other.reset();
    second->BroadcastValueChanged(1, 0.75f); // would reach the freed listener otherwise
    // One value came before the other listener was deleted and one after, 0.25 and 0.75; both
    // arrived.
    EXPECT_EQ(editor.heard.size(), 2u);
    second.reset();
    EXPECT_FALSE(editor.HasBroadcaster(nullptr));
}

TEST(BroadcastTest, BroadcastingOffReachesNobodyAndListeningOffSkipsOnlyThatListener) {
    YBroadcaster control;
    Hearing a, b;
    control.AddListener(&a);
    control.AddListener(&b);
    {
        // The state object switches broadcasting off and gives the earlier setting back when the
        // block ends, which the check after it confirms.
        YBroadcastingStateSt quiet(&control, false);
        control.BroadcastValueChanged(0, 1.0f);
        control.BroadcastMessage(9, nullptr);
    }
    EXPECT_TRUE(control.IsBroadcasting());
    EXPECT_TRUE(a.heard.empty() && b.heard.empty() && a.messages.empty());
    {
        YListeningStateSt deaf(&a, false);
        // Only the first listener is deaf. It misses both the value and the message, while the
        // second gets each of them once.
        control.BroadcastValueChanged(3, 0.5f);
        control.BroadcastMessage(9, nullptr);
    }
    EXPECT_TRUE(a.IsListening());
    EXPECT_TRUE(a.heard.empty());
    EXPECT_EQ(b.heard, (std::vector<std::pair<std::int64_t, float>>{{3, 0.5f}}));
    EXPECT_EQ(b.messages, (std::vector<std::int64_t>{9}));
}

TEST(BroadcastTest, ListenerLeavingWhileItHearsEndsTheWalkSafely) {
    YBroadcaster control;
    Hearing leaving, staying;
    leaving.leaveOnHearing = &control;
    control.AddListener(&leaving);
    control.AddListener(&staying);
    // Whether the staying listener hears this first value is left open: the test looks only at its
    // last one, after a second broadcast that the leaving listener no longer gets.
    control.BroadcastValueChanged(4, 0.1f);
    EXPECT_FALSE(control.HasListener(&leaving));
    control.BroadcastValueChanged(4, 0.2f);
    EXPECT_EQ(leaving.heard.size(), 1u);
    EXPECT_EQ(staying.heard.back().second, 0.2f);
}

} // namespace
