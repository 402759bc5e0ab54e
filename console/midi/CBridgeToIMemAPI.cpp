#include "console/midi/CBridgeToIMemAPI.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

#include <algorithm>
#include <cstring>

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
    return api && api->MAPI_isVoiceMode();
}

bool CBridgeToIMemAPI::MAPI_isSavedParam() const {
    return api && api->MAPI_isSavedParam();
}

namespace {

// A kept image into a caller's buffer: as much of it as fits.
bool copyOut(HRESULT result, const QByteArray& image, void* buffer, int length) {
    if (result < 0)
        return false;
    if (buffer && length > 0)
        std::memcpy(buffer, image.constData(), std::min<std::size_t>(length, image.size()));
    return true;
}

QByteArray bytesOf(const void* data, int length) {
    return data && length > 0 ? QByteArray(static_cast<const char*>(data), length) : QByteArray();
}

} // namespace

bool CBridgeToIMemAPI::MAPI_getSavedMultiParam(void* buffer, int length) const {
    QByteArray image;
    return api && copyOut(api->MAPI_getSavedMultiParam(image), image, buffer, length);
}

bool CBridgeToIMemAPI::MAPI_getSavedArpeggioParam(void* buffer, int length) const {
    QByteArray image;
    return api && copyOut(api->MAPI_getSavedArpeggioParam(image), image, buffer, length);
}

bool CBridgeToIMemAPI::MAPI_getSavedVoiceParam(void* buffer, int length, int part) const {
    QByteArray image;
    return api && copyOut(api->MAPI_getSavedVoiceParam(image, part), image, buffer, length);
}

bool CBridgeToIMemAPI::MAPI_setSavedMultiParam(const void* image, int length) {
    return api && api->MAPI_setSavedMultiParam(bytesOf(image, length)) >= 0;
}

bool CBridgeToIMemAPI::MAPI_setSavedArpeggioParam(const void* image, int length) {
    return api && api->MAPI_setSavedArpeggioParam(bytesOf(image, length)) >= 0;
}

bool CBridgeToIMemAPI::MAPI_setSavedVoiceParam(const void* image, int length, int part) {
    return api && api->MAPI_setSavedVoiceParam(bytesOf(image, length), part) >= 0;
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
