#pragma once

namespace ContSrv_vst_rack_qx {

// One entry of a preset table of the content model: a fixed-size record whose texts are
// NUL-terminated within their 32 bytes.
struct _PresetContentInfo {
    static constexpr unsigned int textSize = 32;

    unsigned int contentNumber;
    unsigned int favoriteFlag;
    char name[textSize];
    char dataFileName[textSize];
};

static_assert(sizeof(_PresetContentInfo) == 72, "the record is shared with every client as is");

} // namespace ContSrv_vst_rack_qx
