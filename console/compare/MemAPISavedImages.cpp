#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/maps/EditorValues.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

using namespace EditorValues;

// The part settings that travel with a part's voice, in the record's order.
constexpr short kMultiWithVoiceParams[] = {3,  8,  9,  18, 21, 22, 23, 44, 45,
                                           46, 47, 48, 49, 50, 51, 52, 53, 54};
constexpr qsizetype kMultiWithVoiceSize =
    static_cast<qsizetype>(std::size(kMultiWithVoiceParams) * sizeof(std::int32_t));

bool isPart(int part) {
    return part >= 0 && part < ImageSets::kPartCount;
}

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getMultiWithVoiceParam(QByteArray& record, int part) const {
    if (!isPart(part))
        return E_FAIL;
    QByteArray read(kMultiWithVoiceSize, '\0');
    for (std::size_t i = 0; i < std::size(kMultiWithVoiceParams); ++i) {
        const std::int32_t value = readValue(kMultiPartParam8, kMultiWithVoiceParams[i], part);
        std::memcpy(read.data() + i * sizeof value, &value, sizeof value);
    }
    record = read;
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setMultiWithVoiceParam(const QByteArray& record, int part) {
    if (!isPart(part) || record.size() != kMultiWithVoiceSize)
        return E_FAIL;
    for (std::size_t i = 0; i < std::size(kMultiWithVoiceParams); ++i) {
        std::int32_t value = 0;
        std::memcpy(&value, record.constData() + i * sizeof value, sizeof value);
        writeEditorValue(kMultiPartParam8, kMultiWithVoiceParams[i], part, value);
    }
    return S_OK;
}

bool J5VIMemAPI_vst_rack_qx::MAPI_isVoiceMode() const {
    return m_voiceMode;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_cancelLibrary() {
    if (!m_qself)
        return E_FAIL;
    emit m_qself->cancelLibrary();
    return S_OK;
}
