#pragma once

#include "platform/vst3/abi/VstTypes.h"

#include <Qt>

class QKeyEvent;

// Qt's key and wheel events as the plug-in view takes them: the inverse of the bridge's key
// translation, so a key the window receives reaches the editor as the same Qt key.
namespace VSTW {

struct VirtualKeyCharacterPair {
    Steinberg::int16 virtualKey = 0;
    Steinberg::char16 character = 0;
};

// A key of the host's table (virtual keys 1 to 71) gives its row; where one Qt key has several
// rows (the unknown key) the last one holds. A capital letter gives virtual key key + 80 with
// the letter; any other key virtual key 0 with the low 16 bits of the Qt key.
VirtualKeyCharacterPair convertQtKey(int qtKey);

// Shift 1, Alt 2, Control 4, Meta 8; other modifiers are dropped.
Steinberg::int16 convertModifiers(Qt::KeyboardModifiers modifiers);

// The three values of a key event; false only for a null argument.
bool convertQtKeyEventToVSTKeyEvent(const QKeyEvent* event, Steinberg::char16* character,
                                    Steinberg::int16* virtualKey, Steinberg::int16* modifiers);

// A wheel event's distance for the view: the delta in whole steps of 2 for a trackpad (one that
// reports pixels), of 120 (one notch) for a wheel, the remainder dropped.
float wheelDistance(int delta, bool trackpad);

} // namespace VSTW
