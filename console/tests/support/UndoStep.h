#pragma once

#include "memapi/IMemAPI.h"
#include "memapi/TParamInfo.h"

#include <QBuffer>
#include <QDataStream>

namespace console_test {

// Pushes one undo step onto the memory API's history, as an edit leaves one: the old value of
// one parameter. Tests use it to see whether something empties the history.
inline void pushUndoStep(IMemAPI& api, short element, short param, short channel = 0,
                         unsigned value = 0) {
    auto* buffer = new QBuffer;
    buffer->open(QIODevice::WriteOnly);
    QDataStream stream(buffer);
    TParamInfo info;
    info.element = element;
    info.param = param;
    info.channel = channel;
    info.value = value;
    TParamInfoWriter(info, &stream);
    buffer->close();
    api.MAPI_pushUndoObject(buffer);
}

} // namespace console_test
