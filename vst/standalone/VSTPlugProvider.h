#pragma once

#include "platform/vst3/abi/IComponent.h"
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/abi/IPlugView.h"
#include "platform/vst3/extensions/IExternalEffectUsingSKI.h"
#include "platform/vst3/host/PlugFrame.h"
#include "platform/vst3/qt/QtRunLoop.h"

#include <QSettings>

#include <memory>
#include <string_view>

namespace VSTW {
class VSTMainWindow;
}

namespace Steinberg::Vst {

// The plug-in set up as a minimal host does it: component and controller made, initialised and
// connected, the controller told that the host is ready for its port connections, and its
// editor view attached to the main window (an X11 embedding parent) with a frame whose run loop
// is the Qt event loop's. Everything runs on the Qt thread.
class VSTPlugProvider {
public:
    // factory: not owned, outlives the provider. host: the context handed to initialize.
    VSTPlugProvider(IPluginFactory* factory, const PClassInfo& classInfo, FUnknown* host);
    // Ends whatever is still running of the plug-in (a refusal to close does not stop it here),
    // then keeps the window's position and deletes the window, before the module can go.
    ~VSTPlugProvider();

    VSTPlugProvider(const VSTPlugProvider&) = delete;
    VSTPlugProvider& operator=(const VSTPlugProvider&) = delete;

    // False at the first step that fails; what was made so far stays for the destructor.
    bool setupPlugin();
    // When the main window is about to close. False when the editor refuses (its view's removed
    // answers other than kResultOk): then everything keeps running.
    bool terminatePlugin();

    // The view's answers; kResultFalse without a view.
    tresult notifyKeyDown(char16 character, int16 virtualKey, int16 modifiers);
    tresult notifyKeyUp(char16 character, int16 virtualKey, int16 modifiers);
    tresult notifyWheel(float distance);
    tresult notifyFocus(bool state);

    // The document path to the component's setState; its answer, kResultFalse without one.
    tresult applicationFileOpen(std::u16string_view path);

    QWidget* mainWindow() const;
    IComponent* component() const { return component_.get(); }

private:
    void endPlugin();

    IPtr<IComponent> component_;
    IPtr<IEditController> controller_;
    IPtr<IConnectionPoint> componentConnection_;
    IPtr<IConnectionPoint> controllerConnection_;
    IPtr<IExternalEffectUsingSKI> hostExtension_;
    IPtr<IPlugView> view_;
    IPluginFactory* factory_;
    PClassInfo classInfo_;
    FUnknown* host_;
    bool componentInitialized_ = false;
    bool controllerInitialized_ = false;
    bool connected_ = false;
    bool viewAttached_ = false;
    bool windowShown_ = false;
    IPtr<QtRunLoop> runLoop_;
    IPtr<PlugFrame> frame_;
    std::unique_ptr<VSTW::VSTMainWindow> mainWindow_;
    QSettings settings_;
};

} // namespace Steinberg::Vst
