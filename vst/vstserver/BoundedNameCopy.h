#pragma once

#include "vst/plugin/VstIEditorConnect.h"

#include <QString>

#include <algorithm>
#include <cstring>

// A name for the plug-in's look-up buffer: its 8-bit characters, at most kVstNameCapacity - 1 of
// them, then a terminating zero. The caller's buffer has no size of its own across the bridge,
// so a longer name is cut rather than written past the buffer's end.
inline void copyNameToHostBuffer(const QString& name, char* text) {
    const QByteArray bytes = name.toLatin1();
    const auto length =
        std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), kVstNameCapacity - 1);
    std::memcpy(text, bytes.constData(), length);
    text[length] = '\0';
}
