#pragma once

namespace J5VFile {
// The kinds of file the editor imports voices or documents from, recognised by extension.
enum Type {
    Unknown = 0,
    KoralQxEditor = 1,      // ".H4E": the current series' hardware editor
    KoralRackQxEditor = 2,  // ".H5E": this editor's own documents
    KoralQxHardware = 3,    // ".H4A", ".H4V": the instrument series' all-data and voice files
    KoralVtVoiceEditor = 4, // ".D2E": the older voice editor
    KoralVtMultiPart = 5,   // ".B4E", ".B2E": the older multi-part editors
    KoralRackVtVoice = 6,   // ".D6E": the older rack voice editor
    KoralRackVtMulti = 7,   // ".B3E": the older rack multi-part editor
};
} // namespace J5VFile
