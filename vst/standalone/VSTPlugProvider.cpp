/*
 * Brings the plug-in's component, controller and editor view up inside a main window and takes
 * them down again, beginning with the view. setupPlugin records in a flag each step that needs an
 * explicit undo, and endPlugin reads those flags, so a set-up that broke off half-way is taken
 * down by the same code as a complete one. terminatePlugin lets the view refuse first; the
 * destructor does not ask.
 */
#include "vst/standalone/VSTPlugProvider.h"

#include "platform/vst3/base/VstString.h"
#include "vst/standalone/DocumentStream.h"
#include "vst/standalone/StandaloneConstants.h"
#include "vst/standalone/VSTMainWindow.h"
#include "vst/standalone/WindowPlacement.h"

#include <QDebug>

#include <cstdint>

namespace Steinberg::Vst {

namespace {

bool failed(const char* step) {
    qWarning("The plug-in could not be set up: %s", step);
    return false;
}

bool isValidClassId(const TUID id) {
    for (int i = 0; i < 16; ++i)
        if (id[i] != 0)
            return true;
    return false;
}

// An object of the class, as its interface I.
template <class I> IPtr<I> create(IPluginFactory* factory, const TUID classId) {
    void* object = nullptr;
    // The new object comes with a reference already counted for the caller, so it is adopted
    // without adding one. A success that leaves the pointer null counts as a failure too.
    if (factory->createInstance(reinterpret_cast<FIDString>(classId), I::iid.data(), &object) !=
            kResultOk ||
        !object)
        return {};
    return IPtr<I>::adopt(static_cast<I*>(object));
}

} // namespace

VSTPlugProvider::VSTPlugProvider(IPluginFactory* factory, const PClassInfo& classInfo,
                                 FUnknown* host)
    : factory_(factory), classInfo_(classInfo), host_(host),
      settings_(QSettings::UserScope, QLatin1String(VSTW::kSettingsOrganisation),
                QLatin1String(VSTW::kSettingsApplication)) {}

VSTPlugProvider::~VSTPlugProvider() {
    endPlugin();
    // A start that failed before the window was shown keeps the position saved before.
    if (mainWindow_ && windowShown_) {
        VSTW::saveWindowPosition(settings_, *mainWindow_);
        settings_.sync();
    }
    // Deleted last: saving needs the window, and the view embedded in it had to be ended first.
    mainWindow_.reset();
}

bool VSTPlugProvider::setupPlugin() {
    // The version is read from the factory's class 0, whichever index classInfo_ came from.
    // Nothing has been created yet, so a refusal here leaves nothing to undo.
    auto factory2 = queryInterface<IPluginFactory2>(factory_);
    PClassInfo2 first{};
    if (!factory2 || factory2->getClassInfo2(0, &first) != kResultOk ||
        fieldText(first.version, sizeof first.version) != VSTW::kRequiredClassVersion)
        return failed("the first class's version is not the one this host runs");

    component_ = create<IComponent>(factory_, classInfo_.cid);
    if (!component_)
        return failed("no audio component");
    if (component_->initialize(host_) != kResultOk)
        return failed("the audio component did not initialise");
    // Set only after initialize succeeded, so a component that refused to start is released but
    // never terminated. The controller's flag works the same way.
    componentInitialized_ = true;

    // The steps below initialise, connect and terminate two separate objects; one object in both
    // roles would go through them twice.
    if (queryInterface<IEditController>(component_.get()))
        return failed("a single-component plug-in");
    // Starts as zeros, so an answer of kResultOk that wrote no id is caught by the check as well.
    TUID controllerClass{};
    if (component_->getControllerClassId(controllerClass) != kResultOk ||
        !isValidClassId(controllerClass))
        return failed("no edit controller class");
    controller_ = create<IEditController>(factory_, controllerClass);
    if (!controller_)
        return failed("no edit controller");
    if (controller_->initialize(host_) != kResultOk)
        return failed("the edit controller did not initialise");
    controllerInitialized_ = true;

    componentConnection_ = queryInterface<IConnectionPoint>(component_.get());
    controllerConnection_ = queryInterface<IConnectionPoint>(controller_.get());
    // Connected in one direction only: the controller is given the component's point, and
    // endPlugin undoes just that.
    if (!componentConnection_ || !controllerConnection_ ||
        controllerConnection_->connect(componentConnection_.get()) != kResultOk)
        return failed("the controller could not be connected to the component");
    connected_ = true;

    hostExtension_ = queryInterface<IExternalEffectUsingSKI>(controller_.get());
    if (!hostExtension_ || hostExtension_->hostReadyForSetPortConnections() != kResultOk)
        return failed("the controller takes no port connections");

    view_ = IPtr<IPlugView>::adopt(controller_->createView(kEditorViewName));
    ViewRect rect;
    if (!view_ || view_->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID) != kResultOk ||
        view_->getSize(&rect) != kResultOk)
        return failed("no editor view for an X11 window");

