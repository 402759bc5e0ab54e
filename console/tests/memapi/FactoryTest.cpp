#include "console/tests/support/ConsoleFixture.h"

#include <gtest/gtest.h>

namespace {

using console_test::ConsoleFixture;

// A new device memory API from the factory, with its one reference.
J5VIMemAPI_vst_rack_qx* queryMemApi(J5VFactory& factory) {
    void* object = nullptr;
    EXPECT_EQ(factory.QueryInterface(kIMemAPIInterfaceID, &object), S_OK);
    return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(static_cast<IMemAPI*>(object));
}

TEST(DeviceMemApiFactory, TheProcessHasOneFactoryUntilItsLastRelease) {
    J5VFactory* first = MemAPI_Factory();
    J5VFactory* second = MemAPI_Factory();
    EXPECT_EQ(first, second);
    // Two references: one release leaves it alive.
    EXPECT_EQ(second->Release(), 1u);
    J5VFactory* third = MemAPI_Factory();
    EXPECT_EQ(third, first);
    EXPECT_EQ(third->Release(), 1u);
    EXPECT_EQ(first->Release(), 0u);
    // A new factory starts with one reference again.
    J5VFactory* fresh = MemAPI_Factory();
    EXPECT_EQ(fresh->AddRef(), 2u);
    fresh->Release();
    fresh->Release();
}

TEST(DeviceMemApiFactory, EachQueryMakesAnInstanceNumberedOnAcrossDestruction) {
    testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(nullptr);
    // In a process of its own (as CTest runs each test) the instances are numbered 1, 2, 3.
    const int before = J5VIMemAPI_vst_rack_qx::lastInstanceNumber();
    J5VFactory* factory = MemAPI_Factory();
    J5VIMemAPI_vst_rack_qx* first = queryMemApi(*factory);
    J5VIMemAPI_vst_rack_qx* second = queryMemApi(*factory);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->basePath(), QStringLiteral("/KORAL-RACK QX VST%1").arg(before + 1));
    EXPECT_EQ(second->basePath(), QStringLiteral("/KORAL-RACK QX VST%1").arg(before + 2));
    EXPECT_EQ(first->presetFolder(), first->basePath() + QStringLiteral("/Preset"));
    EXPECT_EQ(first->userTemplateFolder(), first->basePath() + QStringLiteral("/UserTemplate"));

    // A number is never given twice, also after its instance is gone.
    EXPECT_EQ(first->Release(), 0u);
    J5VIMemAPI_vst_rack_qx* third = queryMemApi(*factory);
    EXPECT_EQ(third->basePath(), QStringLiteral("/KORAL-RACK QX VST%1").arg(before + 3));
    second->Release();
    third->Release();
    factory->Release();
    server->release();
}

TEST_F(ConsoleFixture, TheObjectAnswersItsTwoInterfacesAndNoOther) {
    for (const CFUUIDBytes& iid : {kIUnknownInterfaceID, kIMemAPIInterfaceID}) {
        void* object = nullptr;
        EXPECT_EQ(api->QueryInterface(iid, &object), S_OK);
        EXPECT_EQ(object, static_cast<IMemAPI*>(api));
        // The query took a reference: two are held now.
        EXPECT_EQ(api->Release(), 1u);
    }
    void* object = api;
    EXPECT_EQ(api->QueryInterface(uuidFromText("5AC2D8E3-2ED2-314F-BC92-EB36645B1D80"), &object),
              E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(api->AddRef(), 2u);
    EXPECT_EQ(api->Release(), 1u);
}

TEST_F(ConsoleFixture, AnInstanceWaitsForAnEditorPortOnceAndStopsWaitingWhenItGoes) {
    // No editor port can be connected: updating puts the instance on the list, once.
    api->updateGlMemAPIList();
    api->updateGlMemAPIList();
    EXPECT_EQ(J5VIMemAPI_vst_rack_qx::waitingMemAPIs().count(api), 1);
    api->removeFromGlMemAPIList();
    api->removeFromGlMemAPIList();
    EXPECT_FALSE(J5VIMemAPI_vst_rack_qx::waitingMemAPIs().contains(api));

    // The last release takes a waiting instance off the list: no other instance finds a
    // destroyed one there.
    api->addToGlMemAPIList();
    api->Release();
    EXPECT_FALSE(J5VIMemAPI_vst_rack_qx::waitingMemAPIs().contains(api));
    api = nullptr;
}

} // namespace
