// The number of steps of each kind of host parameter, as the real bridge gives it and as the
// host reads it from the controller: one less than the number of values the parameter takes.
#include "vst/plugin/tests/bridge/PluginHost.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;

class PluginParameterStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        plugin = std::make_unique<LoadedPlugin>(host.get());
        ASSERT_TRUE(plugin->component && plugin->controller);
    }
    // The host's description of parameter id; stepCount -1 when the controller has none.
    ParameterInfo info(ParamID id) const {
        IEditController* controller = plugin->controller.get();
        for (int32 i = 0; i < controller->getParameterCount(); ++i) {
            ParameterInfo found{};
            if (controller->getParameterInfo(i, found) == kResultOk && found.id == id)
                return found;
        }
        ParameterInfo none{};
        none.stepCount = -1;
        return none;
    }

    InstallRoot root;
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    std::unique_ptr<LoadedPlugin> plugin;
};

TEST_F(PluginParameterStepsTest, EachKindHasOneStepLessThanItHasValues) {
    VstIEditorConnect* bridge = plugin->connectThroughProxy();
    ASSERT_NE(bridge, nullptr);
    const struct {
        const char* kind;
        ParamID id;
        int32 bridgeSteps;
        // What the host is told: continuous parameters (0) leave their steps to the host.
        int32 hostSteps;
    } cases[] = {
        {"assignable knob, -64 to +63", 37027000, 127, 0},
        {"part volume, 0 to 127", 47012000, 127, 0},
        {"part pan, L63 to R63", 47013000, 126, 0},
        {"part cutoff, -64 to +63", 47053000, 127, 0},
        {"assignable function switch, off and on", 14001000, 1, 1},
        {"the edited flag, 0 and 1", 215005000, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(bridge->getValueStepCount(c.id), c.bridgeSteps);
        EXPECT_EQ(info(c.id).stepCount, c.hostSteps);
    }
    plugin->disconnectProxy();
}

} // namespace
