#pragma once

#include <QObject>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

// Carries notes from the MIDI receive thread to the thread this object lives on without
// allocating: a fixed ring under a mutex, drained by one posted event per batch (the notes
// queued by the time the event runs), in the order they came. The posted event itself comes
// from a small fixed pool.
//
// When the ring is full, note-ons are dropped (a lamp that does not light is harmless) and
// note-offs are counted per channel and key instead (up to 65535 each), so that no lamp or key
// stays on; the counted note-offs are delivered, with velocity 0, after everything the ring held.
// Until they are, later notes are treated alike, which keeps every note-off behind the notes that
// came before it.
class NoteHandOver : public QObject {
public:
    struct Note {
        bool on = false;
        int channel = 0;
        int note = 0;
        int velocity = 0;
        bool operator==(const Note&) const = default;
    };
    static constexpr std::size_t kCapacity = 512;
    using Deliver = std::function<void(const Note&)>;

    // deliver runs on this object's thread, once per note.
    explicit NoteHandOver(Deliver deliver);
    ~NoteHandOver() override;
    NoteHandOver(const NoteHandOver&) = delete;
    NoteHandOver& operator=(const NoteHandOver&) = delete;

    // From any thread, while this object exists. A channel outside 0 to 15 or a note outside
    // 0 to 127 is not MIDI and is not queued.
    void push(const Note& note);
    // On this object's thread: delivers every note queued so far, now.
    void drain();
    // The note-ons dropped because the ring was full, since this object was made.
    std::uint64_t droppedNoteOns() const;

protected:
    void customEvent(QEvent* event) override;

private:
    static constexpr int kChannels = 16;
    static constexpr int kKeys = 128;
    void deliverCountedOffs();

    Deliver deliver;
    mutable std::mutex mutex;
    std::array<Note, kCapacity> ring{};
    std::size_t head = 0;
    std::size_t count = 0;
    // A drain event is on its way.
    bool posted = false;
    // The ring was full: note-offs are being counted until they are delivered.
    bool overflowing = false;
    std::array<std::uint16_t, kChannels * kKeys> countedOffs{};
    std::uint64_t dropped = 0;
};
