/*
 * Passes the host's calls on its plug-in view to the editor bridge, which bridge() fetches from
 * the controller for each call. The size is read once, in the constructor; attached() offers the
 * run loops, has the window made and starts the editor's events, and removed() closes the window.
 * Bridge calls for the window and the parameter look-up answer 0 for success, while those that
 * send keys and the wheel answer true, so the two kinds are tested in opposite ways.
 */
#include "vst/plugin/view/VstJ5vEditorView.h"

#include "vst/plugin/controller/VstJ5vController.h"

#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Moves the window to the origin: left 100 and right 1114 give a right edge of 1014. Without a
// bridge, or when it answers an error, the rect stays empty.
ViewRect editorRect(VstIEditorConnect* bridge) {
    ViewRect rect;
    tagRECT window{};
    if (bridge && bridge->getEditorWindowRect(&window) == 0) {
        rect.right = window.right - window.left;
        rect.bottom = window.bottom - window.top;
    }
    return rect;
}

} // namespace

VstJ5vEditorView::VstJ5vEditorView(VstJ5vController* controller)
    : FObjectExtends(controller, nullptr), controller_(controller) {
    // The base holds the controller for as long as the view lives.
    setRect(editorRect(bridge()));
}

VstIEditorConnect* VstJ5vEditorView::bridge() const {
    return controller_ ? controller_->bridge() : nullptr;
}

tresult VstJ5vEditorView::isPlatformTypeSupported(FIDString type) {
    // The null test comes first because strcmp must not be given a null pointer.
    return type && std::strcmp(type, kPlatformTypeX11EmbedWindowID) == 0 ? kResultTrue
                                                                         : kNotImplemented;
}

tresult VstJ5vEditorView::setFrame(IPlugFrame* frame) {
    const tresult result = EditorView::setFrame(frame);
    // Done whatever the base answered, and with a null frame too, which is how a host takes its
    // frame back.
    if (controller_)
        controller_->offerRunLoop(frame);
    return result;
}

tresult VstJ5vEditorView::attached(void* parent, FIDString) {
    // Ardour makes its run loop with the plug-in's window, just before this call.
    if (controller_) {
        controller_->offerRunLoop(getFrame());
        controller_->offerRunLoop(controller_->getComponentHandler());
    }
    VstIEditorConnect* editor = bridge();
    if (!editor || editor->readyCreateEditorWindow() != 0)
        return kResultOk;
    tagRECT rect{};
    if (editor->getEditorWindowRect(&rect) != 0)
        return kResultOk;
    if (editor->createEditorWindow(parent, rect) == 0)
        editor->showEditorWindow();
    // Reached even when createEditorWindow() failed, but not after the early returns above.
    if (controller_)
        controller_->startEditorEvents();
    return kResultOk;
}

tresult VstJ5vEditorView::removed() {
    VstIEditorConnect* editor = bridge();
    if (editor && editor->closeEditorWindow() != 0)
        return kResultFalse;
    return kResultOk;
}

tresult VstJ5vEditorView::onFocus(TBool state) {
    VstIEditorConnect* editor = bridge();
    if (editor)
        editor->setActiveEditor(state != 0);
    return kResultOk;
}

tresult VstJ5vEditorView::onKeyDown(char16 key, int16 keyCode, int16 modifiers) {
    return sendKey(&VstIEditorConnect::sendKeyDownEventToEditor, key, keyCode, modifiers);
}

tresult VstJ5vEditorView::onKeyUp(char16 key, int16 keyCode, int16 modifiers) {
    return sendKey(&VstIEditorConnect::sendKeyUpEventToEditor, key, keyCode, modifiers);
}

// Key down and key up differ only in the member function passed as send. A key outside ASCII is
// still sent: 0xE9 arrives as character 0 with its keyCode and modifiers unchanged.
tresult VstJ5vEditorView::sendKey(KeySender send, char16 key, int16 keyCode, int16 modifiers) {
    VstIEditorConnect* editor = bridge();
    if (!editor)
        return kResultFalse;
    return (editor->*send)(convertChar16ToChar(key), keyCode, modifiers) ? kResultOk : kResultFalse;
}

tresult VstJ5vEditorView::onWheel(float distance) {
    VstIEditorConnect* editor = bridge();
    if (!editor)
        return kResultFalse;
    return editor->sendWheelEventToEditor(wheelDistance(distance)) ? kResultOk : kResultFalse;
}

tresult VstJ5vEditorView::findParameter(int32 xPos, int32 yPos, ParamID& resultTag) {
    VstIEditorConnect* editor = bridge();
    if (!editor)
        return kResultFalse;
    unsigned id = 0;
    if (editor->findParameter(xPos, yPos, id) != 0)
        return kResultFalse;
    // Written only on success; otherwise the caller's value stays as it was.
    resultTag = id;
    return kResultOk;
}

char VstJ5vEditorView::convertChar16ToChar(char16 key) {
    // One UTF-8 byte is exactly the ASCII range; everything else is longer.
    return key < 0x80 ? static_cast<char>(key) : 0;
}

// 0.25 becomes 1 and -0.25 becomes -1, while 2.5 passes unchanged.
float VstJ5vEditorView::wheelDistance(float distance) {
    if (distance > 0.0f && distance < 1.0f)
        return 1.0f;
    if (distance < 0.0f && distance > -1.0f)
        return -1.0f;
    return distance;
}
