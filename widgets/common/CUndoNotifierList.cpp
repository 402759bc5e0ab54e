/*
 * Turns an address list into notifier children of a control and writes their values to a stream.
 */
#include "widgets/common/CUndoNotifierList.h"

#include "memapi/TParamInfo.h"

#include <QDataStream>

void CUndoNotifierList::set(QObject* owner, const QString& list) {
    addresses = list;
    // The owner may already have deleted its children; the QPointer is then null and the delete
    // does nothing.
    for (const QPointer<CSimpleNotifier_vst_rack_qx>& notifier : made)
        delete notifier.data();
    made.clear();
    if (list.isEmpty())
        return;
    // Empty parts are kept, so "a;;b" makes three notifiers, the middle one with an empty address.
    for (const QString& part : list.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
        auto* notifier = new CSimpleNotifier_vst_rack_qx(owner);
        notifier->setNamedAddress(part);
        made.append(notifier);
    }
}

void CUndoNotifierList::writeRecords(QDataStream& stream) const {
    for (const QPointer<CSimpleNotifier_vst_rack_qx>& notifier : made)
        if (notifier && notifier->connected && notifier->memAPIReady())
            TParamInfoWriter(*notifier, notifier->getValue(), &stream);
}
