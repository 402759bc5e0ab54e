/*
 * Serializes a proxy's parameters into a closed record that the caller owns, empty for a null
 * proxy, and compares two records byte for byte.
 */
#include "console/undo/UndoState.h"

#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QDataStream>

QBuffer* save4undo(TMemProxy_vst_rack_qx* proxy) {
    auto* record = new QBuffer;
    record->open(QIODevice::WriteOnly);
    if (proxy) {
        QDataStream stream(record);
        proxy->copyParameters(stream, 0);
    }
    record->close();
    return record;
}

bool sameRecord(QBuffer& one, QBuffer& other) {
    return one.buffer() == other.buffer();
}
