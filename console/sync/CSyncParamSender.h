#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/types/Bulk.h"

#include <QMetaObject>
#include <QObject>
#include <QQueue>
#include <QRecursiveMutex>

class J5VIMemAPI_vst_rack_qx;
class J5VQObject;

// Moves a short queue of single device parameters, one at a time, for the parameter features
// of a synchronisation. An address going to the instrument is handed to the editor's own model
// as the instrument's request, and the model sends its value; nothing is awaited. A requested
// address (and the mode and voice number the editor sends) waits for the instrument's parameter
// change at that address before the next one goes out, watched by the bulk timer, whose
// time-out ends the synchronisation.
//
// The share done is reported through progress(int), 100 last. The first address goes out on
// the owner's thread; the next ones on the MIDI receive thread, from the instrument's answers.
class CSyncParamSender : public QObject {
    Q_OBJECT

public:
    CSyncParamSender(J5VIMemAPI_vst_rack_qx& api, J5VQObject* qtSide);
    ~CSyncParamSender() override;

    // Replaces the queue; the total is its length.
    void setAddressQueue(const QQueue<J5VEditorMidi_vst_rack_qx::SSendAdrs>& queue);
    void setDeviceNumber(int number);
    // Begins the queue; false when nothing could be sent.
    bool start();
    // Sends from the head of the queue up to the next address that awaits an answer; false when
    // the queue was empty, the model refused an address or the write failed.
    bool sendNext();
    // Emits progress with the current share done; at 100 the queue is finished.
    void emitProgress();

signals:
    void progress(int percent);
    // The instrument's value of an address asked for arrived and was taken in (MIDI receive
    // thread), before the progress it makes.
    void valueArrived(J5VEditorMidi_vst_rack_qx::Address address);
    // The editor's model refused an address going to the instrument: the queue stops there.
    void refused();

public slots:
    // Every parameter change the instrument sends (MIDI receive thread).
    void parameterChangeReceived(J5VEditorMidi_vst_rack_qx::Address adrs, int value);
    // Kept for the memory API's bulk error; a synchronisation's errors reach its manager.
    void parameterChangeError(Bulk::Error error);

private:
    // The share done; at 100 the queue is finished and the receiver is let go.
    int shareDone();
    // Writes the editor's value at address as a change the instrument answers, and waits.
    bool sendAwaitedChange(const J5VEditorMidi_vst_rack_qx::Address& address, int device);
    int editorValueByte(short element, short param) const;
    void listenToReceiver(bool on);

    J5VIMemAPI_vst_rack_qx& memApi;
    J5VQObject* qself;
    QQueue<J5VEditorMidi_vst_rack_qx::SSendAdrs> queue;
    J5VEditorMidi_vst_rack_qx::Address awaited;
    // Whether an answer at awaited is waited for (a late answer of an earlier queue is not).
    bool awaiting = false;
    int total = 0;
    int deviceNumber = 0;
    // Counts the queues given, so a send that finished one queue never runs on into the next.
    quint64 generation = 0;
    QMetaObject::Connection receiverConnection;
    QRecursiveMutex mutex;
};
