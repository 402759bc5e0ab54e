// The port preferences becoming open ports, and the process's registry of the ports in use.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/ports/CAsyncManager.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/ports/PortRegistry.h"
#include "console/types/VstIVstConnect.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/TMIDIProxyInOut.h"

#include <QMutexLocker>

namespace {

constexpr short kDeviceNumberParam = 24;

QUuid storedIdentity(const IPrefsQuery& prefs, int id) {
    return QUuid::fromString(prefs.getProperty(id).toString());
}

QString identityText(const QUuid& identity) {
    return identity.toString(QUuid::WithBraces);
}

// Whether another instance (or this one) uses or has reserved the port.
template <typename Port> bool takenNow(const Port& port) {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    return PortRegistry::process().isTaken(port);
}

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setPortsFromPreferences(bool check) {
    ApiLocker lock(*this);
    IPrefsQuery* prefs = MAPI_prefs();
    if (!prefs)
        return E_FAIL;
    setMIDIPortsFromPref(check);
    setEditorPortsFromPref(check);
    m_editorPortConnected = editorPortsOfSettingsOpen();
    MAPI_setIndParam(DeviceAddresses::kSystemParam8, kDeviceNumberParam, 0,
                     static_cast<int>(prefs->getProperty(kPrefDeviceNumberId).toUInt()), ~0u,
                     IMemAPI::kPostNotify);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::setMIDIPortsFromPref(bool check) {
    IPrefsQuery* prefs = MAPI_prefs();
    const bool standalone = isStandalone();
    if (!prefs || (standalone && !midiProxy))
        return E_FAIL;
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone);
    const bool hbus = portType() == kAsyncPortType;
    CMidiPortNameManager* manager = m_portNameManager;

    if (!standalone) {
        const int idPref = hbus ? ids.hostOutputHbus : ids.hostOutputUsb;
        const int namePref = hbus ? ids.hostOutputHbusName : ids.hostOutputUsbName;
        QString identifier = prefs->getProperty(idPref).toString();
        QString found = manager ? manager->getValidVSTOutPortIdentifier(
                                      identifier, prefs->getProperty(namePref).toString())
                                : QString();
        if (!found.isEmpty()) {
            if (check && takenNow(found))
                found.clear();
            if (found != identifier) {
                identifier = found;
                prefs->setProperty(idPref, identifier);
            }
        }
        MAPI_setMidiOutPort(identifier.toLatin1().constData());
        vstPortChange(identifier);
        return S_OK;
    }

    QUuid pair[2] = {prefs->getGUID(false), prefs->getGUID(true)};
    // The input only listens: two instances may share it.
    const QUuid input =
        manager ? manager->getValidPortGUID(pair[0],
                                            prefs->getProperty(ids.midiInputName).toString(), false)
                : QUuid();
    if (!input.isNull() && input != pair[0]) {
        pair[0] = input;
        prefs->setProperty(ids.midiInput, identityText(input));
    }
    const int outputPref = hbus ? ids.midiOutputHbus : ids.midiOutputUsb;
    const int outputNamePref = hbus ? ids.midiOutputHbusName : ids.midiOutputUsbName;
    QUuid output = manager ? manager->getValidPortGUID(
                                 pair[1], prefs->getProperty(outputNamePref).toString(), true)
                           : QUuid();
    if (!output.isNull()) {
        if (check && takenNow(output))
            output = QUuid();
        if (output != pair[1]) {
            pair[1] = output;
            prefs->setProperty(outputPref, identityText(output));
        }
    }
    const int result = midiProxy->selectPorts(pair, 0);
    portChange(pair, 0);
    return result;
}

HRESULT J5VIMemAPI_vst_rack_qx::setEditorPortsFromPref(bool check) {
    IPrefsQuery* prefs = MAPI_prefs();
    if (!m_editorProxy || !prefs)
        return E_FAIL;
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(isStandalone());
    HRESULT result = S_OK;

    if (portType() == kAsyncPortType) {
        AsyncPortKey port{prefs->getProperty(ids.asyncDeviceGuid).toULongLong(),
                          prefs->getProperty(ids.asyncPortId).toUInt()};
        if (check && takenNow(port)) {
            prefs->setProperty(ids.asyncDeviceGuid, 0);
            prefs->setProperty(ids.asyncPortId, 0);
            asyncChange(0, 0);
        } else {
            const QString storedName = prefs->getProperty(ids.asyncPortName).toString();
            const QStringList list =
                m_asyncManager ? m_asyncManager->getDevPortNameList() : QStringList();
            unsigned long long guid = port.deviceGuid;
            unsigned int portId = port.portId;
            bool opened = m_asyncManager && m_asyncManager->openDevPort(guid, portId);
            if (!opened) {
                // The numbers may have changed while the device stayed: try its name.
                unsigned long long foundGuid = 0;
                unsigned int foundPort = 0;
                const qsizetype byName = list.indexOf(storedName);
                if (byName >= 0 && m_asyncManager->getDevGuidPortIdFromIndex(
                                       static_cast<int>(byName), foundGuid, foundPort)) {
                    guid = foundGuid;
                    portId = foundPort;
                    opened = m_asyncManager->openDevPort(guid, portId);
                }
            }
            result = opened ? S_OK : E_FAIL;
            asyncChange(guid, portId);
            const int index = m_asyncManager ? m_asyncManager->getPortIndex(guid, portId) : -1;
            if (index >= 0 && index < list.size())
                prefs->setProperty(ids.asyncPortName, list.at(index));
        }
        // The network port carries the traffic: the USB editor ports are given up.
        const QUuid none[2];
        m_editorProxy->selectPorts(none, 1);
        portChange(none, 1);
    } else {
        QUuid pair[2] = {storedIdentity(*prefs, ids.editorInput),
                         storedIdentity(*prefs, ids.editorOutput)};
        const int identityPrefs[2] = {ids.editorInput, ids.editorOutput};
        const int namePrefs[2] = {ids.editorInputName, ids.editorOutputName};
        for (int direction = 0; direction < 2; ++direction) {
            QUuid found =
                m_portNameManager
                    ? m_portNameManager->getValidPortGUID(
                          pair[direction], prefs->getProperty(namePrefs[direction]).toString(),
                          direction == 1)
                    : QUuid();
            if (found.isNull())
                continue;
            if (check && takenNow(found))
                found = QUuid();
            if (found != pair[direction]) {
                pair[direction] = found;
                prefs->setProperty(identityPrefs[direction], identityText(found));
            }
        }
        m_editorProxy->selectPorts(pair, 1);
        portChange(pair, 1);
        if (m_asyncManager)
            m_asyncManager->releaseDevPort();
        asyncChange(0, 0);
    }
    updateGlMemAPIList();
    return result;
}

void J5VIMemAPI_vst_rack_qx::portChange(const QUuid pair[2], int index) {
    if (index < 0 || index > 1)
        return;
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    PortRegistry& registry = PortRegistry::process();
    for (int direction = 0; direction < 2; ++direction) {
        PortRegistry::removeFirst(registry.usingMIDI, m_currentPorts[index][direction]);
        if (!pair[direction].isNull())
            registry.usingMIDI.append(pair[direction]);
        m_currentPorts[index][direction] = pair[direction];
        PortRegistry::removeFirst(registry.reservedMIDI, pair[direction]);
    }
}

void J5VIMemAPI_vst_rack_qx::vstPortChange(const QString& identifier) {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    PortRegistry& registry = PortRegistry::process();
    PortRegistry::removeFirst(registry.usingVSTMIDI, m_vstMidiPortName);
    if (!identifier.isEmpty())
        registry.usingVSTMIDI.append(identifier);
    m_vstMidiPortName = identifier;
    PortRegistry::removeFirst(registry.reservedVSTMIDI, identifier);
}

void J5VIMemAPI_vst_rack_qx::asyncChange(std::uint64_t deviceGuid, std::uint32_t portId) {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    PortRegistry& registry = PortRegistry::process();
    PortRegistry::removeFirst(registry.usingASync,
                              AsyncPortKey{m_currentAsyncGuid, m_currentAsyncPortId});
    const AsyncPortKey port{deviceGuid, portId};
    if (deviceGuid != 0)
        registry.usingASync.append(port);
    m_currentAsyncGuid = deviceGuid;
    m_currentAsyncPortId = portId;
    PortRegistry::removeFirst(registry.reservedASync, port);
}

void J5VIMemAPI_vst_rack_qx::currentAsyncPort(std::uint64_t& deviceGuid,
                                              std::uint32_t& portId) const {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    deviceGuid = m_currentAsyncGuid;
    portId = m_currentAsyncPortId;
}

void J5VIMemAPI_vst_rack_qx::MAPI_releaseMidiPort() {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    PortRegistry& registry = PortRegistry::process();
    for (const auto& pair : m_currentPorts)
        for (const QUuid& port : pair)
            PortRegistry::removeFirst(registry.usingMIDI, port);
    PortRegistry::removeFirst(registry.usingASync,
                              AsyncPortKey{m_currentAsyncGuid, m_currentAsyncPortId});
    PortRegistry::removeFirst(registry.usingVSTMIDI, m_vstMidiPortName);
    removeFromGlMemAPIList();
    // The ports given back may be what a waiting instance looks for.
    const QList<J5VIMemAPI_vst_rack_qx*> waiting = waitingMemAPIs();
    if (!waiting.isEmpty()) {
        waiting.first()->removeFromGlMemAPIList();
        waiting.first()->MAPI_portRescan();
    }
}

void J5VIMemAPI_vst_rack_qx::MAPI_releaseAsync() {
    if (m_asyncManager)
        m_asyncManager->releaseDevPort();
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getAsyncPortNameList(QStringList& list) {
    list = m_asyncManager ? m_asyncManager->getDevPortNameList() : QStringList();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getAsyncPortIndex(int& index, std::uint64_t& deviceGuid,
                                                       std::uint32_t portId) {
    const unsigned long long guid = deviceGuid;
    index = m_asyncManager ? m_asyncManager->getPortIndex(guid, portId) : -1;
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getAsyncDevGuidPortIdFromIndex(int index,
                                                                    std::uint64_t& deviceGuid,
                                                                    std::uint32_t& portId) {
    unsigned long long guid = 0;
    unsigned int port = 0;
    if (!m_asyncManager || !m_asyncManager->getDevGuidPortIdFromIndex(index, guid, port))
        return E_FAIL;
    deviceGuid = guid;
    portId = port;
    return S_OK;
}
