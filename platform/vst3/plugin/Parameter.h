#pragma once

#include "platform/vst3/abi/IEditController.h"

#include <string_view>

namespace Steinberg::Vst {

// One host parameter: its description and its normalized value (0 to 1). The plain value equals
// the normalized one unless a subclass maps them; texts show the plain value with four decimals
// and read a decimal number back. Subclasses replace the conversions they need.
class Parameter {
public:
    Parameter();
    explicit Parameter(const ParameterInfo& info);
    Parameter(std::u16string_view title, ParamID id, std::u16string_view units = {},
              ParamValue defaultNormalized = 0, int32 stepCount = 0,
              int32 flags = ParameterInfo::kCanAutomate, UnitID unitId = kRootUnitId,
              std::u16string_view shortTitle = {});
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;
    virtual ~Parameter() = default;

    const ParameterInfo& getInfo() const { return info_; }
    ParameterInfo& getInfo() { return info_; }
    void setUnitID(UnitID id) { info_.unitId = id; }
    UnitID getUnitID() const { return info_.unitId; }

    // Takes the value clamped to 0..1 (NaN as 0); true when it changed.
    virtual bool setNormalized(ParamValue value);
    virtual ParamValue getNormalized() const { return valueNormalized_; }

    virtual void toString(ParamValue valueNormalized, String128 string) const;
    // False when the text is not a number; the value is then left alone.
    virtual bool fromString(const TChar* string, ParamValue& valueNormalized) const;
    virtual ParamValue toPlain(ParamValue valueNormalized) const { return valueNormalized; }
    virtual ParamValue toNormalized(ParamValue plainValue) const { return plainValue; }

protected:
    ParameterInfo info_{};
    ParamValue valueNormalized_ = 0;
};

} // namespace Steinberg::Vst
