#include "utilities/Y_GUID.h"

#include <QByteArray>

#include <cstring>

namespace NS_Utilities_vst_rack_qx {

Y_GUID guidInTextOrder(const QUuid& uuid) {
    Y_GUID guid(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const QByteArray bytes = uuid.toRfc4122();
    std::memcpy(&guid, bytes.constData(), sizeof guid);
    return guid;
}

QUuid uuidFromTextOrder(const Y_GUID& guid) {
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(&guid), sizeof guid));
}

CFUUIDBytes cfuuidBytes(const Y_GUID& guid) {
    CFUUIDBytes id{};
    for (int i = 0; i < 4; ++i)
        id.bytes[i] = static_cast<std::uint8_t>(guid.Data1 >> (24 - 8 * i));
    id.bytes[4] = static_cast<std::uint8_t>(guid.Data2 >> 8);
    id.bytes[5] = static_cast<std::uint8_t>(guid.Data2);
    id.bytes[6] = static_cast<std::uint8_t>(guid.Data3 >> 8);
    id.bytes[7] = static_cast<std::uint8_t>(guid.Data3);
    std::memcpy(id.bytes + 8, guid.Data4, 8);
    return id;
}

} // namespace NS_Utilities_vst_rack_qx
