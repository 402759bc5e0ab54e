/*
 * Passes the mixers' requests on to the main window and drops them when the window is null. Most
 * go by slot name through Qt's meta-object, with a direct connection, so the slot has run by the
 * time the function returns. The last two call the window's member functions directly, which is
 * why the full window header is included here.
 */
#include "addons/mainEditor/mixers/part/MixerWindowCalls.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

#include <QMetaObject>
#include <QObject>

namespace mixer_window {

// The slot is looked up at run time by name and argument types. If either stops matching the
// window's slot, the code still compiles, but invokeMethod returns false, which is ignored here,
// and the request has no effect.
void selectMultiCommon(MainEditorIEditorExtensions_vst_rack_qx* window) {
    if (window)
        QMetaObject::invokeMethod(window, "selectMultiCommon", Qt::DirectConnection,
                                  Q_ARG(bool, false));
}

// The part number is passed on as it is, without a range check; PartMixerCore sends 0 to 15.
void selectMultiPart(MainEditorIEditorExtensions_vst_rack_qx* window, int part) {
    if (window)
        QMetaObject::invokeMethod(window, "selectMultiPart", Qt::DirectConnection, Q_ARG(int, part),
                                  Q_ARG(bool, false), Q_ARG(bool, false));
}

void selectADhBus(MainEditorIEditorExtensions_vst_rack_qx* window, int index) {
    if (window)
        QMetaObject::invokeMethod(window, "selectADhBus", Qt::DirectConnection, Q_ARG(int, index),
                                  Q_ARG(bool, false));
}

void selectVoicePart(MainEditorIEditorExtensions_vst_rack_qx* window) {
    if (window)
        QMetaObject::invokeMethod(window, "selectVoicePart", Qt::DirectConnection,
                                  Q_ARG(bool, false));
}

void multiLibrary(MainEditorIEditorExtensions_vst_rack_qx* window) {
    if (window)
        QMetaObject::invokeMethod(window, "multiLibrary", Qt::DirectConnection);
}

void voiceLibrary(MainEditorIEditorExtensions_vst_rack_qx* window) {
    if (window)
        QMetaObject::invokeMethod(window, "voiceLibrary", Qt::DirectConnection);
}

// A direct connection runs the slot in the caller's thread, whichever thread the window belongs
// to.
void soloChange(MainEditorIEditorExtensions_vst_rack_qx* window, int part, bool on) {
    if (window)
        QMetaObject::invokeMethod(window, "soloChange", Qt::DirectConnection, Q_ARG(int, part),
                                  Q_ARG(bool, on));
}

// Three integers in a row: the compiler cannot notice swapped arguments, so keep the order part,
// bank, number.
void selectVoice(MainEditorIEditorExtensions_vst_rack_qx* window, int part, int bank, int number) {
    if (window)
        QMetaObject::invokeMethod(window, "selectVoice", Qt::DirectConnection, Q_ARG(int, part),
                                  Q_ARG(int, bank), Q_ARG(int, number));
}

// A direct call, so a changed signature shows up at compile time, unlike with the named slots
// above.
void disableKeyEvent(MainEditorIEditorExtensions_vst_rack_qx* window, QWidget* widget, bool on,
                     const QRect& mask) {
    if (window)
        window->disableKeyEvent(widget, on, mask);
}

void appendInfoMessageList(MainEditorIEditorExtensions_vst_rack_qx* window,
                           TMemProxy_vst_rack_qx* proxy, const QString& text) {
    if (window)
        window->appendInfoMessageList(proxy, text);
}

} // namespace mixer_window
