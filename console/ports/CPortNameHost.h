#pragma once

#include "console/types/VSTHostType.h"

#include <QList>
#include <QString>

class IMIDIPortAccessor_vst_rack_qx;
class J5VIMemAPI_vst_rack_qx;

// What the port-name manager asks of the memory API that owns it.
class CPortNameHost {
public:
    struct HostOutputPort {
        QString name;       // decoded from UTF-8
        QString identifier; // ASCII
    };
    virtual ~CPortNameHost() = default;
    // The port pair's view of the system's ports; null without one.
    virtual IMIDIPortAccessor_vst_rack_qx* portAccessor() const = 0;
    virtual VSTHostType::HostType hostType() const = 0;
    // The host's MIDI outputs; false when the host offers none.
    virtual bool hostOutputPorts(QList<HostOutputPort>& out) const = 0;
};

// The device memory API as the manager's host: the port pair it is associated with, the host
// kind the plug-in side reports, and the MIDI outputs the host offers the plug-in (none without
// a plug-in side, or from a host that lists none).
class CMemAPIPortNameHost : public CPortNameHost {
public:
    explicit CMemAPIPortNameHost(J5VIMemAPI_vst_rack_qx* api) : memApi(api) {}
    IMIDIPortAccessor_vst_rack_qx* portAccessor() const override;
    VSTHostType::HostType hostType() const override;
    bool hostOutputPorts(QList<HostOutputPort>& out) const override;

private:
    J5VIMemAPI_vst_rack_qx* memApi;
};
