#include "vst/vstserver/VstKeyTable.h"

namespace VstKeyTable {

Entry entry(int virtualKey) {
    if (virtualKey < kFirst || virtualKey > kLast)
        return kUnknown;
    return kEntries[static_cast<std::size_t>(virtualKey - kFirst)];
}

Qt::KeyboardModifiers modifiers(int hostModifiers) {
    Qt::KeyboardModifiers result;
    for (const ModifierBit& each : kModifierBits)
        if (hostModifiers & each.bit)
            result |= each.modifier;
    return result;
}

} // namespace VstKeyTable
