#include "genericeditor/components/ConnectionHelpers.h"
#include "genericeditor/components/HostFactory.h"
#include "genericeditor/components/HostFramework.h"
#include "genericeditor/components/ObjectWrapper_vst_rack_qx.h"
#include "genericeditor/tests/support/CountedObject.h"
#include "genericeditor/tests/support/HostFixture.h"
#include "platform/plugin/PlugInService.h"
#include "testsupport/QtTestApplication.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace {

using namespace host_test;
using NS_Utilities_vst_rack_qx::cfuuidBytes;

// An inner component of the test's own, answering one interface id.
class IProbe : public IUnknown {
protected:
    ~IProbe() = default;
};

template <int N> class Probe : public HostComponent<Probe<N>, IProbe> {
public:
    static constexpr CFUUIDBytes kInterfaceId = {
        {0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(N)}};
    explicit Probe(IUnknown* outer) : HostComponent<Probe<N>, IProbe>(outer, kUnknownGuid, false) {}
};

struct Counted : HostComponent<Counted, IProbe> {
    static constexpr CFUUIDBytes kInterfaceId = Probe<3>::kInterfaceId;
    explicit Counted(const Y_GUID& id) : HostComponent(nullptr, id, true) {}
};

IUnknown* asUnknown(CompIMPInitialise_vst_rack_qx* root) {
    return static_cast<IMPInitialise_vst_rack_qx*>(root);
}

TEST(HostComponents, AnInnerComponentAnswersTheRootsIdsThenTheAggregatedOnesInOrder) {
    testApplication();
    InstallRoot install;
    CompIMPInitialise_vst_rack_qx* root = makeRoot();
    auto* services = new Probe<1>(asUnknown(root));
    auto* pages = new Probe<2>(asUnknown(root));
    root->setAggregated(CompIMPInitialise_vst_rack_qx::Services, services);
    root->setAggregated(CompIMPInitialise_vst_rack_qx::PageList, pages);
    struct Case {
        CFUUIDBytes iid;
        void* expected;
    } cases[] = {{HostIds::IUnknown, asUnknown(root)},
                 {HostIds::IMPInitialise, asUnknown(root)},
                 {Probe<1>::kInterfaceId, static_cast<IProbe*>(services)},
                 {Probe<2>::kInterfaceId, static_cast<IProbe*>(pages)},
                 {HostIds::IStream, nullptr}};
    for (const Case& c : cases) {
        void* out = reinterpret_cast<void*>(1);
        const HRESULT result = static_cast<IProbe*>(pages)->QueryInterface(c.iid, &out);
        EXPECT_EQ(result, c.expected ? S_OK : E_NOINTERFACE);
        EXPECT_EQ(out, c.expected);
        if (c.expected) {
            // The reference went to the root, which holds two now.
            EXPECT_EQ(root->referenceCount(), 2);
            static_cast<IUnknown*>(out)->Release();
        }
        EXPECT_EQ(root->referenceCount(), 1);
    }
    // An inner component counts on the root.
    EXPECT_EQ(static_cast<IProbe*>(services)->AddRef(), 2u);
    EXPECT_EQ(services->referenceCount(), 1);
    EXPECT_EQ(static_cast<IProbe*>(services)->Release(), 1u);
    EXPECT_EQ(root->referenceCount(), 1);
    root->Release();
}

TEST(HostComponents, TheFactoryFunctionMakesARootForItsTypeOnly) {
    testApplication();
    InstallRoot install;
    for (const CFUUIDBytes& type : {HostIds::IMPEventFilter, HostIds::IUnknown, HostIds::IStream})
        EXPECT_EQ(MacLoaderFactory(nullptr, &type), nullptr);
    EXPECT_EQ(MacLoaderFactory(nullptr, nullptr), nullptr);
    const int components = componentUsageCount();
    // Through the plug-in service, where the library registered it.
    IUnknown* root =
        PlugInService::instanceCreate(HostIds::CompIMPInitialiseClass, HostIds::IMPInitialise);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(componentUsageCount(), components + 1);
    void* out = nullptr;
    EXPECT_EQ(root->QueryInterface(HostIds::IMPInitialise, &out), S_OK);
    EXPECT_EQ(root->Release(), 1u);
    EXPECT_EQ(root->Release(), 0u);
}

TEST(HostComponents, AComponentRegisteredWithItsFactoryIsCountedWhileItLives) {
    const Y_GUID factory(0x12345678, 0x1111, 0x2222, 1, 2, 3, 4, 5, 6, 7, 8);
    auto* probe = new Probe<3>(nullptr);
    probe->Release();
    auto* counted = new Counted(factory);
    EXPECT_EQ(PlugInService::instanceCountForFactory(cfuuidBytes(factory)), 1);
    EXPECT_EQ(counted->Release(), 0u);
    EXPECT_EQ(PlugInService::instanceCountForFactory(cfuuidBytes(factory)), 0);
}

// A sink and a source that offers (or lacks) connection points.
using Sink = CountedObject<IUnknown>;

