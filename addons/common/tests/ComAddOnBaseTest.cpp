// The COM-style basics every dialog add-on shares: which ids it answers, its count, and the
// outer object that takes over queries and counts when it is aggregated.
#include "addons/common/ComAddOnBase.h"

#include <gtest/gtest.h>

namespace {

class BareAddOn : public ComAddOnBase {
public:
    explicit BareAddOn(bool* gone) : gone(gone) {}
    HRESULT GP_initialize(IMemAPI*, IClientServices*) override { return S_OK; }
    HRESULT GP_terminate() override { return S_OK; }
    HRESULT GP_uiEvent(unsigned) override { return S_OK; }
    int GP_editorCount(int*) override { return 0; }
    TGP_Information* GP_inforamtion(int, int*) override { return nullptr; }
    HRESULT GP_releaseInformation(TGP_Information*) override { return S_OK; }
    QWidget* GP_create(int, int*) override { return nullptr; }
    void* GP_extension(QWidget*, int*) override { return nullptr; }

private:
    ~BareAddOn() override { *gone = true; }
    bool* gone;
};

class CountingOuter : public IUnknown {
public:
    HRESULT QueryInterface(CFUUIDBytes, void** out) override {
        ++queries;
        *out = this;
        return S_OK;
    }
    std::uint32_t AddRef() override { return ++count; }
    std::uint32_t Release() override { return --count; }
    int queries = 0;
    std::uint32_t count = 1;
};

TEST(ComAddOnBase, AnswersItsTwoIdsWithAReferenceAndRefusesTheOthers) {
    bool gone = false;
    auto* addOn = new BareAddOn(&gone);
    struct Case {
        CFUUIDBytes iid;
        HRESULT result;
        bool self;
    };
    for (const Case c :
         {Case{kIUnknownInterfaceID, S_OK, true},
          Case{kIGenericEditorPluginInterfaceID, S_OK, true},
          Case{uuidFromText("6E5CB24E-A0BB-400D-9B75-042334A0C76B"), E_NOINTERFACE, false},
          Case{uuidFromText("00000000-0000-0000-C000-000000000047"), E_NOINTERFACE, false}}) {
        void* out = &gone;
        EXPECT_EQ(addOn->QueryInterface(c.iid, &out), c.result);
        EXPECT_EQ(out, c.self ? static_cast<IUnknown*>(addOn) : nullptr);
    }
    EXPECT_EQ(addOn->QueryInterface(kIUnknownInterfaceID, nullptr), E_POINTER);
    EXPECT_EQ(addOn->referenceCount(), 3);
    // Two more references and three releases leave the one it was made with.
    addOn->AddRef();
    addOn->AddRef();
    EXPECT_EQ(addOn->Release(), 4u);
    EXPECT_EQ(addOn->Release(), 3u);
    EXPECT_EQ(addOn->Release(), 2u);
    EXPECT_EQ(addOn->Release(), 1u);
    EXPECT_FALSE(gone);
    EXPECT_EQ(addOn->Release(), 0u);
    EXPECT_TRUE(gone);
}

TEST(ComAddOnBase, AnAggregatedAddOnLeavesQueriesAndCountsToTheOuterObject) {
    bool gone = false;
    auto* addOn = new BareAddOn(&gone);
    CountingOuter outer;
    addOn->setOuterObject(&outer);
    void* out = nullptr;
    EXPECT_EQ(addOn->QueryInterface(kIUnknownInterfaceID, &out), S_OK);
    EXPECT_EQ(out, &outer);
    EXPECT_EQ(addOn->AddRef(), 2u);
    EXPECT_EQ(addOn->Release(), 1u);
    EXPECT_EQ(addOn->referenceCount(), 1);
    addOn->setOuterObject(nullptr);
    EXPECT_EQ(addOn->Release(), 0u);
    EXPECT_TRUE(gone);
}

} // namespace
