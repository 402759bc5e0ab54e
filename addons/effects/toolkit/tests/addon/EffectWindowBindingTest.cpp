// Effect windows opened in the real editor host by the add-on's class id and editor index, as
// the main editor's effect pages open them: which block each placement binds.
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"
#include "addons/effects/toolkit/tests/testeffect/TestEffectEditor.h"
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
    // Each row pairs the editor index given to open with the block name in front of the slash and
    // the full name of the meter. A null meter marks a placement that must get no meter notifier
    // at all, which is the case for reverb and chorus.
    for (const Case c :
         {Case{1, "FCkVoiceInsertionBlockParam16", "FCkVoiceInsertionBlockMeter/kLevelMeter"},
          Case{3, "00kMultiMasterEffectParam16", "00kMultiMasterEffectMeter/kLevelMeter"},
          Case{4, "00kMultiReverbParam16", nullptr}, Case{5, "00kMultiChorusParam16", nullptr}}) {
        SCOPED_TRACE(c.block);
        ZlmEditor* window = open(c.index);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->memapi(), api);
        for (int i = 0; i < ZlmEditor::kBoundParameters; ++i) {
            ASSERT_NE(window->notifier(i), nullptr) << i;
            // The loop counts from 0 while the parameter names count from 1, so notifier 0 is at
            // kParameter1 and notifier 15 at kParameter16.
            EXPECT_EQ(window->notifier(i)->namedAddress(),
                      QStringLiteral("%1/kParameter%2").arg(QLatin1String(c.block)).arg(i + 1));
            // As a child of the window the notifier is deleted with it by Qt, so no separate
            // cleanup is needed. The storage must hold the very same object, or the effect's edits
            // would go through a different notifier than the window's.
            EXPECT_EQ(window->notifier(i)->parent(), window);
            EXPECT_EQ(window->storage()->GetMemProxyByJ5VIndex(i), window->notifier(i));
        }
        if (c.meter) {
            ASSERT_NE(window->meterNotifier(), nullptr);
            EXPECT_EQ(window->meterNotifier()->namedAddress(), QLatin1String(c.meter));
        } else {
            EXPECT_EQ(window->meterNotifier(), nullptr);
        }
        // findChildren also returns objects of derived classes, so the meter notifier is counted
        // along with the parameters: 16 + 1 = 17 for the voice insertion and master windows, 16
        // for reverb and chorus.
        const auto notifiers =
            window->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size();
        EXPECT_EQ(notifiers, c.meter ? 17 : 16);

        // The host hands the API again when the window comes back: nothing new is made.
        auto* extensions = dynamic_cast<IEditorExtensions_vst_rack_qx*>(window);
        ASSERT_NE(extensions, nullptr);
        CSimpleNotifier* first = window->notifier(0);
        extensions->EX_postInitialize(api);
        // The same pointer shows that the first notifier was not replaced, and the unchanged child
        // count that no second set was added beside it.
        EXPECT_EQ(window->notifier(0), first);
        EXPECT_EQ(window->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size(),
                  notifiers);
        IGenericEditorPluginInterface* module = nullptr;
        extensions->EX_module(&module);
        EXPECT_NE(module, nullptr);
        // A caller may pass no place for the result; the call then has to return without writing.
        extensions->EX_module(nullptr);
        // The QPointer becomes null when the window is destroyed. That may happen only once events
        // run, so the loop waits for it and the next placement starts without this window.
        QPointer<ZlmEditor> gone(window);
        window->close();
        EXPECT_TRUE(runEventsUntil([&] { return gone.isNull(); }));
    }
}

// The instrument's vocabulary has no audio-input insertion block: its window must neither
// take edits that reach nothing nor crash, and must say why it is idle.
TEST_F(EffectWindowBinding, TheAudioInputInsertionWindowBindsNothingAndSendsNothing) {
    ZlmEditor* window = open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->memapi(), api);
    // The window keeps the name of the block it could not find, which is how it can tell why it is
    // disabled. The memory API is set all the same, so a non-null memapi does not mean that the
    // parameters are bound.
    EXPECT_EQ(window->unknownBlock(), QStringLiteral("FDkMultiInsertionBlockParam16"));
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(window->toolTip().isEmpty());
    EXPECT_EQ(window->meterNotifier(), nullptr);
    EXPECT_TRUE(window->findChildren<CSimpleNotifier*>().isEmpty());
    for (int i = 0; i < ZlmEditor::kBoundParameters; ++i)
        EXPECT_EQ(window->storage()->GetMemProxyByJ5VIndex(i), nullptr) << i;
    instrument.forget();
    const QPoint dial = centreOf(test_effect::kDialRect);
    drag(window, dial, {dial - QPoint(0, 10), dial - QPoint(0, 20)});
    // Qt does not deliver mouse input to a disabled widget, so the drag alone would prove little.
    // Setting the parameter directly goes past the widget and tries the path from the effect to
    // the storage, where no notifier is found.
    window->guiEditor()->SetEffectParameter(test_effect::kDrive, 0.5f);
    tick(window);

    // A master window's edit is the only change the instrument hears.
    ZlmEditor* master = open(3);
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->unknownBlock().isEmpty());
    // Silence cannot be waited for, so this edit serves as a marker. Once its change has arrived,
    // a count of exactly one shows that the drag and the direct edit of the idle window sent
    // nothing before it.
    master->guiEditor()->SetEffectParameter(test_effect::kDrive, 0.5f);
    const auto parameterChanges = [&] {
        std::vector<console_test::Bytes> out;
        // Both tests are needed: the master window's meter request also has 0x03 as its fifth
        // byte, but is nine bytes long. A parameter change here has eleven: eight up to the
        // address, two of value and the closing F7.
        for (const console_test::Bytes& m : instrument.messages())
            if (m.size() == 11 && m[4] == 0x03)
                out.push_back(m);
        return out;
    };
    ASSERT_TRUE(runEventsUntil([&] { return !parameterChanges().empty(); }));
    const std::vector<console_test::Bytes> got = parameterChanges();
    ASSERT_EQ(got.size(), 1u);
    // The master block's kParameter1 (element 44, parameter 6).
    const console_test::Bytes master1 =
        console_test::SimulatedInstrument::parameterChange(0x36, 0x11, 0x03, {0x00, 0x00});
    // Only the first eight bytes are compared, since they carry the address. The value bytes
    // depend on the range of the current effect type and are left out.
    EXPECT_EQ(console_test::Bytes(got[0].begin(), got[0].begin() + 8),
              console_test::Bytes(master1.begin(), master1.begin() + 8));
}