class Source : public IConnectionPointContainer, public IConnectionPoint {
public:
    explicit Source(bool offersPoints) : offersPoints(offersPoints) {}
    HRESULT QueryInterface(CFUUIDBytes iid, void** out) override {
        if (offersPoints && iid == HostIds::IConnectionPointContainer) {
            *out = static_cast<IConnectionPointContainer*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    HRESULT FindConnectionPoint(CFUUIDBytes iid, IConnectionPoint** point) override {
        *point =
            iid == HostIds::IMPNotificationSink ? static_cast<IConnectionPoint*>(this) : nullptr;
        return *point ? S_OK : E_NOINTERFACE;
    }
    HRESULT Advise(IUnknown* sink, unsigned* cookie) override {
        sink->AddRef();
        *cookie = 7;
        return S_OK;
    }
    HRESULT Unadvise(unsigned cookie) override { return cookie == 7 ? S_OK : E_FAIL; }
    bool offersPoints;
};

TEST(HostComponents, ConnectionAdviceNeedsAContainerAndKeepsTheSinksCountAsAsked) {
    Sink sink;
    unsigned cookie = 0;
    Source none(false);
    EXPECT_FALSE(ConnectionAdvise(static_cast<IConnectionPointContainer*>(&none),
                                  HostIds::IMPNotificationSink, &sink, false, &cookie));
    EXPECT_EQ(sink.count, 1);
    Source host(true);
    IUnknown* source = static_cast<IConnectionPointContainer*>(&host);
    EXPECT_FALSE(ConnectionAdvise(source, HostIds::IStream, &sink, false, &cookie));
    EXPECT_EQ(sink.count, 1);
    EXPECT_TRUE(ConnectionAdvise(source, HostIds::IMPNotificationSink, &sink, false, &cookie));
    EXPECT_EQ(cookie, 7u);
    EXPECT_EQ(sink.count, 1);
    EXPECT_TRUE(ConnectionAdvise(source, HostIds::IMPNotificationSink, &sink, true, &cookie));
    EXPECT_EQ(sink.count, 2);
    EXPECT_FALSE(ConnectionUnadvise(source, HostIds::IMPNotificationSink, &sink, false, 3));
    EXPECT_EQ(sink.count, 2);
    EXPECT_TRUE(ConnectionUnadvise(source, HostIds::IMPNotificationSink, &sink, false, 7));
    EXPECT_EQ(sink.count, 3);
}

TEST(HostComponents, TheIdentifiersMatchTheirTextForms) {
    struct Case {
        CFUUIDBytes id;
        const char* text;
    } cases[] = {
        {HostIds::IUnknown, "00000000-0000-0000-C000-000000000046"},
        {HostIds::IMPInitialise, "0958ECA1-6709-4267-9696-33D56FEC4F6A"},
        {HostIds::IMPEventFilter, "0958ECA3-6709-4267-9696-33D56FEC4F6A"},
        {HostIds::IMPEventQueue, "0958ECA5-6709-4267-9696-33D56FEC4F6A"},
        {HostIds::IMPNotificationSink, "0958ECAB-6709-4267-9696-33D56FEC4F6A"},
        {HostIds::IMPServices, "FF804522-7B40-44D4-8C42-BEB656A28101"},
        {HostIds::IPropertyPage, "B196B28D-BAB4-101A-B69C-00AA00341D07"},
        {HostIds::ISpecifyPropertyPages, "B196B28B-BAB4-101A-B69C-00AA00341D07"},
        {HostIds::IPersistStream, "00000109-0000-0000-C000-000000000046"},
        {HostIds::IStream, "0000000C-0000-0000-C000-000000000046"},
        {HostIds::IMPClientInfo, "0958ECAA-6709-4267-9696-33D56FEC4F6A"},
        {HostIds::IConnectionPointContainer, "B196B284-BAB4-101A-B69C-00AA00341D07"},
        {HostIds::MemAPICreation, "276D36C7-A738-442A-A2E4-A54D6C41E304"},
        {HostIds::PortsChangedMessage, "9DD48DE6-9F3F-4E80-BCB5-4482A5B5240A"},
        {HostIds::CompIMPInitialiseClass, "857EF15C-C34A-E84D-983B-8A9A88607FAC"},
        {HostIds::CompIPropertyPageClass, "2689E85C-1B6D-B940-9D08-03C57496886C"},
        {cfuuidBytes(CompIMPInitialise_vst_rack_qx::guid), "857EF15C-C34A-E84D-983B-8A9A88607FAC"},
        {kIGenericEditorPluginInterfaceID, "6E5CB24E-A0BB-400D-9B75-042334A0C76A"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = QUuid(QLatin1String(c.text)).toRfc4122();
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(c.id.bytes), 16), bytes) << c.text;
    }
}

TEST(HostComponents, TheWrapperCarriesTheRootUnderItsOwnName) {
    ObjectWrapper_vst_rack_qx wrapper(nullptr);
    EXPECT_STREQ(wrapper.metaObject()->className(), "ObjectWrapper");
    EXPECT_GE(wrapper.metaObject()->indexOfSlot("doReleaseSelf()"), 0);
    EXPECT_GE(wrapper.metaObject()->indexOfSlot("doDiposeSelfAndFramework()"), 0);
    // Without a component neither slot does anything.
    wrapper.doReleaseSelf();
    wrapper.doDiposeSelfAndFramework();
}

} // namespace
