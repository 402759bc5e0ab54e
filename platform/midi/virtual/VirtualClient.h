#pragma once

#include "platform/midi/ChangeNotice.h"
#include "platform/midi/InputGate.h"
#include "platform/midi/MidiClient.h"

#include <atomic>
#include <cstdint>

namespace MidiSys_vst_rack_qx {

// A client of the in-process MIDI system: it lists the VirtualSource and VirtualDestination
// objects that exist, reads a source on the thread that transmits into it and sends on the caller's
// thread.
class VirtualClient final : public MidiClient {
public:
    VirtualClient();
    ~VirtualClient() override;

    BackendKind kind() const override { return BackendKind::Virtual; }
    int sourceCount() override;
    int destinationCount() override;
    bool sourceName(int index, EndpointName& name) override;
    bool destinationName(int index, EndpointName& name) override;
    bool createInputPort(const char* name, ReadProc proc, void* context) override;
    bool connectSource(int index) override;
    void disconnectSource() override;
    bool createOutputPort(const char* name) override;
    bool selectDestination(int index) override;
    void clearDestination() override;
    bool send(const unsigned char* bytes, int length) override;
    // Changes are endpoints made or removed in the process.
    void setEndpointsChangedProc(ChangeProc proc, void* context) override {
        changes_.set(proc, context);
    }
    bool sourceConnected() override { return source_ != 0; }
    bool destinationConnected() override { return destination_ != 0; }

    // For the in-process system: a packet of the connected source.
    void deliver(const unsigned char* bytes, int length) { gate_.deliver(bytes, length); }
    std::uint64_t source() const { return source_; }
    void forgetSource(std::uint64_t id);
    void forgetDestination(std::uint64_t id);
    // For the in-process system: an endpoint was made or removed.
    void endpointsChanged() { changes_.notify(); }

private:
    bool hasInputPort_ = false;
    bool hasOutputPort_ = false;
    std::atomic<std::uint64_t> source_{0}; // 0: none; the transmitting thread reads it
    std::atomic<std::uint64_t> destination_{0};
    InputGate gate_;
    ChangeNotice changes_;
};

} // namespace MidiSys_vst_rack_qx
