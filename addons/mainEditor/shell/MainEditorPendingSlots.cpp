// Slots of the window whose work belongs to its screens, library panels, commands, overlays,
// information line and note monitor. Other add-ons and the views connect them by their
// signatures already; each gains its behaviour with the unit that owns it.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

using W = MainEditorIEditorExtensions;
