/*
 * Runs the panes of an effect's window and keeps them in step with the effect's parameters. DoOpen
 * builds the root view, calls Open and loads the stored values; DoClose and the destructor take
 * everything down through cleanUp. An edit in a control passes through ListenToValueChanged and
 * SetEffectParameter to the wrapper and back to the controls by tag, while DoIdle polls the
 * storage and the level buffer for changes from the other side. Input is routed by four pane
 * pointers, for focus, capture, hover and last edit, which must not outlive their panes.
 */
#include "addons/effects/toolkit/editor/YGuiEditor.h"

#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/dials/YDial_vst_rack_qx.h"
#include "addons/effects/toolkit/drawing/YCanvasStateSt.h"
#include "addons/effects/toolkit/panes/YView.h"
#include "addons/effects/toolkit/sliders/YSlider_vst_rack_qx.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

#include <algorithm>

namespace {

// Effect property codes the editor asks for when it opens.
constexpr std::int64_t kEffectStorage = 2;
// These numbers agree with the cases of SetEditorProperty, so 5 stands for the sample rate in both
// directions.
constexpr std::int64_t kEffectVuBuffer = 3;
constexpr std::int64_t kEffectSampleRate = 5;
constexpr std::int64_t kEffectBlockSize = 6;
constexpr std::int64_t kEffectBypass = 9;
constexpr std::int64_t kEffectOutputLatency = 10;

// The cast cannot check the type: the sender has to pass exactly what the code reads, such as a
// double for 5 and a std::int64_t for 6.
template <typename T> const T* As(const void* data) {
    return static_cast<const T*>(data);
}

} // namespace

YGuiEditor::YGuiEditor(YEditorWrapper* wrapper) : wrapper_(wrapper) {}

// Close is not called here. A virtual call from a base destructor cannot reach an override in a
// derived class, so a derived editor that relies on its own Close has to be closed with DoClose
// first.
YGuiEditor::~YGuiEditor() {
    if (IsOpen()) {
        open_ = false;
        cleanUp();
    }
}

void YGuiEditor::ListenToValueChanged(std::int64_t index, float value) {
    SetEffectParameter(index, value);
}

// Dropped while the editor is closed; DoOpen takes the position as its own argument.
void YGuiEditor::SetOffset(const YPoint& where) {
    if (IsOpen()) {
        rootView_->SetOffset(where);
    }
}

// The size is remembered while closed too, but DoOpen overwrites it with the size of the root
// view.
void YGuiEditor::SetSize(std::int64_t width, std::int64_t height) {
    width_ = width;
    height_ = height;
    if (IsOpen()) {
        YRect r;
        rootView_->GetSize(r);
        // The top left corner stays where it is and only the right and bottom edges move: left 10
        // and width 300 give right 310.
        rootView_->SetSize({r.left, r.top, r.left + width, r.top + height});
        if (wrapper_ != nullptr) {
            wrapper_->HPX_SetSize(width, height);
        }
    }
}

// Answers from the kept numbers, so it also works when there is no root view.
void YGuiEditor::GetSize(std::int64_t& width, std::int64_t& height) const {
    width = width_;
    height = height_;
}

void YGuiEditor::DoOpen(const YPoint& where) {
    if (IsOpen()) {
        return;
    }
    YJ5VParameterStorage* storage = nullptr;
    YVuBuffer* vuBuffer = nullptr;
    // Storage and level buffer are fetched before Open because AddControl hands storage_ to each
    // control it adds. Both locals start as null and stay so if there is no wrapper to fill them.
    GetEffectProperty(kEffectStorage, &storage);
    GetEffectProperty(kEffectVuBuffer, &vuBuffer);
    storage_ = storage;
    vuBuffer_ = vuBuffer;

    rootView_ = new YView(this, kHPX_Rect0000);
    // The root view goes into panes_ like any other pane, so cleanUp deletes it with the rest.
    panes_.AddObject(rootView_);
    Open();
    // Resizing comes after Open, once the panes have been added, and the size is read back only
    // after that.
    rootView_->AutoResize();
    rootView_->SetOffset(where);
    YRect r;
    rootView_->GetSize(r);
    width_ = r.width();
    height_ = r.height();

    if (storage_ != nullptr) {
        // Both lists are filled before the values are pushed: SetParameter needs shownValues_ at
        // its full length, and the first idle pass then finds no difference to push again.
        storage_->GetNormalizedValueList(shownValues_);
        storage_->GetNormalizedValueList(currentValues_);
        for (std::int64_t i = 0; i < storage_->GetNumParameters(); ++i) {
            SetParameter(i, storage_->GetNormalizedValue(i));
        }
    }
    readProcessingState();
    // The flag is raised last, so the editor does not count as open while its panes are still
    // being built.
    open_ = true;
    WantUpdate(true);
}

