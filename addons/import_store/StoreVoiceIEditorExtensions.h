#pragma once

#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/import_store/StoreVoice.h"

// The Store Voice window the host receives: the dialog with the editor-window side and its
// modality over the other windows.
using StoreVoiceIEditorExtensions = SyncInitIEditorExtensions<StoreVoice>;
