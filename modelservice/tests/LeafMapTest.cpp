/*
 * Checks the two-way map between addresses and model leaves, from registration through the
 * exported functions to the update that a changed part sends to its views. The fixture starts a
 * service, registers leaves of a small model and ends the service in TearDown, while the parts it
 * subscribed to still exist. Further tests cover the counts derived from the map, the subscription
 * of updaters and the reference counting of the factory. The map's answers depend on the order of
 * registrations and questions, so the order of lines inside a test matters.
 */
#include "cma/tests/support/EventPortEnvironment.h"
#include "memapi/tests/support/TestView.h"
#include "modelservice/ModelServiceExports.h"
#include "modelservice/ModelServiceFactory.h"
#include "modelservice/tests/support/ModelKindsRoot.h"
#include "modelservice/tests/support/TestModelService.h"
#include "testsupport/QtTestApplication.h"

#include "syssrv/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

#include <memory>

// Stands outside the unnamed namespace so that the test macros find it by argument-dependent
// lookup, which searches the namespace where IMemAPI is declared.
bool operator==(const IMemAPI::TSingleBaseAddress& a, const IMemAPI::TSingleBaseAddress& b) {
    return a.element == b.element && a.channel == b.channel && a.param == b.param;
}

namespace {

// The registrations as the device memory API makes them, through the exported functions.
class LeafMapTest : public ::testing::Test {
protected:
    void SetUp() override { api->start({}); }
    // The service is reference counted, so it is released and not deleted. The parts are members
    // and die only after TearDown, so terminate can still unsubscribe from them.
    void TearDown() override {
        api->terminate();
        api->Release();
    }
    void leaf(int element, int param, int channel, ModelSrv_vst_rack_qx::ModelPart* part,
              int index) {
        addAssistantMap(api, "kBlock", "kParam", element, param, channel, part, index);
    }