// Each default stands if the effect does not answer, so the setters receive a usable value even
// without a wrapper: 44100 Hz, 1024 frames, no bypass and no latency.
void YGuiEditor::readProcessingState() {
    double sampleRate = 44100.0;
    GetEffectProperty(kEffectSampleRate, &sampleRate);
    SetEditorProperty_SampleRate(sampleRate);
    std::int64_t blockSize = 1024;
    GetEffectProperty(kEffectBlockSize, &blockSize);
    SetEditorProperty_BlockSize(blockSize);
    bool bypass = false;
    GetEffectProperty(kEffectBypass, &bypass);
    SetEditorProperty_Bypass(bypass);
    std::int64_t latency = 0;
    GetEffectProperty(kEffectOutputLatency, &latency);
    SetEditorProperty_OutputLatencyFrame(latency);
}

void YGuiEditor::DoClose() {
    if (!IsOpen()) {
        return;
    }
    open_ = false;
    // Close runs while panes, controls and storage still exist; cleanUp then takes them away.
    Close();
    cleanUp();
}

// The raw pointers are cleared first, so nothing that runs during the deletions can reach a dying
// pane through them. Controls and meters are also in panes_, which owns them, so their own lists
// are emptied without deleting; otherwise each would be deleted twice. Bitmaps go last, after the
// panes that may draw with them.
void YGuiEditor::cleanUp() {
    vuBuffer_ = nullptr;
    storage_ = nullptr;
    lastEditPane_ = hoverPane_ = capturedPane_ = focusPane_ = nullptr;
    rootView_ = nullptr;
    controls_.RemoveAllObjects(false);
    vuMeters_.RemoveAllObjects(false);
    panes_.RemoveAllObjects(true);
    bitmaps_.RemoveAllObjects(true);
}

// Codes 1 to 4 carry an object pointer in data itself, and null is passed on. Codes that carry a
// value read through data and so refuse null. The result tells whether the code was accepted; 11,
// for example, falls to the default and gives false.
bool YGuiEditor::SetEditorProperty(std::int64_t code, const void* data) {
    switch (code) {
    case 1:
        SetEditorProperty_PluginCore(static_cast<YPluginCore*>(const_cast<void*>(data)));
        return true;
    case 2:
        SetEditorProperty_ParameterStorage(
            static_cast<YJ5VParameterStorage*>(const_cast<void*>(data)));
        return true;
    case 3:
        SetEditorProperty_VuBuffer(static_cast<YVuBuffer*>(const_cast<void*>(data)));
        return true;
    case 4:
        SetEditorProperty_MidiEvent(static_cast<YMidiEvent*>(const_cast<void*>(data)));
        return true;
    case 5:
        if (data == nullptr) {
            return false;
        }
        SetEditorProperty_SampleRate(*As<double>(data));
        return true;
    case 6:
        if (data == nullptr) {
            return false;
        }
        SetEditorProperty_BlockSize(*As<std::int64_t>(data));
        return true;
    case 7:
        SetEditorProperty_StartProcess();
        return true;
    case 8:
        SetEditorProperty_StopProcess();
        return true;
    case 9:
        if (data == nullptr) {
            return false;
        }
        SetEditorProperty_Bypass(*As<bool>(data));
        return true;
    case 10:
        if (data == nullptr) {
            return false;
        }
        SetEditorProperty_OutputLatencyFrame(*As<std::int64_t>(data));
        return true;
    case 12:
        if (data == nullptr) {
            return false;
        }
        SetEditorProperty_ParameterInfoChanged(*As<std::int64_t>(data));
        return true;
    default:
        return false;
    }
}

