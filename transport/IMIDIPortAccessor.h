#pragma once

#include <QMap>
#include <QString>
#include <QUuid>

// Port map: identity of a port -> 'number;name', number being the port's 1-based position in
// the MIDI system's list of sources or destinations when the map was built.
using TMIDIPortMap = QMap<QUuid, QString>;

// The MIDI ports the editor knows, each by a stable identity and a name, one map for inputs and
// one for outputs (output true selects the outputs). Shared between libraries: the transport
// queries it, and the editor host's MIDI object implements it itself.
class IMIDIPortAccessor_vst_rack_qx {
public:
    // Ends the use of the accessor.
    virtual void Release() = 0;
    // Identity of the port whose name (the part after ';') equals name; inputs are searched
    // first, then outputs, whatever output says. The null identity when none matches.
    virtual QUuid portIdentity(const QString& name, bool output) const = 0;
    // The whole map text 'number;name' of identity (inputs first), or "<unknown port name>".
    virtual QString portName(const QUuid& identity) const = 0;
    virtual int numberOfPlugs(bool output) const = 0;
    virtual const TMIDIPortMap& plugs(bool output) const = 0;
    virtual ~IMIDIPortAccessor_vst_rack_qx() = default;
};
