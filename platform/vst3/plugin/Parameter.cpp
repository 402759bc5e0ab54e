/*
 * Holds one value in its normalized form and converts only when text is shown or read. Both text
 * methods go through the virtual toPlain and toNormalized, so a subclass that maps the value gets
 * matching texts without replacing them.
 */
#include "platform/vst3/plugin/Parameter.h"

#include "platform/vst3/base/VstString.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Steinberg::Vst {

Parameter::Parameter() {
    info_.id = kNoParamId;
}

Parameter::Parameter(const ParameterInfo& info)
    : info_(info), valueNormalized_(info.defaultNormalizedValue) {}

Parameter::Parameter(std::u16string_view title, ParamID id, std::u16string_view units,
                     ParamValue defaultNormalized, int32 stepCount, int32 flags, UnitID unitId,
                     std::u16string_view shortTitle) {
    info_.id = id;
    copyToField(info_.title, 128, title);
    copyToField(info_.shortTitle, 128, shortTitle);
    copyToField(info_.units, 128, units);
    info_.stepCount = stepCount;
    info_.defaultNormalizedValue = defaultNormalized;
    info_.unitId = unitId;
    info_.flags = flags;
    valueNormalized_ = defaultNormalized;
}

bool Parameter::setNormalized(ParamValue value) {
    // Negated because NaN fails every comparison and so lands here with the negative values.
    if (!(value > 0))
        value = 0;
    else if (value > 1)
        value = 1;
    if (value == valueNormalized_)
        return false;
    valueNormalized_ = value;
    return true;
}

void Parameter::toString(ParamValue valueNormalized, String128 string) const {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", toPlain(valueNormalized));
    copyToField(string, 128, utf8ToUtf16(text));
}

bool Parameter::fromString(const TChar* string, ParamValue& valueNormalized) const {
    if (!string)
        return false;
    const std::string text = utf16ToUtf8(fieldText(string, 128));
    if (text.empty())
        return false;
    char* end = nullptr;
    const double plain = std::strtod(text.c_str(), &end);
    // The number must take up the whole text: "0.5 dB" stops at the space and is refused, as are
    // "inf" and "1e999", which are not finite.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(plain))
        return false;
    // Not clamped here: with the default mapping "2" gives 2, which setNormalized would later cut
    // to 1.
    valueNormalized = toNormalized(plain);
    return true;
}

} // namespace Steinberg::Vst
