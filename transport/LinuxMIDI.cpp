/*
 * Carries MIDI between the transport and one client of the Linux MIDI system. Incoming bytes go
 * from the client through midiReadearProc to the transport's read; outgoing bytes go through
 * outputData, which cuts them into packets for outputData2 to send. Port numbers are 1-based here
 * and 0-based at the client. The ports are created at the first open and kept, while the connected
 * and destination flags follow each open and close, and sending needs a destination selected
 * first.
 */
#include "transport/LinuxMIDI.h"

#include "platform/midi/BackendChoice.h"
#include "transport/MIDIPortNumbers.h"
#include <algorithm>
#include <cstring>

using MidiSys_vst_rack_qx::MidiClient;

namespace {

constexpr const char* kClientName = "MIDI Client";
constexpr const char* kInputPortName = "Input port";
constexpr const char* kOutputPortName = "Output port";

} // namespace

TMIDITransport* MIDITransportInstance(IMIDIPortAccessor_vst_rack_qx* accessor) {
    using namespace MidiSys_vst_rack_qx;
    return new TLinuxMIDI(accessor, openMidiClient(selectedBackend(), kClientName));
}

TLinuxMIDI::TLinuxMIDI(IMIDIPortAccessor_vst_rack_qx* accessor, std::unique_ptr<MidiClient> client,
                       TMIDIPacketClock* clock)
    : TMIDITransport(accessor), m_client(std::move(client)),
      m_clock(clock ? *clock : TMIDIPacketClock::system()) {}

TLinuxMIDI::~TLinuxMIDI() {
    // Once the source is disconnected no read runs or comes, so the rest can go.
    if (m_client && m_sourceConnected)
        m_client->disconnectSource();
    m_sourceConnected = false;
    stopPusherThread();
    closeOutput();
    m_client.reset();
}

int TLinuxMIDI::numberOfInputs() const {
    return m_accessor ? m_accessor->numberOfPlugs(false) : 0;
}

int TLinuxMIDI::numberOfOutputs() const {
    return m_accessor ? m_accessor->numberOfPlugs(true) : 0;
}

QUuid TLinuxMIDI::getInpPortDescriptor(int number) const {
    return m_accessor ? identityOfPortNumber(m_accessor->plugs(false), number) : QUuid();
}

QUuid TLinuxMIDI::getOutPortDescriptor(int number) const {
    return m_accessor ? identityOfPortNumber(m_accessor->plugs(true), number) : QUuid();
}

void TLinuxMIDI::midiReadearProc(void* context, const unsigned char* bytes, int length) {
    if (!context || length == 0)
        return;
    static_cast<TMIDIReaderRefConInterface*>(context)->read(length, bytes, true, false);
}

int TLinuxMIDI::openInput(int number) {
    if (!m_client)
        return 0;
    if (!m_inputPort) {
        // The context is cast to the interface first because midiReadearProc casts the void
        // pointer back to exactly that type; a plain this could carry a different address.
        m_inputPort = m_client->createInputPort(kInputPortName, &TLinuxMIDI::midiReadearProc,
                                                static_cast<TMIDIReaderRefConInterface*>(this));
        if (!m_inputPort)
            return 0;
    }
    if (number < 1 || number > m_client->sourceCount())
        return 0;
    // Started before the source is connected, so the thread is there when the first bytes arrive.
    startPusherThread();
    if (m_client->connectSource(number - 1)) {
        m_sourceConnected = true;
        return number;
    }
    // Also stops the thread started above.
    closeInput();
    return 0;
}

int TLinuxMIDI::closeInput() {
    if (m_client && m_sourceConnected)
        m_client->disconnectSource();
    m_sourceConnected = false;
    stopPusherThread();
    return 0;
}

int TLinuxMIDI::openOutput(int number) {
    if (!m_client)
        return 0;
    if (!m_outputPort) {
        m_outputPort = m_client->createOutputPort(kOutputPortName);
        if (!m_outputPort)
            return 0;
    }
    m_destination = number >= 1 && m_client->selectDestination(number - 1);
    return m_destination ? number : 0;
}

int TLinuxMIDI::closeOutput() {
    if (m_client && m_destination)
        m_client->clearDestination();
    m_destination = false;
    return 0;
}

bool TLinuxMIDI::outputData(int length, const void* bytes) {
    // Casting const away does no harm, as the bytes are only read on the way to the client.
    return outputData(length, static_cast<unsigned char*>(const_cast<void*>(bytes)), 0);
}

bool TLinuxMIDI::outputData(int length, unsigned char* bytes, unsigned int lead) {
    if (!m_client || !m_destination)
        return false;
    // The total counts the lead byte, so a lead with length 0 is still a message of one byte.
    int total = length + (lead != 0 ? 1 : 0);
    if (total <= 0 || length < 0)
        return false;
    for (;;) {
        // With a lead and length 5000 the total is 5001: the first packet holds the lead and 4095
        // bytes, the second the remaining 905.
        const int packet = std::min(total, kPacketBytes);
        const bool sent = outputData2(packet, bytes, lead);
        // Returns before the pause, so none follows the last packet; a failed packet leaves the
        // rest unsent.
        if (packet == total || !sent)
            return sent;
        const int taken = packet - (lead != 0 ? 1 : 0);
        bytes += taken;
        total -= packet;
        // The lead belongs to the first packet alone.
        lead = 0;
        pauseAfterPacket();
    }
}

void TLinuxMIDI::pauseAfterPacket() {
    // A sleep may wake early: the pause ends only once the whole of it has passed.
    const std::int64_t start = m_clock.nowMs();
    // If the first sleep of 100 ms wakes after 60, the next one asks for 40.
    for (std::int64_t passed = 0; passed < kPacketPauseMs; passed = m_clock.nowMs() - start)
        m_clock.sleepMs(static_cast<int>(kPacketPauseMs - passed));
}

bool TLinuxMIDI::outputData2(int length, const unsigned char* bytes, unsigned int lead) {
    if (!m_client || length <= 0 || length > kPacketBytes)
        return false;
    if (lead == 0)
        return m_client->send(bytes, length);
    // The lead byte and the bytes after it leave as one packet.
    unsigned char packet[kPacketBytes];
    // Only the low byte counts: a lead of 0x100 is not 0 and sends a byte 00.
    packet[0] = static_cast<unsigned char>(lead & 0xFF);
    std::memcpy(packet + 1, bytes, static_cast<std::size_t>(length - 1));
    return m_client->send(packet, length);
}
