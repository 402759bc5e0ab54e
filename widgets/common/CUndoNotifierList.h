#pragma once

#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QList>
#include <QPointer>
#include <QString>

class QDataStream;

// The further parameters a control carries in its undo snapshots and copies: one notifier per
// address of a ";"-separated list, children of the control, so that the next binding walk over
// the form binds them with it.
class CUndoNotifierList {
public:
    // Replaces the notifiers by new ones for the list (none for an empty text); an empty part
    // between two separators makes a notifier that never becomes ready.
    void set(QObject* owner, const QString& list);
    QString text() const { return addresses; }
    // One record per notifier that still exists, is connected and ready, with its value, in
    // list order.
    void writeRecords(QDataStream& stream) const;
    const QList<QPointer<CSimpleNotifier_vst_rack_qx>>& notifiers() const { return made; }

private:
    QString addresses;
    QList<QPointer<CSimpleNotifier_vst_rack_qx>> made;
};
