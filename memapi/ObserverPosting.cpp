#include "memapi/ObserverPosting.h"

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxyBasic_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ComFunctions.h"

#include <QCoreApplication>

int MAPI_postObserverEvent(IMemAPI* api, TMemProxyBasic_vst_rack_qx* proxy) {
    if (!api || !proxy)
        return 0;
    api->MAPI_lock(true);
    QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher;
    // Without a dispatcher the delivery would be lost and the pending count would keep every
    // later one from being posted. Without an application (a headless plug-in host) no event
    // loop ever delivers a posted event: it and its guard would only wait for the end and leak.
    if (dispatcher && QCoreApplication::instance() && api->MAPI_closingDown(false) != S_OK &&
        InterlockedExchangeAdd(&proxy->pendingDeliveries, 0) < 1) {
        InterlockedExchangeAdd(&proxy->pendingDeliveries, 1);
        auto* guard = new Y_Guard_vst_rack_qx(dynamic_cast<QObject*>(proxy), proxy->memApi);
        guard->moveToThread(dispatcher->thread());
        QCoreApplication::postEvent(
            dispatcher, (new TMarshallEvent_vst_rack_qx(guard, &process_bridge))->owningTarget());
    }
    api->MAPI_lock(false);
    return 0;
}

void process_bridge(QObject* object) {
    auto* guard = qobject_cast<Y_Guard_vst_rack_qx*>(object);
    if (!guard)
        return;
    IMemAPI* api = guard->memApi;
    if (api)
        api->MAPI_lock(true);
    if (auto* proxy = dynamic_cast<TMemProxyBasic_vst_rack_qx*>(guard->object.data())) {
        proxy->process(nullptr, TMemProxyBasic_vst_rack_qx::kChanged, 0);
        InterlockedExchangeAdd(&proxy->pendingDeliveries, -1);
    }
    if (api) {
        api->MAPI_lock(false);
        api->MAPI_serviceFrequentTasks();
    }
    delete guard;
}
