#include "vst/plugin/params/HostUnits.h"

#include "platform/vst3/base/VstString.h"

#include <string>

namespace HostUnits {

Steinberg::tresult getUnitInfo(Steinberg::int32 index, Steinberg::Vst::UnitInfo& info) {
    // A host asks by index, and an index past the end would fill a name read from nowhere.
    if (index < 0 || index >= kCount)
        return Steinberg::kInvalidArgument;
    std::string name = index == 0   ? "Common"
                       : index == 1 ? "Part1 / Voice"
                                    : "Part" + std::to_string(index);
    info.id = index + 1;
    info.parentUnitId = Steinberg::Vst::kRootUnitId;
    info.programListId = index + 1;
    Steinberg::copyToField(info.name, 128, Steinberg::utf8ToUtf16(name));
    return Steinberg::kResultOk;
}

} // namespace HostUnits
