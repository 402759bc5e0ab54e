/*
 * Encodes MIDI messages as group-tagged records, sends or batches them, and decodes received
 * records into one virtual call per message. Each add and send form runs the same private writer,
 * which checks the send filter, writes the record and updates the note and pedal state. The add
 * forms write into the pending batch, while the send forms go through sendWith, which uses a
 * holder of its own. connect creates the note counters, and disconnect uses them and the pedal
 * values to release what is still held before the connection goes. On the receiving side,
 * receiveMain splits the payload and receiveEvent filters and dispatches.
 */
#include "syssrv/strmsrv/StreamPortMIDI.h"

#include "syssrv/evtsrv/EventResult.h"

namespace StrmSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EventHeaderSize;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

constexpr unsigned int kHolderSize = 996;
// Marks an optional argument as left out. MIDI data bytes end at 127, so 255 cannot collide with a
// real value.
constexpr unsigned char kNotUsed = 255;
// Controllers 120 to 127 are MIDI channel mode messages and have their own filter bit: 119 falls
// under MIDIFilter_Ctrl, 120 under MIDIFilter_Mode.
constexpr unsigned char kFirstModeController = 120;
constexpr unsigned char kSustain = 64;
constexpr unsigned char kSostenuto = 66;

bool blocked(std::uint16_t filter, std::uint16_t bit) {
    return (filter & bit) != 0;
}

std::uint16_t controllerBit(unsigned char controller) {
    return controller < kFirstModeController ? MIDIFilter_Ctrl : MIDIFilter_Mode;
}

// Only the song position pointer (0xF2) can be filtered. The other statuses get MIDIFilter_Void,
// which has no bits set, so blocked is false for them under every filter.
std::uint16_t systemCommonBit(unsigned char status) {
    return status == 0xF2 ? MIDIFilter_SongControl : MIDIFilter_Void;
}

std::uint16_t realTimeBit(unsigned char status) {
    if (status == 0xF8)
        return MIDIFilter_RealClock;
    // Start, continue and stop (0xFA to 0xFC) share a bit with the song position pointer, so one
    // setting blocks the whole transport control.
    if (status >= 0xFA && status <= 0xFC)
        return MIDIFilter_SongControl;
    return MIDIFilter_Void;
}

} // namespace

StreamPortMIDI::StreamPortMIDI(EvtSrv_vst_rack_qx::EventPortManager* manager)
    : StreamPort(manager) {}

void StreamPortMIDI::writeRecord(MemoryHolder& h, unsigned int group, const unsigned char* message,
                                 unsigned int length) {
    // The length covers the 4-byte group id plus the message, but not itself: a 3-byte note-on is
    // written with length 7. receiveMain subtracts the same 4.
    h.writeU32(4 + length);
    // Resolves group 0 now, so the record carries the group the port has at the time of writing.
    h.writeU32(groupOf(group));
    h.writeBytes(message, length);
}

bool StreamPortMIDI::writeUnlessFiltered(MemoryHolder& h, unsigned int group, std::uint16_t bit,
                                         std::initializer_list<unsigned char> message) {
    if (blocked(sendFilter, bit))
        return false;
    writeRecord(h, group, message.begin(), static_cast<unsigned int>(message.size()));
    return true;
}

bool StreamPortMIDI::writeNoteOff(MemoryHolder& h, unsigned char note, unsigned char velocity,
                                  unsigned int group) {
    // Filtered notes leave before the counting, so the counters cover just the notes that were
    // written.
    if (!writeUnlessFiltered(h, group, MIDIFilter_Note, {0x80, note, velocity}))
        return false;
    // The counters exist only after a first successful connect, and each group has 128 of them, so
    // a higher note number is written but not counted.
    if (noteCounters && note < 128) {
        unsigned char& count = (*noteCounters)[groupOf(group)][note];
        // Stops at 0: an unmatched note-off would otherwise wrap the unsigned char to 255 and
        // cause 255 releases at disconnect.
        if (count > 0)
            --count;
    }
    return true;
}