    // Made before the view is attached, because its window id is the parent. The title and show
    // wait until attaching has succeeded, so a failed start shows no window.
    mainWindow_ = std::make_unique<VSTW::VSTMainWindow>(this);
    VSTW::applyViewSize(*mainWindow_, rect, view_->canResize() == kResultTrue);
    VSTW::restoreWindowPosition(settings_, *mainWindow_);

    // The view gets its frame before it is attached, so that it can already reach the run loop
    // while attaching.
    runLoop_ = IPtr<QtRunLoop>::adopt(new QtRunLoop);
    frame_ = IPtr<PlugFrame>::adopt(new PlugFrame(runLoop_.get()));
    view_->setFrame(frame_.get());
    // The X11 embedding parent is the window's id, cast to a pointer as Linux hosts pass it.
    void* parent = reinterpret_cast<void*>(static_cast<std::uintptr_t>(mainWindow_->winId()));
    if (view_->attached(parent, kPlatformTypeX11EmbedWindowID) != kResultOk)
        return failed("the editor view could not be attached to the window");
    viewAttached_ = true;

    mainWindow_->setWindowTitle(QLatin1String(VSTW::kWindowTitle));
    mainWindow_->show();
    windowShown_ = true;
    return true;
}

bool VSTPlugProvider::terminatePlugin() {
    if (view_ && viewAttached_) {
        // Asked while everything else is intact: on a refusal viewAttached_ stays true, and the
        // next close asks again. On success the flag is cleared first, or endPlugin would call
        // removed a second time.
        if (view_->removed() != kResultOk)
            return false;
        viewAttached_ = false;
    }
    endPlugin();
    return true;
}

// A second run finds null pointers and cleared flags and does nothing, so the destructor can call
// it after a normal close.
void VSTPlugProvider::endPlugin() {
    if (view_) {
        if (viewAttached_)
            view_->removed();
        viewAttached_ = false;
        view_->setFrame(nullptr);
        view_.reset();
    }
    // connected_ is true only when both points are set, so neither needs a null test.
    // Disconnecting comes before the points are released and before either side terminates.
    if (connected_)
        controllerConnection_->disconnect(componentConnection_.get());
    connected_ = false;
    componentConnection_.reset();
    controllerConnection_.reset();
    hostExtension_.reset();
    if (componentInitialized_)
        component_->terminate();
    if (controllerInitialized_)
        controller_->terminate();
    componentInitialized_ = controllerInitialized_ = false;
    component_.reset();
    controller_.reset();
    // Released after both terminate calls, so the frame and run loop last as long as the plug-in
    // runs. The frame was given a bare pointer to the run loop and therefore goes first.
    frame_.reset();
    runLoop_.reset();
}

tresult VSTPlugProvider::notifyKeyDown(char16 character, int16 virtualKey, int16 modifiers) {
    return view_ ? view_->onKeyDown(character, virtualKey, modifiers) : kResultFalse;
}

tresult VSTPlugProvider::notifyKeyUp(char16 character, int16 virtualKey, int16 modifiers) {
    return view_ ? view_->onKeyUp(character, virtualKey, modifiers) : kResultFalse;
}

tresult VSTPlugProvider::notifyWheel(float distance) {
    return view_ ? view_->onWheel(distance) : kResultFalse;
}

tresult VSTPlugProvider::notifyFocus(bool state) {
    return view_ ? view_->onFocus(state ? 1 : 0) : kResultFalse;
}

tresult VSTPlugProvider::applicationFileOpen(std::u16string_view path) {
    if (!component_)
        return kResultFalse;
    // The temporary holds its reference until setState has returned, and then gives it up.
    return component_->setState(VSTW::documentStream(path).get());
}

QWidget* VSTPlugProvider::mainWindow() const {
    return mainWindow_.get();
}

} // namespace Steinberg::Vst
