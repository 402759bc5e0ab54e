// The edit gestures an observer frames the editor's changes with, driven by a clock the test
// steps; and the manager's look-ups and filters over a real memory API.
#include "console/maps/EditorValues.h"
#include "testsupport/QtTestApplication.h"
#include "vst/vstserver/CVSTObserverManager.h"
#include "vst/vstserver/tests/support/BridgeFixture.h"

using namespace bridge_test;
using namespace EditorValues;

namespace {

// Milliseconds, shared by the observers of both test groups through steppedClock. It keeps its
// value from one case or test to the next, so code that depends on time sets it before the call
// that reads it.
std::int64_t steppedNow = 0;
std::int64_t steppedClock() {
    return steppedNow;
}

enum Action { Press, Release, Change, Check };
struct Step {
    // Time since the start of the case, not since the previous step; each case starts again at 0
    // with an observer of its own.
    std::int64_t atMs;
    Action action;
    // The callbacks this step makes ("" none), joined by ", ".
    const char* calls;
};
struct GestureCase {
    const char* what;
    std::vector<Step> steps;
};

// Joins the entries from index from to the end. With {"begin 7", "value 7 1"}, from 0 gives "begin
// 7, value 7 1" and from 1 gives "value 7 1"; from equal to the size gives an empty text, which is
// what a silent step expects.
std::string joined(const std::vector<std::string>& calls, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < calls.size(); ++i)
        out += (out.empty() ? "" : ", ") + calls[i];
    return out;
}

TEST(ObserverGesture, BeginAndEndFrameMouseDragsAndChangesWithoutTheMouse) {
    // An automatic gesture ends 2000 ms after its last change: a change at 1500 moves the end to
    // 3500, so the check at 3499 is still silent. A held button suspends that limit: in the drag,
    // the check at 2500 comes 2400 ms after the change at 100 and reports nothing. A press at 500
    // during an automatic gesture adds no second begin, and from then on only the release ends it.
    const GestureCase cases[] = {
        {"a drag",
         {{0, Press, "begin 7"},
          {100, Change, "value 7 1"},
          {2500, Check, ""},
          {2600, Change, "value 7 2"},
          {2700, Release, "end 7"},
          {5000, Check, ""}}},
        {"changes without the mouse end 2000 ms after the last",
         {{0, Change, "begin 7, value 7 1"},
          {1999, Check, ""},
          {2000, Check, "end 7"},
          {4100, Check, ""}}},
        {"a change at 1500 ms pushes the end back",
         {{0, Change, "begin 7, value 7 1"},
          {1500, Change, "value 7 2"},
          {2000, Check, ""},
          {3499, Check, ""},
          {3500, Check, "end 7"}}},
        {"a press takes over an automatic gesture",
         {{0, Change, "begin 7, value 7 1"},
          {500, Press, ""},
          {2600, Check, ""},
          {2700, Release, "end 7"},
          {2800, Release, ""}}},
        {"begin and end never nest",
         {{0, Press, "begin 7"}, {10, Press, ""}, {20, Release, "end 7"}, {30, Release, ""}}},
    };
    for (const GestureCase& c : cases) {
        // Made anew for each case, so an open gesture or an old call cannot reach the next one.
        // The record is declared before the observer that points to it and therefore outlives it.
        GestureRecord record;
        CVSTObserver observer(&record, 7, 47, 12, 0, &GestureRecord::value,
                              VstIObserver::kParamModeBoth, &GestureRecord::begin,
                              &GestureRecord::end);
        observer.setClock(&steppedClock);
        int value = 0;
        for (const Step& step : c.steps) {
            steppedNow = step.atMs;
            // Marks where this step's callbacks start, so that calls of earlier steps are not
            // compared again.
            const std::size_t before = record.calls.size();
            switch (step.action) {
            case Press:
                observer.setMouseState(true);
                break;
            case Release:
                observer.setMouseState(false);
                break;
            case Change:
                // Counts up from 1, which gives the 1 and 2 at the end of the expected value
                // texts.
                observer.editUpdate(++value);
                break;
            case Check:
                observer.checkTimeOut();
                break;
            }
            EXPECT_EQ(joined(record.calls, before), step.calls) << c.what << " at " << step.atMs;
        }
    }
}

