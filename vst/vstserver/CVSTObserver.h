#pragma once

#include "vst/plugin/VstIEditorConnect.h"

#include <QObject>
#include <QRecursiveMutex>

#include <cstdint>

Q_DECLARE_INTERFACE(VstIObserver, "VstIObserver")

// One host parameter bound to one editor parameter. It reports the editor's changes to the
// plug-in's controller and frames them with edit gestures as a host expects: around a mouse
// drag on the parameter's control, or from the first change without the mouse until two
// seconds after the last one. Begin and end never nest.
class CVSTObserver : public QObject, public VstIObserver {
    Q_OBJECT
    Q_INTERFACES(VstIObserver)

public:
    // Milliseconds on a monotonic clock; the tests give one they step.
    using Clock = std::int64_t (*)();
    static constexpr std::int64_t kGestureEndMs = 2000;

    CVSTObserver(void* userData, unsigned paramId, int element, int index, int channel,
                 VstValueChangedCallback valueChanged, ParamModeType mode,
                 VstEditCallback beginEdit, VstEditCallback endEdit);

    void release() override { deleteSelf(); }
    unsigned getParamID() const override { return paramId; }
    int getElement() const override { return element; }
    int getIndex() const override { return index; }
    int getCh() const override { return channel; }
    ParamModeType modeAttribute() const override { return mode; }
    // Ends an automatic gesture once kGestureEndMs have passed since its last change.
    void checkTimeOut() override;

    void deleteSelf() { delete this; }
    // The value callback alone.
    void update(int value);
    // A change without the mouse that the host sees as an edit: opens an automatic gesture
    // (unless the mouse holds one) and restarts its time, then the value callback.
    void editUpdate(int value);
    bool beginEdit();
    bool endEdit();
    // Whether a gesture has begun and not yet ended.
    bool isEditing() const;
    // A press takes over any automatic gesture and begins one of its own; a release ends it.
    void setMouseState(bool pressed);
    void setFromVSTParam(int value);
    int getFromVSTParam() const;

    void setClock(Clock clock) { now = clock; }
    static std::int64_t steadyMilliseconds();

private:
    // Calls a gesture's callback when the editing state is whileEditing, and turns it over.
    bool gesture(VstEditCallback callback, bool whileEditing);

    void* const userData;
    const unsigned paramId;
    const int element;
    const int index;
    const int channel;
    const ParamModeType mode;
    const VstValueChangedCallback valueChanged;
    const VstEditCallback beginEditCallback;
    const VstEditCallback endEditCallback;
    bool mousePressed = false;
    bool editing = false;
    int lastHostValue = 0;
    mutable QRecursiveMutex valueMutex;
    mutable QRecursiveMutex gestureMutex;
    QRecursiveMutex mouseMutex;
    QRecursiveMutex timerMutex;
    bool automaticGesture = false;
    std::int64_t lastChangeMs = 0;
    Clock now = &CVSTObserver::steadyMilliseconds;
};