bool StreamPortMIDI::writeNoteOn(MemoryHolder& h, unsigned char note, unsigned char velocity,
                                 unsigned int group) {
    if (!writeUnlessFiltered(h, group, MIDIFilter_Note, {0x90, note, velocity}))
        return false;
    if (noteCounters && note < 128) {
        // Adds the group on its first note; for a known group try_emplace leaves the existing
        // counts alone.
        auto [it, fresh] = noteCounters->try_emplace(groupOf(group));
        if (fresh)
            it->second.fill(0);
        // Saturates at 255, because a wrap to 0 would make the note look released.
        if (it->second[note] < 255)
            ++it->second[note];
    }
    return true;
}

bool StreamPortMIDI::writePolyAfter(MemoryHolder& h, unsigned char note, unsigned char value,
                                    unsigned int group) {
    return writeUnlessFiltered(h, group, MIDIFilter_Poly, {0xA0, note, value});
}

bool StreamPortMIDI::writeControlChange(MemoryHolder& h, unsigned char controller,
                                        unsigned char value, unsigned int group) {
    if (!writeUnlessFiltered(h, group, controllerBit(controller), {0xB0, controller, value}))
        return false;
    // Remembers the last written pedal value, where any nonzero value makes disconnect send a
    // release. A blocked controller change does not get here.
    if (controller == kSustain)
        sustain = value;
    else if (controller == kSostenuto)
        sostenuto = value;
    return true;
}

bool StreamPortMIDI::writeParameter(MemoryHolder& h, unsigned char msbController,
                                    unsigned char lsbController, unsigned char msb,
                                    unsigned char lsb, unsigned char dataMsb, unsigned char dataLsb,
                                    unsigned int group) {
    // One check covers all records below, since every controller used here is under 120 and so
    // belongs to MIDIFilter_Ctrl.
    if (blocked(sendFilter, MIDIFilter_Ctrl))
        return false;
    const unsigned char select[2][3] = {{0xB0, msbController, msb}, {0xB0, lsbController, lsb}};
    // The parameter must be selected before the data entry, which a receiver applies to the
    // current selection. For example, addRPN(0, 0, 2, 255, g) writes controllers 101, 100 and 6,
    // and leaves out 38.
    writeRecord(h, group, select[0], 3);
    writeRecord(h, group, select[1], 3);
    if (dataMsb != kNotUsed) {
        const unsigned char m[] = {0xB0, 6, dataMsb};
        writeRecord(h, group, m, sizeof(m));
    }
    if (dataLsb != kNotUsed) {
        const unsigned char m[] = {0xB0, 38, dataLsb};
        writeRecord(h, group, m, sizeof(m));
    }
    return true;
}

bool StreamPortMIDI::writeProgramChange(MemoryHolder& h, unsigned char program,
                                        unsigned char bankMsb, unsigned char bankLsb,
                                        unsigned int group) {
    // The bank select controllers are governed by the patch bit too, not by MIDIFilter_Ctrl, so
    // bank and program pass or stop together.
    if (blocked(sendFilter, MIDIFilter_Patch))
        return false;
    // Bank select comes first because it takes effect with the next program change. Program 5 with
    // one bank byte at 255 writes only 0xC0 5.
    if (bankMsb != kNotUsed && bankLsb != kNotUsed) {
        const unsigned char msb[] = {0xB0, 0, bankMsb};
        const unsigned char lsb[] = {0xB0, 32, bankLsb};
        writeRecord(h, group, msb, sizeof(msb));
        writeRecord(h, group, lsb, sizeof(lsb));
    }
    if (program != kNotUsed) {
        const unsigned char m[] = {0xC0, program};
        writeRecord(h, group, m, sizeof(m));
    }
    return true;
}

bool StreamPortMIDI::writeAfterTouch(MemoryHolder& h, unsigned char value, unsigned int group) {
    return writeUnlessFiltered(h, group, MIDIFilter_After, {0xD0, value});
}

bool StreamPortMIDI::writePitchBend(MemoryHolder& h, unsigned char lsb, unsigned char msb,
                                    unsigned int group) {
    return writeUnlessFiltered(h, group, MIDIFilter_Pitch, {0xE0, lsb, msb});
}

