#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

// Notes arrive on the receive thread while the main editor registers and clears its callbacks on
// the Qt thread: the note mutex keeps a call and a change of registration apart. It is recursive
// so that a callback may clear its own registration.

HRESULT J5VIMemAPI_vst_rack_qx::setNoteCallback(NoteRegistration& registration,
                                                NoteCallback callback, QObject* receiver) {
    if (!callback || !receiver)
        return E_FAIL;
    QMutexLocker lock(&m_noteMutex);
    registration.callback = callback;
    registration.receiver = receiver;
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::clearNoteCallback(NoteRegistration& registration) {
    QMutexLocker lock(&m_noteMutex);
    registration.callback = nullptr;
    registration.receiver = nullptr;
    return S_OK;
}

void J5VIMemAPI_vst_rack_qx::callNote(const NoteRegistration& registration, int channel, int key,
                                      int velocity) {
    if (m_stopReceiveNoteOn)
        return;
    QMutexLocker lock(&m_noteMutex);
    if (registration.callback && registration.receiver)
        registration.callback(registration.receiver.data(), channel, key, velocity);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setNoteOnCallback(NoteCallback callback, QObject* receiver) {
    return setNoteCallback(m_noteOn, callback, receiver);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setNoteOffCallback(NoteCallback callback, QObject* receiver) {
    return setNoteCallback(m_noteOff, callback, receiver);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_clearNoteOnCallback() {
    return clearNoteCallback(m_noteOn);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_clearNoteOffCallback() {
    return clearNoteCallback(m_noteOff);
}

void J5VIMemAPI_vst_rack_qx::receiveNoteOn(int channel, int key, int velocity) {
    callNote(m_noteOn, channel, key, velocity);
}

void J5VIMemAPI_vst_rack_qx::receiveNoteOff(int channel, int key, int velocity) {
    callNote(m_noteOff, channel, key, velocity);
}
