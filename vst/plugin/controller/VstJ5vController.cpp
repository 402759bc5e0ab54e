/*
 * Ties the host's edit controller to the editor behind the bridge library. initialize loads the
 * library, makes the connect object and builds parameters and observers from a table; terminate
 * takes them down and closes the library after the connect object is released. Editor changes come
 * in through static callbacks and reach the host either at once or by way of guiEvents_, which a
 * timer drains. connect passes the bridge pointer to the audio component by message.
 */
#include "vst/plugin/controller/VstJ5vController.h"

#include "vst/plugin/component/ConnectionMessages.h"
#include "vst/plugin/hostid/HostIdentification.h"
#include "vst/plugin/params/EditorParameter.h"
#include "vst/plugin/params/HostParameterTable.h"
#include "vst/plugin/presets/PresetState.h"
#include "vst/plugin/view/VstJ5vEditorView.h"

#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Queued edits thus go to the host about 20 times a second.
constexpr uint64 kTimerMilliseconds = 50;
// How often the editor's Qt events run from the host's run loop, where the host's loop does not
// run them itself.
constexpr uint64 kEditorEventMilliseconds = 10;

// user is the controller pointer given to makeObserver in createParameters. The cast must name the
// same class, since with several base classes another type could mean another address.
VstJ5vController* controllerOf(void* user) {
    return static_cast<VstJ5vController*>(user);
}

} // namespace

VstJ5vController::VstJ5vController() : guiEvents_(HostParameterTable::kCount) {}

VstJ5vController::~VstJ5vController() {
    // Both timers call back into this object and are reference counted, so dropping the pointers
    // alone would not ensure that they stop.
    if (timer_)
        timer_->stop();
    if (editorEvents_)
        editorEvents_->stop();
}

tresult VstJ5vController::initialize(FUnknown* context) {
    const tresult result = EditController::initialize(context);
    if (result != kResultOk)
        return result;
    // Remembered as the host's user-interface thread, against which notificationGuiEvent compares
    // its caller; initialize has to run on that thread.
    uiThread_ = std::this_thread::get_id();
    std::string error;
    library_ = BridgeLibrary::open(BridgeLibrary::defaultPath(), error);
    if (library_)
        bridge_ = library_->createConnect();
    // Catches both a library that did not open and one whose factory made no object.
    if (!bridge_) {
        library_.reset();
        return kResultFalse;
    }
    // The controller and the host type are handed over first, so that both are in place when the
    // bridge initializes.
    bridge_->setVstControllerInterface(this);
    bridge_->setVSTHostType(getVSTHostType());
    bridge_->initialize();
    // Needed by the port and mixer set-up just below, so it is determined before them.
    unicodeHost_ = HostIdentification::isUnicodeAppHost(context);
    hostPorts_.setHost(context, getComponentHandler());
    hostPorts_.setUnicode(unicodeHost_);
    mixerWatch_.start(context, this, unicodeHost_,
                      HostIdentification::instrumentTrackRouting(context), [this](int channel) {
                          if (bridge_)
                              bridge_->midiChSyncEditorPart(channel);
                      });
    // The timer object exists from here on even if the context offers no run loop; offerRunLoop
    // can then still start it.
    timer_ = IPtr<RunLoopTimer>::adopt(new RunLoopTimer([this] { notificationEvent(); }));
    startTimer(context);
    createParameters();
    return kResultOk;
}

tresult VstJ5vController::terminate() {
    // Timers stop first, so that no tick meets half-dismantled members. The null checks let
    // terminate follow an initialize that failed early.
    if (timer_)
        timer_->stop();
    if (editorEvents_)
        editorEvents_->stop();
    editorEvents_.reset();
    runLoop_.reset();
    mixerWatch_.stop();
    // Comes before the host is cleared, while hostPorts_ still has the host's interfaces.
    hostPorts_.releaseHeld();
    // The host's context and handler are not ours past this point.
    hostPorts_.setHost(nullptr, nullptr);
    if (bridge_) {
        bridge_->setVstControllerInterface(nullptr);
        for (VstIObserver* observer : observers_) {
            // Taken out of the bridge before its release, so that the bridge never lists an
            // observer already given up here.
            bridge_->removeObserver(observer);
            observer->release();
        }
    }
    observers_.clear();
    timer_.reset();
    // The connect object's code lives in the library, so the object must go before
    // library_.reset() closes it. A null bridge_ is accepted.
    BridgeLibrary::releaseConnect(bridge_);
    bridge_ = nullptr;
    library_.reset();
    return EditController::terminate();
}

// Only the view type "editor" is offered; a null or other name gives no view.
IPlugView* VstJ5vController::createView(FIDString name) {
    if (!name || std::strcmp(name, "editor") != 0)
        return nullptr;
    return new VstJ5vEditorView(this);
}

