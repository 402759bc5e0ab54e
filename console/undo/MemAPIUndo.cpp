/*
 * Undo and redo work on two stacks of records, each a buffer of serialized parameter values,
 * newest last. Recording an edit pushes onto the undo stack and empties the redo stack. Performing
 * a step takes the newest record off one stack, pushes the values it is about to overwrite onto
 * the other, and then writes the record's values back. The stacks own their records, and the
 * status signal goes out only when undo or redo becomes possible or stops being so.
 */
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "memapi/TParamInfo.h"

#include <QDataStream>

namespace {

void destroyAll(QList<QBuffer*>& records) {
    qDeleteAll(records);
    records.clear();
}

} // namespace

// The record leaves its stack, so the caller owns it and must delete it; null when that stack is
// empty.
QBuffer* J5VIMemAPI_vst_rack_qx::takeUndoRecord(bool undo) {
    ApiLocker lock(*this);
    QList<QBuffer*>& source = undo ? m_undo.undo : m_undo.redo;
    return source.isEmpty() ? nullptr : source.takeLast();
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_performUndoRedo(bool undo) {
    // Whatever happens, a drag that goes on records its starting values again.
    m_undo.resnapshot = true;
    QBuffer* record = takeUndoRecord(undo);
    if (!record)
        return E_FAIL;

    // The inverse step holds the current values of the same parameters, read before any of
    // them changes. A malformed record (an editor's) ends at its last whole parameter.
    QList<IMemAPI::TSingleBaseAddress> addresses;
    auto* inverse = new QBuffer;
    inverse->open(QIODevice::WriteOnly);
    {
        QDataStream out(inverse);
        record->open(QIODevice::ReadOnly);
        QDataStream in(record);
        while (!in.atEnd()) {
            TParamInfoReader info(&in);
            if (in.status() != QDataStream::Ok)
                break;
            // The second pass applies as many parameters as are listed here, so an incomplete tail
            // is neither inverted nor written.
            addresses.append({info.element, info.channel, info.param});
            getParamInfo(info);
            TParamInfoWriter(info, &out);
        }
        record->close();
    }
    inverse->close();
    // Redo records stay: redoing one of three pushes its inverse onto the undo stack while two
    // more wait to be redone. The inverse belongs to pushUndoObject from here on.
    pushUndoObject(inverse, !undo, false, true);

    record->open(QIODevice::ReadOnly);
    {
        QDataStream in(record);
        for (qsizetype applied = 0; applied < addresses.size(); ++applied)
            setParamInfo(TParamInfoReader(&in));
    }
    record->close();
    delete record;

    // Editors follow only the parameters that have names.
    QList<IMemAPI::TSingleBaseAddress> named;
    for (const IMemAPI::TSingleBaseAddress& address : addresses) {
        QString name;
        bool known = false;
        MAPI_getParamName(address.element, address.param, address.channel, name, &known);
        if (known)
            named.append(address);
    }
    if (m_qself && !named.isEmpty())
        m_qself->emitPerformedUndoRedo(undo, named);
    // An empty inverse makes pushUndoObject return before it reports, yet taking the record may
    // have emptied its stack.
    reportUndoStatus();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_save4undo(TMemProxy_vst_rack_qx* proxy) {
    if (!proxy)
        return E_FAIL;
    pushUndoObject(save4undo(proxy), true, true, false);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_pushUndoObject(QBuffer* record) {
    pushUndoObject(record, true, true, false);
    return S_OK;
}

// Takes ownership of the record in every case. The answer is true only for a new step: false for a
// null or empty record, and for one that replaces an equal newest undo record.
bool J5VIMemAPI_vst_rack_qx::pushUndoObject(QBuffer* record, bool toUndo, bool clearRedo, bool) {
    if (!record)
        return false;
    if (record->buffer().isEmpty()) {
        delete record;
        return false;
    }
    ApiLocker lock(*this);
    // Comes after the empty check, so a record without values leaves the redo steps alone.
    if (clearRedo)
        destroyAll(m_undo.redo);
    QList<QBuffer*>& target = toUndo ? m_undo.undo : m_undo.redo;
    bool answer = true;
    // The same values recorded twice in a row make one step.
    if (toUndo && !m_undo.undo.isEmpty() && sameRecord(*m_undo.undo.last(), *record)) {
        delete m_undo.undo.takeLast();
        answer = false;
    }
    target.append(record);
    // Each push adds one record, so dropping the oldest one is enough to keep the limit.
    if (target.size() > UndoState::kMaxRecords)
        delete target.takeFirst();
    reportUndoStatus();
    return answer;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_flushUndoBuffers() {
    {
        ApiLocker lock(*this);
        destroyAll(m_undo.undo);
        destroyAll(m_undo.redo);
    }
    reportUndoStatus();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_canUndoRedo(bool undo) const {
    return (undo ? m_undo.undo : m_undo.redo).isEmpty() ? E_FAIL : S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_connectPerformedUndoRedo(const QObject* receiver,
                                                              const char* slot) {
    if (!m_qself || !receiver || !slot)
        return E_FAIL;
    // The leading 2 is the prefix Qt's SIGNAL macro adds; the slot text needs its SLOT prefix too.
    // The signature is matched as text at run time, so a mismatch shows up only as E_FAIL.
    return QObject::connect(m_qself,
                            "2performedUndoRedo( bool, QList<IMemAPI::TSingleBaseAddress> )",
                            receiver, slot)
               ? S_OK
               : E_FAIL;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_connectUpdateUndoRedoStatus(const QObject* receiver,
                                                                 const char* slot) {
    if (!m_qself || !receiver || !slot)
        return E_FAIL;
    return QObject::connect(m_qself, "2updateUndoRedoStatus()", receiver, slot) ? S_OK : E_FAIL;
}

// Stores the new state while comparing, so asking again without a change answers false. Going from
// 0 to 1 undo records is a change, from 1 to 2 is not.
bool J5VIMemAPI_vst_rack_qx::updateUndoRedoStatus() {
    const bool canUndo = !m_undo.undo.isEmpty();
    const bool canRedo = !m_undo.redo.isEmpty();
    const bool changed = canUndo != m_undo.canUndo || canRedo != m_undo.canRedo;
    m_undo.canUndo = canUndo;
    m_undo.canRedo = canRedo;
    return changed;
}

void J5VIMemAPI_vst_rack_qx::reportUndoStatus() {
    if (m_qself && updateUndoRedoStatus())
        emit m_qself->updateUndoRedoStatus();
}

void J5VIMemAPI_vst_rack_qx::newUndoAction() {
    m_undo.lastKeyTarget = nullptr;
}
