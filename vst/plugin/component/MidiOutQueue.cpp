/*
 * Ring of events in a fixed array: head_ indexes the oldest and count_ says how many are held.
 * Each operation holds lock_ for its whole body.
 */
#include "vst/plugin/component/MidiOutQueue.h"

void MidiOutQueue::push(const Steinberg::Vst::Event& event) {
    Steinberg::FGuard guard(lock_);
    if (count_ >= kCapacity) {
        head_ = 0;
        count_ = 0;
    }
    // With head_ 98 and count_ 3 the write wraps to slot 1.
    events_[(head_ + count_) % kCapacity] = event;
    ++count_;
}

bool MidiOutQueue::pop(Steinberg::Vst::Event& event) {
    Steinberg::FGuard guard(lock_);
    if (count_ == 0)
        return false;
    event = events_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return true;
}

void MidiOutQueue::clear() {
    Steinberg::FGuard guard(lock_);
    head_ = 0;
    count_ = 0;
}

std::size_t MidiOutQueue::size() {
    Steinberg::FGuard guard(lock_);
    return count_;
}
