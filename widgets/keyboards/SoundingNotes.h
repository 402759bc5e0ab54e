#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// Which of the 128 MIDI notes sound, shared between the MIDI reception thread that marks the
// instrument's notes and the Qt thread that plays, clears and paints them: every note exists
// from the start and each is changed on its own, without a lock.
class SoundingNotes {
public:
    static constexpr int kNotes = 128;

    bool isOn(int note) const {
        return valid(note) &&
               states[static_cast<std::size_t>(note)].load(std::memory_order_relaxed);
    }
    // True when the note was not in that state before; nothing for a note outside 0 to 127.
    bool set(int note, bool on) {
        return valid(note) &&
               states[static_cast<std::size_t>(note)].exchange(on, std::memory_order_relaxed) != on;
    }
    // Clears the notes from first to last, inclusive.
    void clear(int first, int last) {
        for (int note = first; note <= last; ++note)
            set(note, false);
    }

private:
    static bool valid(int note) { return note >= 0 && note < kNotes; }

    std::array<std::atomic<bool>, kNotes> states{};
};

// Coalesces the repaint requests of received notes: a request is made unless one is still
// waiting for the Qt thread and the last was made less than 501 ms ago. Any thread may ask;
// the Qt thread marks a request served when it has repainted.
class NoteRepaintThrottle {
public:
    static constexpr std::int64_t kHoldMs = 500;

    // True when the caller is to emit the request; then it counts as pending from now.
    bool request(std::int64_t nowMs) {
        if (pending.load() && nowMs - last.load() <= kHoldMs)
            return false;
        last.store(nowMs);
        pending.store(true);
        return true;
    }
    void served() { pending.store(false); }
    bool isPending() const { return pending.load(); }

private:
    std::atomic<bool> pending{false};
    std::atomic<std::int64_t> last{0};
};
