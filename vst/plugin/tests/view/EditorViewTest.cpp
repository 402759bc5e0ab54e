// The editor's view as the host asks the controller for it, and its conversions of the host's
// keys and wheel. Without a bridge (the controller is not initialised here) every request is a
// no-op and keys, wheel and the parameter look-up are refused.
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IPlugView.h"
#include "platform/vst3/host/HostModule.h"
#include "vst/plugin/module/PluginClasses.h"
#include "vst/plugin/tests/support/FactoryObjects.h"
#include "vst/plugin/view/VstJ5vEditorView.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

TEST(EditorViewTest, KeysPassAsAsciiAndTheWheelMovesAtLeastOneStep) {
    // 0x7F is the last key that passes. The larger ones catch a plain narrowing cast: 0xD83D, half
    // of a surrogate pair, would be cut to 0x3D and arrive as '='.
    const struct {
        char16 key;
        char expected;
    } keys[] = {{0, 0},    {u'a', 'a'}, {u'Z', 'Z'}, {0x7F, 0x7F},
                {0xE9, 0}, {0x20AC, 0}, {0xD83D, 0}};
    for (const auto& k : keys)
        EXPECT_EQ(VstJ5vEditorView::convertChar16ToChar(k.key), k.expected) << int(k.key);

    // Only a movement shorter than one step is stretched, and it keeps its sign; zero must stay
    // zero, and -2.5 keeps its fraction rather than being rounded.
    const struct {
        float distance;
        float expected;
    } wheel[] = {{0.3f, 1.0f}, {-0.2f, -1.0f}, {0.0f, 0.0f},
                 {1.0f, 1.0f}, {3.0f, 3.0f},   {-2.5f, -2.5f}};
    for (const auto& w : wheel)
        EXPECT_EQ(VstJ5vEditorView::wheelDistance(w.distance), w.expected) << w.distance;
}

TEST(EditorViewTest, TheControllerMakesAViewOnlyForTheEditorAndItIsInertWithoutTheBridge) {
    std::string error;
    // Declared before the controller and the views, so it is destroyed after them and their code
    // is still loaded when they are released.
    auto module = HostModule::load(KRQX_PLUGIN_BUNDLE, error);
    ASSERT_TRUE(module) << error;
    auto controller =
        plugin_test::create<IEditController>(module->factory(), PluginClasses::kControllerClass);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->createView("other"), nullptr);
    EXPECT_EQ(controller->createView(nullptr), nullptr);

    // Each call hands over a reference of its own, which adopt takes without adding another.
    auto view = IPtr<IPlugView>::adopt(controller->createView("editor"));
    auto second = IPtr<IPlugView>::adopt(controller->createView("editor"));
    ASSERT_TRUE(view && second);
    EXPECT_NE(view.get(), second.get());

    EXPECT_EQ(view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), kResultTrue);
    // The name must match in case too. The cast gives the null the same type as the strings,
    // without which the list's type could not be deduced.
    for (FIDString other : {"NSView", "HWND", "x11embedwindowid", static_cast<FIDString>(nullptr)})
        EXPECT_EQ(view->isPlatformTypeSupported(other), kNotImplemented)
            << (other ? other : "null");

    // Starts with a width of 3 - 1 = 2, so the 0 below proves that the call wrote to it.
    ViewRect size{1, 2, 3, 4};
    ASSERT_EQ(view->getSize(&size), kResultTrue);
    EXPECT_EQ(size.getWidth(), 0);
    EXPECT_EQ(view->attached(reinterpret_cast<void*>(0x1234), kPlatformTypeX11EmbedWindowID),
              kResultOk);
    EXPECT_EQ(view->onFocus(true), kResultOk);
    EXPECT_EQ(view->onKeyDown(u'a', 0, 0), kResultFalse);
    EXPECT_EQ(view->onKeyUp(u'a', 0, 0), kResultFalse);
    EXPECT_EQ(view->onWheel(1.0f), kResultFalse);
    auto finder = queryInterface<IParameterFinder>(view.get());
    ASSERT_TRUE(finder);
    // A value the look-up would have to overwrite, which shows that a refusal leaves the output
    // alone.
    ParamID found = 7;
    EXPECT_EQ(finder->findParameter(10, 10, found), kResultFalse);
    EXPECT_EQ(found, 7u);
    EXPECT_EQ(view->removed(), kResultOk);
}

} // namespace
