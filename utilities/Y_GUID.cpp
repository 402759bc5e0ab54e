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

} // namespace NS_Utilities_vst_rack_qx
