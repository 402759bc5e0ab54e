#pragma once

#include "genericeditor/components/HostComponent.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/events/MPInterfaces.h"

#include <vector>

// A queue of one event with two id filters (port numbers and second ids), the base of a
// host-side queue.
class ClientIMPEventQueue : public HostComponent<ClientIMPEventQueue, IMPEventQueue> {
public:
    static constexpr CFUUIDBytes kInterfaceId = HostIds::IMPEventQueue;

    ClientIMPEventQueue(IUnknown* outer, const Y_GUID& factoryId, bool registerWithFactory);

    HRESULT MPQSetFilter(tagMPIDLIST* first, tagMPIDLIST* second) override;
    // The stored event when its kind is in the mask and it passes the filters; a copy of its
    // data block goes with it, which the reader frees.
    HRESULT MPQGetFirstEvent(unsigned long* found, tagMPEVENT* event, unsigned long* cookie,
                             unsigned mask) override;
    HRESULT MPQGetNextEvent(unsigned long* found, tagMPEVENT*, unsigned long* cookie,
                            unsigned) override;
    HRESULT MPQGetPrevEvent(unsigned long* found, tagMPEVENT*, unsigned long* cookie,
                            unsigned) override;

    HRESULT MPQGetEvent(unsigned index, tagMPEVENT* event, unsigned mask);
    HRESULT MPQSetEvent(unsigned index, const tagMPEVENT& event);
    HRESULT MPQInsertEvent(unsigned, const tagMPEVENT&) { return E_FAIL; }
    HRESULT MPQDeleteEvent(unsigned) { return E_FAIL; }
    bool checkFilter(unsigned port, unsigned secondId) const;

protected:
    ~ClientIMPEventQueue() override = default;

private:
    std::vector<std::uint32_t> firstFilter;
    std::vector<std::uint32_t> secondFilter;
    tagMPEVENT stored{};
};
