#pragma once

#include "syssrv/strmsrv/StreamPort.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>

namespace StrmSrv_vst_rack_qx {

// Bits of a filter word; a set bit blocks that kind of message.
constexpr std::uint16_t MIDIFilter_Void = 0x0000;
constexpr std::uint16_t MIDIFilter_Note = 0x0001;
constexpr std::uint16_t MIDIFilter_Poly = 0x0002;
constexpr std::uint16_t MIDIFilter_Ctrl = 0x0004;
constexpr std::uint16_t MIDIFilter_Mode = 0x0008;
constexpr std::uint16_t MIDIFilter_Patch = 0x0010;
constexpr std::uint16_t MIDIFilter_After = 0x0020;
constexpr std::uint16_t MIDIFilter_Pitch = 0x0040;
constexpr std::uint16_t MIDIFilter_SysEx = 0x0080;
constexpr std::uint16_t MIDIFilter_RealClock = 0x0100;
constexpr std::uint16_t MIDIFilter_SongControl = 0x0200;

// A stream port for MIDI. Messages travel as records of u32 length (4 + message length), u32
// group id and the message; channel messages carry their status without channel bits. Notes
// still sounding and held pedals are released towards the server when the port disconnects.
// A group argument of 0 stands for the port's own group.
class StreamPortMIDI : public StreamPort {
public:
    // Result of a send that the send filter blocks.
    static constexpr unsigned int Result_Filtered = 28;

    explicit StreamPortMIDI(EvtSrv_vst_rack_qx::EventPortManager* manager);

    void setSendFilter(std::uint16_t filter) { sendFilter = filter; }
    void setReceiveFilter(std::uint16_t filter) { receiveFilter = filter; }

    // Append to the pending batch (nothing when filtered).
    void addNoteOff(unsigned char note, unsigned char velocity, unsigned int group);
    void addNoteOn(unsigned char note, unsigned char velocity, unsigned int group);
    void addPolyAfter(unsigned char note, unsigned char value, unsigned int group);
    void addControlChange(unsigned char controller, unsigned char value, unsigned int group);
    // 255 in a data byte leaves that controller out.
    void addRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb, unsigned char dataLsb,
                unsigned int group);
    void addNRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb, unsigned char dataLsb,
                 unsigned int group);
    // Bank select only when neither bank byte is 255; no program change for 255.
    void addProgramChange(unsigned char program, unsigned char bankMsb, unsigned char bankLsb,
                          unsigned int group);
    void addAfterTouch(unsigned char value, unsigned int group);
    void addPitchBend(unsigned char lsb, unsigned char msb, unsigned int group);
    void addSystemExclusive(const unsigned char* data, unsigned int length, unsigned int group);
    void addSystemCommon(const unsigned char* data, unsigned int length, unsigned int group);
    void addRealTimeMessage(unsigned char status, unsigned int group);
    void addMetaEvent(const unsigned char* data, unsigned int length, unsigned int group);

    // Send at once to the connected server(s): 28 when filtered; 1 without sending when nothing
    // was written or a send of this port is running; otherwise the send's result when it is 0,
    // 1 or 15, else 2.
    unsigned int sendNoteOff(unsigned char note, unsigned char velocity, unsigned int group);
    unsigned int sendNoteOn(unsigned char note, unsigned char velocity, unsigned int group);
    unsigned int sendPolyAfter(unsigned char note, unsigned char value, unsigned int group);
    unsigned int sendControlChange(unsigned char controller, unsigned char value,
                                   unsigned int group);
    unsigned int sendRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb,
                         unsigned char dataLsb, unsigned int group);
    unsigned int sendNRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb,
                          unsigned char dataLsb, unsigned int group);
    unsigned int sendProgramChange(unsigned char program, unsigned char bankMsb,
                                   unsigned char bankLsb, unsigned int group);
    unsigned int sendAfterTouch(unsigned char value, unsigned int group);
    unsigned int sendPitchBend(unsigned char lsb, unsigned char msb, unsigned int group);
    unsigned int sendSystemExclusive(const unsigned char* data, unsigned int length,
                                     unsigned int group);
    unsigned int sendSystemCommon(const unsigned char* data, unsigned int length,
                                  unsigned int group);
    unsigned int sendRealTimeMessage(unsigned char status, unsigned int group);
    unsigned int sendMetaEvent(const unsigned char* data, unsigned int length, unsigned int group);

    // Creates the note counters on the first successful connection.
    unsigned int connect(const char* server, const char* client = nullptr,
                         EvtSrv_vst_rack_qx::MemoryHolder* data = nullptr) override;
    // Releases pedals and sounding notes towards that server (every server for null), then
    // disconnects; with no server left the bookkeeping starts afresh.
    unsigned int disconnect(const char* server = nullptr) override;
    int getConnectionLimitInSync() override { return 0; }
    unsigned int receiveMain(const char* sender, unsigned int type,
                             EvtSrv_vst_rack_qx::MemoryHolder* data,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply) override;
    unsigned int receiveDisconnection(const char* client) override;
    void setGroupId(const unsigned int& group) override { groupId = group; }

    using StreamPort::receiveEvent;
    // Dispatches one message by its first byte unless the receive filter blocks it.
    virtual void receiveEvent(const unsigned char* data, unsigned int length, unsigned int group);

    virtual void receiveNoteOff(unsigned char, unsigned char, unsigned int) {}
    virtual void receiveNoteOn(unsigned char, unsigned char, unsigned int) {}
    virtual void receivePolyAfter(unsigned char, unsigned char, unsigned int) {}
    virtual void receiveControlChange(unsigned char, unsigned char, unsigned int) {}
    virtual void receiveProgramChange(unsigned char, unsigned int) {}
    virtual void receiveAfterTouch(unsigned char, unsigned int) {}
    virtual void receivePitchBend(unsigned char, unsigned char, unsigned int) {}
    virtual void receiveSystemExclusive(const unsigned char*, unsigned int, unsigned int) {}
    virtual void receiveSystemCommon(const unsigned char*, unsigned int, unsigned int) {}
    virtual void receiveRealTimeMessage(unsigned char, unsigned int) {}
    virtual void receiveMetaEvent(const unsigned char*, unsigned int, unsigned int) {}

    // How many note-ons of note in group are not yet matched by a note-off.
    unsigned int getNoteCount(unsigned int group, unsigned char note) const;
    unsigned char getSustain() const { return sustain; }
    unsigned char getSostenuto() const { return sostenuto; }