    QApplication& application = testApplication();
    cma_test::InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    // Needs the manager, so it has to be declared after it: members are built in the order of
    // their declaration.
    ModelKindsRoot kinds{&manager};
    TestModelService* api = new TestModelService;
};

// Both directions keep their own rule: an address answers the leaf registered last, a leaf the
// address registered first. The first leaf therefore stays at channel 3 although it was also
// registered at channel 4. The expected addresses list element, channel, param, so {1, 3, 2} is
// leaf(1, 2, 3); an unknown leaf answers all zeros.
TEST_F(LeafMapTest, ALeafKeepsTheFirstAddressItWasRegisteredUnder) {
    leaf(1, 2, 3, &kinds.multi8, 0);
    leaf(1, 2, 4, &kinds.multi8, 0);
    leaf(1, 2, 4, &kinds.multi8, 1); // replaces the leaf at (1, 2, 4)
    EXPECT_EQ(api->leafFromAddress(1, 2, 3), (TMemLeaf{&kinds.multi8, 0}));
    EXPECT_EQ(api->leafFromAddress(1, 2, 4), (TMemLeaf{&kinds.multi8, 1}));
    EXPECT_EQ(api->addressFromLeaf({&kinds.multi8, 0}), (IMemAPI::TSingleBaseAddress{1, 3, 2}));
    EXPECT_EQ(api->addressFromLeaf({&kinds.multi8, 1}), (IMemAPI::TSingleBaseAddress{1, 4, 2}));
    EXPECT_EQ(api->addressFromLeaf({&kinds.multi8, 2}), (IMemAPI::TSingleBaseAddress{0, 0, 0}));
    EXPECT_EQ(api->leafFromAddress(1, 2, 5).part, nullptr);
    EXPECT_EQ(kinds.multi8.getUpdaterSum(), 1u); // subscribed once

    // The last answer is kept for the same address, registrations in between notwithstanding.
    EXPECT_EQ(api->leafFromAddress(1, 2, 3).index, 0);
    leaf(1, 2, 3, &kinds.multi8, 2);
    EXPECT_EQ(api->leafFromAddress(1, 2, 3).index, 0);
}

// Element 3 has a single inside value at channel 7 and so counts 7 + 1 = 8 channels, yet it is not
// among the 2 elements and has no params. Channel -1 adds nothing to element 2, and a name alone
// gives element 4 no channels.
TEST_F(LeafMapTest, CountsComeFromTheRegisteredLeavesAndInsideValues) {
    for (int channel = 0; channel < 16; ++channel)
        leaf(1, 0, channel, &kinds.multi8, 0);
    leaf(1, 5, 0, &kinds.multi16, 0);
    leaf(2, 0, 0, &kinds.group.single8, 0);
    leaf(2, 0, -1, &kinds.group.single8, 0);
    addInsideValMap(api, "kInside", "kValue", 3, 0, 7, 0, 10, 0);
    api->addNamedAddressMap(QStringLiteral("kNamed"), QStringLiteral("kOnly"), 4, 0);

    int code = E_FAIL;
    EXPECT_EQ(api->MAPI_getNumElements(&code), 2);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(api->MAPI_getNumParams(1, &code), 2);
    EXPECT_EQ(api->MAPI_getNumParams(3, &code), 0);
    EXPECT_EQ(code, E_FAIL);
    const struct {
        short element;
        int channels;
        HRESULT code;
    } cases[] = {{1, 16, S_OK}, {2, 1, S_OK}, {3, 8, S_OK}, {4, 0, E_FAIL}, {9, 0, E_FAIL}};
    for (const auto& c : cases) {
        EXPECT_EQ(api->MAPI_getNumChannels(c.element, &code), c.channels) << c.element;
        EXPECT_EQ(code, c.code) << c.element;
    }
    // Channel 20 comes too late to raise the count of element 1, which was already asked for.
    leaf(1, 0, 20, &kinds.multi8, 0);
    EXPECT_EQ(api->MAPI_getNumChannels(1, nullptr), 16); // fixed at the first question
}

TEST_F(LeafMapTest, TerminateUnsubscribesTheUpdatersAndStopsTheTask) {
    leaf(1, 0, 0, &kinds.multi8, 0);
    leaf(1, 1, 0, &kinds.group.text, 0);
    // Asking for the task makes and starts it, so terminate meets a service whose task exists.
    ASSERT_NE(api->MAPI_memApiTaskObject(nullptr), nullptr);
    EXPECT_EQ(api->terminate(), S_OK);
    EXPECT_EQ(api->assistant(), nullptr);
    EXPECT_EQ(kinds.multi8.getUpdaterSum(), 0u);
    EXPECT_EQ(kinds.group.text.getUpdaterSum(), 0u);
    EXPECT_EQ(api->terminate(), S_OK); // nothing left but the base
}

// A node such as group and a null part can both be registered, but neither gets a subscription;
// the part holding a value does.
TEST_F(LeafMapTest, UpdatersAreSubscribedByKindOfPartOnly) {
    leaf(1, 0, 0, &kinds.group, 0);
    leaf(1, 1, 0, nullptr, 0);
    leaf(1, 2, 0, &kinds.group.single16, 0);
    EXPECT_EQ(kinds.group.getUpdaterSum(), 0u);
    EXPECT_EQ(kinds.group.single16.getUpdaterSum(), 1u);
}

TEST_F(LeafMapTest, EveryKindOfPartReportsTheLeafThatChanged) {
    const struct {
        ModelSrv_vst_rack_qx::ModelPart* part;
        int index;
    } leaves[] = {{&kinds.multi8, 0},    {&kinds.multi8, 1},        {&kinds.multi8, 2},
                  {&kinds.multi16, 1},   {&kinds.group.single8, 0}, {&kinds.group.single16, 0},
                  {&kinds.group.text, 0}};
    std::vector<std::unique_ptr<TestView>> views;
    for (short p = 0; p < static_cast<short>(std::size(leaves)); ++p) {
        // The position in the list serves as the param, so views[i] observes leaves[i] alone.
        leaf(1, p, 0, leaves[p].part, leaves[p].index);
        views.push_back(std::make_unique<TestView>(api, 1, p, 0));
        views.back()->bind();
    }
    const unsigned char image[3] = {1, 2, 3};
    // One call changes all three values of multi8, and each of the first three views must still
    // hear of its own leaf exactly once. The second view gets image[1], which is 2.
    kinds.multi8.setMemoryImage(image, sizeof image, false,
                                ModelSrv_vst_rack_qx::ModelPartIndex_All);
    kinds.multi16.set(7, 1, false);
    kinds.group.single8.set(8, false);
    kinds.group.single16.set(9, false);
    char text[9] = "changed";
    kinds.group.text.setToServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_Void, &kinds, false);
    for (std::size_t i = 0; i < views.size(); ++i)
        EXPECT_EQ(views[i]->calls.size(), 1u) << "leaf " << i;
    EXPECT_EQ(views[1]->calls[0].value, 2);
}

// Counts living factories through alive, which shows when the last Release deletes one. The
// interface pointer it hands out is not its own to delete.
class CountingFactory : public ModelServiceFactory {
public:
    explicit CountingFactory(int* alive, IMemAPI* made) : alive(alive), made(made) { ++*alive; }
    ~CountingFactory() override { --*alive; }
    IMemAPI* createModelServiceIMemAPI() override { return made; }

private:
    int* alive;
    IMemAPI* made;
};

TEST_F(LeafMapTest, TheFactoryAnswersOnlyTheMemoryApiInterface) {
    int alive = 0;
    auto* factory = new CountingFactory(&alive, api);
    // Starts as a pointer that isn't null, so that the test can tell whether a refused query
    // clears it.
    void* object = &alive;
    EXPECT_EQ(factory->QueryInterface(kIMemAPIInterfaceID, &object), S_OK);
    EXPECT_EQ(object, static_cast<IMemAPI*>(api));
    EXPECT_EQ(factory->QueryInterface(kIUnknownInterfaceID, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(factory->QueryInterface(kIMemAPIInterfaceID, nullptr), E_NOINTERFACE);

    auto* empty = new CountingFactory(&alive, nullptr);
    object = &alive;
    EXPECT_EQ(empty->QueryInterface(kIMemAPIInterfaceID, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(empty->Release(), 0u);

    // The count goes from 1 to 2 here, so the successful query above left the factory's own count
    // at the 1 it was made with.
    EXPECT_EQ(factory->AddRef(), 2u);
    EXPECT_EQ(factory->Release(), 1u);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(factory->Release(), 0u);
    EXPECT_EQ(alive, 0);
}

} // namespace
