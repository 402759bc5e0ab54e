#pragma once

#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QDataStream;

// The parameters of a multi-parameter control: one notifier per part of a ";"-separated address
// list (empty parts kept), children of the control so that the binding walk binds them, each
// reporting every update to the control.
class PluralNotifiers {
public:
    ~PluralNotifiers() { clear(); }

    // Replaces the notifiers: the earlier ones are deleted, so none stays bound and reporting.
    void set(QObject* owner, const QString& list, const std::function<void()>& onUpdate);
    int count() const { return static_cast<int>(made.size()); }
    // The notifier of part k; null outside the list or once deleted.
    CSimpleNotifier_vst_rack_qx* at(int k) const {
        return k >= 0 && k < made.size() ? made[k].data() : nullptr;
    }
    // Whether a notifier (perhaps none) reaches its parameter: bound and its address complete.
    static bool bound(const CSimpleNotifier_vst_rack_qx* n) {
        return n && n->memApi && n->memAPIReady();
    }
    // The current value of part k's parameter.
    static int value(const CSimpleNotifier_vst_rack_qx& notifier);
    // Registers or unregisters the observer under every bound part's key.
    void observe(TMemProxy_vst_rack_qx& observer, bool on) const;
    // Writes valueOf(k) to the parameters of the first parts (those bound), in order.
    void write(IMemAPI& api, int parts, const std::function<int(int)>& valueOf) const;
    // Hands store(k, value) the current value of each of the first parts that is bound.
    void read(int parts, const std::function<void(int, int)>& store) const;
    // One record per bound part with its current value, in list order.
    void writeRecords(QDataStream& stream) const;

private:
    void clear();

    QList<QPointer<CSimpleNotifier_vst_rack_qx>> made;
};
