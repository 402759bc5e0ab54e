// The bundle's component and controller in the tests' own host, with the real bridge library
// loaded by the controller from the installation root, as a DAW runs them: initialised,
// connected both ways through their messages, then disconnected or ended.
#include "platform/vst3/abi/IPlugView.h"
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/base/VstString.h"
#include "vst/plugin/tests/bridge/PluginHost.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;

// Every test runs against its own pair of component and controller, made for one host object. The
// bridge is reached in two ways: connectBoth joins the two connection points directly, while
// latencyThroughAProxy puts a proxy between them that hands the bridge back to the test. Tests
// that use neither look at the controller alone: its parameter list, its texts and its view. The
// state tests then cut the link or end the controller, and check that the component no longer
// answers for the bridge. The derived fixture changes only the host, before SetUp makes the
// plug-in for it.
class PluginWithBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        plugin = std::make_unique<LoadedPlugin>(host.get());
        ASSERT_TRUE(plugin->component && plugin->controller);
        // Borrowed from plugin for shorter test bodies; both pointers dangle once TearDown has
        // reset it.
        controller = plugin->controller.get();
        component = plugin->component.get();
    }
    void TearDown() override { plugin.reset(); }

    // An ASSERT that fails in here leaves only this helper, so the calling test still runs on.
    void connectBoth() {
        ASSERT_EQ(plugin->componentPoint->connect(plugin->controllerPoint.get()), kResultOk);
        ASSERT_EQ(plugin->controllerPoint->connect(plugin->componentPoint.get()), kResultOk);
    }

    // The latency the host is told at 48 kHz, and the bridge's connection type behind it.
    uint32 latencyThroughAProxy(int& connectType) {
        VstIEditorConnect* bridge = plugin->connectThroughProxy();
        EXPECT_NE(bridge, nullptr);
        ProcessSetup setup{kRealtime, kSample32, 512, 48000.0};
        // The sample rate has to be set before the latency is asked for, because the answer is a
        // number of samples. The proxy must still be connected at that point too, since the
        // latency depends on the bridge behind it.
        EXPECT_EQ(plugin->processor->setupProcessing(setup), kResultOk);
        connectType = bridge ? bridge->getConnectType() : -1;
        const uint32 latency = plugin->processor->getLatencySamples();
        plugin->disconnectProxy();
        return latency;
    }

    // Members are destroyed in reverse order, so the plug-in goes before its host, and the
    // installation the bridge was loaded from goes last.
    InstallRoot root;
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    std::unique_ptr<LoadedPlugin> plugin;
    IEditController* controller = nullptr;
    IComponent* component = nullptr;
};

TEST_F(PluginWithBridgeTest, TheHostSeesTheParametersInTheirOrder) {
    ASSERT_EQ(controller->getParameterCount(), 195);
    int automatable = 0;
    for (int32 i = 0; i < 195; ++i) {
        ParameterInfo info{};
        ASSERT_EQ(controller->getParameterInfo(i, info), kResultOk);
        automatable += (info.flags & ParameterInfo::kCanAutomate) ? 1 : 0;
    }
    // Exactly one of the 195 parameters lacks the flag; this count does not tell which one.
    EXPECT_EQ(automatable, 194);
    struct Expected {
        int32 index;
        ParamID id;
        const char16_t* title;
        UnitID unit;
    };
    // Spot checks at both ends of the list and at the first and last part. Ids are built from
    // three numbers: 47012015 is 47 * 1000000 + 12 * 1000 + 15, the last being the part counted
    // from zero. Volume 16 therefore ends in 015 and sits in unit 17, one above its part number.
    // From Volume 1 at index 2 to Volume 16 at 182 are 180 places for 15 parts, 12 for each.
    const Expected expected[] = {{0, 37027000, u"Assignable Knob 1", 1},
                                 {2, 47012000, u"Volume 1", 2},
                                 {3, 47013000, u"Pan 1", 2},
                                 {182, 47012015, u"Volume 16", 17},
                                 {193, 14002015, u"Assignable Function 16-2", 17},
                                 {194, 215005000, u"", -1}};
    for (const Expected& e : expected) {
        ParameterInfo info{};
        ASSERT_EQ(controller->getParameterInfo(e.index, info), kResultOk);
        EXPECT_EQ(info.id, e.id) << e.index;
        EXPECT_EQ(fieldText(info.title, 128), e.title) << e.index;
        EXPECT_EQ(info.unitId, e.unit) << e.index;
    }
}

