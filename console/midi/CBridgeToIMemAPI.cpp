#include "console/midi/CBridgeToIMemAPI.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

CBridgeToIMemAPI::CBridgeToIMemAPI(ModelServiceIMemAPI_vst_rack_qx* memApi)
    : api(dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi)) {}

CBridgeToIMemAPI::~CBridgeToIMemAPI() = default;

bool CBridgeToIMemAPI::MAPI_writeMIDI(const void* data, int length) const {
    return api && api->MAPI_writeMIDI(data, length) >= 0;
}

bool CBridgeToIMemAPI::MAPI_readMIDIFromPort(int port, const void* data, int length, bool withoutF0,
                                             bool shortMessage) const {
    return api && api->MAPI_readMIDIFromPort(port, data, length, withoutF0, shortMessage) >= 0;
}

bool CBridgeToIMemAPI::isOnline() const {
    return api && api->onlineState() == 2;
}

bool CBridgeToIMemAPI::isBulkTransmitting() const {
    const auto* qtSide = api ? qobject_cast<const J5VQObject*>(api->MAPI_qself()) : nullptr;
    return qtSide && qtSide->isBulkTransmitting();
}

void CBridgeToIMemAPI::emitBulkError(Bulk::Error error) const {
    if (auto* qtSide = api ? qobject_cast<J5VQObject*>(api->MAPI_qself()) : nullptr)
        qtSide->emitBulkError(error);
}

bool CBridgeToIMemAPI::MAPI_isVoiceMode() const {
    return api && api->MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, false,
                                        nullptr) == 0;
}

bool CBridgeToIMemAPI::MAPI_isSavedParam() const {
    return false;
}

bool CBridgeToIMemAPI::MAPI_getSavedMultiParam(void*, int) const {
    return false;
}

bool CBridgeToIMemAPI::MAPI_getSavedArpeggioParam(void*, int) const {
    return false;
}

bool CBridgeToIMemAPI::MAPI_getSavedVoiceParam(void*, int, int) const {
    return false;
}

bool CBridgeToIMemAPI::MAPI_setSavedMultiParam(const void*, int) {
    return false;
}

bool CBridgeToIMemAPI::MAPI_setSavedArpeggioParam(const void*, int) {
    return false;
}

bool CBridgeToIMemAPI::MAPI_setSavedVoiceParam(const void*, int, int) {
    return false;
}

void CBridgeToIMemAPI::emitBulkTypeChange(Bulk::BulkType type) const {
    if (auto* qtSide = api ? qobject_cast<J5VQObject*>(api->MAPI_qself()) : nullptr)
        qtSide->emitBulkTypeChange(type);
}

bool CBridgeToIMemAPI::getFavoriteData(std::vector<char>& out) const {
    out.clear();
    if (api)
        api->getFavoriteData(out);
    return true;
}

bool CBridgeToIMemAPI::setFavoriteData(const std::vector<char>& data) {
    return api && api->setFavoriteData(data);
}