TEST_F(EffectWindowBinding, TheChorusWindowsEditReachesTheChorusBlock) {
    ZlmEditor* window = open(5);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->notifier(0), nullptr);
    EXPECT_TRUE(window->isEnabled());
    // What the instrument received while the window opened is dropped, so that the single message
    // expected below can only come from the edit.
    instrument.forget();
    // A quarter of the way differs from what the chorus's template holds (its middle), so the
    // edit is a change the instrument must hear.
    const int before = window->notifier(0)->getValue();
    window->guiEditor()->SetEffectParameter(test_effect::kDrive, 0.25f);
    const std::vector<console_test::Bytes> got = instrumentGot(1);
    ASSERT_EQ(got.size(), 1u);
    const int value = window->notifier(0)->getValue();
    EXPECT_GT(value, 0);
    EXPECT_NE(value, before);
    // Reading the memory API at the notifier's own element, parameter and channel shows that the
    // edit was stored there and not just kept in the notifier.
    EXPECT_EQ(api->MAPI_getIndParam(window->notifier(0)->element(), window->notifier(0)->param(),
                                    window->notifier(0)->channel(), false, nullptr),
              value);
    EXPECT_EQ(got[0][4], 0x03) << "a parameter change";
    EXPECT_EQ(got[0].back(), 0xF7);
}

} // namespace

namespace {

// Windows made directly, bound by hand to two device memory APIs.
class EffectWindowRebinding : public console_test::ConsoleFixture {};

TEST_F(EffectWindowRebinding, ASecondMemoryApiReplacesTheFirstSetOfNotifiers) {
    J5VIMemAPI_vst_rack_qx* other = console_test::makeDeviceMemApi();
    ASSERT_NE(other, nullptr);
    {
        // The inner scope destroys the window and its notifiers before the second memory API is
        // released below; in the other order they would outlive the API they are bound to.
        ZlmMasterEditorIEditorExtensionsWithMeter<TestEffectEditor> window;
        // The window has to be visible before it is bound, because a hidden one makes no meter
        // notifier and the check of firstMeter would fail.
        window.show();
        window.EX_postInitialize(api);
        QPointer<CSimpleNotifier> first(window.notifier(0));
        QPointer<CMeterNotifier> firstMeter(window.meterNotifier());
        ASSERT_FALSE(first.isNull());
        ASSERT_FALSE(firstMeter.isNull());
        window.EX_postInitialize(other);
        // No events run between the two calls, so the old notifiers must be deleted within
        // EX_postInitialize itself. A QPointer shows this reliably, whereas a new object could
        // reuse the address of an old one.
        EXPECT_TRUE(first.isNull()) << "the first set would keep writing beside the second";
        EXPECT_TRUE(firstMeter.isNull());
        EXPECT_EQ(window.memapi(), other);
        ASSERT_NE(window.notifier(0), nullptr);
        EXPECT_EQ(window.storage()->GetMemProxyByJ5VIndex(0), window.notifier(0));
        EXPECT_EQ(window.storage()->memAPI(), other);
        // Again 16 parameters and one meter; a first set left in place would make it 34.
        EXPECT_EQ(window.findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size(), 17);
    }
    other->Release();
}

TEST_F(EffectWindowRebinding, AnotherKindOfMemoryApiBindsNothing) {
    ZlmReverbEditorIEditorExtensions<TestEffectEditor> window;
    // Null is the case tried here: it must leave the window without API and notifiers, yet still
    // usable for the edit below.
    window.EX_postInitialize(nullptr);
    EXPECT_EQ(window.memapi(), nullptr);
    EXPECT_EQ(window.notifier(0), nullptr);
    // Unbound, edits of bound parameters go nowhere and the effect keeps its own range.
    window.guiEditor()->SetEffectParameter(test_effect::kDrive, 0.25f);
    EXPECT_EQ(window.storage()->GetZKitMaxValue(test_effect::kDrive), test_effect::kToolkitMax);
}

} // namespace
