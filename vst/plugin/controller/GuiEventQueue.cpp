/*
 * Merges edits into one record per parameter under a lock. push only sets flags and overwrites the
 * value; drain turns the records into calls and empties the list.
 */
#include "vst/plugin/controller/GuiEventQueue.h"

GuiEventQueue::GuiEventQueue(std::size_t parameters) : capacity_(parameters) {
    pending_.reserve(parameters);
}

void GuiEventQueue::push(GuiEvent kind, Steinberg::Vst::ParamID id, double value) {
    Steinberg::FGuard guard(lock_);
    Pending* record = nullptr;
    for (Pending& p : pending_)
        if (p.id == id)
            record = &p;
    if (!record) {
        // Stays within the room reserved at construction, so push_back never reallocates.
        if (pending_.size() >= capacity_)
            return;
        pending_.push_back({id, false, false, 0.0, false});
        record = &pending_.back();
    }
    // Begin, 0.2, 0.7 and end for one parameter leave a single record, delivered as begin, perform
    // 0.7, end.
    switch (kind) {
    case kBeginEdit:
        // A gesture whose end is still queued goes on: the host sees one gesture.
        if (record->end)
            record->end = false;
        else
            record->begin = true;
        break;
    case kPerformEdit:
        record->perform = true;
        record->value = value;
        break;
    case kEndEdit:
        record->end = true;
        break;
    }
}

void GuiEventQueue::drain(const Deliver& deliver) {
    Steinberg::FGuard guard(lock_);
    for (const Pending& p : pending_) {
        if (p.begin)
            deliver(kBeginEdit, p.id, 0.0);
        if (p.perform)
            deliver(kPerformEdit, p.id, p.value);
        if (p.end)
            deliver(kEndEdit, p.id, 0.0);
    }
    // clear keeps the vector's capacity for the next edits.
    pending_.clear();
}

bool GuiEventQueue::empty() {
    Steinberg::FGuard guard(lock_);
    return pending_.empty();
}
