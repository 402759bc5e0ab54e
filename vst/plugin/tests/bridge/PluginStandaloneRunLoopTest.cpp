// The standalone host offers no run loop through its context and sets no component handler: its
// view's frame hands out a run loop on the Qt event loop, and the controller's timer runs there
// once the view has it, so a gesture the editor opened without the mouse ends two seconds after
// its last change.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "platform/vst3/host/PlugFrame.h"
#include "platform/vst3/qt/QtRunLoop.h"
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/bridge/SteppedObserverClock.h"
#include "vst/standalone/VSTHost.h"
#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/CVSTObserver.h"
#include "vst/vstserver/CVSTObserverManager.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;

TEST(PluginStandaloneRunLoopTest, TheFramesQtRunLoopRunsTheTimerThatEndsAGesture) {
    testApplication();
    InstallRoot root;
    // The standalone's own host context, as its program makes it.
    VSTHost standalone("rack_qx_standalone", KRQX_PLUGIN_BUNDLE);
    std::string error;
    auto module = HostModule::load(KRQX_PLUGIN_BUNDLE, error);
    ASSERT_TRUE(module) << error;
    auto component = create<IComponent>(module->factory(), kComponentClass);
    auto controller = create<IEditController>(module->factory(), kControllerClass);
    ASSERT_TRUE(component && controller);
    ASSERT_EQ(component->initialize(standalone.hostContext()), kResultOk);
    ASSERT_EQ(controller->initialize(standalone.hostContext()), kResultOk);
    auto componentPoint = queryInterface<IConnectionPoint>(component.get());
    auto controllerPoint = queryInterface<IConnectionPoint>(controller.get());
    auto proxy = IPtr<ConnectionProxy>::adopt(new ConnectionProxy(componentPoint.get()));
    ASSERT_EQ(controllerPoint->connect(proxy.get()), kResultOk);
    auto* bridge = static_cast<CVSTEditorConnect*>(proxy->bridge);
    ASSERT_NE(bridge, nullptr);

    // The view in the main window, its frame's run loop the Qt event loop's.
    QWidget mainWindow;
    mainWindow.resize(1014, 679);
    auto runLoop = IPtr<QtRunLoop>::adopt(new QtRunLoop);
    auto frame = IPtr<PlugFrame>::adopt(new PlugFrame(runLoop.get()));
    auto view = IPtr<IPlugView>::adopt(controller->createView("editor"));
    ASSERT_TRUE(view);
    ASSERT_EQ(view->setFrame(frame.get()), kResultTrue);
    ASSERT_EQ(
        view->attached(reinterpret_cast<void*>(mainWindow.winId()), kPlatformTypeX11EmbedWindowID),
        kResultOk);

    CVSTObserver* observer = bridge->observerManager()->searchObserver(47012000u);
    ASSERT_NE(observer, nullptr);
    steppedNow = 700000;
    observer->setClock(&steppedClock);
    bridge->memoryApi()->MAPI_setIndParam(47, 12, 0, 90, ~0u, IMemAPI::kPostNotify);
    ASSERT_TRUE(observer->isEditing());
    steppedNow += 2000;
    EXPECT_TRUE(runEventsUntil([&] { return !observer->isEditing(); }))
        << "no timer ended the gesture";

    // The standalone asks whether to save the edited document before its window goes.
    ModalDialogDriver dialogs;
    dialogs.then(ModalDialogDriver::press(QMessageBox::No));
    EXPECT_EQ(view->removed(), kResultOk);
    EXPECT_TRUE(dialogs.allStepsTaken());
    view->setFrame(nullptr);
    view.reset();
    controllerPoint->disconnect(proxy.get());
    controller->terminate();
    component->terminate();
}

} // namespace
