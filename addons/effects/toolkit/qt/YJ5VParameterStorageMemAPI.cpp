// The memory-API half of the effect storage: the instrument's ranges and value texts of the
// bound parameters.
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/TMemProxy_vst_rack_qx.h"

#include <cstdio>
#include <cstring>
#include <string>

// Brings the stored limits and resolution of one parameter in line with the instrument. True only
// when one of them differed, which is the callers' sign to tell the editor. The memory API and the
// parameter's proxy must be set first, or nothing is read.
bool YJ5VParameterStorage::UpdateJ5VParameterInfo(int index) {
    TMemProxy_vst_rack_qx* proxy = GetMemProxyByJ5VIndex(index);
    if (memApi_ == nullptr || proxy == nullptr) {
        return false;
    }
    const std::int64_t tag = J5VIndexToHPXIndex(index);
    if (tag < 0 || tag >= GetNumParameters()) {
        return false;
    }
    const auto minimum = static_cast<float>(
        memApi_->MAPI_getIndParamMin(proxy->element(), proxy->param(), proxy->channel(), nullptr));
    const auto maximum = static_cast<float>(
        memApi_->MAPI_getIndParamMax(proxy->element(), proxy->param(), proxy->channel(), nullptr));
    // Equal limits mean the parameter is not in use, as in ZlmEditor::parameterInUse; the stored
    // range stays as it was.
    if (minimum == maximum) {
        return false;
    }
    bool changed = false;
    if (GetZKitMinValue(tag) != minimum) {
        SetZKitMinValue(tag, minimum);
        changed = true;
    }
    if (GetZKitMaxValue(tag) != maximum) {
        SetZKitMaxValue(tag, maximum);
        changed = true;
    }
    // One step out of the whole units in the range, both ends counted: limits 0 and 127 give
    // 1/128.
    const float resolution = 1.0f / (maximum - minimum + 1.0f);
    if (GetResolution(tag) != resolution) {
        SetResolution(tag, resolution);
        changed = true;
    }
    return changed;
}

void YJ5VParameterStorage::ZKitToDisplay(std::int64_t index, float value, char* text,
                                         std::int64_t length) const {
    TMemProxy_vst_rack_qx* proxy = GetMemProxyByHPXIndex(index);
    if (memApi_ == nullptr || proxy == nullptr) {
        YParameterStorageBase::ZKitToDisplay(index, value, text, length);
        return;
    }
    if (text == nullptr || length < 1) {
        return;
    }
    const int integer = static_cast<int>(value);
    std::string name;
    if (memApi_->MAPI_getRawStringForValue(proxy->element(), proxy->param(), proxy->channel(),
                                           integer, &name) == S_OK) {
        // length leaves out the terminator, so the buffer must hold length + 1 bytes. With length
        // 8, a name of 12 characters is cut to 8 and the zero goes to text[8].
        const std::size_t n = std::min(name.size(), static_cast<std::size_t>(length));
        std::memcpy(text, name.data(), n);
        text[n] = '\0';
    } else {
        std::snprintf(text, static_cast<std::size_t>(length) + 1, "%d", integer);
    }
    text[length] = '\0';
}