private:
    // Writers of one message kind into holder; false when the send filter blocks it. Each
    // does the kind's note and pedal bookkeeping.
    bool writeNoteOff(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned char note,
                      unsigned char velocity, unsigned int group);
    bool writeNoteOn(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned char note,
                     unsigned char velocity, unsigned int group);
    bool writePolyAfter(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned char note,
                        unsigned char value, unsigned int group);
    bool writeControlChange(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned char controller,
                            unsigned char value, unsigned int group);
    bool writeParameter(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned char msbController,
                        unsigned char lsbController, unsigned char msb, unsigned char lsb,
                        unsigned char dataMsb, unsigned char dataLsb, unsigned int group);
    bool writeProgramChange(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned char program,
                            unsigned char bankMsb, unsigned char bankLsb, unsigned int group);
    bool writeAfterTouch(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned char value,
                         unsigned int group);
    bool writePitchBend(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned char lsb, unsigned char msb,
                        unsigned int group);
    bool writeSystemExclusive(EvtSrv_vst_rack_qx::MemoryHolder& h, const unsigned char* data,
                              unsigned int length, unsigned int group);
    bool writeSystemCommon(EvtSrv_vst_rack_qx::MemoryHolder& h, const unsigned char* data,
                           unsigned int length, unsigned int group);
    bool writeRealTimeMessage(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned char status,
                              unsigned int group);
    bool writeMetaEvent(EvtSrv_vst_rack_qx::MemoryHolder& h, const unsigned char* data,
                        unsigned int length, unsigned int group);

    void writeRecord(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned int group,
                     const unsigned char* message, unsigned int length);
    // Writes message as one record unless bit is filtered out of sending (then false).
    bool writeUnlessFiltered(EvtSrv_vst_rack_qx::MemoryHolder& h, unsigned int group,
                             std::uint16_t bit, std::initializer_list<unsigned char> message);
    // Runs one writer into a fresh holder and sends what it wrote.
    template <typename Write> unsigned int sendWith(Write write);
    unsigned int groupOf(unsigned int group) const { return group == 0 ? groupId : group; }

    std::uint16_t sendFilter = MIDIFilter_Void;
    std::uint16_t receiveFilter = MIDIFilter_Void;
    std::unique_ptr<std::map<unsigned int, std::array<unsigned char, 128>>> noteCounters;
    unsigned char sustain = 0;
    unsigned char sostenuto = 0;
};

} // namespace StrmSrv_vst_rack_qx
