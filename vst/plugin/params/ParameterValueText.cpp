#include "vst/plugin/params/ParameterValueText.h"

#include "vst/plugin/params/ParameterTextParsers.h"

#include <cmath>

namespace ParameterValueText {

double normalizedOf(int value, int min, int max) {
    if (max == min)
        return 0.0;
    return (static_cast<double>(value) - min) / (static_cast<double>(max) - min);
}

int editorValueOf(double normalized, int min, int max) {
    const double n = std::isnan(normalized) ? 0.0
                     : normalized < 0       ? 0.0
                     : normalized > 1       ? 1.0
                                            : normalized;
    // floor, not truncation: truncating toward zero would round a negative range's values up
    // (half a step above -64 would give -63).
    return static_cast<int>(std::floor(min + (static_cast<double>(max) - min) * n + 0.5));
}

std::optional<int> editorValueFromText(HostParameterTable::Parse parse, int offset, int min,
                                       int max, const Steinberg::char16* text) {
    std::optional<int> parsed;
    switch (parse) {
    case HostParameterTable::Parse::None:
        return std::nullopt;
    case HostParameterTable::Parse::PlusMinus:
        parsed = ParameterTextParsers::parsePlusMinusValue(text);
        break;
    case HostParameterTable::Parse::LeftRightPan:
        parsed = ParameterTextParsers::parseLRPanValue(text);
        break;
    }
    if (!parsed)
        return std::nullopt;
    const long value = static_cast<long>(*parsed) + offset;
    if (value < min || value > max)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace ParameterValueText