bool StreamPortMIDI::writeSystemExclusive(MemoryHolder& h, const unsigned char* data,
                                          unsigned int length, unsigned int group) {
    if (blocked(sendFilter, MIDIFilter_SysEx))
        return false;
    // Empty data writes nothing but still returns true, which sendWith reports as 1 and not as
    // filtered.
    if (data != nullptr && length > 0)
        writeRecord(h, group, data, length);
    return true;
}

bool StreamPortMIDI::writeSystemCommon(MemoryHolder& h, const unsigned char* data,
                                       unsigned int length, unsigned int group) {
    // Has to come before the filter check, which reads data[0].
    if (data == nullptr || length == 0)
        return true;
    if (blocked(sendFilter, systemCommonBit(data[0])))
        return false;
    writeRecord(h, group, data, length);
    return true;
}

bool StreamPortMIDI::writeRealTimeMessage(MemoryHolder& h, unsigned char status,
                                          unsigned int group) {
    if (blocked(sendFilter, realTimeBit(status)))
        return false;
    writeRecord(h, group, &status, 1);
    return true;
}

// Meta events have no filter bit, so the result is true in every case.
bool StreamPortMIDI::writeMetaEvent(MemoryHolder& h, const unsigned char* data, unsigned int length,
                                    unsigned int group) {
    if (data != nullptr && length > 0)
        writeRecord(h, group, data, length);
    return true;
}

// The writer returns false only when filtered, which keeps that case apart from a writer that had
// nothing to write.
template <typename Write> unsigned int StreamPortMIDI::sendWith(Write write) {
    MemoryHolder holder(kHolderSize);
    if (!write(holder))
        return Result_Filtered;
    // A fresh holder already counts its header, so a length equal to EventHeaderSize means no
    // record was added.
    if (holder.getLength() == EventHeaderSize || busy)
        return 1;
    // Set for the duration of the send, so that a send started on this port from within it returns
    // 1 instead of nesting.
    busy = true;
    const unsigned int result = sendServerPort(0, &holder, nullptr, 0);
    busy = false;
    return result == 0 || result == EvtSrv_vst_rack_qx::EvtResult_Success ||
                   result == EvtSrv_vst_rack_qx::EvtResult_NotConnected
               ? result
               : 2;
}

// The add and send forms of every kind: one line each over its writer.
#define STREAM_MIDI_FORMS(Kind, PARAMS, ...)                                                       \
    void StreamPortMIDI::add##Kind PARAMS {                                                        \
        write##Kind(pending, __VA_ARGS__);                                                         \
    }                                                                                              \
    unsigned int StreamPortMIDI::send##Kind PARAMS {                                               \
        return sendWith([&](MemoryHolder& h) { return write##Kind(h, __VA_ARGS__); });             \
    }

// The parenthesised list becomes the parameters of both public methods; the arguments after it go
// to the writer behind the holder. RPN and NRPN are written out below because they share
// writeParameter and differ only in controller numbers.
STREAM_MIDI_FORMS(NoteOff, (unsigned char n, unsigned char v, unsigned int g), n, v, g)
STREAM_MIDI_FORMS(NoteOn, (unsigned char n, unsigned char v, unsigned int g), n, v, g)
STREAM_MIDI_FORMS(PolyAfter, (unsigned char n, unsigned char v, unsigned int g), n, v, g)
STREAM_MIDI_FORMS(ControlChange, (unsigned char c, unsigned char v, unsigned int g), c, v, g)
STREAM_MIDI_FORMS(AfterTouch, (unsigned char v, unsigned int g), v, g)
STREAM_MIDI_FORMS(PitchBend, (unsigned char l, unsigned char m, unsigned int g), l, m, g)
STREAM_MIDI_FORMS(SystemExclusive, (const unsigned char* d, unsigned int n, unsigned int g), d, n,
                  g)
STREAM_MIDI_FORMS(SystemCommon, (const unsigned char* d, unsigned int n, unsigned int g), d, n, g)
STREAM_MIDI_FORMS(RealTimeMessage, (unsigned char s, unsigned int g), s, g)
STREAM_MIDI_FORMS(MetaEvent, (const unsigned char* d, unsigned int n, unsigned int g), d, n, g)
STREAM_MIDI_FORMS(ProgramChange,
                  (unsigned char p, unsigned char msb, unsigned char lsb, unsigned int g), p, msb,
                  lsb, g)
#undef STREAM_MIDI_FORMS

void StreamPortMIDI::addRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb,
                            unsigned char dataLsb, unsigned int group) {
    // Controllers 101 and 100 select a registered parameter, high byte first.
    writeParameter(pending, 101, 100, msb, lsb, dataMsb, dataLsb, group);
}

