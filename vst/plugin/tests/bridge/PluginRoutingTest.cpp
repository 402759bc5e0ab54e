// The controller with the real bridge in a host of the family that offers ports and a mixer
// (the tests' fake host) and in one that offers neither, as every host of this platform.
#include "vst/plugin/component/VstJ5v.h"
#include "vst/plugin/controller/VstJ5vController.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/routing/FakeRoutingHost.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace routing_test;

// The tests' host application that also answers the class service of the fake host; a unicode
// host, as the fake host's texts are UTF-16.
class RoutingHostApplication : public FObjectExtends<HostApplication, IHostClasses> {
public:
    RoutingHostApplication()
        : FObjectExtends(u"Tests", HostApplication::WideIdentity{u"1.0", u"1", u"", true}) {}
    tresult getHostClass(const TUID iid, void** obj) override {
        return classes->getHostClass(iid, obj);
    }
    IPtr<FakeRoutingHost> classes = make<FakeRoutingHost>();
};

class PluginRoutingTest : public ::testing::Test {
protected:
    void start(HostApplication* host) {
        ASSERT_EQ(component->initialize(host->unknown()), kResultOk);
        ASSERT_EQ(controller->initialize(host->unknown()), kResultOk);
        controller->setComponentHandler(handler.get());
    }
    void connect() {
        auto componentPoint = queryInterface<IConnectionPoint>(component->unknown());
        auto controllerPoint = queryInterface<IConnectionPoint>(controller->unknown());
        ASSERT_EQ(componentPoint->connect(controllerPoint.get()), kResultOk);
        ASSERT_EQ(controllerPoint->connect(componentPoint.get()), kResultOk);
        points = {componentPoint, controllerPoint};
    }
    void TearDown() override {
        if (points.second) {
            points.second->disconnect(points.first.get());
            points.first->disconnect(points.second.get());
        }
        controller->terminate();
        component->terminate();
    }

    plugin_test::InstallRoot root;
    IPtr<VstJ5v> component = IPtr<VstJ5v>::adopt(new VstJ5v);
    IPtr<VstJ5vController> controller = IPtr<VstJ5vController>::adopt(new VstJ5vController);
    IPtr<FakePortHandler> handler = make<FakePortHandler>();
    std::pair<IPtr<IConnectionPoint>, IPtr<IConnectionPoint>> points;
};

TEST_F(PluginRoutingTest, ThePortStepsRunOnceAtTheConnectionWhenTheHostDoesNotCallThem) {
    auto host = IPtr<RoutingHostApplication>::adopt(new RoutingHostApplication);
    FakeRegistry* registry = host->classes->registry.get();
    registry->add(make<FakePort>("in1", "audio", true, "Return 1"));
    registry->add(make<FakePort>("p4", "midi", true))->systemName = "ORVANE KORAL-R QX Port4";
    start(host.get());
    EXPECT_FALSE(controller->isHostReadyForSetPort());

    connect();
    EXPECT_TRUE(controller->isHostReadyForSetPort());
    EXPECT_EQ(registry->removed, (std::vector<std::string>{"p4"}));
    EXPECT_EQ(handler->restarts, (std::vector<int32>{kLatencyChanged}));

    // A host that says it is ready later, as the standalone does, runs nothing twice.
    auto ski = queryInterface<IExternalEffectUsingSKI>(controller->unknown());
    ASSERT_TRUE(ski);
    EXPECT_EQ(ski->hostReadyForSetPortConnections(), kResultOk);
    EXPECT_EQ(registry->removed.size(), 1u);
    EXPECT_EQ(handler->restarts.size(), 1u);

    // The bridge's requests reach the host's ports; terminate gives the held port back.
    std::vector<const char*> ids(16, "");
    ids[0] = "in1";
    controller->setAudioPortList(ids.data());
    EXPECT_TRUE(controller->isConnectAudioPort());
    EXPECT_EQ(handler->buses.at(0).channels.first, "in1");
    ASSERT_EQ(controller->getAudioPortList()->size(), 1u);
    EXPECT_EQ(controller->getAudioPortList()->at(0).name, "Return 1");
    controller->terminate();
    EXPECT_TRUE(static_cast<FakePort*>(registry->getPortById("in1"))->enabled);
    controller->initialize(host->unknown()); // for TearDown's terminate
}

TEST_F(PluginRoutingTest, AHostWithoutTheInterfacesGetsEmptyListsAndNothingFails) {
    auto host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    start(host.get());
    auto ski = queryInterface<IExternalEffectUsingSKI>(controller->unknown());
    ASSERT_TRUE(ski);
    EXPECT_EQ(ski->hostReadyForSetPortConnections(), kResultOk); // as the standalone calls it
    connect();
    EXPECT_TRUE(controller->isHostReadyForSetPort());
    EXPECT_EQ(handler->restarts.size(), 1u);

    std::vector<const char*> ids(16, "in1");
    controller->setAudioPortList(ids.data());
    controller->setMidiOutPort("m1");
    controller->editorPartSyncMidiCh(0);
    controller->editorPartSyncMidiCh(16);
    controller->update(host->unknown(), IDependent::kChanged);
    ASSERT_NE(controller->getAudioPortList(), nullptr);
    EXPECT_TRUE(controller->getAudioPortList()->empty());
    ASSERT_NE(controller->getMidiOutPortList(), nullptr);
    EXPECT_TRUE(controller->getMidiOutPortList()->empty());
    EXPECT_FALSE(controller->isConnectAudioPort());
    EXPECT_TRUE(handler->buses.empty());
    EXPECT_EQ(handler->eventCalls, 0);
}

} // namespace
