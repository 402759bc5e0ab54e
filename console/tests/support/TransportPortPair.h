#pragma once

#include "console/tests/support/PortPairReader.h"
#include "transport/LinuxMIDI.h"

namespace console_test {

// A port pair of the editor host as the tests give one to the memory API (the host is not part
// of these tests): the real MIDI transport reads into it and it hands every message to
// MAPI_readMIDIFromPort under its index; writes go out through the same transport.
class TransportPortPair : public PortPairReader {
public:
    // Takes the transport (reference count 1).
    TransportPortPair(TLinuxMIDI* transport, int index)
        : PortPairReader(index), transport(transport) {
        transport->registerMIDIobserver(this);
    }
    ~TransportPortPair() override { transport->Release(); }

    // Connects input and output to the MIDI system's first source and destination (the
    // instrument's ports, the only others there).
    bool open() { return transport->openOutput(1) != 0 && transport->openInput(1) != 0; }
    bool write(int length, const void* data) override {
        return transport->outputData(length, data);
    }
    QUuid portIdentity(int) const override { return {}; }
    int selectPorts(const QUuid*, int) override { return 0; }

private:
    TLinuxMIDI* transport;
};

} // namespace console_test
