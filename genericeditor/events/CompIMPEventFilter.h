#pragma once

#include "genericeditor/TMIDIProxyInOut.h"
#include "genericeditor/components/HostComponent.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/events/MPInterfaces.h"

#include <cstdint>
#include <vector>

class IMemAPI;

// A port object of the root component as its event filter and notification sink use it:
// the memory API's view, the table number of its selected input port, and the refresh of its
// port lists after the system's ports changed.
class IHostPortObject : public TMIDIProxyInOut {
public:
    virtual std::int64_t inputPortNumber() const = 0;
    // The identity selected for input (0) or output (1), open or not: what a refresh selects
    // again.
    virtual QUuid selectedIdentity(int direction) const = 0;
    virtual void updatePortInformation() = 0;
};

// Feeds the MIDI events of a host's queue to the port objects whose input port they name, as
// if the ports had received them. Aggregated into the root component.
class CompIMPEventFilter : public HostComponent<CompIMPEventFilter, IMPEventFilter> {
public:
    static constexpr CFUUIDBytes kInterfaceId = HostIds::IMPEventFilter;

    CompIMPEventFilter(IUnknown* outer, const Y_GUID& factoryId, bool registerWithFactory);

    HRESULT MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) override;
    HRESULT MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second,
                                      unsigned long* third) override;
    HRESULT MPSetTimeFormat(_MPTIME_FORMAT format) override;

    // The port objects, in index order; the root component owns them.
    std::vector<IHostPortObject*> ports;

protected:
    ~CompIMPEventFilter() override = default;

private:
    IMemAPI* rootMemApi() const;
    bool closingDown() const;
    void deliver(const tagMPEVENT& event);

    IMemAPI* memApi = nullptr;
};
