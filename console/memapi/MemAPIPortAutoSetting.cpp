// The automatic port setting: a free instrument's ports chosen by their names, written into the
// port preferences and reserved until an instance takes them into use.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/ports/CAsyncManager.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/ports/PortRegistry.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/TMIDIProxyInOut.h"
#include "transport/IMIDIPortAccessor.h"

#include <QMutexLocker>

namespace {

using namespace EditorValues;
using J5VMemAPIConstants::matchesWhole;

// A list entry of a port or device that is not complete.
const QRegularExpression kIncompletePortRE(QStringLiteral("^! .*"));

QUuid storedIdentity(const IPrefsQuery& prefs, int id) {
    return QUuid::fromString(prefs.getProperty(id).toString());
}

QString identityText(const QUuid& identity) {
    return identity.toString(QUuid::WithBraces);
}

template <typename List> bool inside(const List& list, int position) {
    return position >= 0 && position < list.size();
}

} // namespace

bool J5VIMemAPI_vst_rack_qx::MAPI_portPrefsAutoSettting() {
    ApiLocker lock(*this);
    if (m_portNameManager)
        m_portNameManager->renew();
    if (!MAPI_prefs())
        return false;
    QMutexLocker portLock(&J5VMemAPIConstants::portMutex());
    const bool automatic = PortRegistry::process().anyTakenOrReserved() || !portPrefsAlreadySet() ||
                           (m_qself && m_qself->isNewDocument() &&
                            readValue(kEditFlag, kEditFlagAll, 0) == 0 && !isUserPrefsPort());
    if (!automatic)
        return false;
    return portPrefsAutoSettting_HBUS() || portPrefsAutoSettting_USB();
}

bool J5VIMemAPI_vst_rack_qx::portPrefsAlreadySet() {
    IPrefsQuery* prefs = MAPI_prefs();
    if (!prefs)
        return false;
    const bool standalone = isStandalone();
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone);
    if (portType() == kAsyncPortType) {
        const bool output = standalone
                                ? !storedIdentity(*prefs, ids.midiOutputHbus).isNull()
                                : !prefs->getProperty(ids.hostOutputHbus).toString().isEmpty();
        return output || prefs->getProperty(ids.asyncDeviceGuid).toULongLong() != 0;
    }
    const bool output = standalone ? !prefs->getGUID(true).isNull()
                                   : !prefs->getProperty(ids.hostOutputUsb).toString().isEmpty();
    return output || !storedIdentity(*prefs, ids.editorInput).isNull() ||
           !storedIdentity(*prefs, ids.editorOutput).isNull();
}

bool J5VIMemAPI_vst_rack_qx::isUserPrefsPort() {
    // The editor host's port pair also lists the ports it knows.
    auto* accessor = dynamic_cast<IMIDIPortAccessor_vst_rack_qx*>(midiProxy);
    IPrefsQuery* prefs = MAPI_prefs();
    if (!accessor || !prefs)
        return false;
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(isStandalone());
    if (portType() == kAsyncPortType) {
        unsigned long long guid = prefs->getProperty(ids.asyncDeviceGuid).toULongLong();
        unsigned int portId = prefs->getProperty(ids.asyncPortId).toUInt();
        if (!m_asyncManager || !m_asyncManager->openDevPort(guid, portId))
            return false;
        m_asyncManager->releaseDevPort();
        return true;
    }
    const struct {
        int identity;
        int name;
        bool output;
    } editorPorts[] = {{ids.editorInput, ids.editorInputName, false},
                       {ids.editorOutput, ids.editorOutputName, true}};
    for (const auto& port : editorPorts) {
        if (accessor->portName(storedIdentity(*prefs, port.identity)) ==
                QLatin1String(J5VMemAPIConstants::kUnknownPortName) &&
            findPortGUID(prefs->getProperty(port.name).toString(), port.output).isNull())
            return false;
    }
    return true;
}

bool J5VIMemAPI_vst_rack_qx::portPrefsAutoSettting_HBUS() {
    IPrefsQuery* prefs = MAPI_prefs();
    if (!prefs || !m_portNameManager)
        return false;
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    PortRegistry& registry = PortRegistry::process();
    const bool standalone = isStandalone();
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone);

    // The first free MIDI output that names an instrument's first port on the network. When
    // every such output is taken, none is set: another instance sends on it.
    QUuid output;
    QString hostOutput;
    QString outputName;
    const QStringList outputs = standalone ? m_portNameManager->getHBUSSortedPortNameList(true)
                                           : m_portNameManager->getHBUSSortedVSTOutPortNameList();
    for (int k = 0; k < outputs.size(); ++k) {
        if (!matchesWhole(J5VMemAPIConstants::FWhBusPort1Name(), outputs.at(k)))
            continue;
        if (standalone) {
            const QUuid identity = m_portNameManager->getPortGUIDFromHBUSSortedList(k, true);
            if (registry.isTaken(identity))
                continue;
            output = identity;
        } else {
            const QString identifier =
                m_portNameManager->getVSTOutPortIdentifierFromHBUSSortedList(k);
            if (registry.isTaken(identifier))
                continue;
            hostOutput = identifier;
        }
        outputName = outputs.at(k);
        break;
    }

    // Entry 0, "Not Assigned", is never chosen.
    const QStringList ports = m_asyncManager ? m_asyncManager->getDevPortNameList() : QStringList();
    int chosen = -1;
    unsigned long long guid = 0;
    unsigned int portId = 0;
    for (int i = 1; i < ports.size() && chosen < 0; ++i) {
        if (matchesWhole(kIncompletePortRE, ports.at(i)) ||
            !m_asyncManager->getDevGuidPortIdFromIndex(i, guid, portId) ||
            registry.isTaken(AsyncPortKey{guid, portId}))
            continue;
        chosen = i;
    }
    if (chosen < 0)
        return false;

    prefs->setProperty(ids.portType, kAsyncPortType);
    if (standalone) {
        prefs->setProperty(ids.midiOutputHbus, identityText(output));
        prefs->setProperty(ids.midiOutputHbusName, outputName);
    } else {
        prefs->setProperty(ids.hostOutputHbusName, outputName);
        prefs->setProperty(ids.hostOutputHbus, hostOutput);
    }
    prefs->setProperty(ids.clearedByHbus, QString());
    prefs->setProperty(ids.asyncDeviceGuid, QVariant::fromValue<qulonglong>(guid));
    prefs->setProperty(ids.asyncPortId, QVariant::fromValue<uint>(portId));
    prefs->setProperty(ids.asyncPortName, ports.at(chosen));

    if (standalone && !outputName.isEmpty())
        registry.reservedMIDI.append(output);
    if (!standalone && !hostOutput.isEmpty())
        registry.reservedVSTMIDI.append(hostOutput);
    registry.reservedASync.append(AsyncPortKey{guid, portId});
    return true;
}

