#pragma once

#include "vst/vstserver/CVSTObserver.h"

#include <QHash>
#include <QMutex>
#include <QObject>

#include <string>

class J5VIMemAPI_vst_rack_qx;

// The registry of the host parameters' observers by parameter id. It does not own them.
class CObserverManager : public QObject {
public:
    // Replaces an observer of the same id; nothing for null.
    virtual void attach(CVSTObserver* observer);
    virtual void detach(CVSTObserver* observer);

protected:
    // The registry's observer for id, or null.
    CVSTObserver* registered(unsigned id) const;
    bool registryEmpty() const;

    // Guards the registry and the address index: the bridge's automation thread looks up while
    // the host's user-interface thread may still attach. There is no look-up cache: one written
    // from two threads could pair one parameter's id with another's observer.
    mutable QMutex registryMutex;
    QHash<unsigned, CVSTObserver*> registry;
};

// The connect object's observers: found by id or by editor address, host automation passed to
// the memory API, and both directions filtered by the device mode.
class CVSTObserverManager : public CObserverManager {
    Q_OBJECT

public:
    explicit CVSTObserverManager(J5VIMemAPI_vst_rack_qx* memoryApi);

    void attach(CVSTObserver* observer) override;
    void detach(CVSTObserver* observer) override;
    void clearObserverData();
    CVSTObserver* searchObserver(unsigned id) const;
    // Only observers known when connectSimpleNotifier last ran.
    CVSTObserver* searchObserver(int element, int index, int channel) const;
    // Indexes every observer by address and tells the host each one's current value.
    void connectSimpleNotifier();
    int getVSTValue(unsigned id) const;
    int getParamMin(unsigned id) const;
    int getParamMax(unsigned id) const;
    void getDisplayStringForValue(unsigned id, int value, std::string& text) const;
    bool canEditParameter(CVSTObserver* observer) const;
    // Host automation, from the bridge's automation thread.
    void setVSTValue(unsigned id, int value);
    void keyMouseEventFromEditor(int type, unsigned id);
    void valueChangedNotification(unsigned id);

private:
    bool closingDown() const;
    bool modeAllows(const CVSTObserver& observer) const;

    J5VIMemAPI_vst_rack_qx* const memoryApi;
    QHash<int, QHash<int, QHash<int, unsigned>>> addressIndex;
};
