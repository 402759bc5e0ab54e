#include "console/midi/CBridgeToIMemAPI.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

namespace {

// Where the instance's favourites live in the in-memory store.
QByteArray favoritePath(const J5VIMemAPI_vst_rack_qx& api) {
    return (api.userTemplateFolder() + QStringLiteral("/contents/current/favorite.fvt"))
        .toLocal8Bit();
}

} // namespace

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

bool CBridgeToIMemAPI::getFavoriteData(std::vector<char>& out) const {
    out.clear();
    if (api)
        J5VAssistant_vst_rack_qx::getContentsData(favoritePath(*api).constData(), &out);
    return true;
}

bool CBridgeToIMemAPI::setFavoriteData(const std::vector<char>& data) {
    if (!api)
        return false;
    const QByteArray path = favoritePath(*api);
    J5VAssistant_vst_rack_qx::removeContents(path.constData());
    if (!data.empty())
        J5VAssistant_vst_rack_qx::appendContents(path.constData(), data.data(), data.size(), false);
    return true;
}
