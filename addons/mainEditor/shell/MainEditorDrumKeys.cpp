// The window's drum-key commands, which the keyboard panel's context menu runs: the panel
// knows the selected drum key and the part's voice type.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

using W = MainEditorIEditorExtensions;

void W::doDrumInitializekey() {
    if (keyboard)
        keyboard->doDrumInitializekey();
}

void W::doDrumInitializeKeyWithWav() {
    if (keyboard)
        keyboard->doDrumInitializeKeyWithWav();
}

bool W::canDrumInitialize(const QPoint& pos) {
    // A compare shows stored data: nothing of it is initialised.
    return noCompare() && keyboard && keyboard->canDrumInitialize(pos);
}
