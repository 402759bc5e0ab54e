// A host that drives the editor host as a component: it connects with its object and its
// asynchronous output, is advised of the notification sink, and disconnects.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/components/ConnectionHelpers.h"
#include "genericeditor/events/MPInterfaces.h"
#include "genericeditor/ports/TInputOutput.h"
#include "genericeditor/tests/support/CountedObject.h"
#include "genericeditor/tests/support/HostFixture.h"
#include "testsupport/QtTestApplication.h"

#include <QTemporaryDir>

#include <cstring>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace host_test;

// The host's object: counted, with one connection point, for the notification sink, that
// keeps a reference to the sink it was advised of.
class HostObject : public IConnectionPointContainer, public IConnectionPoint {
public:
    ~HostObject() {
        if (sink)
            std::exchange(sink, nullptr)->Release();
    }
    HRESULT QueryInterface(CFUUIDBytes iid, void** out) override {
        if (iid == HostIds::IConnectionPointContainer) {
            AddRef();
            *out = static_cast<IConnectionPointContainer*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return static_cast<std::uint32_t>(++count); }
    std::uint32_t Release() override { return static_cast<std::uint32_t>(--count); }
    HRESULT FindConnectionPoint(CFUUIDBytes iid, IConnectionPoint** point) override {
        *point =
            iid == HostIds::IMPNotificationSink ? static_cast<IConnectionPoint*>(this) : nullptr;
        if (!*point)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    HRESULT Advise(IUnknown* advised, unsigned* cookie) override {
        if (sink)
            return E_FAIL;
        advised->AddRef();
        sink = advised;
        *cookie = 7;
        return S_OK;
    }
    HRESULT Unadvise(unsigned cookie) override {
        if (!sink || cookie != 7)
            return E_FAIL;
        std::exchange(sink, nullptr)->Release();
        return S_OK;
    }
    // What the host calls on the advised sink.
    IMPNotificationSink* notificationSink() const {
        void* out = nullptr;
        if (!sink || sink->QueryInterface(HostIds::IMPNotificationSink, &out) != S_OK)
            return nullptr;
        return static_cast<IMPNotificationSink*>(out);
    }

    IUnknown* unknown() { return static_cast<IConnectionPointContainer*>(this); }

    int count = 1;
    IUnknown* sink = nullptr;
};

using AsyncOutput = CountedObject<IMPAsyncOutput>;

class MPConnect : public ::testing::Test {
protected:
    MPConnect() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path())); }
    ~MPConnect() override { root->Release(); }

    QApplication& application = testApplication();
    QTemporaryDir config;
    // The host's objects outlive the root, as a host's do.
    HostObject host;
    HostObject other;
    AsyncOutput output;
    CompIMPInitialise_vst_rack_qx* root = makeRoot();
};

TEST_F(MPConnect, MPConnectRefusesAMissingHostOrFlagsAndDoesNothing) {
    unsigned long flags = 0xFF;
    EXPECT_EQ(root->MPConnect(nullptr, &output, {}, 0, &flags), E_INVALIDARG);
    EXPECT_EQ(root->MPConnect(host.unknown(), &output, {}, 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(flags, 0xFFu);
    EXPECT_EQ(host.count, 1);
    EXPECT_EQ(output.count, 1);
    EXPECT_EQ(host.sink, nullptr);
    EXPECT_EQ(root->memapi(), nullptr);
    EXPECT_EQ(root->connectedClient(), nullptr);
}

TEST_F(MPConnect, AConnectedHostHoldsTheSinkAndAReconnectGetsNewPortObjects) {
    unsigned long flags = 0xFF;
    ASSERT_EQ(root->MPConnect(host.unknown(), &output, {}, 0, &flags), S_OK);
    EXPECT_EQ(flags, 0x40u);
    auto* device = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(root->memapi());
    ASSERT_TRUE(device);
    for (int index : {0, 1}) {
        ASSERT_TRUE(root->inputOutput(index)) << index;
        EXPECT_EQ(device->MAPI_ioProxy(index), root->inputOutput(index)) << index;
    }
    // A first start: the preferences the settings do not hold keep their defaults.
    EXPECT_EQ(device->MAPI_prefs()->getProperty(531), QVariant(100));
    EXPECT_EQ(device->MAPI_prefs()->getProperty(566), QVariant(1));
    EXPECT_EQ(root->connectedClient(), host.unknown());
    EXPECT_EQ(host.count, 2);
    EXPECT_EQ(output.count, 2);
    // The preferences ask the connected host for its client information.
    IMPClientInfo* info = nullptr;
    EXPECT_EQ(device->MAPI_prefs()->getClientInfo(&info), E_NOINTERFACE);
    // The advised sink is the root's: a ports change refreshes its port objects.
    IMPNotificationSink* sink = host.notificationSink();
    ASSERT_TRUE(sink);
    tagMPMSG portsChanged{};
    std::memcpy(portsChanged.id, &HostIds::PortsChangedMessage, sizeof portsChanged.id);
    EXPECT_EQ(sink->MPNotify(portsChanged), S_OK);
    sink->Release();

    // Another host: the first one is unadvised and given back, the output cleared, and the
    // memory API gets port objects again.
    ASSERT_EQ(root->MPConnect(other.unknown(), nullptr, {}, 0, &flags), S_OK);
    EXPECT_EQ(host.count, 1);
    EXPECT_EQ(host.sink, nullptr);
    EXPECT_EQ(output.count, 1);
    EXPECT_EQ(other.count, 2);
    EXPECT_TRUE(other.sink);
    for (int index : {0, 1}) {
        ASSERT_TRUE(root->inputOutput(index)) << index;
        EXPECT_EQ(device->MAPI_ioProxy(index), root->inputOutput(index)) << index;
    }

    EXPECT_EQ(root->MPDisconnect(), S_OK);
    EXPECT_EQ(other.count, 1);
    EXPECT_EQ(other.sink, nullptr);
    EXPECT_EQ(root->connectedClient(), nullptr);
    EXPECT_EQ(root->inputOutput(0), nullptr);
    EXPECT_EQ(device->MAPI_ioProxy(0), nullptr);
    EXPECT_EQ(device->MAPI_ioProxy(1), nullptr);
}

} // namespace
