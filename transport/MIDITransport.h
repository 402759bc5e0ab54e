#pragma once

#include "transport/IMIDIPortAccessor.h"
#include "transport/MIDIEvent.h"
#include "transport/MIDIReaderRefConInterface.h"

#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QUuid>

#include <atomic>

class TMIDIEventPushThread;
struct TMIDITransportPrivateData;

// The MIDI transport between a MIDI system's input and output and the editor. Every byte that
// arrives from the input passes through read: channel messages go to the registered observers at
// once, on the input thread; system-exclusive messages are assembled and handed to the same
// observers by the transport's own delivery thread. Opening ports and sending are the platform
// subclass's, which MIDITransportInstance creates.
//
// Reference counted (not atomically: AddRef and Release belong to the owning thread).
class TMIDITransport : public QObject, public TMIDIReaderRefConInterface {
public:
    explicit TMIDITransport(IMIDIPortAccessor_vst_rack_qx* accessor);
    ~TMIDITransport() override;

    unsigned AddRef();
    // Destroys the transport when the count reaches 0; returns the new count.
    unsigned Release();

    // Appends observer unless it is registered already; observers are never removed.
    void registerMIDIobserver(TMIDIReaderRefConInterface* observer);
    // Splits and assembles incoming bytes (see TMIDIStreamAssembler); third drops stray bytes.
    int read(int length, const void* bytes, bool third, bool fourth) override;
    // Gives the event's bytes to every observer as one system-exclusive message, on this thread.
    void doEvent(TMIDIEvent& event);
    // Length of the message a status byte begins, by its high four bits.
    int midi_msg_length(unsigned char status) const;
    void startPusherThread();
    void stopPusherThread();

    virtual int numberOfInputs() const = 0;
    virtual int numberOfOutputs() const = 0;
    virtual QUuid getInpPortDescriptor(int number) const = 0;
    virtual QUuid getOutPortDescriptor(int number) const = 0;
    // Port numbers are 1-based positions in the MIDI system's current lists; non-zero when
    // opened.
    virtual int openInput(int number) = 0;
    virtual int closeInput() = 0;
    virtual int openOutput(int number) = 0;
    virtual int closeOutput() = 0;
    virtual bool outputData(int length, const void* bytes) = 0;

    // The display name of a port: its map name without the "<[Inp]>" and "<[Out]>" markers, or
    // the identity's text when it has none.
    QString friendlyName(const QUuid& identity) const;
    // The number of an input or output port from its map text; 0 when the identity is not one.
    int getInpDescriptorPort(const QUuid& identity) const;
    int getOutDescriptorPort(const QUuid& identity) const;
    // Fills a TMIDIPortList (list) with the accessor's inputs or outputs, sorted by their map
    // texts; does nothing when the list already has entries or there is no accessor.
    static void MIDIPorts(IMIDIPortAccessor_vst_rack_qx* accessor, bool output, void* list);

    // For the delivery thread: one complete message to every observer; a message back to the
    // pool once delivered.
    void deliverSystemExclusive(const QByteArray& message);
    void recycle(QByteArray* message);

protected:
    IMIDIPortAccessor_vst_rack_qx* m_accessor;

private:
    void deliverChannelMessages(const unsigned char* bytes, int length);
    void deliverToObservers(const unsigned char* bytes, int length, bool channel);

    int m_refCount = 1;
    std::atomic<bool> m_closing{false};
    TMIDITransportPrivateData* m_private;
    TMIDIEventPushThread* m_pusher = nullptr;
    QRecursiveMutex m_mutex; // held by read for its whole run
};

// The platform transport over the MIDI system the settings choose, with reference count 1.
TMIDITransport* MIDITransportInstance(IMIDIPortAccessor_vst_rack_qx* accessor);
