#include "console/midi/CBridgeToIMemAPI.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"

CBridgeToIMemAPI::CBridgeToIMemAPI(ModelServiceIMemAPI_vst_rack_qx* memApi)
    : api(dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi)) {}

CBridgeToIMemAPI::~CBridgeToIMemAPI() = default;

bool CBridgeToIMemAPI::MAPI_writeMIDI(const void* data, int length) const {
    return api && api->MAPI_writeMIDI(data, length) >= 0;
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

void CBridgeToIMemAPI::emitBulkTypeChange(Bulk::BulkType type) const {
    if (auto* qtSide = api ? qobject_cast<J5VQObject*>(api->MAPI_qself()) : nullptr)
        qtSide->emitBulkTypeChange(type);
}

bool CBridgeToIMemAPI::getFavoriteData(std::vector<char>& out) const {
    return api && api->getFavoriteData(out);
}

bool CBridgeToIMemAPI::setFavoriteData(const std::vector<char>& data) const {
    return api && api->setFavoriteData(data);
}
