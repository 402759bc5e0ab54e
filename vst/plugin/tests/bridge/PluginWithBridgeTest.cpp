// The bundle's component and controller in the tests' own host, with the real bridge library
// loaded by the controller from the installation root, as a DAW runs them: initialised,
// connected both ways through their messages, then disconnected or ended.
#include "genericeditor/tests/support/TestAddOnFiles.h"
#include "platform/midi/BackendChoice.h"
#include "platform/vst3/abi/IAudioProcessor.h"
#include "platform/vst3/abi/IComponent.h"
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/base/VstString.h"
#include "platform/vst3/host/HostApplication.h"
#include "platform/vst3/host/HostModule.h"
#include "vst/plugin/VstIEditorConnect.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

const FUID kComponentClass{0xAC38E631, 0x3B2A415E, 0xB36201E8, 0x2E8E2696};
const FUID kControllerClass{0x02F7A5E4, 0xB5B5490F, 0x87E44563, 0x35DBFEA9};

template <class I> IPtr<I> create(IPluginFactory* factory, const FUID& cid) {
    void* obj = nullptr;
    if (factory->createInstance(cid.data(), I::iid.data(), &obj) != kResultOk)
        return {};
    return IPtr<I>::adopt(static_cast<I*>(obj));
}

// The connection as some hosts make it, through a proxy of their own that passes every message
// on; it also notes the connect object the controller names.
class ConnectionProxy : public FObject<IConnectionPoint> {
public:
    explicit ConnectionProxy(IConnectionPoint* target) : target_(target) {}
    tresult connect(IConnectionPoint*) override { return kResultOk; }
    tresult disconnect(IConnectionPoint*) override { return kResultOk; }
    tresult notify(IMessage* message) override {
        const void* data = nullptr;
        uint32 size = 0;
        if (std::strcmp(message->getMessageID(), "VST_CONNECT_MESSAGE_ID") == 0 &&
            message->getAttributes()->getBinary("VST_CONNECT_BINARY_ID", data, size) == kResultOk &&
            size == sizeof bridge)
            std::memcpy(&bridge, data, sizeof bridge);
        return target_->notify(message);
    }

    VstIEditorConnect* bridge = nullptr;

private:
    IConnectionPoint* target_;
};

// An installation root with the bridge of this build in lib/, the test add-on in Plugins/,
// private settings and the in-process MIDI system.
class PluginWithBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv(MidiSys_vst_rack_qx::kBackendVariable, "virtual");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QDir(root.path()).mkpath(QStringLiteral("lib"));
        std::filesystem::create_symlink(
            KRQX_BRIDGE_LIBRARY, root.path().toStdString() + "/lib/libvst_rack_qx_vstserver.so.1");
        ASSERT_FALSE(host_test::installTestAddOn(root.path(), QStringLiteral("main.so")).isEmpty());
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));

        std::string error;
        module = HostModule::load(KRQX_PLUGIN_BUNDLE, error);
        ASSERT_TRUE(module) << error;
        component = create<IComponent>(module->factory(), kComponentClass);
        controller = create<IEditController>(module->factory(), kControllerClass);
        ASSERT_TRUE(component && controller);
        ASSERT_EQ(component->initialize(host->unknown()), kResultOk);
        ASSERT_EQ(controller->initialize(host->unknown()), kResultOk);
        componentPoint = queryInterface<IConnectionPoint>(component.get());
        controllerPoint = queryInterface<IConnectionPoint>(controller.get());
        ASSERT_TRUE(componentPoint && controllerPoint);
    }
    void TearDown() override {
        if (controller)
            controller->terminate();
        if (component)
            component->terminate();
        controllerPoint.reset();
        componentPoint.reset();
        controller.reset();
        component.reset();
        module.reset();
        qunsetenv("KORAL_RACK_QX_ROOT");
    }

    void connectBoth() {
        ASSERT_EQ(componentPoint->connect(controllerPoint.get()), kResultOk);
        ASSERT_EQ(controllerPoint->connect(componentPoint.get()), kResultOk);
    }
    tresult componentState(MemoryStream& out) { return component->getState(&out); }

    // The latency a unicode host is told at 48 kHz for the bridge's connection type.
    uint32 latencyThroughAProxy() {
        auto proxy = IPtr<ConnectionProxy>::adopt(new ConnectionProxy(componentPoint.get()));
        EXPECT_EQ(controllerPoint->connect(proxy.get()), kResultOk);
        auto processor = queryInterface<IAudioProcessor>(component.get());
        ProcessSetup setup{kRealtime, kSample32, 512, 48000.0};
        EXPECT_EQ(processor->setupProcessing(setup), kResultOk);
        EXPECT_NE(proxy->bridge, nullptr);
        connectType = proxy->bridge ? proxy->bridge->getConnectType() : -1;
        const uint32 latency = processor->getLatencySamples();
        controllerPoint->disconnect(proxy.get());
        return latency;
    }

    QTemporaryDir root;
    QTemporaryDir config;
    int connectType = -1;
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    std::unique_ptr<HostModule> module;
    IPtr<IComponent> component;
    IPtr<IEditController> controller;
    IPtr<IConnectionPoint> componentPoint;
    IPtr<IConnectionPoint> controllerPoint;
};

