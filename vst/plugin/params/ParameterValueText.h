#pragma once

#include "vst/plugin/params/HostParameterTable.h"

#include <optional>

// The conversions between a host parameter's normalized value (0 to 1), the editor's plain
// value in min..max, and the texts a host user reads and types.
namespace ParameterValueText {

// (value - min) / (max - min); 0 when the range is empty.
double normalizedOf(int value, int min, int max);
// min + (max - min) * normalized, rounded half up (also below zero); a host value outside 0..1 (or
// NaN) is taken at the nearer end, so that the result stays in the range.
int editorValueOf(double normalized, int min, int max);
// The editor value a typed text stands for: the parsed number plus the parse offset, nothing
// without a parse function, for text that does not parse, or outside min..max.
std::optional<int> editorValueFromText(HostParameterTable::Parse parse, int offset, int min,
                                       int max, const Steinberg::char16* text);

} // namespace ParameterValueText
