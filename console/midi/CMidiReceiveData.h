#pragma once

#include "console/midi/J5VEditorMidiMessages.h"

#include <vector>

// The messages whose older queued copies may be dropped when a newer one of the same address
// waits behind them: the part volumes, which a fader moved on the instrument sends in bursts.
class CThinOkMessageList {
public:
    CThinOkMessageList();
    // A parameter change at one of the listed addresses.
    bool compare(const unsigned char* bytes, int length) const;

private:
    std::vector<J5VEditorMidi_vst_rack_qx::CParameterChange> list;
};

// One received message in a receive queue: its own copy of the bytes and whether it may be
// thinned out.
class CMidiReceiveData {
public:
    CMidiReceiveData(const unsigned char* bytes, int length);

    const unsigned char* data() const { return m_bytes.data(); }
    int length() const { return static_cast<int>(m_bytes.size()); }
    bool thinOutOk() const { return m_thinOutOk; }

    static const CThinOkMessageList m_thinOkMessageList;

private:
    std::vector<unsigned char> m_bytes;
    bool m_thinOutOk;
};
