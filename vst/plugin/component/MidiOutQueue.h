#pragma once

#include "platform/vst3/abi/IEvents.h"
#include "platform/vst3/base/FLock.h"

#include <array>
#include <cstddef>

// Notes of the editor waiting for the host's next process block. The editor side appends from
// any thread, the audio thread takes them one at a time, each step under "MidiOutNoteFlag". The
// room is fixed, so neither side allocates; when the host stops processing, a full queue is
// emptied before the next note, so the oldest notes are lost in blocks.
class MidiOutQueue {
public:
    static constexpr std::size_t kCapacity = 100;

    void push(const Steinberg::Vst::Event& event);
    // The oldest note, removed; false when there is none.
    bool pop(Steinberg::Vst::Event& event);
    void clear();
    std::size_t size();

private:
    Steinberg::FLock lock_{"MidiOutNoteFlag"};
    std::array<Steinberg::Vst::Event, kCapacity> events_{};
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};
