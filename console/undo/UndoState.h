#pragma once

#include <QBuffer>
#include <QList>
#include <QPointer>

class TMemProxy_vst_rack_qx;

// The undo records of one device memory API and the gesture being recorded. A record is a
// closed QBuffer of parameter info records holding the values from before one step; the stacks
// own theirs (the back of a list is its top).
struct UndoState {
    // Neither stack holds more records than this; the oldest goes first.
    static constexpr int kMaxRecords = 1024;

    QList<QBuffer*> undo;
    QList<QBuffer*> redo;
    // Availability as last reported to the Qt side.
    bool canUndo = false;
    bool canRedo = false;
    // The widget whose key or wheel edits belong to the running step.
    QPointer<QObject> lastKeyTarget;
    // The values of the touched proxy from before the running gesture (owned here).
    QPointer<QBuffer> pendingSnapshot;
    TMemProxy_vst_rack_qx* snapshotOwner = nullptr;
    // An undo or redo ran: the next drag movement records its starting values again.
    bool resnapshot = false;
};

// A new closed record of the proxy's values as its copy writes them; empty for a null proxy.
// The caller owns it.
QBuffer* save4undo(TMemProxy_vst_rack_qx* proxy);
// Whether two records hold the same bytes.
bool sameRecord(QBuffer& one, QBuffer& other);
