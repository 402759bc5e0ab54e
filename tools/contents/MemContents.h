#pragma once

#include <cstdint>

// The factory contents built into the console library: plain content files in the content
// service's formats (content tables beginning with "PChd", multi template and voice data files),
// each with its path relative to an editor instance's root in the in-memory file store. The
// bytes are read-only and live as long as the library; nothing here interprets them.
namespace J5V_MemContents_vst_rack_qx {

struct MemContent {
    // Null-terminated path, relative to the instance's root ("Preset/contents/voice.cfg").
    const char* path;
    // The file's bytes.
    const char* data;
    std::uint64_t size;
};

// The preset contents, registered as read-only files: the preset content tables, the initial
// and preset multi templates and the preset voices.
extern const MemContent g_memPresetContents[];
extern const unsigned int g_memPresetContentsCount;

// The user template, registered as writable files (and again whenever it is reset): the user
// voice table and the user voices.
extern const MemContent g_memUserTemplateContents[];
extern const unsigned int g_memUserTemplateContentsCount;

} // namespace J5V_MemContents_vst_rack_qx
