// Rescanning the ports and reflecting the MIDI and audio port preferences.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/UserPreferences.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/HostAudioPorts.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/types/VstIVstConnect.h"
#include "genericeditor/IClientServices.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/TMIDIProxyInOut.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/events/MPEventRecords.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstring>

namespace {

using namespace EditorValues;

// Whether the editor's stored ports are present under identities other than the stored ones:
// the instrument plugged into another USB socket (or back under another sequencer client
// number) has ports of other names, which the ports' stored names still find.
bool storedPortsElsewhere(const CMidiPortNameManager& manager, const IPrefsQuery& prefs,
                          const PortPreferenceIds& ids) {
    bool moved = false;
    const int identities[2] = {ids.editorInput, ids.editorOutput};
    const int names[2] = {ids.editorInputName, ids.editorOutputName};
    for (int direction = 0; direction < 2; ++direction) {
        const QUuid stored = QUuid::fromString(prefs.getProperty(identities[direction]).toString());
        const QUuid found = manager.getValidPortGUID(
            stored, prefs.getProperty(names[direction]).toString(), direction == 1);
        if (found.isNull())
            return false;
        moved = moved || found != stored;
    }
    return moved;
}

} // namespace

void J5VIMemAPI_vst_rack_qx::MAPI_portRescan() {
    if (NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        // The timer goes with the Qt side, so a rescan never outlives the instance.
        if (m_qself)
            QTimer::singleShot(kPortRescanDelayMs, m_qself, [this] { MAPI_doPortRescan(); });
        return;
    }
    if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher)
        QCoreApplication::postEvent(dispatcher,
                                    new TMarshallEvent_vst_rack_qx(m_qself, &portRescan_bridge));
}

void J5VIMemAPI_vst_rack_qx::portRescan_bridge(QObject* object) {
    auto* qtSide = qobject_cast<J5VQObject*>(object);
    if (qtSide && qtSide->deviceMemApi())
        qtSide->deviceMemApi()->MAPI_portRescan();
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_doPortRescan() {
    IPrefsQuery* prefs = MAPI_prefs();
    if (MAPI_closingDown(false) != E_FAIL || !prefs)
        return E_FAIL;
    // The user may have chosen other ports in another instance meanwhile.
    UserPreferences::read(prefs);
    MAPI_reflectionMidiAudioPortPreferences(false);
    if (!MAPI_isEditorPortConnection())
        return S_OK;
    if (m_qself)
        emit m_qself->portReconfigured();
    IClientServices* services = MAPI_cs();
    if (!services)
        return S_OK;
    QWidget* mainWidget = nullptr;
    if (services->CS_mainWidget(&mainWidget) >= 0 && mainWidget)
        MAPI_openSyncDialog(preference(kPrefSyncWhenConnected, 0) != 0, true, true);
    else
        MAPI_VSTNoScreenSync();
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_MPNotify(const tagMPMSG& message) {
    if (std::memcmp(message.id, &HostIds::PortsChangedMessage, sizeof message.id) != 0)
        return ModelServiceIMemAPI_vst_rack_qx::MAPI_MPNotify(message);
    const bool connected = editorPortsOfSettingsOpen();
    const bool cameBack = connected && !m_editorPortConnected;
    m_editorPortConnected = connected;
    bool movedHere = false;
    if (!connected && portType() != kAsyncPortType && m_portNameManager && MAPI_prefs()) {
        ApiLocker lock(*this);
        m_portNameManager->renew();
        movedHere = storedPortsElsewhere(*m_portNameManager, *MAPI_prefs(),
                                         PortPreferenceIds::forHost(isStandalone()));
    }
    if ((cameBack || movedHere) && MAPI_closingDown(false) == E_FAIL)
        MAPI_doPortRescan();
    return S_OK;
}

bool J5VIMemAPI_vst_rack_qx::editorPortsOfSettingsOpen() const {
    if (!m_editorProxy || m_currentPorts[1][0].isNull() || m_currentPorts[1][1].isNull())
        return false;
    return m_editorProxy->portIdentity(0) == m_currentPorts[1][0] &&
           m_editorProxy->portIdentity(1) == m_currentPorts[1][1];
}

void J5VIMemAPI_vst_rack_qx::MAPI_reflectionMidiAudioPortPreferences(bool autoSet) {
    bool chosen = false;
    if (autoSet) {
        chosen = MAPI_portPrefsAutoSettting();
        // The outputs follow the port type the setting may have changed; that is no edit.
        m_busyEffectBypass = true;
        MAPI_initializeOutputSelect();
        m_busyEffectBypass = false;
    } else if (m_portNameManager) {
        // The manager is read under the API mutex; renewing replaces every list.
        ApiLocker lock(*this);
        m_portNameManager->renew();
    }
    // The flags go; the musician's edits stay held (the consent took them as they were made).
    writeEditorValue(kEditFlag, kEditFlagAll, 0, 0);
    writeEditorValue(kEditFlag, kEditFlagMulti, 0, 0);
    // Ports another instance holds are skipped only when a setting was asked for and found no
    // free instrument: the stored ones are then what this instance waits for.
    MAPI_setPortsFromPreferences(autoSet && !chosen);

    // The host's audio outputs follow their preferences; they are assigned anew when the host
    // offers ports and either none is stored or the automatic setting has just chosen ports.
    IPrefsQuery* prefs = MAPI_prefs();
    const std::vector<VSTiAudioPort::AudioPortInfo>* list =
        prefs ? MAPI_getAudioPortList() : nullptr;
    if (!list)
        return;
    HostAudioPorts::OutputIdentifiers outputs =
        HostAudioPorts::outputsFromPreferences(*list, *prefs);
    bool automatic = !list->empty();
    for (int i = 0; i < HostAudioPorts::kOutputCount; ++i)
        if (!prefs->getProperty(HostAudioPorts::kOutputPreference + i).toString().isEmpty())
            automatic = automatic && chosen;
    if (automatic) {
        VSTiAudioPort::AudioPortInfo table[HostAudioPorts::kOutputCount];
        if (MAPI_getAudioPortAutoSetList(MAPI_getSortedAudioPortList(list), &table) >= 0) {
            for (int i = 0; i < HostAudioPorts::kOutputCount; ++i) {
                outputs[static_cast<std::size_t>(i)] = table[i].identifier;
                prefs->setProperty(HostAudioPorts::kOutputPreference + i,
                                   QString::fromStdString(table[i].identifier));
            }
        }
    }
    auto texts = HostAudioPorts::identifierTexts(outputs);
    MAPI_setAudioPort(texts.data());
}

int J5VIMemAPI_vst_rack_qx::getAudioInputPortFromIdentifier(
    const std::vector<VSTiAudioPort::AudioPortInfo>* list, const QString& identifier) const {
    return HostAudioPorts::findPortByIdentifier(list, identifier);
}