class ObserverManager : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the record and the bridge still exist
    // while the observers are released. The tests detach their observers before this point.
    ~ObserverManager() override {
        for (CVSTObserver* observer : made)
            observer->release();
    }
    // The fixture keeps the observer and releases it at the end; a test must not release it, and
    // has to attach it to the manager itself.
    CVSTObserver* make(unsigned id, int element, int index, int channel,
                       VstIObserver::ParamModeType mode = VstIObserver::kParamModeMulti) {
        made.push_back(new CVSTObserver(&record, id, element, index, channel, &GestureRecord::value,
                                        mode, &GestureRecord::begin, &GestureRecord::end));
        made.back()->setClock(&steppedClock);
        return made.back();
    }

    QApplication& application = testApplication();
    BridgeEnvironment environment;
    ConnectedBridge bridge;
    // Refers into the bridge's object, so it must stay declared after bridge: members are
    // initialised in the order of their declaration.
    CVSTObserverManager& manager = *bridge.bridge->observerManager();
    GestureRecord record;
    std::vector<CVSTObserver*> made;
};

TEST_F(ObserverManager, LookUpsByIdAndByAddress) {
    CVSTObserver* volume = make(47012000, 47, 12, 0);
    // A second object with the same id and address, to show which of the two the manager answers
    // with.
    CVSTObserver* again = make(47012000, 47, 12, 0);
    manager.attach(volume);
    EXPECT_EQ(manager.searchObserver(47012000u), volume);
    // Before connectSimpleNotifier nothing is known by address.
    EXPECT_EQ(manager.searchObserver(47, 12, 0), nullptr);
    // The later observer takes over the id; the earlier one is not kept behind it, as the empty
    // look-up after detaching this one shows.
    manager.attach(again);
    EXPECT_EQ(manager.searchObserver(47012000u), again);
    manager.connectSimpleNotifier();
    EXPECT_EQ(manager.searchObserver(47, 12, 0), again);
    // The host learnt the editor's value.
    EXPECT_EQ(record.calls.back(),
              "value 47012000 " + std::to_string(bridge.editorValue(47, 12, 0)));
    // The channel is part of the address: 47, 12 on channel 1 does not find the observer of
    // channel 0.
    EXPECT_EQ(manager.searchObserver(47, 12, 1), nullptr);
    // Found just before, detached now: no look-up answers it.
    manager.detach(again);
    EXPECT_EQ(manager.searchObserver(47012000u), nullptr);
    EXPECT_EQ(manager.searchObserver(47, 12, 0), nullptr);
    manager.attach(volume);
    // Clears what is known by address, while the look-up by id goes on answering.
    manager.clearObserverData();
    EXPECT_EQ(manager.searchObserver(47, 12, 0), nullptr);
    EXPECT_EQ(manager.searchObserver(47012000u), volume);
    manager.detach(volume);
}

TEST_F(ObserverManager, EditorChangesAreReportedOnceWithAGestureWhileTheEditFlagIsSet) {
    CVSTObserver* volume = make(47012000, 47, 12, 0);
    manager.attach(volume);
    manager.connectSimpleNotifier();
    // Connecting has already reported the editor's current value, which would otherwise count
    // among the calls below.
    record.calls.clear();
    VstIVstConnect* editorSide = bridge.bridge;
    // The same value as the host's last one is not reported.
    editorSide->valueChangedNotification(47012000);
    EXPECT_TRUE(record.calls.empty());

    // An edit raises the host's edit flag; the memory API reports the change itself.
    steppedNow = 0;
    // No button is down, so this edit opens an automatic gesture at time 0, due to end at 2000.
    bridge.setEditorValue(47, 12, 33);
    EXPECT_EQ(bridge.editorValue(kEditFlag, kEditFlagVst), 1);
    EXPECT_EQ(joined(record.calls, 0), "begin 47012000, value 47012000 33");
    // The value 33 has been reported already, so this adds no call: the count is still 2 after the
    // check at 1999.
    editorSide->valueChangedNotification(47012000);
    steppedNow = 1999;
    volume->checkTimeOut();
    EXPECT_EQ(record.calls.size(), 2u);
    steppedNow = 2000;
    volume->checkTimeOut();
    EXPECT_EQ(record.calls.back(), "end 47012000");

    // A press and a release over the parameter's control.
    record.calls.clear();
    // With 2 the gesture begins and with 3 it ends; no value stands between them, since none
    // changed.
    editorSide->keyMouseEventNotification(2, 47012000);
    editorSide->keyMouseEventNotification(3, 47012000);
    EXPECT_EQ(joined(record.calls, 0), "begin 47012000, end 47012000");
    manager.detach(volume);
}

} // namespace