bool J5VIMemAPI_vst_rack_qx::portPrefsAutoSettting_USB() {
    IPrefsQuery* prefs = MAPI_prefs();
    if (!prefs || !m_portNameManager)
        return false;
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    const bool standalone = isStandalone();
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone);
    const CMidiPortNameManager& manager = *m_portNameManager;
    const QStringList merged = manager.getMergedPortNameList();
    const QStringList inputs = manager.getPortNameList(false);
    const QStringList outputs = manager.getPortNameList(true);
    const QStringList hostOutputs = manager.getVSTOutPortNameList();

    for (int i = 0; i < merged.size(); ++i) {
        if (merged.at(i) == kNotAssignedPortName || matchesWhole(kIncompletePortRE, merged.at(i)))
            continue;
        QUuid midiOutput, editorInput, editorOutput;
        QString midiOutputName, hostOutput, editorInputName, editorOutputName;
        const int port1 = manager.getOutputPort1FromMergedPort(i);
        const int input4 = manager.getInputPort4FromMergedPort(i);
        const int output4 = manager.getOutputPort4FromMergedPort(i);
        if (standalone && inside(outputs, port1)) {
            midiOutputName = outputs.at(port1);
            midiOutput = manager.getPortGUID(port1, true);
        } else if (!standalone && inside(hostOutputs, port1)) {
            midiOutputName = hostOutputs.at(port1);
            hostOutput = manager.getVSTOutPortIdentifier(port1);
        }
        if (inside(inputs, input4)) {
            editorInputName = inputs.at(input4);
            editorInput = manager.getPortGUID(input4, false);
        }
        if (inside(outputs, output4)) {
            editorOutputName = outputs.at(output4);
            editorOutput = manager.getPortGUID(output4, true);
        }
        if (!isUsingReservedPort(editorInput, midiOutput, editorOutput, hostOutput))
            continue;

        prefs->setProperty(ids.portType, 0);
        if (standalone) {
            prefs->setProperty(ids.midiOutputUsb, identityText(midiOutput));
            prefs->setProperty(ids.midiOutputUsbName, midiOutputName);
        } else {
            prefs->setProperty(ids.hostOutputUsbName, midiOutputName);
            prefs->setProperty(ids.hostOutputUsb, hostOutput);
        }
        prefs->setProperty(ids.editorInput, identityText(editorInput));
        prefs->setProperty(ids.editorInputName, editorInputName);
        prefs->setProperty(ids.editorOutput, identityText(editorOutput));
        prefs->setProperty(ids.editorOutputName, editorOutputName);
        prefs->setProperty(ids.instrumentName, merged.at(i));

        PortRegistry& registry = PortRegistry::process();
        if (standalone)
            registry.reservedMIDI.append(midiOutput);
        else
            registry.reservedVSTMIDI.append(hostOutput);
        registry.reservedMIDI.append(editorInput);
        registry.reservedMIDI.append(editorOutput);
        return true;
    }
    return false;
}

bool J5VIMemAPI_vst_rack_qx::isUsingReservedPort(const QUuid& editorInput, const QUuid& midiOutput,
                                                 const QUuid& editorOutput,
                                                 const QString& hostOutput) {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    const PortRegistry& registry = PortRegistry::process();
    if (registry.isTaken(editorInput) || registry.isTaken(editorOutput))
        return false;
    return isStandalone() ? !registry.isTaken(midiOutput) : !registry.isTaken(hostOutput);
}

QUuid J5VIMemAPI_vst_rack_qx::findPortGUID(const QString& name, bool output) const {
    if (!m_portNameManager)
        return {};
    const qsizetype at = m_portNameManager->getPortNameList(output).indexOf(name);
    if (at >= 0)
        return m_portNameManager->getPortGUID(static_cast<int>(at), output);
    // A port chosen by hand is stored under its full name, and the instrument may be in another
    // USB socket now: the stored port is present when the ports would be opened from it.
    return m_portNameManager->findPortByName(name, output);
}

QString J5VIMemAPI_vst_rack_qx::findVSTOutPortIdentifier(const QString& name) const {
    if (!m_portNameManager)
        return {};
    const qsizetype at = m_portNameManager->getVSTOutPortNameList().indexOf(name);
    return at >= 0 ? m_portNameManager->getVSTOutPortIdentifier(static_cast<int>(at)) : QString();
}
