#pragma once

#include "platform/midi/MidiClient.h"

#include <memory>

// One client of the MIDI system seen through two handles, so that the port list and the
// transport that opens ports by their number in it count the same ports (a client's own ports
// are not in its lists).
class SharedMidiClient final : public MidiSys_vst_rack_qx::MidiClient {
public:
    explicit SharedMidiClient(std::shared_ptr<MidiClient> client) : client(std::move(client)) {}
    MidiSys_vst_rack_qx::BackendKind kind() const override { return client->kind(); }
    int sourceCount() override { return client->sourceCount(); }
    int destinationCount() override { return client->destinationCount(); }
    bool sourceName(int index, MidiSys_vst_rack_qx::EndpointName& name) override {
        return client->sourceName(index, name);
    }
    bool destinationName(int index, MidiSys_vst_rack_qx::EndpointName& name) override {
        return client->destinationName(index, name);
    }
    bool createInputPort(const char* name, MidiSys_vst_rack_qx::ReadProc proc,
                         void* context) override {
        return client->createInputPort(name, proc, context);
    }
    bool connectSource(int index) override { return client->connectSource(index); }
    void disconnectSource() override { client->disconnectSource(); }
    bool createOutputPort(const char* name) override { return client->createOutputPort(name); }
    bool selectDestination(int index) override { return client->selectDestination(index); }
    void clearDestination() override { client->clearDestination(); }
    bool send(const unsigned char* bytes, int length) override {
        return client->send(bytes, length);
    }
    void setEndpointsChangedProc(MidiSys_vst_rack_qx::ChangeProc proc, void* context) override {
        client->setEndpointsChangedProc(proc, context);
    }
    bool sourceConnected() override { return client->sourceConnected(); }
    bool destinationConnected() override { return client->destinationConnected(); }

private:
    std::shared_ptr<MidiClient> client;
};
