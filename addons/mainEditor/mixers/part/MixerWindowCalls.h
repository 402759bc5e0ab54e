#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

class QRect;
class QString;
class QWidget;
class TMemProxy_vst_rack_qx;

// The main window's commands that the part mixers and strips ask for. The window's header
// holds the mixers, so the mixers' own headers reach the window only through these calls; the
// commands are slots of the window, called through its meta-object by their signatures, and a
// null window ignores every request.
namespace mixer_window {

void selectMultiCommon(MainEditorIEditorExtensions_vst_rack_qx* window);
void selectMultiPart(MainEditorIEditorExtensions_vst_rack_qx* window, int part);
// The audio input of that index (0 the network input).
void selectADhBus(MainEditorIEditorExtensions_vst_rack_qx* window, int index);
// The voice mode's voice part.
void selectVoicePart(MainEditorIEditorExtensions_vst_rack_qx* window);
void multiLibrary(MainEditorIEditorExtensions_vst_rack_qx* window);
void voiceLibrary(MainEditorIEditorExtensions_vst_rack_qx* window);
void soloChange(MainEditorIEditorExtensions_vst_rack_qx* window, int part, bool on);
void selectVoice(MainEditorIEditorExtensions_vst_rack_qx* window, int part, int bank, int number);
void disableKeyEvent(MainEditorIEditorExtensions_vst_rack_qx* window, QWidget* widget, bool on,
                     const QRect& mask);
void appendInfoMessageList(MainEditorIEditorExtensions_vst_rack_qx* window,
                           TMemProxy_vst_rack_qx* proxy, const QString& text);

} // namespace mixer_window
