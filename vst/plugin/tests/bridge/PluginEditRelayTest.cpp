// Edits made in the editor reach the host's component handler: at once in a unicode host, and
// otherwise at the controller's next run-loop timer, in gesture order. The editor's change is
// made on the bridge's memory API as an editor control makes it.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "platform/vst3/host/RecordingComponentHandler.h"
#include "platform/vst3/host/SteppedRunLoop.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/bridge/SteppedObserverClock.h"
#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/CVSTObserver.h"
#include "vst/vstserver/CVSTObserverManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;
using Call = RecordingComponentHandler::Call;

constexpr ParamID kVolume1 = 47012000;

class PluginEditRelayTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        std::optional<HostApplication::WideIdentity> wide;
        if (GetParam())
            wide = HostApplication::WideIdentity{u"1.0.0", u"", u"", true};
        host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests", wide));
        host->setExtension(runLoop->unknown());
        plugin = std::make_unique<LoadedPlugin>(host.get());
        ASSERT_TRUE(plugin->controller);
        ASSERT_EQ(plugin->controller->setComponentHandler(handler.get()), kResultOk);
        editor = plugin->connectThroughProxy();
        ASSERT_NE(editor, nullptr);
        handler->clear();
    }
    void TearDown() override { plugin.reset(); }

    // The editor's own change of part 1's volume.
    void editVolume(int value) {
        static_cast<CVSTEditorConnect*>(editor)->memoryApi()->MAPI_setIndParam(
            47, 12, 0, value, ~0u, IMemAPI::kPostNotify);
    }
    std::vector<Call> volumeCalls() const {
        std::vector<Call> calls;
        for (const auto& r : handler->records())
            if (r.call != Call::SetDirty && r.call != Call::RestartComponent &&
                static_cast<ParamID>(r.value) == kVolume1)
                calls.push_back(r.call);
        return calls;
    }

    InstallRoot root;
    IPtr<SteppedRunLoop> runLoop = IPtr<SteppedRunLoop>::adopt(new SteppedRunLoop);
    IPtr<RecordingComponentHandler> handler =
        IPtr<RecordingComponentHandler>::adopt(new RecordingComponentHandler);
    IPtr<HostApplication> host;
    std::unique_ptr<LoadedPlugin> plugin;
    VstIEditorConnect* editor = nullptr;
};

TEST_P(PluginEditRelayTest, AnEditorChangeReachesTheHost) {
    const bool unicode = GetParam();
    editVolume(90);
    if (!unicode) {
        EXPECT_TRUE(volumeCalls().empty()) << "edits of a host that is not unicode came at once";
        runLoop->advance(std::chrono::milliseconds(50));
    }
    // A change made without the mouse opens a gesture; the bridge's observer ends it once the
    // editor has been still for a while, which this test does not wait for.
    EXPECT_EQ(volumeCalls(), (std::vector<Call>{Call::BeginEdit, Call::PerformEdit}));
    for (const auto& r : handler->records())
        if (r.call == Call::PerformEdit && static_cast<ParamID>(r.value) == kVolume1)
            EXPECT_DOUBLE_EQ(r.normalized, 90.0 / 127.0);
    EXPECT_DOUBLE_EQ(plugin->controller->getParamNormalized(kVolume1), 90.0 / 127.0);
}

// The editor's first edit raises its edit flag, a parameter that cannot be automated and that
// Ardour drops: the host hears that the project changed through setDirty, where it offers it.
TEST_P(PluginEditRelayTest, TheEditFlagReachesTheHostAsADirtyProject) {
    const auto dirtyCalls = [this] {
        std::vector<int64> states;
        for (const auto& r : handler->records())
            if (r.call == Call::SetDirty)
                states.push_back(r.value);
        return states;
    };
    editVolume(90);
    runLoop->advance(std::chrono::milliseconds(50));
    EXPECT_EQ(dirtyCalls(), (std::vector<int64>{1}));
    // Further edits keep the flag up: the host is not told again.
    editVolume(91);
    runLoop->advance(std::chrono::milliseconds(50));
    EXPECT_EQ(dirtyCalls(), (std::vector<int64>{1}));
}

// The gesture the editor's change opened ends at the controller's first timer two seconds after
// the last change, whatever kind of host: begin, perform, end, in that order.
TEST_P(PluginEditRelayTest, TheGestureEndsAtTheTimerOnceTheEditorWasStillForTwoSeconds) {
    CVSTObserver* observer =
        static_cast<CVSTEditorConnect*>(editor)->observerManager()->searchObserver(
            static_cast<unsigned>(kVolume1));
    ASSERT_NE(observer, nullptr);
    steppedNow = 100000;
    observer->setClock(&steppedClock);
    editVolume(90);
    runLoop->advance(std::chrono::milliseconds(50));
    steppedNow += 1500;
    editVolume(91);
    runLoop->advance(std::chrono::milliseconds(50));
    steppedNow += 1999;
    runLoop->advance(std::chrono::milliseconds(50));
    EXPECT_EQ(volumeCalls(),
              (std::vector<Call>{Call::BeginEdit, Call::PerformEdit, Call::PerformEdit}));
    steppedNow += 1;
    runLoop->advance(std::chrono::milliseconds(50));
    EXPECT_EQ(volumeCalls(), (std::vector<Call>{Call::BeginEdit, Call::PerformEdit,
                                                Call::PerformEdit, Call::EndEdit}));
}

INSTANTIATE_TEST_SUITE_P(UnicodeOrNot, PluginEditRelayTest, ::testing::Bool());

} // namespace
