#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/ports/CPortNameHost.h"
#include "console/types/VstIVstConnect.h"
#include "genericeditor/TMIDIProxyInOut.h"
#include "transport/IMIDIPortAccessor.h"

IMIDIPortAccessor_vst_rack_qx* CMemAPIPortNameHost::portAccessor() const {
    // The port pair of index 0 is the editor host's input/output object, which also lists the
    // ports it can open.
    return memApi ? dynamic_cast<IMIDIPortAccessor_vst_rack_qx*>(memApi->MAPI_ioProxy(0)) : nullptr;
}

VSTHostType::HostType CMemAPIPortNameHost::hostType() const {
    return memApi ? memApi->MAPI_getVSTHostType() : VSTHostType::kHostTypeNone;
}

bool CMemAPIPortNameHost::hostOutputPorts(QList<HostOutputPort>& out) const {
    const std::vector<VSTiMidiPort::MidiOutPortInfo>* offered =
        memApi ? memApi->MAPI_getMidiOutPortList() : nullptr;
    if (!offered)
        return false;
    // The host's texts end at their first zero, as the plug-in side hands them over.
    for (const VSTiMidiPort::MidiOutPortInfo& port : *offered)
        out.append(
            {QString::fromUtf8(port.name.c_str()), QString::fromLatin1(port.identifier.c_str())});
    return true;
}
