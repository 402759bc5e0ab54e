/*
 * Turns Qt key, modifier and wheel values into the numbers the plug-in's view takes. A key code is
 * looked up in a reverse map, built once from the key table, and falls to the rules for digits,
 * letters and space when the table lacks it. Modifiers are translated separately, bit by bit.
 */
#include "vst/standalone/KeyConversion.h"

#include "utilities/widgets/WheelNotch.h"
#include "vst/vstserver/VstKeyTable.h"

#include <QHash>
#include <QKeyEvent>

namespace VSTW {

namespace {

const QHash<int, VirtualKeyCharacterPair>& keyMap() {
    static const QHash<int, VirtualKeyCharacterPair> map = [] {
        QHash<int, VirtualKeyCharacterPair> rows;
        // Ascending order matters: insert replaces the value of an equal key, so the highest row
        // wins.
        for (std::size_t i = 0; i < VstKeyTable::kEntries.size(); ++i)
            rows.insert(VstKeyTable::kEntries[i].key,
                        {static_cast<Steinberg::int16>(i + VstKeyTable::kFirst),
                         static_cast<Steinberg::char16>(VstKeyTable::kEntries[i].character)});
        return rows;
    }();
    return map;
}

} // namespace

VirtualKeyCharacterPair convertQtKey(int qtKey) {
    const auto& map = keyMap();
    if (const auto row = map.constFind(qtKey); row != map.constEnd())
        return *row;
    VirtualKeyCharacterPair pair;
    pair.character = static_cast<Steinberg::char16>(qtKey & 0xFFFF);
    // With the offset of 80, Key_0 (48) becomes 128 and Key_A (65) becomes 145.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        pair.virtualKey = static_cast<Steinberg::int16>(qtKey + VstKeyTable::kCharacterOffset);
    else if (qtKey == Qt::Key_Space)
        pair.virtualKey = VstKeyTable::kSpace;
    return pair;
}

Steinberg::int16 convertModifiers(Qt::KeyboardModifiers modifiers) {
    Steinberg::int16 bits = 0;
    for (const VstKeyTable::ModifierBit& each : VstKeyTable::kModifierBits)
        if (modifiers & each.modifier)
            bits = static_cast<Steinberg::int16>(bits | each.bit);
    return bits;
}

bool convertQtKeyEventToVSTKeyEvent(const QKeyEvent* event, Steinberg::char16* character,
                                    Steinberg::int16* virtualKey, Steinberg::int16* modifiers) {
    // Checked before any write, so on false the outputs keep their values.
    if (!event || !character || !virtualKey || !modifiers)
        return false;
    const VirtualKeyCharacterPair pair = convertQtKey(event->key());
    *character = pair.character;
    *virtualKey = pair.virtualKey;
    *modifiers = convertModifiers(event->modifiers());
    return true;
}

float wheelDistance(int delta, bool trackpad) {
    constexpr int kTrackpadStep = 2;
    // Divided as integers before the cast, so it truncates toward zero: a wheel delta of 100 gives
    // 0, -240 gives -2, and a trackpad delta of 5 gives 2.
    return static_cast<float>(delta / (trackpad ? kTrackpadStep : kWheelNotch));
}

} // namespace VSTW