// Answers a single code, by writing the editor's own address to out.
bool YGuiEditor::GetEditorProperty(std::int64_t code, void* out) {
    if (code != kPropertyGetEditor || out == nullptr) {
        return false;
    }
    *static_cast<YGuiEditor**>(out) = this;
    return true;
}

bool YGuiEditor::SetEffectProperty(std::int64_t code, const void* data) {
    return wrapper_ != nullptr && wrapper_->HPX_SetEffectProperty(code, data);
}

// Without a wrapper this returns false and leaves out untouched, which is why callers set their
// defaults beforehand.
bool YGuiEditor::GetEffectProperty(std::int64_t code, void* out) {
    return wrapper_ != nullptr && wrapper_->HPX_GetEffectProperty(code, out);
}

void YGuiEditor::DoIdleStuff() {
    if (wrapper_ != nullptr) {
        wrapper_->HPX_DoIdleStuff();
    }
}

// Controls keep their own storage pointer, so a new storage has to be handed to each one; controls
// added later get it in AddControl.
void YGuiEditor::SetEditorProperty_ParameterStorage(YJ5VParameterStorage* storage) {
    storage_ = storage;
    for (std::int64_t i = 0; i < controls_.GetNumObjects(); ++i) {
        controls_[i]->SetParameterStorage(storage);
    }
}

// Controls take in the new parameter information before the value is sent again, so the value is
// shown under the new description. An index outside the storage still reaches the controls, but no
// value is read for it.
void YGuiEditor::SetEditorProperty_ParameterInfoChanged(std::int64_t index) {
    for (std::int64_t i = 0; i < controls_.GetNumObjects(); ++i) {
        controls_[i]->UpdateParameterInfo(index);
    }
    if (storage_ != nullptr && index >= 0 && index < storage_->GetNumParameters()) {
        SetParameter(index, storage_->GetNormalizedValue(index));
    }
}

void YGuiEditor::SetParameter(std::int64_t index, float value) {
    SetValueByTag(index, value);
    // Noting the value as shown keeps the next UpdateControlValue from pushing it a second time.
    // An index beyond the list is shown but not recorded.
    if (index >= 0 && index < static_cast<std::int64_t>(shownValues_.size())) {
        shownValues_[static_cast<std::size_t>(index)] = value;
    }
    // Only a request: the focus pane is let go in the next DoIdle, not in the middle of the call
    // that changed the value.
    releaseFocus_ = true;
}

void YGuiEditor::SetEffectParameter(std::int64_t index, float value) {
    if (storage_ != nullptr && index >= 0 && index < storage_->GetNumParameters()) {
        value = std::clamp(value, 0.0f, 1.0f);
        if (wrapper_ != nullptr) {
            wrapper_->HPX_SetEffectParameter(index, value);
        }
    }
    SetParameter(index, value);
}

// Finds changes made outside the editor by comparing the stored values with those last shown. With
// 0.2, 0.5 shown and 0.2, 0.7 stored, just index 1 is pushed.
void YGuiEditor::UpdateControlValue() {
    if (controls_.GetNumObjects() == 0 || storage_ == nullptr) {
        return;
    }
    // Copying into the kept list reuses its room: an idle pass with nothing changed allocates
    // nothing.
    storage_->GetNormalizedValueList(currentValues_);
    if (currentValues_ == shownValues_) {
        return;
    }
    for (std::size_t i = 0; i < currentValues_.size(); ++i) {
        // A NaN never compares equal, so it is pushed on every pass where it appears.
        if (i >= shownValues_.size() || !(currentValues_[i] == shownValues_[i])) {
            SetParameter(static_cast<std::int64_t>(i), currentValues_[i]);
        }
    }
    // SetParameter writes only to entries that already exist, so this copy is what takes over a
    // list that has grown or shrunk.
    shownValues_ = currentValues_;
}