void StreamPortMIDI::addNRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb,
                             unsigned char dataLsb, unsigned int group) {
    // Controllers 99 and 98 do the same for non-registered parameters.
    writeParameter(pending, 99, 98, msb, lsb, dataMsb, dataLsb, group);
}

unsigned int StreamPortMIDI::sendRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb,
                                     unsigned char dataLsb, unsigned int group) {
    return sendWith([&](MemoryHolder& h) {
        return writeParameter(h, 101, 100, msb, lsb, dataMsb, dataLsb, group);
    });
}

unsigned int StreamPortMIDI::sendNRPN(unsigned char msb, unsigned char lsb, unsigned char dataMsb,
                                      unsigned char dataLsb, unsigned int group) {
    return sendWith([&](MemoryHolder& h) {
        return writeParameter(h, 99, 98, msb, lsb, dataMsb, dataLsb, group);
    });
}

unsigned int StreamPortMIDI::connect(const char* server, const char* client, MemoryHolder* data) {
    const unsigned int result = EventPort::connect(server, client, data);
    // Created once and kept, so connecting to a further server does not lose the counts of notes
    // already sounding.
    if (result == EvtSrv_vst_rack_qx::EvtResult_Success && !noteCounters)
        noteCounters = std::make_unique<std::map<unsigned int, std::array<unsigned char, 128>>>();
    return result;
}

unsigned int StreamPortMIDI::disconnect(const char* server) {
    // The releases must go out before EventPort::disconnect, while the server can still be
    // reached.
    if (getServerPortsSum() > 0) {
        MemoryHolder holder(kHolderSize);
        if (!blocked(sendFilter, MIDIFilter_Ctrl)) {
            if (sustain != 0) {
                const unsigned char m[] = {0xB0, kSustain, 0};
                writeRecord(holder, 0, m, sizeof(m));
            }
            if (sostenuto != 0) {
                const unsigned char m[] = {0xB0, kSostenuto, 0};
                writeRecord(holder, 0, m, sizeof(m));
            }
        }
        if (!blocked(sendFilter, MIDIFilter_Note) && noteCounters) {
            for (const auto& [group, counts] : *noteCounters) {
                for (unsigned int note = 0; note < 128; ++note) {
                    const unsigned char m[] = {0x80, static_cast<unsigned char>(note), 0};
                    // One note-off per counted note-on: a note with count 2 gets two, which also
                    // satisfies a receiver that counts them.
                    for (unsigned int i = 0; i < counts[note]; ++i)
                        writeRecord(holder, group == 0 ? groupId : group, m, sizeof(m));
                }
            }
        }
        // Skips the send when nothing was held or the filter blocked the releases.
        if (holder.getLength() > EventHeaderSize) {
            if (server == nullptr) {
                sendServerPort(0, &holder, nullptr, 0);
            } else {
                const unsigned int index = getServerPortIndex(server);
                // For a name that is not among the server ports nothing is sent, and the call goes
                // on to the base disconnect.
                if (index != EvtSrv_vst_rack_qx::EvtPortIndex_Max)
                    sendServerPort(index, 0, &holder, nullptr, 0);
            }
        }
    }
    const unsigned int result = EventPort::disconnect(server);
    // While another server remains, the pedal values and counts are kept, since that server still
    // has to be released later.
    if (getServerPortsSum() == 0) {
        sustain = 0;
        sostenuto = 0;
        if (noteCounters) {
            for (auto& [group, counts] : *noteCounters)
                counts.fill(0);
        }
    }
    return result;
}

