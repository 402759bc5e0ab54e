#pragma once

// The main editor window's class is named as its meta-object reports it; the rest of the
// system knows it by the suffixed name. Declare it through this header, never with a plain
// forward declaration of the suffixed name, which would clash with the alias.
class MainEditorIEditorExtensions;
using MainEditorIEditorExtensions_vst_rack_qx = MainEditorIEditorExtensions;