// The channel number serves as the tag: each level is offered to every meter, and several meters
// can follow the same channel.
void YGuiEditor::UpdateVuValue() {
    if (vuBuffer_ == nullptr || vuMeters_.GetNumObjects() == 0) {
        return;
    }
    for (std::int64_t ch = 0; ch < vuBuffer_->GetNumVuChannels(); ++ch) {
        const float level = vuBuffer_->GetValue(ch);
        for (std::int64_t i = 0; i < vuMeters_.GetNumObjects(); ++i) {
            vuMeters_[i]->SetValueByTag(ch, level);
        }
    }
}

// The pointer is cleared before the pane is told, so a nested call finds no focus and does not
// tell it twice. It is cleared again afterwards in case DoLooseFocus set a new one.
void YGuiEditor::releaseFocus() {
    YPane* focus = focusPane_;
    focusPane_ = nullptr;
    if (focus != nullptr) {
        focus->DoLooseFocus(false);
    }
    focusPane_ = nullptr;
}

void YGuiEditor::endHover(YEvent* event, const YPoint& where, std::int64_t buttons,
                          std::int64_t modifiers, std::uint64_t time) {
    YPane* hover = hoverPane_;
    // Cleared before the call for the same reason as in releaseFocus: a nested call must not end
    // the same hover twice.
    hoverPane_ = nullptr;
    if (hover != nullptr) {
        hover->DoEndMouseOver(event, where, buttons, modifiers, time);
    }
}

// Values are refreshed first, so a focus release that they ask for happens in this same pass, and
// the hover test then sees the final focus. The editor's own Idle comes next and the panes' DoIdle
// last.
void YGuiEditor::DoIdle(YEvent* event, const YPoint& where, std::int64_t buttons,
                        std::int64_t modifiers, std::uint64_t time) {
    UpdateVuValue();
    UpdateControlValue();
    if (releaseFocus_) {
        releaseFocus();
        // Reset after the release, not before: a pane that commits its value on losing focus sets
        // the flag again through SetParameter, and that request is already met.
        releaseFocus_ = false;
    }
    // While a pane has the focus or holds the mouse, no other pane may count as hovered, so the
    // hover is ended and no hit test is made.
    if (focusPane_ != nullptr || capturedPane_ != nullptr) {
        endHover(event, where, buttons, modifiers, time);
    } else {
        YPane* hit = DoHitTest(event, where, buttons, modifiers, time);
        // Panes are told only when the hovered one changes, the old pane's end before the new
        // pane's begin. Moving onto empty ground gives a null hit and just the end.
        if (hit != hoverPane_) {
            endHover(event, where, buttons, modifiers, time);
            hoverPane_ = hit;
            if (hit != nullptr) {
                hit->DoBeginMouseOver(event, where, buttons, modifiers, time);
            }
        }
    }
    Idle(event, where, buttons, modifiers, time);
    for (std::int64_t i = 0; i < panes_.GetNumObjects(); ++i) {
        panes_[i]->DoIdle(event, where, buttons, modifiers, time);
    }
}

YPane* YGuiEditor::DoHitTest(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time) {
    // Before DoOpen and after cleanUp there is no root view, and every point counts as a miss.
    return rootView_ == nullptr ? nullptr
                                : rootView_->DoHitTest(event, where, buttons, modifiers, time);
}

namespace {

// Sets the flag for the duration of a handler; false when it was already set.
class BusyGuard {
public:
    // entered_ has to take the old state of the flag before the body sets it. An outer guard finds
    // false and enters; a nested one finds true and does not.
    explicit BusyGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    ~BusyGuard() {
        // Only the guard that set the flag clears it. If a nested one did so, the outer handler
        // would be open to further calls while still running.
        if (entered_) {
            busy_ = false;
        }
    }
    bool entered() const { return entered_; }

private:
    bool& busy_;
    bool entered_;
};

} // namespace

