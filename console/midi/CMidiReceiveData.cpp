#include "console/midi/CMidiReceiveData.h"

using namespace J5VEditorMidi_vst_rack_qx;

const CThinOkMessageList CMidiReceiveData::m_thinOkMessageList;

CThinOkMessageList::CThinOkMessageList() {
    for (unsigned char part = 0; part < 16; ++part) {
        CParameterChange change;
        change.setAddress(kPartVolumeAdrs.withMiddle(part));
        list.push_back(change);
    }
}

bool CThinOkMessageList::compare(const unsigned char* bytes, int length) const {
    // Every received message asks this; the entries differ only in their address, so the kind
    // of message is checked once.
    if (list.empty() || !list.front().compareMessageKind(length, bytes))
        return false;
    const Address address = list.front().getAddress(length, bytes);
    for (const CParameterChange& entry : list)
        if (entry.getAddress() == address)
            return true;
    return false;
}

CMidiReceiveData::CMidiReceiveData(const unsigned char* bytes, int length)
    : m_bytes(bytes, bytes + (length > 0 ? length : 0)),
      m_thinOutOk(m_thinOkMessageList.compare(m_bytes.data(), this->length())) {}
