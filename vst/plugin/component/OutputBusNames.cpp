/*
 * Builds a bus name by looking the class up in a small table, then joining its short name, a space
 * and the number as UTF-16.
 */
#include "vst/plugin/component/OutputBusNames.h"

#include "platform/vst3/base/VstString.h"
#include "vst/plugin/module/PluginClasses.h"

namespace OutputBusNames {

namespace {

struct ShortName {
    std::string_view className;
    std::string_view shortName;
};

constexpr ShortName kShortNames[] = {{PluginClasses::kComponentName, "RACK QX"}};

} // namespace

std::u16string name(std::string_view className, int number) {
    std::string_view shortName;
    // The loop does not stop at a match, so of two entries for one class the later would win.
    for (const ShortName& entry : kShortNames)
        if (entry.className == className)
            shortName = entry.shortName;
    return Steinberg::utf8ToUtf16(std::string(shortName) + " " + std::to_string(number));
}

} // namespace OutputBusNames
