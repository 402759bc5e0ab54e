/*
 * Turns a semicolon-separated address text into notifiers and uses them to read, write, observe
 * and serialise the parameters behind them. set() fills the list and the other methods walk it by
 * position, so part k of the text stays part k throughout. Parts that are deleted or not ready are
 * skipped without shifting their neighbours.
 */
#include "widgets/plural/PluralNotifiers.h"

#include "memapi/TParamInfo.h"

#include <QDataStream>

#include <algorithm>

void PluralNotifiers::clear() {
    // The pointers are guarded: a notifier already deleted along with its owner reads as null
    // here, and deleting null does nothing.
    for (const QPointer<CSimpleNotifier_vst_rack_qx>& notifier : made)
        delete notifier.data();
    made.clear();
}

void PluralNotifiers::set(QObject* owner, const QString& list,
                          const std::function<void()>& onUpdate) {
    clear();
    // Empty parts make a notifier too, so "a;;b" gives three and b keeps index 2.
    for (const QString& part : list.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
        auto* notifier = new CSimpleNotifier_vst_rack_qx(owner);
        QObject::connect(notifier, &CSimpleNotifier_vst_rack_qx::valueChanged, owner,
                         [onUpdate] { onUpdate(); });
        notifier->setNamedAddress(part);
        notifier->setAlwaysUpdate(true);
        made.append(notifier);
    }
}

int PluralNotifiers::value(const CSimpleNotifier_vst_rack_qx& notifier) {
    return notifier.memApi->MAPI_getIndParam(notifier.element(), notifier.param(),
                                             notifier.channel(), false, nullptr);
}

void PluralNotifiers::write(IMemAPI& api, int parts, const std::function<int(int)>& valueOf) const {
    // The smaller count rules: 16 parts asked for with 4 notifiers made touches indexes 0 to 3.
    for (int k = 0; k < std::min(parts, count()); ++k) {
        CSimpleNotifier_vst_rack_qx* n = at(k);
        if (n && n->memAPIReady())
            api.MAPI_setIndParam(n->element(), n->param(), n->channel(), valueOf(k),
                                 api.MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    }
}

void PluralNotifiers::read(int parts, const std::function<void(int, int)>& store) const {
    for (int k = 0; k < std::min(parts, count()); ++k) {
        CSimpleNotifier_vst_rack_qx* n = at(k);
        if (n && n->memApi && n->memAPIReady())
            store(k, value(*n));
    }
}

void PluralNotifiers::observe(TMemProxy_vst_rack_qx& observer, bool on) const {
    for (const QPointer<CSimpleNotifier_vst_rack_qx>& notifier : made) {
        if (!notifier || !notifier->memApi || !notifier->memAPIReady())
            continue;
        // The key is rebuilt from the notifier's present address on both paths, so unregister
        // before that address changes, or the key will not match the registered one.
        const unsigned int key =
            IMemAPI::observerKey(notifier->element(), notifier->param(), notifier->channel());
        if (on)
            observer.memApi->MAPI_registerObserver(&observer, key, nullptr);
        else
            observer.memApi->MAPI_unregisterObserver(&observer, key);
    }
}

void PluralNotifiers::writeRecords(QDataStream& stream) const {
    for (const QPointer<CSimpleNotifier_vst_rack_qx>& notifier : made)
        if (notifier && notifier->memApi && notifier->memAPIReady())
            TParamInfoWriter(*notifier, value(*notifier), &stream);
}
