#pragma once

#include "platform/midi/MidiClient.h"
#include "transport/MIDIPacketClock.h"
#include "transport/MIDITransport.h"

#include <memory>

// The transport over a Linux MIDI system (the ALSA sequencer, JACK or the in-process system):
// one client with at most one input port and one output port, one source connected at a time,
// one destination for sending. Long messages leave in packets of kPacketBytes with a pause of
// kPacketPauseMs between them, so that the instrument's receive buffer keeps up.
class TLinuxMIDI : public TMIDITransport {
public:
    static constexpr int kPacketBytes = 4096;
    static constexpr int kPacketPauseMs = 100;

    // Takes client, which may be null (the MIDI system could not be reached: nothing opens).
    // The pauses between packets are measured and slept on clock (not owned; null for the
    // system's), which must outlive the transport.
    TLinuxMIDI(IMIDIPortAccessor_vst_rack_qx* accessor,
               std::unique_ptr<MidiSys_vst_rack_qx::MidiClient> client,
               TMIDIPacketClock* clock = nullptr);
    ~TLinuxMIDI() override;

    int numberOfInputs() const override;
    int numberOfOutputs() const override;
    QUuid getInpPortDescriptor(int number) const override;
    QUuid getOutPortDescriptor(int number) const override;
    // Connects source number; the number on success, 0 on failure. Does not disconnect a source
    // already connected: the caller closes the input first.
    int openInput(int number) override;
    int closeInput() override;
    // Selects destination number; non-zero when there is one.
    int openOutput(int number) override;
    int closeOutput() override;
    bool outputData(int length, const void* bytes) override;
    // Sends lead's low byte (when lead is not 0) and then length bytes, in packets of at most
    // kPacketBytes with the pause between them; blocks for the pauses. False without a
    // destination, for nothing to send, or when a packet could not be sent.
    bool outputData(int length, unsigned char* bytes, unsigned int lead);
    // Sends one packet of length bytes, lead's low byte first when lead is not 0; at most
    // kPacketBytes.
    bool outputData2(int length, const unsigned char* bytes, unsigned int lead);

    // The client's read procedure: one packet to the transport's read.
    static void midiReadearProc(void* context, const unsigned char* bytes, int length);

private:
    // Sleeps until kPacketPauseMs have passed since the packet before left.
    void pauseAfterPacket();

    std::unique_ptr<MidiSys_vst_rack_qx::MidiClient> m_client;
    TMIDIPacketClock& m_clock;
    bool m_inputPort = false;
    bool m_outputPort = false;
    bool m_sourceConnected = false;
    bool m_destination = false;
};