TEST_F(PluginWithBridgeTest, TheHostSeesTheParametersInTheirOrder) {
    ASSERT_EQ(controller->getParameterCount(), 195);
    int automatable = 0;
    for (int32 i = 0; i < 195; ++i) {
        ParameterInfo info{};
        ASSERT_EQ(controller->getParameterInfo(i, info), kResultOk);
        automatable += (info.flags & ParameterInfo::kCanAutomate) ? 1 : 0;
    }
    EXPECT_EQ(automatable, 194);
    struct Expected {
        int32 index;
        ParamID id;
        const char16_t* title;
        UnitID unit;
    };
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

TEST_F(PluginWithBridgeTest, TypedAndShownTextsOfThePan) {
    ParamValue normalized = -1;
    TChar left10[] = u"L10";
    ASSERT_EQ(controller->getParamValueByString(47013000, left10, normalized), kResultOk);
    String128 shown{};
    ASSERT_EQ(controller->getParamStringByValue(47013000, normalized, shown), kResultOk);
    EXPECT_EQ(fieldText(shown, 128), u"L10") << "the value typed does not show as typed";
    TChar zero[] = u"L0";
    EXPECT_EQ(controller->getParamValueByString(47013000, zero, normalized), kResultFalse);
}

TEST_F(PluginWithBridgeTest, StateTravelsOnlyWhileConnected) {
    MemoryStream before;
    EXPECT_EQ(componentState(before), kResultFalse);
    connectBoth();

    MemoryStream saved;
    ASSERT_EQ(componentState(saved), kResultOk);
    ASSERT_GT(saved.bytes().size(), 8u);
    int32 version = -1, length = -1;
    std::memcpy(&version, saved.bytes().data(), 4);
    std::memcpy(&length, saved.bytes().data() + 4, 4);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(static_cast<std::size_t>(length), saved.bytes().size() - 8);
    MemoryStream restored(saved.bytes().data(), saved.bytes().size());
    EXPECT_EQ(component->setState(&restored), kResultOk);
    const unsigned char empty[] = {0, 0, 0, 0, 0, 0, 0, 0};
    MemoryStream emptyRecord(empty, sizeof empty);
    EXPECT_EQ(component->setState(&emptyRecord), kResultFalse);

    ASSERT_EQ(controllerPoint->disconnect(componentPoint.get()), kResultOk);
    MemoryStream after;
    EXPECT_EQ(componentState(after), kResultFalse) << "the component kept the bridge";
    componentPoint->disconnect(controllerPoint.get());
}

TEST_F(PluginWithBridgeTest, AControllerEndedFirstLeavesTheComponentWithoutItsBridge) {
    connectBoth();
    controller->terminate();
    MemoryStream state;
    EXPECT_EQ(componentState(state), kResultFalse);
    ProcessData data{};
    EXPECT_EQ(queryInterface<IAudioProcessor>(component.get())->process(data), kResultOk);
    controller.reset();
}

TEST_F(PluginWithBridgeTest, AHostThatIsNotUnicodeIsToldNoLatency) {
    EXPECT_EQ(latencyThroughAProxy(), 0u);
}

class PluginWithBridgeInAUnicodeHostTest : public PluginWithBridgeTest {
protected:
    PluginWithBridgeInAUnicodeHostTest() {
        HostApplication::WideIdentity wide;
        wide.version = u"1.0.0";
        wide.unicode = true;
        host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests", wide));
    }
};

TEST_F(PluginWithBridgeInAUnicodeHostTest, LatencyFollowsTheConnectionType) {
    const uint32 latency = latencyThroughAProxy();
    const auto type = static_cast<unsigned>(connectType);
    EXPECT_EQ(latency, type < 2 ? 48u : type == 2 ? 240u : 0u) << "connection type " << connectType;
}

} // namespace
