#pragma once

#include "platform/midi/ChangeNotice.h"
#include "platform/midi/EndpointList.h"
#include "platform/midi/InputGate.h"
#include "platform/midi/MidiClient.h"
#include "platform/midi/alsa/AlsaEventDecoder.h"
#include "platform/midi/alsa/AlsaEventEncoder.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace MidiSys_vst_rack_qx {

// A client of the ALSA sequencer. Sources are the other clients' readable ports and
// destinations their writable ports (those they let others subscribe to), in the sequencer's
// order of clients and ports; a port is named by its client and its own name. Events are sent
// directly to the selected destination; received events of the connected source are turned back
// into bytes on a receiving thread of the client.
class AlsaClient final : public MidiClient {
public:
    static std::unique_ptr<AlsaClient> open(const char* name);
    // Whether the sequencer device can be opened.
    static bool sequencerPresent();
    ~AlsaClient() override;

    BackendKind kind() const override { return BackendKind::Alsa; }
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
    // Changes are what the sequencer's announce port tells: clients and ports that start,
    // change or exit.
    void setEndpointsChangedProc(ChangeProc proc, void* context) override;
    bool sourceConnected() override;
    bool destinationConnected() override;

    // The sequencer's number of this client.
    int clientId() const;

private:
    explicit AlsaClient(snd_seq_t* sequencer);
    EndpointList<snd_seq_addr_t> list(unsigned int capabilities);
    bool output(snd_seq_event_t& event);
    // The receiving thread, once; false when it cannot run.
    bool startReceiver();
    void receiverLoop();
    void receiveAll();
    // An event of the sequencer's announce port: true when it was one.
    bool announced(const snd_seq_event_t& event);

    snd_seq_t* seq_;
    int wakeFd_ = -1;
    int inPort_ = -1;
    int outPort_ = -1;
    int announcePort_ = -1; // subscribed to the sequencer's announce port
    std::optional<snd_seq_addr_t> source_;
    std::optional<snd_seq_addr_t> destination_;
    AlsaEventEncoder encoder_;
    AlsaEventDecoder decoder_;
    InputGate gate_;
    std::thread receiver_;
    std::atomic<int> sourceKey_{
        -1}; // client * 256 + port of the source, as received events carry it
    std::atomic<int> destinationKey_{-1};
    std::atomic<bool> destinationLost_{false}; // the destination's port exited since chosen
    ChangeNotice changes_;
    std::mutex mutex_; // ports, source, destination, the encoder and sending
};

} // namespace MidiSys_vst_rack_qx