bool YGuiEditor::DoMouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time) {
    BusyGuard guard(mouseBusy_);
    // A pane's handler may lead to another mouse event before it returns, for example through a
    // nested message loop; that event is refused rather than mixed into the current one.
    if (!guard.entered()) {
        return false;
    }
    // A capture can still be open here if its release never arrived or was refused by the guard.
    // It is finished with a mouse-up before a new press begins.
    if (capturedPane_ != nullptr) {
        capturedPane_->DoMouseUp(event, where, buttons, modifiers, time);
    }
    capturedPane_ = nullptr;
    lastEditPane_ = nullptr;
    YPane* hit = DoHitTest(event, where, buttons, modifiers, time);
    // A press outside the focus pane closes it before the hit pane sees the press; a press inside
    // leaves the focus alone.
    if (focusPane_ != nullptr && focusPane_ != hit) {
        releaseFocus();
    }
    // A pane captures the mouse, and becomes the target for keys, only if it accepts the press.
    if (hit != nullptr && hit->DoMouseDown(event, where, buttons, modifiers, time)) {
        capturedPane_ = hit;
        lastEditPane_ = hit;
    }
    return capturedPane_ != nullptr;
}

bool YGuiEditor::DoMouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                                std::int64_t modifiers, std::uint64_t time) {
    BusyGuard guard(mouseBusy_);
    if (!guard.entered()) {
        return false;
    }
    // A pane ends its own capture by returning false. It then gets no DoMouseUp for this press,
    // because the pointer is already null.
    if (capturedPane_ != nullptr &&
        !capturedPane_->DoMouseDragged(event, where, buttons, modifiers, time)) {
        capturedPane_ = nullptr;
    }
    return capturedPane_ != nullptr;
}

bool YGuiEditor::DoMouseUp(YEvent* event, const YPoint& where, std::int64_t buttons,
                           std::int64_t modifiers, std::uint64_t time) {
    BusyGuard guard(mouseBusy_);
    if (guard.entered() && capturedPane_ != nullptr) {
        YPane* captured = capturedPane_;
        // Capture is given up before the pane is told, so whatever the pane starts from its
        // handler already sees the mouse as free.
        capturedPane_ = nullptr;
        captured->DoMouseUp(event, where, buttons, modifiers, time);
    }
    return false;
}

// The focus pane is asked first, then the pane under the mouse, then the editor's own MouseWheel.
// A hovered pane that takes the wheel also becomes the target for later keys, as if it had been
// clicked.
bool YGuiEditor::DoMouseWheel(YEvent* event, const YPoint& where, std::int64_t notches,
                              std::uint64_t time) {
    if (focusPane_ != nullptr && focusPane_->DoMouseWheel(event, where, notches, time)) {
        return true;
    }
    if (hoverPane_ != nullptr && hoverPane_->DoMouseWheel(event, where, notches, time)) {
        lastEditPane_ = hoverPane_;
        return true;
    }
    return MouseWheel(event, where, notches, time);
}

// Offers a key to the focus pane and then to the last edited one, stopping at the first that
// returns true. The three key handlers fall back to the editor's own method only when this returns
// false.
template <typename PaneCall> bool YGuiEditor::routeToPanes(PaneCall call) {
    if (focusPane_ != nullptr && call(*focusPane_)) {
        return true;
    }
    return lastEditPane_ != nullptr && call(*lastEditPane_);
}

bool YGuiEditor::DoKeyDown(YEvent* event, char character, std::int64_t modifiers,
                           std::int64_t keyCode, std::uint64_t time) {
    return routeToPanes(
               [&](YPane& p) { return p.DoKeyDown(event, character, modifiers, keyCode, time); }) ||
           KeyDown(event, character, modifiers, keyCode, time);
}

