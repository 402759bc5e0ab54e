#pragma once

namespace CMA_vst_rack_qx {

// One category of an effect block family. Categories are listed in ascending order of
// firstType; a category covers its first type and the types up to the next one's first type.
struct EffectCategoryEntry {
    const char* name;
    const char* shortName;
    unsigned int firstType;
};

} // namespace CMA_vst_rack_qx