tresult VstJ5vController::setComponentState(IBStream*) {
    // The editor's state travels in the component's record and has reached the bridge by now;
    // a host restoring a project reads the parameters next, so they take the editor's values
    // (its edits would otherwise wait for a timer that a headless host never runs).
    for (const auto& [id, parameter] : parametersById_)
        parameter->followEditor();
    return kResultOk;
}

// Writes nothing: the editor's data is saved by the component.
tresult VstJ5vController::getState(IBStream*) {
    return kResultOk;
}

tresult VstJ5vController::setState(IBStream* state) {
    PresetState::apply(PresetState::read(state), bridge_);
    return kResultOk;
}

tresult VstJ5vController::setComponentHandler(IComponentHandler* handler) {
    const tresult result = EditController::setComponentHandler(handler);
    // The handler is a second place to find a run loop when the context had none. Before
    // initialize there is no timer yet, and offerRunLoop does nothing.
    hostPorts_.setHost(base_.getHostContext(), handler);
    offerRunLoop(handler);
    return result;
}

void VstJ5vController::offerRunLoop(FUnknown* source) {
    if (timer_ && !timer_->isRunning())
        startTimer(source);
}

void VstJ5vController::startTimer(FUnknown* runLoopSource) {
    auto loop = RunLoopTimer::findRunLoop(runLoopSource);
    // The loop is kept only once the timer has started on it, so startEditorEvents relies on a
    // loop that has accepted a timer.
    if (loop && timer_->start(loop.get(), kTimerMilliseconds))
        runLoop_ = loop;
}

// May be called repeatedly: the timer is made once and started only while it is not running, which
// also restarts it after runEditorEvents stopped it.
void VstJ5vController::startEditorEvents() {
    if (!runLoop_ || !bridge_)
        return;
    if (!editorEvents_)
        editorEvents_ = IPtr<RunLoopTimer>::adopt(new RunLoopTimer([this] { runEditorEvents(); }));
    if (!editorEvents_->isRunning())
        editorEvents_->start(runLoop_.get(), kEditorEventMilliseconds);
}

void VstJ5vController::runEditorEvents() {
    // Once the host's own loop is seen to run Qt, this timer has nothing more to do.
    if (!bridge_ || !bridge_->runEditorEvents())
        editorEvents_->stop();
}

tresult VstJ5vController::connect(IConnectionPoint* other) {
    tresult result = EditController::connect(other);
    // Covers the messages and the parameter refresh below, and is read by notificationGuiEvent to
    // tell re-read values from the user's edits.
    connecting_ = true;
    if (result == kResultOk) {
        // The bridge pointer goes first and the unicode flag only if that succeeded; the component
        // needs both before it reports a latency.
        result =
            sendConnectMessage(ConnectionMessages::kConnect, ConnectionMessages::kConnectBinary);
        if (result == kResultOk) {
            auto message = base_.allocateMessage();
            if (message) {
                message->setMessageID(ConnectionMessages::kUnicodeHost);
                message->getAttributes()->setInt(ConnectionMessages::kUnicodeHostBinary,
                                                 unicodeHost_ ? 1 : 0);
                result = base_.sendMessage(message.get());
            } else {
                result = kResultFalse;
            }
        }
    }
    // Runs even when a message failed, so the parameters and the notifier do not depend on the
    // component's answer.
    for (const auto& [id, parameter] : parametersById_)
        parameter->updateParemeterInfo();
    if (bridge_)
        bridge_->connectSimpleNotifier();
    connecting_ = false;
    // The editor waits for these steps before it syncs with the instrument.
    if (result == kResultOk)
        runPortSteps();
    return result;
}

tresult VstJ5vController::disconnect(IConnectionPoint* other) {
    // Sent before the base class disconnects, while there is still a peer to receive it. Its
    // result does not hold up the disconnect.
    sendConnectMessage(ConnectionMessages::kDisconnect, ConnectionMessages::kDisconnectBinary);
    return EditController::disconnect(other);
}

tresult VstJ5vController::sendConnectMessage(const char* id, const char* attribute) {
    auto message = base_.allocateMessage();
    if (!message)
        return kResultFalse;
    message->setMessageID(id);
    VstIEditorConnect* pointer = bridge_;
    // The attribute carries the bytes of the pointer itself, 8 on a 64-bit platform, not the
    // object. On connect, the component looks them up in the connect table before using them.
    message->getAttributes()->setBinary(attribute, &pointer, sizeof pointer);
    return base_.sendMessage(message.get());
}

