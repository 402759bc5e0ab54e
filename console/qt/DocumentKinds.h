#pragma once

namespace NS_Utilities_vst_rack_qx {
class TDocuSaveLoad;
}

// The editor's document files and the older editors' files it opens as documents.
inline constexpr const char* kKoralRackQxEditorFileExtension = ".H5E";
inline constexpr const char* kKoralQxEditorFileExtension = ".H4E";
inline constexpr const char* kKoralVtMpeFileExtension = ".B4E";
inline constexpr const char* kKoralRackVtMpeFileExtension = ".B3E";
// Kept with the others; no document kind uses them.
inline constexpr const char* kKoralQxAllFileExtension = ".H4A";
inline constexpr const char* kP4060QxAllFileExtension = ".H6A";
inline constexpr const char* kKoralQwAllFileExtension = ".H7A";

// Registers the four document kinds in their order (the editor's own files first, the primary
// kind), so that the kind a hook receives is the registration index.
void registerDocumentKinds(NS_Utilities_vst_rack_qx::TDocuSaveLoad& document);
