/*
 * Fixes the layout of the note events a block carries and the list that holds them. A reader takes
 * getEventCount, lets getEvent fill an Event of its own for each index, and checks type before
 * touching the union. sampleOffset places the event within the block.
 */
#pragma once

#include "platform/vst3/abi/FUnknown.h"

#include <cstddef>

namespace Steinberg::Vst {

struct NoteOnEvent {
    int16 channel;
    int16 pitch;
    float tuning;
    float velocity;
    int32 length;
    int32 noteId;
};

// Not a prefix of NoteOnEvent: velocity sits at offset 4, where the note-on has tuning, so the two
// cannot be read through each other.
struct NoteOffEvent {
    int16 channel;
    int16 pitch;
    float velocity;
    int32 noteId;
    float tuning;
};

// A note or another event of a process block. Only notes are read here; the other kinds keep
// their 24 bytes of room.
struct Event {
    enum EventTypes : uint16 { kNoteOnEvent = 0, kNoteOffEvent = 1, kDataEvent = 2 };

    int32 busIndex;
    int32 sampleOffset;
    double ppqPosition;
    uint16 flags;
    uint16 type;
    union {
        NoteOnEvent noteOn;
        NoteOffEvent noteOff;
        // Three uint64 make the union 24 bytes with alignment 8; the larger note struct alone
        // would give 20 bytes and alignment 4.
        uint64 otherKinds[3];
    };
};

static_assert(sizeof(NoteOnEvent) == 20 && alignof(NoteOnEvent) == 4);
static_assert(offsetof(NoteOnEvent, channel) == 0 && offsetof(NoteOnEvent, pitch) == 2 &&
              offsetof(NoteOnEvent, tuning) == 4 && offsetof(NoteOnEvent, velocity) == 8 &&
              offsetof(NoteOnEvent, length) == 12 && offsetof(NoteOnEvent, noteId) == 16);
static_assert(sizeof(NoteOffEvent) == 16 && alignof(NoteOffEvent) == 4);
static_assert(offsetof(NoteOffEvent, channel) == 0 && offsetof(NoteOffEvent, pitch) == 2 &&
              offsetof(NoteOffEvent, velocity) == 4 && offsetof(NoteOffEvent, noteId) == 8 &&
              offsetof(NoteOffEvent, tuning) == 12);
static_assert(sizeof(Event) == 48 && alignof(Event) == 8);
// type ends at 20, and the union's alignment moves it to 24; 24 + 24 gives the 48 bytes of an
// Event. Arrays of events depend on that size.
static_assert(offsetof(Event, busIndex) == 0 && offsetof(Event, sampleOffset) == 4 &&
              offsetof(Event, ppqPosition) == 8 && offsetof(Event, flags) == 16 &&
              offsetof(Event, type) == 18 && offsetof(Event, noteOn) == 24 &&
              offsetof(Event, noteOff) == 24);

class IEventList : public FUnknown {
public:
    virtual int32 getEventCount() = 0;
    virtual tresult getEvent(int32 index, Event& e) = 0;
    virtual tresult addEvent(Event& e) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44};

protected:
    ~IEventList() = default;
};

} // namespace Steinberg::Vst
