#include "vst/vstserver/CVSTObserver.h"

#include <QMutexLocker>

#include <chrono>

CVSTObserver::CVSTObserver(void* userData, unsigned paramId, int element, int index, int channel,
                           VstValueChangedCallback valueChanged, ParamModeType mode,
                           VstEditCallback beginEdit, VstEditCallback endEdit)
    : userData(userData), paramId(paramId), element(element), index(index), channel(channel),
      mode(mode), valueChanged(valueChanged), beginEditCallback(beginEdit),
      endEditCallback(endEdit) {}

std::int64_t CVSTObserver::steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CVSTObserver::update(int value) {
    if (valueChanged && userData)
        valueChanged(userData, paramId, value);
}

void CVSTObserver::editUpdate(int value) {
    {
        QMutexLocker mouseLock(&mouseMutex);
        if (!mousePressed) {
            QMutexLocker timerLock(&timerMutex);
            if (!automaticGesture) {
                beginEdit();
                automaticGesture = true;
            }
            lastChangeMs = now();
        }
    }
    update(value);
}

bool CVSTObserver::gesture(VstEditCallback callback, bool whileEditing) {
    QMutexLocker lock(&gestureMutex);
    if (!callback || !userData || editing != whileEditing)
        return false;
    callback(userData, getParamID());
    editing = !whileEditing;
    return true;
}

bool CVSTObserver::beginEdit() {
    return gesture(beginEditCallback, false);
}

bool CVSTObserver::endEdit() {
    return gesture(endEditCallback, true);
}

bool CVSTObserver::isEditing() const {
    QMutexLocker lock(&gestureMutex);
    return editing;
}

void CVSTObserver::checkTimeOut() {
    QMutexLocker lock(&timerMutex);
    if (automaticGesture && now() - lastChangeMs >= kGestureEndMs) {
        endEdit();
        automaticGesture = false;
    }
}

void CVSTObserver::setMouseState(bool pressed) {
    if (pressed) {
        {
            QMutexLocker lock(&timerMutex);
            automaticGesture = false;
        }
        beginEdit();
    } else {
        endEdit();
    }
    QMutexLocker lock(&mouseMutex);
    mousePressed = pressed;
}

void CVSTObserver::setFromVSTParam(int value) {
    QMutexLocker lock(&valueMutex);
    lastHostValue = value;
}

int CVSTObserver::getFromVSTParam() const {
    QMutexLocker lock(&valueMutex);
    return lastHostValue;
}
