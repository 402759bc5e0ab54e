#pragma once

#include "genericeditor/TMIDIProxyInOut.h"
#include "memapi/IMemAPI.h"
#include "transport/LinuxMIDI.h"

#include <array>
#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace console_test {

// A port pair of the editor host as the tests give one to the memory API (the host is not part
// of these tests): the real MIDI transport reads into it and it hands every message to
// MAPI_readMIDIFromPort under its index; writes go out through the same transport.
class TransportPortPair : public TMIDIProxyInOut {
public:
    // Takes the transport (reference count 1).
    TransportPortPair(TLinuxMIDI* transport, int index) : transport(transport), index(index) {
        transport->registerMIDIobserver(this);
    }
    ~TransportPortPair() override { releaseTransport(); }

    // Connects input and output to the MIDI system's first source and destination (the
    // instrument's ports, the only others there).
    bool open() { return transport->openOutput(1) != 0 && transport->openInput(1) != 0; }
    // Returns once a message being handed to the memory API it had is in, so that the API may
    // go after a detach.
    void attach(IMemAPI* api) {
        std::unique_lock lock(handing);
        memApi = api;
    }
    // The messages handed to a memory API so far.
    int handed() const { return handedCount; }
    // The messages the transport gave the pair so far, handed on or not (none while no memory
    // API is attached, channel messages while they are not received).
    int arrived() const { return arrivedCount; }
    // The messages written to the MIDI system so far.
    int written() const { return writtenCount; }

    int read(int length, const void* bytes, bool, bool channel) override {
        if (!channel || channelMessages) {
            std::shared_lock lock(handing);
            if (memApi) {
                memApi->MAPI_readMIDIFromPort(index, bytes, length, false, channel);
                ++handedCount;
            }
        }
        ++arrivedCount;
        return 0;
    }
    bool write(int length, const void* data) override {
        return counted(transport->outputData(length, data));
    }
    // The identities the host selected for input (0) and output (1); the connection itself is
    // made by open(), since the in-process system gives its ports no identities.
    QUuid portIdentity(int direction) const override {
        return direction == 0 || direction == 1 ? identities[direction] : QUuid();
    }
    int selectPorts(const QUuid* pair, int) override {
        identities[0] = pair ? pair[0] : QUuid();
        identities[1] = pair ? pair[1] : QUuid();
        return 0;
    }
    void setReceiveChannelMessages(bool receive) override { channelMessages = receive; }
    bool receiveChannelMessages() const override { return channelMessages; }

protected:
    // Counts a message a pair wrote to the MIDI system, done telling whether it went out.
    bool counted(bool done) {
        if (done)
            ++writtenCount;
        return done;
    }
    // Ends the transport, and its delivery thread with it, once. A derived pair calls it first in
    // its own destructor: a message delivered while the pair's destruction has begun would call
    // into an object partly gone.
    void releaseTransport() {
        if (transport)
            transport->Release();
        transport = nullptr;
    }

private:
    TLinuxMIDI* transport;
    int index;
    std::shared_mutex handing;
    IMemAPI* memApi = nullptr;
    std::atomic<int> handedCount{0};
    std::atomic<int> arrivedCount{0};
    std::atomic<int> writtenCount{0};
    std::atomic<bool> channelMessages{false};
    QUuid identities[2];
};

// Identities for a pair's input and output, as the host gives the ports it chose and opened
// (the editor port counts as connected only with both).
inline std::array<QUuid, 2> hostChosenPorts() {
    return {QUuid::createUuid(), QUuid::createUuid()};
}

} // namespace console_test
