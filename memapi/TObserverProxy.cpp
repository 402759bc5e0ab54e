/*
 * Turns one activation or value event into a process call on each connected proxy, using a Qt
 * signal as the list of receivers.
 */
#include "memapi/TObserverProxy.h"

#include "memapi/TMemProxyBasic_vst_rack_qx.h"
#include "utilities/DynamicTypeCache.h"

void TObserverProxy::activate(const unsigned char* message) {
    emit trigger(message, 0, 0);
}

bool TObserverProxy::event(QEvent* e) {
    // Other event classes may use the type number QEvent::User too, so the cast decides whether
    // the event really carries a value.
    const auto* valueEvent =
        e->type() == QEvent::User ? dynamic_cast<TObserverValueEvent*>(e) : nullptr;
    if (!valueEvent)
        return false;
    lastValue = valueEvent->value;
    emit trigger(reinterpret_cast<const quint8*>(&lastValue), 0, 0);
    return true;
}

void TObserverProxy::connectProxy(TMemProxyBasic_vst_rack_qx* proxy) {
    QObject* object = NS_Utilities_vst_rack_qx::cachedDynamicCast<QObject>(proxy);
    if (!object)
        return;
    // Naming the proxy's object as context makes the call run on that object's thread and ends the
    // connection with it. Connecting a proxy twice makes each trigger call it twice.
    connect(this, &TObserverProxy::trigger, object,
            [proxy](const quint8* message, int operation, quint32 extra) {
                proxy->process(message, operation, extra);
            });
}

void TObserverProxy::disconnectProxy(TMemProxyBasic_vst_rack_qx* proxy) {
    if (QObject* object = NS_Utilities_vst_rack_qx::cachedDynamicCast<QObject>(proxy))
        disconnect(this, &TObserverProxy::trigger, object, nullptr);
}
