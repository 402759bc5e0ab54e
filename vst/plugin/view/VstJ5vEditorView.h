#pragma once

#include "platform/vst3/plugin/EditorView.h"
#include "vst/plugin/VstIEditorConnect.h"

class VstJ5vController;

// The host's view of the editor. It draws nothing itself: attached to the host's X11 window, it
// has the bridge make the editor window inside it, and passes focus, keys, the wheel and the
// parameter look-up on to the bridge. Its size is the editor window's and never changes. The
// bridge is the controller's at each call: a view a host keeps past the controller's terminate
// finds none and does nothing.
class VstJ5vEditorView : public Steinberg::FObjectExtends<Steinberg::Vst::EditorView,
                                                          Steinberg::Vst::IParameterFinder> {
public:
    explicit VstJ5vEditorView(VstJ5vController* controller);

    // Only the X11 embedding of Linux hosts.
    Steinberg::tresult isPlatformTypeSupported(Steinberg::FIDString type) override;
    // Always kResultOk: a window the bridge refuses leaves the host's window empty. Where the
    // host has offered no run loop so far, its frame and handler are asked again here.
    Steinberg::tresult attached(void* parent, Steinberg::FIDString type) override;
    Steinberg::tresult setFrame(Steinberg::IPlugFrame* frame) override;
    // Closes the editor window. A DAW cannot veto a removal, so the window goes in any case;
    // kResultFalse only reports that the bridge answered an error.
    Steinberg::tresult removed() override;
    Steinberg::tresult onFocus(Steinberg::TBool state) override;
    Steinberg::tresult onKeyDown(Steinberg::char16 key, Steinberg::int16 keyCode,
                                 Steinberg::int16 modifiers) override;
    Steinberg::tresult onKeyUp(Steinberg::char16 key, Steinberg::int16 keyCode,
                               Steinberg::int16 modifiers) override;
    Steinberg::tresult onWheel(float distance) override;
    Steinberg::tresult findParameter(Steinberg::int32 xPos, Steinberg::int32 yPos,
                                     Steinberg::Vst::ParamID& resultTag) override;

    // The key as the editor takes it: ASCII passes, any other character becomes 0.
    static char convertChar16ToChar(Steinberg::char16 key);
    // A distance below one step, either way, becomes a whole step; 0 stays 0.
    static float wheelDistance(float distance);

private:
    using KeySender = bool (VstIEditorConnect::*)(char, short, short);

    VstIEditorConnect* bridge() const;
    // The key as the editor takes it, with its code and modifiers as they came.
    Steinberg::tresult sendKey(KeySender send, Steinberg::char16 key, Steinberg::int16 keyCode,
                               Steinberg::int16 modifiers);

    VstJ5vController* controller_;
};