// The view takes the editor window's size; a parent that is no live X window leaves the host's
// window empty, which the host is not told as an error, and removing the view closes nothing.
TEST_F(PluginWithBridgeTest, TheViewHasTheEditorsSizeAndAttachesWithoutFailing) {
    auto view = IPtr<IPlugView>::adopt(controller->createView("editor"));
    ASSERT_TRUE(view);
    ViewRect size{};
    ASSERT_EQ(view->getSize(&size), kResultTrue);
    EXPECT_EQ(size.left, 0);
    EXPECT_EQ(size.top, 0);
    EXPECT_EQ(size.getWidth(), 1014);
    EXPECT_EQ(size.getHeight(), 679);
    EXPECT_EQ(view->attached(reinterpret_cast<void*>(0x7FFFFFF0), kPlatformTypeX11EmbedWindowID),
              kResultOk);
    EXPECT_EQ(view->removed(), kResultOk);
    // A view the host keeps past the controller's end finds no bridge.
    controller->terminate();
    // The local pointer still holds the view after the controller has ended, so a key must be
    // declined, and a second removal must succeed like the first.
    EXPECT_EQ(view->onKeyDown(u'a', 0, 0), kResultFalse);
    EXPECT_EQ(view->removed(), kResultOk);
}

TEST_F(PluginWithBridgeTest, TypedAndShownTextsOfThePan) {
    // Starts outside the normalized range of 0 to 1, so it cannot pass for a converted value.
    ParamValue normalized = -1;
    TChar left10[] = u"L10";
    ASSERT_EQ(controller->getParamValueByString(47013000, left10, normalized), kResultOk);
    String128 shown{};
    ASSERT_EQ(controller->getParamStringByValue(47013000, normalized, shown), kResultOk);
    EXPECT_EQ(fieldText(shown, 128), u"L10") << "the value typed does not show as typed";
    // L0 is refused as a text, not taken as another way to write the centre.
    TChar zero[] = u"L0";
    EXPECT_EQ(controller->getParamValueByString(47013000, zero, normalized), kResultFalse);
}

TEST_F(PluginWithBridgeTest, StateTravelsOnlyWhileConnected) {
    MemoryStream before;
    EXPECT_EQ(component->getState(&before), kResultFalse);
    connectBoth();

    MemoryStream saved;
    ASSERT_EQ(component->getState(&saved), kResultOk);
    // A record opens with two 32-bit integers, version and length, and the length leaves out those
    // 8 bytes: a record of 108 bytes would state 100. Anything not above 8 bytes would carry no
    // document.
    ASSERT_GT(saved.bytes().size(), 8u);
    int32 version = -1, length = -1;
    std::memcpy(&version, saved.bytes().data(), 4);
    std::memcpy(&length, saved.bytes().data() + 4, 4);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(static_cast<std::size_t>(length), saved.bytes().size() - 8);
    MemoryStream restored(saved.bytes().data(), saved.bytes().size());
    EXPECT_EQ(component->setState(&restored), kResultOk);
    // Version 0 and length 0 with nothing behind them: a well-formed header without content must
    // be refused even while the bridge is connected.
    const unsigned char empty[] = {0, 0, 0, 0, 0, 0, 0, 0};
    MemoryStream emptyRecord(empty, sizeof empty);
    EXPECT_EQ(component->setState(&emptyRecord), kResultFalse);

    // Only the controller's side is cut before the state is asked for again. The component must
    // have let go of the bridge by then, without waiting for its own disconnect below.
    ASSERT_EQ(plugin->controllerPoint->disconnect(plugin->componentPoint.get()), kResultOk);
    MemoryStream after;
    EXPECT_EQ(component->getState(&after), kResultFalse) << "the component kept the bridge";
    plugin->componentPoint->disconnect(plugin->controllerPoint.get());
}

TEST_F(PluginWithBridgeTest, AControllerEndedFirstLeavesTheComponentWithoutItsBridge) {
    connectBoth();
    controller->terminate();
    MemoryStream state;
    EXPECT_EQ(component->getState(&state), kResultFalse);
    // A block with no buses, samples or events; processing must still succeed once the bridge has
    // gone.
    ProcessData data{};
    EXPECT_EQ(plugin->processor->process(data), kResultOk);
}

TEST_F(PluginWithBridgeTest, AHostThatIsNotUnicodeIsToldNoLatency) {
    int connectType = -1;
    // The connection type is filled in but not compared, as the latency has to be 0 here whatever
    // it is.
    EXPECT_EQ(latencyThroughAProxy(connectType), 0u);
}

class PluginWithBridgeInAUnicodeHostTest : public PluginWithBridgeTest {
protected:
    PluginWithBridgeInAUnicodeHostTest() {
        HostApplication::WideIdentity wide;
        wide.version = u"1.0.0";
        wide.unicode = true;
        // Replaces the host the base class has already built. It has to happen in the constructor,
        // because the base SetUp passes host.get() to the plug-in, and a later swap would leave
        // the plug-in with the former host.
        host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests", wide));
    }
};

TEST_F(PluginWithBridgeInAUnicodeHostTest, LatencyFollowsTheConnectionType) {
    int connectType = -1;
    const uint32 latency = latencyThroughAProxy(connectType);
    const auto type = static_cast<unsigned>(connectType);
    // At 48 kHz, types 0 and 1 give 48 samples, which is 1 ms, and type 2 gives 240, which is 5
    // ms; other types give 0. The cast turns the -1 of a missing bridge into a huge unsigned
    // number, so it falls into the last case and not into the first.
    EXPECT_EQ(latency, type < 2 ? 48u : type == 2 ? 240u : 0u) << "connection type " << connectType;
}

} // namespace
