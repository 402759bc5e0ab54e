// Edits from the editor in a host that is not a unicode host wait for the controller's timer.
// In a host whose timer never runs they must not pile up, and whatever arrives keeps each
// gesture whole.
#include "vst/plugin/controller/GuiEventQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Q = GuiEventQueue;

// Pushes edits into a GuiEventQueue and compares what drain hands over, written as short texts.
// The queue merges by parameter: however many edits came in, each parameter yields at most one
// begin, its latest value and one end, in the order the parameters were first edited. That merging
// bounds the queue by the number of parameters, not of edits. Draining also empties it.
std::vector<std::string> drained(GuiEventQueue& queue) {
    std::vector<std::string> calls;
    queue.drain([&](Q::GuiEvent kind, Steinberg::Vst::ParamID id, double value) {
        // Indexed by the enum's value, so this order must match kBeginEdit, kEndEdit,
        // kPerformEdit.
        const char* names[] = {"begin", "end", "perform"};
        // to_string gives six decimals, and four characters of them are kept: 0.250000 becomes
        // 0.25. The rest is cut, not rounded.
        calls.push_back(std::string(names[kind]) + " " + std::to_string(id) +
                        (kind == Q::kPerformEdit ? " " + std::to_string(value).substr(0, 4) : ""));
    });
    return calls;
}

TEST(GuiEventQueueTest, GesturesArriveWholeWithTheirLatestValue) {
    struct Case {
        const char* what;
        std::vector<std::tuple<Q::GuiEvent, Steinberg::Vst::ParamID, double>> pushed;
        std::vector<std::string> delivered;
    };
    // Two whole gestures on one parameter merge into one that carries 0.9; the 0.1 is never
    // delivered. With two interleaved parameters, 2 comes out first because it began first, though
    // 1 got its value earlier. A lone change gets no begin or end added.
    const Case cases[] = {
        {"one gesture",
         {{Q::kBeginEdit, 1, 0}, {Q::kPerformEdit, 1, 0.25}, {Q::kEndEdit, 1, 0}},
         {"begin 1", "perform 1 0.25", "end 1"}},
        {"many moves of one drag",
         {{Q::kBeginEdit, 1, 0},
          {Q::kPerformEdit, 1, 0.1},
          {Q::kPerformEdit, 1, 0.2},
          {Q::kPerformEdit, 1, 0.3},
          {Q::kEndEdit, 1, 0}},
         {"begin 1", "perform 1 0.30", "end 1"}},
        {"a second gesture before the first was delivered",
         {{Q::kBeginEdit, 1, 0},
          {Q::kPerformEdit, 1, 0.1},
          {Q::kEndEdit, 1, 0},
          {Q::kBeginEdit, 1, 0},
          {Q::kPerformEdit, 1, 0.9},
          {Q::kEndEdit, 1, 0}},
         {"begin 1", "perform 1 0.90", "end 1"}},
        {"two parameters in the order first edited",
         {{Q::kBeginEdit, 2, 0},
          {Q::kBeginEdit, 1, 0},
          {Q::kPerformEdit, 1, 0.5},
          {Q::kPerformEdit, 2, 0.75},
          {Q::kEndEdit, 2, 0},
          {Q::kEndEdit, 1, 0}},
         {"begin 2", "perform 2 0.75", "end 2", "begin 1", "perform 1 0.50", "end 1"}},
        {"a change without a gesture", {{Q::kPerformEdit, 7, 0.5}}, {"perform 7 0.50"}},
    };
    for (const Case& c : cases) {
        GuiEventQueue queue(195);
        for (const auto& [kind, id, value] : c.pushed)
            queue.push(kind, id, value);
        EXPECT_EQ(drained(queue), c.delivered) << c.what;
        EXPECT_TRUE(queue.empty()) << c.what;
    }
}

TEST(GuiEventQueueTest, StaysBoundedWhereNoTimerRuns) {
    // Five parameters compete for three places: 4 and 5 never get in, while 1 to 3 go on taking
    // newer values in the full queue.
    GuiEventQueue queue(3);
    for (int round = 0; round < 10000; ++round)
        for (Steinberg::Vst::ParamID id = 1; id <= 5; ++id) {
            queue.push(Q::kBeginEdit, id, 0);
            // The last round sends 9999 / 10000.0 = 0.9999, which the text form cuts to 0.99.
            queue.push(Q::kPerformEdit, id, round / 10000.0);
            queue.push(Q::kEndEdit, id, 0);
        }
    const auto calls = drained(queue);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 1", "perform 1 0.99", "end 1", "begin 2",
                                               "perform 2 0.99", "end 2", "begin 3",
                                               "perform 3 0.99", "end 3"}));
}

} // namespace
