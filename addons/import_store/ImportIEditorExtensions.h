#pragma once

#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/import_store/Import.h"

// The Import window the host receives: the window with the editor-window side and its modality
// over the other windows.
using ImportIEditorExtensions = SyncInitIEditorExtensions<Import_vst_rack_qx>;
