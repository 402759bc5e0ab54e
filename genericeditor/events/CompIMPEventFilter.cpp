#include "genericeditor/events/CompIMPEventFilter.h"

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/events/ChannelMessage.h"
#include "memapi/IMemAPI.h"

#include <cstdlib>

CompIMPEventFilter::CompIMPEventFilter(IUnknown* outer, const Y_GUID& factoryId,
                                       bool registerWithFactory)
    : HostComponent(outer, factoryId, registerWithFactory) {}

IMemAPI* CompIMPEventFilter::rootMemApi() const {
    const auto* root = dynamic_cast<CompIMPInitialise_vst_rack_qx*>(outerObject());
    return root ? root->memapi() : nullptr;
}

bool CompIMPEventFilter::closingDown() const {
    return memApi->MAPI_closingDown(false) == S_OK;
}

HRESULT CompIMPEventFilter::MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second,
                                                      unsigned long* third) {
    if (first)
        *first = static_cast<_MPTIME_FORMAT>(2);
    if (second)
        *second = static_cast<_MPTIME_FORMAT>(2);
    if (third)
        *third = 7;
    return S_OK;
}

HRESULT CompIMPEventFilter::MPSetTimeFormat(_MPTIME_FORMAT format) {
    return static_cast<unsigned>(format) & 7u ? S_OK : E_FAIL;
}

void CompIMPEventFilter::deliver(const tagMPEVENT& event) {
    const ChannelMessage channel = channelMessage(event);
    for (IHostPortObject* port : ports) {
        if (!port || port->inputPortNumber() != event.port)
            continue;
        if (event.kind == MPEventKind::SystemExclusive) {
            if (event.block)
                port->read(static_cast<int>(event.length), event.block, true, false);
        } else if (channel.length && port->receiveChannelMessages()) {
            port->read(channel.length, channel.bytes.data(), false, true);
        }
    }
}

HRESULT CompIMPEventFilter::MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) {
    if (!memApi)
        memApi = rootMemApi();
    if (!memApi)
        return E_FAIL;
    if (closingDown() || !queue || ports.empty() || !(status.flags & tagMPQSTATUS::kQueueReadable))
        return S_OK;
    tagMPEVENT event{};
    unsigned long found = 0;
    unsigned long cookie = 0;
    HRESULT result = queue->MPQGetFirstEvent(&found, &event, &cookie, MPEventKind::FilterMask);
    while (result == S_OK && found && !closingDown()) {
        deliver(event);
        // The block was made for this reader.
        if ((event.kind & MPEventKind::DataKinds) && event.block) {
            std::free(event.block);
            event.block = nullptr;
        }
        if (!cookie)
            break;
        result = queue->MPQGetNextEvent(&found, &event, &cookie, MPEventKind::FilterMask);
    }
    return S_OK;
}