unsigned int StreamPortMIDI::receiveDisconnection(const char* client) {
    return EventPort::receiveDisconnection(client);
}

unsigned int StreamPortMIDI::getNoteCount(unsigned int group, unsigned char note) const {
    if (!noteCounters || note >= 128)
        return 0;
    // Uses find, so asking about a group without notes adds no entry; group 0 is looked up as the
    // port's own group.
    auto it = noteCounters->find(groupOf(group));
    return it == noteCounters->end() ? 0 : it->second[note];
}

unsigned int StreamPortMIDI::receiveMain(const char*, unsigned int, MemoryHolder* data,
                                         MemoryHolder*) {
    if (data == nullptr)
        return 1;
    while (data->getRemainingLength() > 0) {
        std::uint32_t length = 0;
        std::uint32_t group = 0;
        // A length below 4 cannot hold the group id and would make the subtraction below wrap to a
        // huge size.
        if (!data->readU32(length) || length < 4 || !data->readU32(group))
            return 2;
        const unsigned int size = length - 4;
        const unsigned int offset = data->getReadOffset(size);
        if (size > 0 && offset == EvtSrv_vst_rack_qx::InvalidReadOffset)
            return 2;
        // A record with only a group id (length 4) is skipped. The group is passed on as received,
        // without replacing 0 by this port's group.
        if (size > 0)
            receiveEvent(data->getData() + offset, size, group);
    }
    return 1;
}

void StreamPortMIDI::receiveEvent(const unsigned char* m, unsigned int length, unsigned int group) {
    if (m == nullptr || length == 0)
        return;
    auto pass = [&](std::uint16_t bit) { return !blocked(receiveFilter, bit); };
    const unsigned char status = m[0];
    // The whole status byte is compared, because records carry no channel bits: 0x90 is a note-on,
    // while 0x91 reaches the default and is dropped.
    switch (status) {
    case 0x80:
        // The length is tested first so that the data bytes exist before they are read; messages
        // that are too short are dropped silently.
        if (length >= 3 && pass(MIDIFilter_Note))
            receiveNoteOff(m[1], m[2], group);
        return;
    case 0x90:
        if (length >= 3 && pass(MIDIFilter_Note))
            receiveNoteOn(m[1], m[2], group);
        return;
    case 0xA0:
        if (length >= 3 && pass(MIDIFilter_Poly))
            receivePolyAfter(m[1], m[2], group);
        return;
    case 0xB0:
        // The bit depends on the controller number, so m[1] may be read only after the length
        // test.
        if (length >= 3 && pass(controllerBit(m[1])))
            receiveControlChange(m[1], m[2], group);
        return;
    case 0xC0:
        if (length >= 2 && pass(MIDIFilter_Patch))
            receiveProgramChange(m[1], group);
        return;
    case 0xD0:
        if (length >= 2 && pass(MIDIFilter_After))
            receiveAfterTouch(m[1], group);
        return;
    case 0xE0:
        if (length >= 3 && pass(MIDIFilter_Pitch))
            receivePitchBend(m[1], m[2], group);
        return;
    case 0xF0:
    case 0xF7:
        // The handler gets the message including its status byte, so it can tell 0xF0 from 0xF7.
        if (pass(MIDIFilter_SysEx))
            receiveSystemExclusive(m, length, group);
        return;
    case 0xF1:
    case 0xF2:
    case 0xF3:
    case 0xF6:
        if (pass(systemCommonBit(status)))
            receiveSystemCommon(m, length, group);
        return;
    case 0xF8:
    case 0xFA:
    case 0xFB:
    case 0xFC:
    case 0xFE:
        if (pass(realTimeBit(status)))
            receiveRealTimeMessage(status, group);
        return;
    case 0xFF:
        // A single 0xFF is the system reset of live MIDI, while a longer message is a meta event
        // as in MIDI files. Neither has a filter bit.
        if (length == 1)
            receiveRealTimeMessage(status, group);
        else
            receiveMetaEvent(m, length, group);
        return;
    default:
        return;
    }
}

} // namespace StrmSrv_vst_rack_qx