bool YGuiEditor::DoKeyRepeat(YEvent* event, char character, std::int64_t modifiers,
                             std::int64_t keyCode, std::uint64_t time) {
    return routeToPanes([&](YPane& p) {
               return p.DoKeyRepeat(event, character, modifiers, keyCode, time);
           }) ||
           KeyRepeat(event, character, modifiers, keyCode, time);
}

bool YGuiEditor::DoKeyUp(YEvent* event, char character, std::int64_t modifiers,
                         std::int64_t keyCode, std::uint64_t time) {
    return routeToPanes(
               [&](YPane& p) { return p.DoKeyUp(event, character, modifiers, keyCode, time); }) ||
           KeyUp(event, character, modifiers, keyCode, time);
}

// Focus is dropped both on gaining and on losing activation, and before the hook runs, so neither
// Activate nor Deactivate meets a focused pane.
void YGuiEditor::DoActivate() {
    releaseFocus();
    Activate();
}

void YGuiEditor::DoDeactivate() {
    releaseFocus();
    Deactivate();
}

void YGuiEditor::WantUpdate(bool flag) {
    if (rootView_ != nullptr) {
        rootView_->WantUpdate(flag);
    }
}

// The root view is also in panes_; asking it first just gives a quick answer. A flagged pane that
// is hidden does not count, so it causes no redraw until it is shown.
bool YGuiEditor::GetUpdateFlag() const {
    if (rootView_ != nullptr && rootView_->IsShow() && rootView_->GetUpdateFlag()) {
        return true;
    }
    for (std::int64_t i = 0; i < panes_.GetNumObjects(); ++i) {
        const YPane* pane = panes_[i];
        if (pane->IsShow() && pane->GetUpdateFlag()) {
            return true;
        }
    }
    return false;
}

void YGuiEditor::DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect) {
    if (rootView_ == nullptr || !GetUpdateFlag()) {
        return;
    }
    YCanvasStateSt state(canvas);
    // With a focus pane, just that pane is drawn, and in full; the area in rect matters only to
    // the root view.
    if (focusPane_ != nullptr) {
        focusPane_->DoDraw(canvas, time);
    } else {
        rootView_->DoUpdate(canvas, time, rect);
    }
}

void YGuiEditor::DoDraw(YCanvas* canvas, std::uint64_t time) {
    if (rootView_ == nullptr) {
        return;
    }
    YCanvasStateSt state(canvas);
    rootView_->DoDraw(canvas, time);
    // Drawn after the whole tree, so the focus pane ends up on top of its neighbours.
    if (focusPane_ != nullptr) {
        focusPane_->DoDraw(canvas, time);
    }
}

// The by-tag operations reach controls only: views and level meters keep their state.
#define HPX_EACH_CONTROL(call)                                                                     \
    for (std::int64_t i = 0; i < controls_.GetNumObjects(); ++i) {                                 \
        controls_[i]->call;                                                                        \
    }

// The commas are inside the inner parentheses, so the macro gets the whole call as one argument.
// Every control receives it, so controls that share a tag are all reached.
void YGuiEditor::SetValueByTag(std::int64_t tag, float value) {
    HPX_EACH_CONTROL(SetValueByTag(tag, value))
}
void YGuiEditor::ShowByTag(std::int64_t tag) {
    HPX_EACH_CONTROL(ShowByTag(tag))
}
void YGuiEditor::HideByTag(std::int64_t tag) {
    HPX_EACH_CONTROL(HideByTag(tag))
}
void YGuiEditor::WantUpdateByTag(std::int64_t tag, bool flag) {
    HPX_EACH_CONTROL(WantUpdateByTag(tag, flag))
}
void YGuiEditor::SetCanvasEnabledByTag(std::int64_t tag, bool flag) {
    HPX_EACH_CONTROL(SetCanvasEnabledByTag(tag, flag))
}
void YGuiEditor::SetMouseEnabledByTag(std::int64_t tag, bool flag) {
    HPX_EACH_CONTROL(SetMouseEnabledByTag(tag, flag))
}

#undef HPX_EACH_CONTROL

