#pragma once

#include <QEvent>
#include <QObject>

class TMemProxyBasic_vst_rack_qx;

// An event that hands an observer object a 16-bit value to fan out.
class TObserverValueEvent : public QEvent {
public:
    explicit TObserverValueEvent(quint16 value) : QEvent(QEvent::User), value(value) {}
    const quint16 value;
};

// The observer object of one observer key: its trigger fans a change out to every proxy
// connected under the key. It has no parent; the memory API's observer dictionary owns it, and
// it belongs to the thread that made it. Proxies on that thread are called directly, proxies
// on other threads through their event queue.
class TObserverProxy : public QObject {
    Q_OBJECT
public:
    TObserverProxy() = default;

    // Emits trigger(message, 0, 0).
    virtual void activate(const unsigned char* message);
    // A TObserverValueEvent emits trigger with a pointer to a copy of its value; every other
    // event is left alone.
    bool event(QEvent* e) override;

    // Calls the proxy's process for every trigger, as long as the proxy's Qt object lives.
    // The proxy must be part of a QObject.
    void connectProxy(TMemProxyBasic_vst_rack_qx* proxy);
    // Ends every connection of the proxy to this object.
    void disconnectProxy(TMemProxyBasic_vst_rack_qx* proxy);

signals:
    void trigger(const quint8* pMsg, int operation, quint32 extra);

private:
    // The copy lives as long as the object, so a proxy on another thread never reads a copy
    // that has gone.
    quint16 lastValue = 0;
};
