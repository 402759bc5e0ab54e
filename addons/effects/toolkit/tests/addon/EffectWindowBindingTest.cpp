// Effect windows opened in the real editor host by the add-on's class id and editor index, as
// the main editor's effect pages open them: which block each placement binds.
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"
#include "console/timers/CMeterNotifier_vst_rack_qx.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <gtest/gtest.h>

using namespace effect_test;

namespace {

class EffectWindowBinding : public EffectHostFixture {};

TEST_F(EffectWindowBinding, EachPlacementBindsTheSixteenParametersAndMeterOfItsBlock) {
    struct Case {
        int index;
        const char* block;
        const char* meter;
    };
    for (const Case c :
         {Case{1, "FCkVoiceInsertionBlockParam16", "FCkVoiceInsertionBlockMeter/kLevelMeter"},
          Case{2, "FDkMultiInsertionBlockParam16", "FDkMultiInsertionBlockMeter/kLevelMeter"},
          Case{3, "00kMultiMasterEffectParam16", "00kMultiMasterEffectMeter/kLevelMeter"},
          Case{4, "00kMultiReverbParam16", nullptr}, Case{5, "00kMultiChorusParam16", nullptr}}) {
        SCOPED_TRACE(c.block);
        ZlmEditor* window = open(c.index);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->memapi(), api);
        for (int i = 0; i < ZlmEditor::kBoundParameters; ++i) {
            ASSERT_NE(window->notifier(i), nullptr) << i;
            EXPECT_EQ(window->notifier(i)->namedAddress(),
                      QStringLiteral("%1/kParameter%2").arg(QLatin1String(c.block)).arg(i + 1));
            EXPECT_EQ(window->notifier(i)->parent(), window);
            EXPECT_EQ(window->storage()->GetMemProxyByJ5VIndex(i), window->notifier(i));
        }
        if (c.meter) {
            ASSERT_NE(window->meterNotifier(), nullptr);
            EXPECT_EQ(window->meterNotifier()->namedAddress(), QLatin1String(c.meter));
        } else {
            EXPECT_EQ(window->meterNotifier(), nullptr);
        }
        const auto notifiers =
            window->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size();
        EXPECT_EQ(notifiers, c.meter ? 17 : 16);

        // The host hands the API again when the window comes back: nothing new is made.
        auto* extensions = dynamic_cast<IEditorExtensions_vst_rack_qx*>(window);
        ASSERT_NE(extensions, nullptr);
        CSimpleNotifier* first = window->notifier(0);
        extensions->EX_postInitialize(api);
        EXPECT_EQ(window->notifier(0), first);
        EXPECT_EQ(window->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size(),
                  notifiers);
        IGenericEditorPluginInterface* module = nullptr;
        extensions->EX_module(&module);
        EXPECT_NE(module, nullptr);
        extensions->EX_module(nullptr);
        QPointer<ZlmEditor> gone(window);
        window->close();
        EXPECT_TRUE(runEventsUntil([&] { return gone.isNull(); }));
    }
}

} // namespace

namespace {

// Windows made directly, bound by hand to two device memory APIs.
class EffectWindowRebinding : public console_test::ConsoleFixture {};

TEST_F(EffectWindowRebinding, ASecondMemoryApiReplacesTheFirstSetOfNotifiers) {
    J5VIMemAPI_vst_rack_qx* other = console_test::makeDeviceMemApi();
    ASSERT_NE(other, nullptr);
    {
        ZlmMasterEditorIEditorExtensionsWithMeter<TestEffectEditor> window;
        window.show();
        window.EX_postInitialize(api);
        QPointer<CSimpleNotifier> first(window.notifier(0));
        QPointer<CMeterNotifier> firstMeter(window.meterNotifier());
        ASSERT_FALSE(first.isNull());
        ASSERT_FALSE(firstMeter.isNull());
        window.EX_postInitialize(other);
        EXPECT_TRUE(first.isNull()) << "the first set would keep writing beside the second";
        EXPECT_TRUE(firstMeter.isNull());
        EXPECT_EQ(window.memapi(), other);
        ASSERT_NE(window.notifier(0), nullptr);
        EXPECT_EQ(window.storage()->GetMemProxyByJ5VIndex(0), window.notifier(0));
        EXPECT_EQ(window.storage()->memAPI(), other);
        EXPECT_EQ(window.findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size(), 17);
    }
    other->Release();
}

TEST_F(EffectWindowRebinding, AnotherKindOfMemoryApiBindsNothing) {
    ZlmReverbEditorIEditorExtensions<TestEffectEditor> window;
    window.EX_postInitialize(nullptr);
    EXPECT_EQ(window.memapi(), nullptr);
    EXPECT_EQ(window.notifier(0), nullptr);
    // Unbound, edits of bound parameters go nowhere and the effect keeps its own range.
    window.guiEditor()->SetEffectParameter(test_effect::kDrive, 0.25f);
    EXPECT_EQ(window.storage()->GetZKitMaxValue(test_effect::kDrive), test_effect::kToolkitMax);
}

} // namespace
