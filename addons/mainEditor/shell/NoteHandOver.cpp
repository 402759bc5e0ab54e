#include "addons/mainEditor/shell/NoteHandOver.h"

#include <QCoreApplication>
#include <QEvent>

#include <atomic>
#include <new>

namespace {

// The request to drain, posted once per batch. Qt deletes a posted event once it has been
// delivered (or its receiver has gone); its storage comes from a few fixed slots, so posting
// allocates nothing. A hand-over has at most two requests alive at a time (one being handled,
// one posted by a note that came meanwhile); more hand-overs than the slots serve fall back to
// the heap.
class DrainEvent : public QEvent {
public:
    DrainEvent() : QEvent(type()) {}

    static QEvent::Type type() {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }

    static void* operator new(std::size_t size);
    static void operator delete(void* storage) noexcept;
};

constexpr std::size_t kSlots = 8;
alignas(DrainEvent) unsigned char slotStorage[kSlots][sizeof(DrainEvent)];
std::array<std::atomic<bool>, kSlots> slotTaken{};

void* DrainEvent::operator new(std::size_t size) {
    if (size == sizeof(DrainEvent))
        for (std::size_t i = 0; i < kSlots; ++i)
            if (!slotTaken[i].exchange(true, std::memory_order_acquire))
                return slotStorage[i];
    return ::operator new(size);
}

void DrainEvent::operator delete(void* storage) noexcept {
    for (std::size_t i = 0; i < kSlots; ++i)
        if (storage == slotStorage[i]) {
            slotTaken[i].store(false, std::memory_order_release);
            return;
        }
    ::operator delete(storage);
}

bool isNoteOff(const NoteHandOver::Note& note) {
    return !note.on || note.velocity == 0;
}

} // namespace

NoteHandOver::NoteHandOver(Deliver deliverNote) : deliver(std::move(deliverNote)) {}

// Qt drops the drain events still posted to this object as it goes.
NoteHandOver::~NoteHandOver() = default;

void NoteHandOver::push(const Note& note) {
    if (note.channel < 0 || note.channel >= kChannels || note.note < 0 || note.note >= kKeys)
        return;
    bool post = false;
    {
        std::lock_guard lock(mutex);
        if (!overflowing && count < kCapacity) {
            ring[(head + count) % kCapacity] = note;
            ++count;
        } else {
            overflowing = true;
            if (isNoteOff(note)) {
                std::uint16_t& offs =
                    countedOffs[static_cast<std::size_t>(note.channel * kKeys + note.note)];
                if (offs < UINT16_MAX)
                    ++offs;
            } else {
                ++dropped;
            }
        }
        post = !posted;
        posted = true;
    }
    if (post)
        QCoreApplication::postEvent(this, new DrainEvent);
}

void NoteHandOver::drain() {
    std::size_t pending = 0;
    {
        std::lock_guard lock(mutex);
        // A note that comes from here on asks for a drain of its own.
        posted = false;
        pending = count;
    }
    // One note at a time, the lock released while it is delivered: delivering may drain again
    // (all notes off), and the receive thread never waits for the window's work.
    for (; pending > 0; --pending) {
        Note note;
        {
            std::lock_guard lock(mutex);
            if (count == 0)
                break;
            note = ring[head];
            head = (head + 1) % kCapacity;
            --count;
        }
        deliver(note);
    }
    deliverCountedOffs();
}

void NoteHandOver::deliverCountedOffs() {
    std::array<std::uint16_t, kChannels * kKeys> offs{};
    {
        std::lock_guard lock(mutex);
        // The counted note-offs came after everything the ring still holds.
        if (!overflowing || count > 0)
            return;
        offs = countedOffs;
        countedOffs.fill(0);
        overflowing = false;
    }
    for (std::size_t i = 0; i < offs.size(); ++i)
        for (std::uint16_t n = 0; n < offs[i]; ++n)
            deliver(Note{false, static_cast<int>(i) / kKeys, static_cast<int>(i) % kKeys, 0});
}

std::uint64_t NoteHandOver::droppedNoteOns() const {
    std::lock_guard lock(mutex);
    return dropped;
}

// Only this object posts to itself: every custom event it gets asks for a drain. Its type is
// not compared, since another copy of this code (a test binary beside the loaded add-on)
// registers a type of its own.
void NoteHandOver::customEvent(QEvent*) {
    drain();
}
