// The effect add-on object on its own: its editors' records, its index cases, its interfaces
// and the windows it makes, with the touch wah's identity in a table of the test's.
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"
#include "addons/effects/toolkit/tests/testeffect/TestEffectEditor.h"
#include "testsupport/QtTestApplication.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

const ZlmAddOnTable kTouchWah = {
    Y_GUID(0x6FF672DD, 0x60B1, 0x4C8C, 0x90, 0xDB, 0xBB, 0x79, 0xC1, 0xA3, 0x37, 0x38),
    "ZLM_Wah_Touch",
    2,
    {createZlmWindow<ZlmInsertionEditorIEditorExtensionsWithMeter<TestEffectEditor>>,
     createZlmWindow<ZlmAdInsertionEditorIEditorExtensionsWithMeter<TestEffectEditor>>},
};

class EffectAddOn : public ::testing::Test {
protected:
    EffectAddOn() { testApplication(); }
    ~EffectAddOn() override { EXPECT_EQ(addOn->Release(), 0u); }
    ZlmEffectAddOn* addOn = new ZlmEffectAddOn(kTouchWah);
};

TEST_F(EffectAddOn, TheRecordCarriesTheIdentifierInRfc4122OrderAndTheName) {
    int code = -1;
    EXPECT_EQ(addOn->GP_editorCount(&code), 2);
    EXPECT_EQ(code, S_OK);
    for (int index : {1, 2}) {
        TGP_Information* record = addOn->GP_inforamtion(index, &code);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(code, S_OK);
        EXPECT_EQ(record->guid.toRfc4122(),
                  QByteArray::fromHex("6FF672DD60B14C8C90DBBB79C1A33738"));
        ASSERT_NE(record->title, nullptr);
        EXPECT_EQ(*record->title, QStringLiteral("ZLM_Wah_Touch"));
        EXPECT_EQ(record->shortcut, nullptr);
        EXPECT_EQ(record->menuPath, nullptr);
        EXPECT_EQ(record->module, nullptr);
        EXPECT_EQ(record->selectSubId, 0);
        EXPECT_EQ(record->menuOrder, 2200);
        EXPECT_EQ(record->menuSubOrder, 2200);
        EXPECT_EQ(record->flags, 1);
        EXPECT_STREQ(record->windowControlName, "");
        EXPECT_EQ(record->reserved, 0);
        EXPECT_EQ(record->windowControlId, 0);
        EXPECT_EQ(record->subId, 0);
        EXPECT_EQ(record->menuId, -1);
        EXPECT_EQ(record->menuItemId, -1);
        addOn->GP_releaseInformation(record);
    }
    addOn->GP_releaseInformation(nullptr);
}

TEST_F(EffectAddOn, IndexesOutsideTheTableGiveNothingAndFail) {
    for (int index : {0, 3, -1}) {
        SCOPED_TRACE(index);
        int code = S_OK;
        EXPECT_EQ(addOn->GP_inforamtion(index, &code), nullptr);
        EXPECT_EQ(code, E_FAIL);
        code = S_OK;
        EXPECT_EQ(addOn->GP_rawInformation(index, &code), nullptr);
        EXPECT_EQ(code, E_FAIL);
        code = S_OK;
        EXPECT_EQ(addOn->GP_create(index, &code), nullptr);
        EXPECT_EQ(code, E_FAIL);
    }
}

TEST_F(EffectAddOn, QueryInterfaceAnswersTheTwoIdsAndCountsReferences) {
    void* out = nullptr;
    EXPECT_EQ(addOn->QueryInterface(kIUnknownInterfaceID, &out), S_OK);
    EXPECT_EQ(out, static_cast<IGenericEditorPluginInterface*>(addOn));
    EXPECT_EQ(addOn->QueryInterface(kIGenericEditorPluginInterfaceID, &out), S_OK);
    EXPECT_EQ(addOn->AddRef(), 4u);
    out = addOn;
    EXPECT_EQ(addOn->QueryInterface(uuidFromText("6E5CB24E-A0BB-400D-9B75-042334A0C76B"), &out),
              E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(addOn->QueryInterface(kIUnknownInterfaceID, nullptr), E_POINTER);
    EXPECT_EQ(addOn->Release(), 3u);
    EXPECT_EQ(addOn->Release(), 2u);
    EXPECT_EQ(addOn->Release(), 1u);
    EXPECT_EQ(addOn->GP_selectSubId(nullptr, 1), E_NOTIMPL);
    EXPECT_EQ(addOn->GP_queryInterface(QUuid()), nullptr);
    EXPECT_EQ(addOn->GP_initialize(nullptr, nullptr), S_OK);
    EXPECT_EQ(addOn->GP_uiEvent(0), S_OK);
}

TEST_F(EffectAddOn, AWindowIsItsPlacementOverTheWidgetAndKnowsItsAddOn) {
    int code = -1;
    QPointer<QWidget> window = addOn->GP_create(2, &code);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(window->objectName(), QStringLiteral("ZlmEditor"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("zlm_editor"));
    EXPECT_NE(dynamic_cast<ZlmAdInsertionEditorIEditorExtensionsWithMeter<TestEffectEditor>*>(
                  window.data()),
              nullptr);
    auto* extensions =
        static_cast<IEditorExtensions_vst_rack_qx*>(addOn->GP_extension(window, &code));
    ASSERT_NE(extensions, nullptr);
    EXPECT_EQ(code, S_OK);
    IGenericEditorPluginInterface* module = nullptr;
    extensions->EX_module(&module);
    EXPECT_EQ(module, addOn);
    // Nothing to save, no command to run: the window state is left as it was.
    QVariant state(7);
    extensions->ppd_save(&state);
    EXPECT_EQ(state.toInt(), 7);

    QWidget plain;
    EXPECT_EQ(addOn->GP_extension(&plain, &code), nullptr);
    EXPECT_EQ(code, E_FAIL);
    EXPECT_EQ(addOn->GP_extension(nullptr, &code), nullptr);
    EXPECT_EQ(code, E_FAIL);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
