#include "genericeditor/events/ClientIMPEventQueue.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

ClientIMPEventQueue::ClientIMPEventQueue(IUnknown* outer, const Y_GUID& factoryId,
                                         bool registerWithFactory)
    : HostComponent(outer, factoryId, registerWithFactory) {}

HRESULT ClientIMPEventQueue::MPQSetFilter(tagMPIDLIST* first, tagMPIDLIST* second) {
    for (const tagMPIDLIST* list : {first, second})
        if (list && list->count && !list->ids)
            return E_POINTER;
    firstFilter.clear();
    secondFilter.clear();
    if (first)
        firstFilter.assign(first->ids, first->ids + first->count);
    if (second)
        secondFilter.assign(second->ids, second->ids + second->count);
    return S_OK;
}

bool ClientIMPEventQueue::checkFilter(unsigned port, unsigned secondId) const {
    const auto passes = [](const std::vector<std::uint32_t>& filter, unsigned value) {
        return filter.empty() || std::ranges::find(filter, value) != filter.end();
    };
    return passes(firstFilter, port) && passes(secondFilter, secondId);
}

HRESULT ClientIMPEventQueue::MPQGetFirstEvent(unsigned long* found, tagMPEVENT* event,
                                              unsigned long* cookie, unsigned mask) {
    if (!found || !event || !cookie)
        return E_FAIL;
    *found = 0;
    *cookie = 0;
    if (!(stored.kind & mask) || !checkFilter(static_cast<unsigned>(stored.port), stored.secondId))
        return S_OK;
    *found = 1;
    *event = stored;
    if (!(stored.kind & MPEventKind::DataKinds))
        return S_OK;
    event->length = 0;
    event->block = nullptr;
    if (stored.length && stored.block) {
        void* copy = std::malloc(stored.length);
        if (!copy)
            return E_OUTOFMEMORY;
        std::memcpy(copy, stored.block, stored.length);
        event->length = stored.length;
        event->block = copy;
    }
    return S_OK;
}

HRESULT ClientIMPEventQueue::MPQGetNextEvent(unsigned long* found, tagMPEVENT*,
                                             unsigned long* cookie, unsigned) {
    if (found)
        *found = 0;
    if (cookie)
        *cookie = 0;
    return S_OK;
}

HRESULT ClientIMPEventQueue::MPQGetPrevEvent(unsigned long* found, tagMPEVENT* event,
                                             unsigned long* cookie, unsigned mask) {
    return MPQGetNextEvent(found, event, cookie, mask);
}

HRESULT ClientIMPEventQueue::MPQGetEvent(unsigned, tagMPEVENT* event, unsigned mask) {
    unsigned long cookie = 0;
    return MPQGetFirstEvent(nullptr, event, &cookie, mask);
}

HRESULT ClientIMPEventQueue::MPQSetEvent(unsigned index, const tagMPEVENT& event) {
    if (index == 1)
        stored = event;
    return S_OK;
}