// Controls of other families fail the cast and are passed over, while classes derived from Family
// are included.
template <typename Family> void YGuiEditor::setEditModeOf(std::int64_t mode) {
    for (std::int64_t i = 0; i < controls_.GetNumObjects(); ++i) {
        if (auto* control = dynamic_cast<Family*>(controls_[i])) {
            control->SetEditMode(mode);
        }
    }
}

void YGuiEditor::SetDialEditMode(std::int64_t mode) {
    setEditModeOf<YDial_vst_rack_qx>(mode);
}

void YGuiEditor::SetSliderEditMode(std::int64_t mode) {
    setEditModeOf<YSlider_vst_rack_qx>(mode);
}

// The pane is linked into its view for display and into panes_ for ownership. From here on cleanUp
// deletes it, so it has to come from new and must not be deleted by the caller. If either pointer
// is null nothing is taken over, and the pane remains the caller's.
void YGuiEditor::AddPane(YView* view, YPane* pane) {
    if (view == nullptr || pane == nullptr) {
        return;
    }
    view->AddSubPane(pane);
    panes_.AddObject(pane);
}

void YGuiEditor::AddControl(YControl* control) {
    AddControl(rootView_, control);
}

void YGuiEditor::AddControl(YView* view, YControl* control) {
    // Tested here as well as in AddPane, which returns without a result: otherwise a control with
    // no view would still enter controls_ with no owner behind it.
    if (view == nullptr || control == nullptr) {
        return;
    }
    AddPane(view, control);
    control->SetParameterStorage(storage_);
    // This link brings the user's edits back to ListenToValueChanged.
    control->AddListener(this);
    controls_.AddObject(control);
}

void YGuiEditor::AddView(YView* view) {
    AddView(rootView_, view);
}

void YGuiEditor::AddView(YView* parent, YView* view) {
    AddPane(parent, view);
}

void YGuiEditor::AddVuMeter(YControl* control) {
    AddVuMeter(rootView_, control);
}

// A meter is left out of controls_ because its tag is a channel, not a parameter: parameter 0 must
// not move the meter of channel 0. It gets no storage and no listener either.
void YGuiEditor::AddVuMeter(YView* view, YControl* control) {
    if (view == nullptr || control == nullptr) {
        return;
    }
    AddPane(view, control);
    control->SetMouseEnabled(false);
    vuMeters_.AddObject(control);
}

void YGuiEditor::RemovePane(YPane* pane, bool del) {
    // Pointers to the pane are dropped before it is deleted. With del false the pane lives on, and
    // so do the pointers to it.
    for (YPane** special : {&focusPane_, &capturedPane_, &hoverPane_, &lastEditPane_}) {
        if (del && *special == pane) {
            *special = nullptr;
        }
    }
    panes_.RemoveObject(pane, del);
}

void YGuiEditor::RemoveView(YView* view, bool del) {
    RemovePane(view, del);
}

void YGuiEditor::RemoveControl(YControl* control, bool del) {
    // Taken out of the list without deleting, since RemovePane does that once at the end if del is
    // set.
    controls_.RemoveObject(control, false);
    RemovePane(control, del);
}

void YGuiEditor::RemoveVuMeter(YControl* control, bool del) {
    vuMeters_.RemoveObject(control, false);
    RemovePane(control, del);
}

// The editor owns the bitmap it returns and deletes it in cleanUp, so callers must not delete it
// or keep it past closing. A failed load is not remembered; the next request asks the wrapper
// again.
YBitmap* YGuiEditor::GetBitmap(std::int64_t resourceID) {
    if (YBitmap* cached = bitmaps_.GetObjectByID(resourceID)) {
        return cached;
    }
    YBitmapImp* imp = wrapper_ == nullptr ? nullptr : wrapper_->HPX_CreateBitmapImp(resourceID);
    if (imp == nullptr) {
        return nullptr;
    }
    auto* bitmap = new YBitmap(imp);
    bitmaps_.AddObject(bitmap);
    return bitmap;
}
