#pragma once

#include "addons/about/about.h"
#include "addons/common/SyncInitIEditorExtensions.h"

// The window the host receives: the box with the dialogs' editor-window side and modality.
using aboutIEditorExtensions = SyncInitIEditorExtensions<about>;