// Needs library_ and bridge_, so initialize calls it only after both are set.
void VstJ5vController::createParameters() {
    const GetVSTObserverObjectFunction makeObserver = library_->observerFactory();
    for (const HostParameterTable::Entry& entry : HostParameterTable::entries()) {
        VstIObserver* observer = nullptr;
        // The entry picks the callback: an EditFlag entry reports through editorEditFlagChange,
        // which also marks the project dirty, any other through editorValueChange.
        makeObserver(&observer, this, entry.id, entry.element, entry.parameter, entry.channel,
                     entry.callback == HostParameterTable::Callback::EditFlag
                         ? &editorEditFlagChange
                         : &editorValueChange,
                     static_cast<VstIObserver::ParamModeType>(entry.observerMode),
                     &editorBeginEditCallBack, &editorEndEditCallBack);
        // Without an observer the host still gets the parameter.
        if (observer) {
            bridge_->addObserver(observer);
            observers_.push_back(observer);
        }
        auto* parameter = static_cast<EditorParameter*>(
            parameters_.addParameter(EditorParameter::make(bridge_, entry)));
        if (parameter)
            parametersById_[entry.id] = parameter;
    }
}

// Null for an id that is not in the table; the callbacks check for it.
EditorParameter* VstJ5vController::getParameter(ParamID id) const {
    const auto found = parametersById_.find(id);
    return found == parametersById_.end() ? nullptr : found->second;
}

VSTHostType::HostType VstJ5vController::getVSTHostType() {
    return HostIdentification::hostType(base_.getHostContext());
}

// A unicode host gets each edit at once from any thread. Otherwise a running timer means queueing.
// With the timer stopped, the user-interface thread delivers directly, while other threads queue
// until that thread's next edit drains the queue.
void VstJ5vController::notificationGuiEvent(GuiEventQueue::GuiEvent kind, ParamID id,
                                            double value) {
    // Without a run loop nothing would ever send the queue: an edit made on the host's
    // user-interface thread goes to the host at once, after those that other threads queued.
    const bool atOnce =
        unicodeHost_ || (timer_ && !timer_->isRunning() && std::this_thread::get_id() == uiThread_);
    if (!atOnce) {
        guiEvents_.push(kind, id, value);
        return;
    }
    // Values the parameters re-read while connecting are not the user's edits.
    if (connecting_)
        return;
    // Edits queued earlier go out before this one. For a unicode host the queue is bypassed, so
    // there is nothing to drain.
    if (!unicodeHost_)
        drainGuiEvents();
    performGuiEvent(kind, id, value);
}

void VstJ5vController::performGuiEvent(GuiEventQueue::GuiEvent kind, ParamID id, double value) {
    switch (kind) {
    case GuiEventQueue::kBeginEdit:
        beginEdit(id);
        break;
    case GuiEventQueue::kEndEdit:
        endEdit(id);
        break;
    case GuiEventQueue::kPerformEdit:
        // The controller's own value is updated first, so that a host reading it back during
        // performEdit sees the new one.
        setParamNormalized(id, value);
        performEdit(id, value);
        break;
    }
}

void VstJ5vController::notificationEvent() {
    // Observers are checked before the drain, so whatever they queue goes out in the same tick.
    for (VstIObserver* observer : observers_)
        observer->checkTimeOut();
    drainGuiEvents();
}

void VstJ5vController::drainGuiEvents() {
    guiEvents_.drain([this](GuiEventQueue::GuiEvent kind, ParamID id, double value) {
        performGuiEvent(kind, id, value);
    });
}

void VstJ5vController::editorValueChange(void* user, unsigned id, int value) {
    if (!user)
        return;
    VstJ5vController* self = controllerOf(user);
    EditorParameter* parameter = self->getParameter(id);
    // editorValueChanged decides whether the host hears of the value at all; if so, the editor's
    // integer is converted to the host's scale first.
    if (parameter && parameter->editorValueChanged(value))
        self->notificationGuiEvent(GuiEventQueue::kPerformEdit, id,
                                   parameter->convertToVSTParameter(value));
}

void VstJ5vController::editorEditFlagChange(void* user, unsigned id, int value) {
    if (!user)
        return;
    VstJ5vController* self = controllerOf(user);
    EditorParameter* parameter = self->getParameter(id);
    // An unknown id or a flag that editFlagChanged turns down ends here, before the project is
    // marked dirty.
    if (!parameter || !parameter->editFlagChanged(value))
        return;
    // Hosts that drop a parameter that cannot be automated still hear that the project changed.
    self->setDirty(true);
    self->notificationGuiEvent(GuiEventQueue::kPerformEdit, id,
                               parameter->convertToVSTParameter(value));
}

void VstJ5vController::editorBeginEditCallBack(void* user, unsigned id) {
    // Begin and end are passed on without looking the id up. The 0.0 is a filler: performGuiEvent
    // uses the value only for kPerformEdit.
    if (user)
        controllerOf(user)->notificationGuiEvent(GuiEventQueue::kBeginEdit, id, 0.0);
}

void VstJ5vController::editorEndEditCallBack(void* user, unsigned id) {
    if (user)
        controllerOf(user)->notificationGuiEvent(GuiEventQueue::kEndEdit, id, 0.0);
}
