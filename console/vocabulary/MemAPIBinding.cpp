#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "memapi/TMemProxy_vst_rack_qx.h"

namespace {

// Placeholder channel codes of a named address, resolved by the binding's indexes.
constexpr short kCurrentPart = -2;     // FE: channel := part - offset
constexpr short kCurrentBlock = -3;    // FD: element += index; channel := offset
constexpr short kCurrentElement = -4;  // FC: element += index; channel := part - offset
constexpr short kElementAndParam = -5; // FB: as FC, and param += parameter index

bool offsetsElement(short channel) {
    return channel == kCurrentBlock || channel == kCurrentElement || channel == kElementAndParam;
}

// The entry that serves part: a first entry with an explicit channel (or FD) and a real param,
// else the first whose channel window holds the part; -1 when none does.
int chooseEntry(const IMemAPI::TCompleteAddress& parsed, int part) {
    if (parsed.count < 1)
        return -1;
    const IMemAPI::TSingleAddress& first = parsed.entries[0];
    if ((first.channel >= -1 || first.channel == kCurrentBlock) && first.param >= 0)
        return 0;
    for (int i = 0; i < parsed.count; ++i) {
        const IMemAPI::TSingleAddress& entry = parsed.entries[i];
        if (entry.offset <= part && part < entry.offset + entry.count)
            return i;
    }
    return -1;
}

// An index of 0 or more is added to the base; without one the earlier binding's number stays
// (when there was one).
short offsetBy(short base, int index, short previous) {
    if (index >= 0)
        return static_cast<short>(base + index);
    return previous >= 0 ? previous : base;
}

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_assignServer(QObject* root, int part, int index,
                                                  int paramIndex) const {
    bindTree(root, part, [&] { assignServerAddress(root, index, paramIndex, part); });
    return S_OK;
}

void J5VIMemAPI_vst_rack_qx::assignServerAddress(QObject* object, int index, int paramIndex,
                                                 int part) const {
    if (!object || MAPI_closingDown(false) == S_OK)
        return;
    ApiLocker lock(*this);
    const QObjectList children = object->children();
    for (QObject* child : children)
        assignServerAddress(child, index, paramIndex, part);
    if (TMemProxy_vst_rack_qx* proxy = memProxyOf(object)) {
        ++proxy->silentCount;
        MAPI_assignServerAddress(proxy, static_cast<short>(index), static_cast<short>(paramIndex),
                                 static_cast<short>(part));
        --proxy->silentCount;
    }
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_assignServerAddress(TMemProxy_vst_rack_qx* proxy, short index,
                                                         short paramIndex, short part) const {
    if (part < -1 || !proxy)
        return E_FAIL;
    ApiLocker lock(*this);
    assignServerInit(proxy);
    if (proxy->parsedAddress.count >= 1) {
        const short previousElement = proxy->element();
        const short previousParam = proxy->param();
        if (part == -1)
            part = proxy->channel() < 0 ? short{0} : proxy->channel();
        const int chosen = chooseEntry(proxy->parsedAddress, part);
        if (chosen >= 0) {
            IMemAPI::TSingleAddress address = proxy->parsedAddress.entries[chosen];
            if (offsetsElement(address.channel))
                address.element = offsetBy(address.element, index, previousElement);
            if (address.channel == kElementAndParam)
                address.param = offsetBy(address.param, paramIndex, previousParam);
            if (address.channel == kCurrentBlock)
                address.channel = address.offset;
            else if (address.channel <= kCurrentPart && address.channel >= kElementAndParam)
                address.channel = static_cast<short>(part - address.offset);
            proxy->address = address;
            proxy->connected = true;
        }
    }
    proxy->applyConnection(part);
    return part < 0 ? E_FAIL : S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_assignServerBlock(QObject* root, int block) const {
    return MAPI_assignServer(root, 0, block, -1);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_assignServerPart(QObject* root, int part) const {
    return MAPI_assignServer(root, part, -1, -1);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_assignServerPartBlock(QObject* root, int part,
                                                           int block) const {
    return MAPI_assignServer(root, part, block, -1);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_assignServerPartElement(QObject* root, int part,
                                                             int element) const {
    return MAPI_assignServer(root, part, element, -1);
}
