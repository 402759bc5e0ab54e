#include "vst/plugin/params/EditorParameter.h"

#include "platform/vst3/base/VstString.h"
#include "vst/plugin/VstIEditorConnect.h"
#include "vst/plugin/params/ParameterValueText.h"

#include <cstdio>

using namespace Steinberg;
using namespace Steinberg::Vst;

std::unique_ptr<EditorParameter> EditorParameter::make(VstIEditorConnect* bridge,
                                                       const HostParameterTable::Entry& entry) {
    Range range;
    int32 steps = 0;
    if (bridge) {
        range.max = bridge->getParamMax(entry.id);
        range.min = bridge->getParamMin(entry.id);
        if (range.max > range.min &&
            static_cast<long long>(range.max) - range.min < kMaxNamedValues) {
            for (int value = range.min; value <= range.max; ++value) {
                std::string text;
                bridge->getDisplayStringForValue(entry.id, value, text);
                range.names.emplace(value, std::move(text));
            }
        }
        if (entry.steps == HostParameterTable::Steps::FromBridge)
            steps = bridge->getValueStepCount(entry.id);
    }
    return std::make_unique<EditorParameter>(bridge, entry, steps, std::move(range));
}

EditorParameter::EditorParameter(VstIEditorConnect* bridge, const HostParameterTable::Entry& entry,
                                 int32 stepCount, Range range)
    : Parameter(utf8ToUtf16(entry.title), entry.id, {}, 0, stepCount,
                entry.automatable ? ParameterInfo::kCanAutomate : ParameterInfo::kNoFlags,
                entry.unitId),
      bridge_(bridge), entry_(entry), range_(std::move(range)) {
    updateParemeterInfo();
}

void EditorParameter::updateParemeterInfo() {
    followEditor();
    info_.defaultNormalizedValue = getNormalized();
}

void EditorParameter::followEditor() {
    double normalized = 0;
    {
        FGuard guard(lock_);
        if (bridge_)
            editorValue_ = bridge_->getVSTValue(entry_.id);
        normalized = convertToVSTParameter(editorValue_);
    }
    setNormalized(normalized);
}

double EditorParameter::convertToVSTParameter(int editorValue) const {
    return ParameterValueText::normalizedOf(editorValue, range_.min, range_.max);
}

void EditorParameter::toString(ParamValue normalized, String128 text) const {
    if (entry_.displayByName) {
        const int value = ParameterValueText::editorValueOf(normalized, range_.min, range_.max);
        if (const auto name = range_.names.find(value); name != range_.names.end()) {
            copyToField(text, 128, utf8ToUtf16(name->second));
            return;
        }
    }
    char number[64];
    std::snprintf(number, sizeof number, "%.4f", normalized);
    copyToField(text, 128, utf8ToUtf16(number));
}

bool EditorParameter::fromString(const TChar* text, ParamValue& normalized) const {
    const auto value = ParameterValueText::editorValueFromText(entry_.parse, entry_.parseOffset,
                                                               range_.min, range_.max, text);
    if (!value)
        return false;
    normalized = convertToVSTParameter(*value);
    return true;
}

int EditorParameter::getEditorParameter() {
    FGuard guard(lock_);
    return editorValue_;
}

void EditorParameter::setEditorParameter(int value) {
    FGuard guard(lock_);
    editorValue_ = value;
}

bool EditorParameter::editorValueChanged(int value) {
    FGuard guard(lock_);
    if (editorValue_ == value)
        return false;
    editorValue_ = value;
    return true;
}

bool EditorParameter::editFlagChanged(int value) {
    return editorValueChanged(value) && value != 0;
}

std::optional<int> EditorParameter::takeHostValue(double normalized) {
    const int value = ParameterValueText::editorValueOf(normalized, range_.min, range_.max);
    if (!editorValueChanged(value))
        return std::nullopt;
    return value;
}
