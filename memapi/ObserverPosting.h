#pragma once

#include <QObject>
#include <QPointer>

class IMemAPI;
class TMemProxyBasic_vst_rack_qx;

// Carries a proxy's delivery to the Qt thread: the proxy's Qt object, guarded so that it reads
// as null once that object is gone, and the proxy's memory API.
class Y_Guard_vst_rack_qx : public QObject {
    Q_OBJECT
public:
    Y_Guard_vst_rack_qx(QObject* proxyObject, IMemAPI* api) : object(proxyObject), memApi(api) {}

    QPointer<QObject> object;
    IMemAPI* const memApi;
};

// Posts process(null, 0, 0) of the proxy to the Qt thread, at most one delivery in flight per
// proxy: changes that arrive meanwhile are absorbed by it, since process reads the current
// value when it runs. Nothing is posted while the API closes down or while the application
// server has no dispatcher. Any thread may call it; answers 0.
int MAPI_postObserverEvent(IMemAPI* api, TMemProxyBasic_vst_rack_qx* proxy);

// Runs a posted delivery on the Qt thread: calls the proxy unless its Qt object is gone, then
// lets the API service its frequent tasks, and destroys the guard.
void process_bridge(QObject* guard);
