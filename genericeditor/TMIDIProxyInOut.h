#pragma once

#include "transport/MIDIReaderRefConInterface.h"

#include <QUuid>

// The MIDI input and output of one port pair of the editor host, as the memory API sees it: the
// transport reads into it, the memory API writes through it. The memory API only keeps the
// pointer it is given; the host owns the pair.
class TMIDIProxyInOut : public TMIDIReaderRefConInterface {
public:
    virtual ~TMIDIProxyInOut() = default;

    // Writes one MIDI message to the pair's output; false when no output is open or the
    // transport refused it.
    virtual bool write(int length, const void* data) = 0;
    // The identity of the pair's input (0) or output (1) port; null when none is selected.
    virtual QUuid portIdentity(int direction) const = 0;
    // Opens the output pair[1], then the input pair[0]; a direction whose identity is null or
    // absent is left without a port. Answers 0.
    virtual int selectPorts(const QUuid pair[2], int index) = 0;
    // Whether channel messages are delivered as well as system-exclusive ones.
    virtual void setReceiveChannelMessages(bool receive) = 0;
    virtual bool receiveChannelMessages() const = 0;
};
