#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/memapi/MemAPIConstants.h"
#include "console/ports/CAsyncManager.h"
#include "console/ports/HostAudioPorts.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/types/VstIVstConnect.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/TMIDIProxyInOut.h"

#include <QSet>

const std::vector<VSTiAudioPort::AudioPortInfo>*
J5VIMemAPI_vst_rack_qx::MAPI_getAudioPortList() const {
    return m_vstConnect ? m_vstConnect->getAudioPortList() : nullptr;
}

QList<VSTiAudioPort::AudioPortInfo> J5VIMemAPI_vst_rack_qx::MAPI_getSortedAudioPortList(
    const std::vector<VSTiAudioPort::AudioPortInfo>* list) const {
    return HostAudioPorts::sortedAudioPorts(list);
}

int J5VIMemAPI_vst_rack_qx::MAPI_getAudioPortAutoSetList(
    QList<VSTiAudioPort::AudioPortInfo> list, VSTiAudioPort::AudioPortInfo (*table)[16]) const {
    IPrefsQuery* prefs = MAPI_prefs();
    if (list.size() < 2 || !prefs || !table)
        return static_cast<int>(E_FAIL);
    const PortPreferenceIds& ids =
        PortPreferenceIds::forHost(MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone);
    const unsigned long long guid = prefs->getProperty(ids.asyncDeviceGuid).toULongLong();
    const QString asyncName = prefs->getProperty(ids.asyncPortName).toString();
    const bool fireWire =
        portType() == kAsyncPortType && m_asyncManager && m_asyncManager->checkFWflag(guid);
    // On the network bus the instance is the one whose main output carries the bus port's name.
    const QString reference =
        fireWire
            ? asyncName + QLatin1Char(' ') + QLatin1String(HostAudioPorts::kAudioPortNumberTable[0])
            : QString::fromLocal8Bit(list.at(1).name.data(),
                                     static_cast<qsizetype>(list.at(1).name.size()));
    HostAudioPorts::AudioPortTable filled;
    const int result =
        HostAudioPorts::assignOutputs(list, reference, fireWire ? asyncName : QString(), filled);
    std::copy(filled.begin(), filled.end(), *table);
    return result;
}

void J5VIMemAPI_vst_rack_qx::MAPI_setAudioPort(const char** identifiers) {
    if (m_vstConnect)
        m_vstConnect->setAudioPortList(identifiers);
}

const std::vector<VSTiMidiPort::MidiOutPortInfo>*
J5VIMemAPI_vst_rack_qx::MAPI_getMidiOutPortList() {
    return m_vstConnect ? m_vstConnect->getMidiOutPortList() : nullptr;
}

void J5VIMemAPI_vst_rack_qx::MAPI_setMidiOutPort(const char* identifier) {
    if (m_vstConnect)
        m_vstConnect->setMidiOutPort(identifier);
}

void J5VIMemAPI_vst_rack_qx::MAPI_writeUserBankToVST(VoiceBank::Bank bank, int number) {
    if (m_vstConnect)
        m_vstConnect->storeUserBank(bank, number);
}

void J5VIMemAPI_vst_rack_qx::MAPI_changeLatencyTrigger() {
    if (m_vstConnect)
        m_vstConnect->changeLatencyTrigger();
}

bool J5VIMemAPI_vst_rack_qx::MAPI_isAudioPortConnection() {
    if (m_vstConnect && !m_vstConnect->isAudioPortConnectNecessaryHost())
        return true;
    const std::vector<VSTiAudioPort::AudioPortInfo>* list = MAPI_getAudioPortList();
    IPrefsQuery* prefs = MAPI_prefs();
    if (!list || !prefs)
        return false;
    QSet<QString> offered;
    for (const VSTiAudioPort::AudioPortInfo& port : *list)
        offered.insert(QString::fromLatin1(port.identifier.data(),
                                           static_cast<qsizetype>(port.identifier.size())));
    // An output without a preference is connected to nothing, whatever the host calls its ports.
    for (int i = 0; i < HostAudioPorts::kOutputCount; ++i) {
        const QString stored = prefs->getProperty(HostAudioPorts::kOutputPreference + i).toString();
        if (!stored.isEmpty() && offered.contains(stored))
            return true;
    }
    return false;
}

bool J5VIMemAPI_vst_rack_qx::MAPI_isMyAudioPort(const char* name) {
    return name && HostAudioPorts::parseOwnPort(QString::fromLatin1(name)).own;
}

bool J5VIMemAPI_vst_rack_qx::MAPI_isEditorPortConnection() {
    if (!MAPI_prefs())
        return false;
    if (portType() == kAsyncPortType)
        return m_asyncManager && m_asyncManager->isOpenDevPort();
    return m_editorProxy && !m_editorProxy->portIdentity(0).isNull() &&
           !m_editorProxy->portIdentity(1).isNull();
}
