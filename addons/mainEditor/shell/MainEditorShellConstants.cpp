/*
 * Pairs the key text of each shortcut with the main window's member function it calls.
 */
#include "addons/mainEditor/shell/MainEditorShellConstants.h"

using W = MainEditorIEditorExtensions;

// A row removed without lowering the 14, here and in the header, would leave a last entry with
// null keys and a null slot.
const std::array<WindowShortcut, 14> kWindowShortcuts = {{
    {"Ctrl+Up", &W::partUp},
    {"Ctrl+Down", &W::partDown},
    {"Ctrl+Left", &W::editMode},
    {"Ctrl+Right", &W::mixerMode},
    {"Ctrl+1", &W::element1OnOff},
    {"Ctrl+2", &W::element2OnOff},
    {"Ctrl+3", &W::element3OnOff},
    {"Ctrl+4", &W::element4OnOff},
    {"Ctrl+5", &W::element5OnOff},
    {"Ctrl+6", &W::element6OnOff},
    {"Ctrl+7", &W::element7OnOff},
    {"Ctrl+8", &W::element8OnOff},
    {"Ctrl+L", &W::voiceLibrary},
    {"Escape", &W::cancel},
}};
