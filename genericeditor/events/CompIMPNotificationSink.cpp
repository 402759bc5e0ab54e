#include "genericeditor/events/CompIMPNotificationSink.h"

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/components/ObjectWrapper_vst_rack_qx.h"
#include "genericeditor/events/CompIMPEventFilter.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>

#include <cstring>

CompIMPNotificationSink::CompIMPNotificationSink(IUnknown* outer, const Y_GUID& factoryId,
                                                 bool registerWithFactory)
    : HostComponent(outer, factoryId, registerWithFactory) {}

HRESULT CompIMPNotificationSink::MPNotify(const tagMPMSG& message) {
    auto* root = dynamic_cast<CompIMPInitialise_vst_rack_qx*>(outerObject());
    if (std::memcmp(message.id, &HostIds::PortsChangedMessage, sizeof message.id) == 0) {
        if (NS_Utilities_vst_rack_qx::mainThreadRunning())
            return doPortsChanged();
        // The posted call holds a reference, so that the host lives until the refresh ran.
        AddRef();
        if (CAppServervst_rack_qx::s_marshallDispatcher)
            QCoreApplication::postEvent(
                CAppServervst_rack_qx::s_marshallDispatcher,
                new TMarshallEvent_vst_rack_qx(new TObjWrapper<CompIMPNotificationSink>(this),
                                               &doPortsChanged_bridge));
        else
            Release();
        return S_FALSE;
    }
    if (root && root->memapi())
        return root->memapi()->MAPI_MPNotify(message);
    return S_FALSE;
}

HRESULT CompIMPNotificationSink::doPortsChanged() {
    auto* root = dynamic_cast<CompIMPInitialise_vst_rack_qx*>(outerObject());
    const auto* filter = root ? dynamic_cast<const CompIMPEventFilter*>(
                                    root->aggregated(CompIMPInitialise_vst_rack_qx::EventFilter))
                              : nullptr;
    if (!filter)
        return S_FALSE;
    bool refreshed = false;
    // The event filter holds the root's port objects in index order.
    for (IHostPortObject* port : filter->ports) {
        if (!port)
            break;
        port->updatePortInformation();
        // The identities held, also of a port that is gone for now: it is opened again once it
        // is back.
        const QUuid selected[2] = {port->selectedIdentity(0), port->selectedIdentity(1)};
        port->selectPorts(selected, 0);
        refreshed = true;
    }
    // The memory API hears of it once its ports are selected again: the instrument that came
    // back is connected as the setup connects it.
    if (refreshed && root->memapi()) {
        tagMPMSG message{};
        std::memcpy(message.id, &HostIds::PortsChangedMessage, sizeof message.id);
        root->memapi()->MAPI_MPNotify(message);
    }
    return refreshed ? S_OK : S_FALSE;
}

void doPortsChanged_bridge(QObject* object) {
    if (auto* wrapper = dynamic_cast<TObjWrapper<CompIMPNotificationSink>*>(object)) {
        if (wrapper->component) {
            wrapper->component->doPortsChanged();
            wrapper->component->Release();
        }
    }
    delete object;
}
