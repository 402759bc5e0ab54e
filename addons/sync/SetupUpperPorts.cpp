// The panel's port choices: each popup's entries from the port lists present now, its stored
// port found by identity first and by name second, and a stored port that is away kept as a
// remembered entry ("! " and its name) that is chosen but never written.
#include "addons/sync/SetupUpper.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/J5VEditorMidiAddress.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/LinuxPortName.h"
#include "console/ports/PortPreferenceIds.h"
#include "genericeditor/IPrefsQuery.h"
#include "widgets/popups/CVPopup.h"

namespace {

const QString kRememberedPrefix = QStringLiteral("! ");

bool isIncomplete(const QString& text) {
    return J5VEditorMidi_vst_rack_qx::kIncompletePortRE.match(text).hasMatch();
}

// The popup splits its entries at ";", which a port name may hold (JACK allows it): such a name
// would become two entries and shift every later index, so a save would store another port. The
// shown entry carries "," in its place; the full name the save reads keeps it.
QString shownEntry(QString text) {
    return text.replace(QLatin1Char(';'), QLatin1Char(','));
}

QString identityText(const QUuid& guid) {
    return guid.toString(QUuid::WithBraces);
}

// The device entry whose input port 4 and output port 4 are the stored ones (a merged choice
// stores them beside its name), found wherever they are now: an instrument in another USB socket
// or under another sequencer client number is listed under another entry name. -1 when none.
int mergedEntryOfStoredPorts(const CMidiPortNameManager& manager, const IPrefsQuery& prefs,
                             const PortPreferenceIds& ids) {
    const QUuid input =
        manager.getValidPortGUID(QUuid(prefs.getProperty(ids.editorInput).toString()),
                                 prefs.getProperty(ids.editorInputName).toString(), false);
    const QUuid output =
        manager.getValidPortGUID(QUuid(prefs.getProperty(ids.editorOutput).toString()),
                                 prefs.getProperty(ids.editorOutputName).toString(), true);
    if (input.isNull() || output.isNull())
        return -1;
    const int input4 = manager.getPortIndex(input, false);
    const int output4 = manager.getPortIndex(output, true);
    const qsizetype entries = manager.getMergedPortNameList().size();
    for (int m = 1; m < entries; ++m)
        if (manager.getInputPort4FromMergedPort(m) == input4 &&
            manager.getOutputPort4FromMergedPort(m) == output4)
            return m;
    return -1;
}

} // namespace

void SetupUpper::choose(CVPopup* popup, QStringList entries, int index, const QString& remembered,
                        bool rememberedEmpty) {
    // A position the lists do not hold counts as not found: the popup would otherwise clamp it
    // onto the last entry, another port.
    if (index < -1 || index >= entries.size())
        index = -1;
    if (index == -1) {
        index = static_cast<int>(entries.indexOf(remembered));
        if (index == -1) {
            if (rememberedEmpty) {
                index = 0;
            } else {
                entries.append(remembered);
                index = static_cast<int>(entries.size()) - 1;
            }
        }
    }
    for (QString& entry : entries)
        entry = shownEntry(entry);
    // The entries as they are: joining them into the popup's text form only to have it split
    // the text again took a copy of every port name at every load.
    popup->setLabelList(entries);
    popup->setValue(index);
}

// ---- Index rules.

int SetupUpper::getDefaultPortIndex(const QUuid& guid, const QString& name, bool output) {
    if (guid.isNull())
        return 0;
    if (portNameManager == nullptr)
        return -1;
    const QUuid valid = portNameManager->getValidPortGUID(guid, name, output);
    return valid.isNull() ? -1 : portNameManager->getPortIndex(valid, output);
}

int SetupUpper::getDefaultUSBPortIndex(const QUuid& guid, const QString& name, bool output) {
    if (guid.isNull())
        return 0;
    if (portNameManager == nullptr)
        return -1;
    const QUuid valid = portNameManager->getValidPortGUID(guid, name, output);
    return valid.isNull() ? -1 : portNameManager->getPortIndexFromUSBSortedList(valid, output);
}

int SetupUpper::getDefaultHBUSPortIndex(const QUuid& guid, const QString& name, bool output) {
    if (guid.isNull())
        return 0;
    if (portNameManager == nullptr)
        return -1;
    const QUuid valid = portNameManager->getValidPortGUID(guid, name, output);
    return valid.isNull() ? -1 : portNameManager->getPortIndexFromHBUSSortedList(valid, output);
}

int SetupUpper::getDefaultUSBVSTOutPortIndex(const QString& identifier, const QString& name) {
    if (identifier.isEmpty())
        return 0;
    if (portNameManager == nullptr)
        return -1;
    const QString valid = portNameManager->getValidVSTOutPortIdentifier(identifier, name);
    return valid.isEmpty() ? -1 : portNameManager->getVSTOutPortIndexFromUSBSortedList(valid);
}

int SetupUpper::getDefaultHBUSVSTOutPortIndex(const QString& identifier, const QString& name) {
    if (identifier.isEmpty())
        return 0;
    if (portNameManager == nullptr)
        return -1;
    const QString valid = portNameManager->getValidVSTOutPortIdentifier(identifier, name);
    return valid.isEmpty() ? -1 : portNameManager->getVSTOutPortIndexFromHBUSSortedList(valid);
}

int SetupUpper::getDefaultAsyncPortIndex(unsigned long long deviceGuid, unsigned int portId) {
    int index = -1;
    std::uint64_t guid = deviceGuid;
    if (memApi == nullptr || memApi->MAPI_getAsyncPortIndex(index, guid, portId) != S_OK)
        return -1;
    if (index != -1)
        return index;
    // The stored port is not listed: the port this editor has taken, when it holds one. The
    // record of an editor without one is GUID 0, which would otherwise find "Not Assigned".
    std::uint32_t takenPort = 0;
    memApi->currentAsyncPort(guid, takenPort);
    if (guid == 0 || memApi->MAPI_getAsyncPortIndex(index, guid, takenPort) != S_OK)
        return -1;
    return index;
}

// ---- Loads.

void SetupUpper::loadGuidPort(IPrefsQuery* prefs, CVPopup* popup, const QStringList& entries,
                              int guidId, int nameId, bool output,
                              int (SetupUpper::*rule)(const QUuid&, const QString&, bool)) {
    const QUuid guid(prefs->getProperty(guidId).toString());
    const QString name = prefs->getProperty(nameId).toString();
    const QString shortName = portNameManager ? portNameManager->getPortShortName(name) : name;
    choose(popup, entries, (this->*rule)(guid, name, output), kRememberedPrefix + shortName,
           name.isEmpty());
}

void SetupUpper::loadIdentifierPort(IPrefsQuery* prefs, CVPopup* popup, const QStringList& entries,
                                    int identifierId, int nameId,
                                    int (SetupUpper::*rule)(const QString&, const QString&)) {
    const QString identifier = prefs->getProperty(identifierId).toString();
    const QString name = prefs->getProperty(nameId).toString();
    const QString shortName = portNameManager ? portNameManager->getPortShortName(name) : name;
    choose(popup, entries, (this->*rule)(identifier, name), kRememberedPrefix + shortName,
           name.isEmpty());
}

void SetupUpper::loadKbInPortPrefs(IPrefsQuery* prefs) {
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone());
    const QStringList entries =
        portNameManager ? portNameManager->getPortNameList(false) : QStringList();
    loadGuidPort(prefs, lstKBInpPort, entries, ids.midiInput, ids.midiInputName, false,
                 &SetupUpper::getDefaultPortIndex);
}

void SetupUpper::loadUSBMergedPrefs(IPrefsQuery* prefs) {
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone());
    const QStringList entries =
        portNameManager ? portNameManager->getMergedPortNameList() : QStringList();
    const QString name = prefs->getProperty(ids.instrumentName).toString();
    int index = static_cast<int>(entries.indexOf(name));
    if (index == -1)
        index = static_cast<int>(entries.indexOf(kRememberedPrefix + name));
    if (const QString current = LinuxPortName::currentDeviceName(name);
        index == -1 && current != name) {
        index = static_cast<int>(entries.indexOf(current));
        if (index == -1)
            index = static_cast<int>(entries.indexOf(kRememberedPrefix + current));
    }
    if (index == -1 && portNameManager && !name.isEmpty())
        index = mergedEntryOfStoredPorts(*portNameManager, *prefs, ids);
    choose(lstUSBPort, entries, index, kRememberedPrefix + name, name.isEmpty());
}

void SetupUpper::loadUSBDetailPrefs(IPrefsQuery* prefs) {
    const bool alone = standalone();
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(alone);
    auto list = [this](bool output) {
        return portNameManager ? portNameManager->getUSBSortedPortNameList(output) : QStringList();
    };
    loadGuidPort(prefs, lstInpPort4, list(false), ids.editorInput, ids.editorInputName, false,
                 &SetupUpper::getDefaultUSBPortIndex);
    if (alone)
        loadGuidPort(prefs, lstOutPort1, list(true), ids.midiOutputUsb, ids.midiOutputUsbName, true,
                     &SetupUpper::getDefaultUSBPortIndex);
    else
        loadIdentifierPort(
            prefs, lstOutPort1,
            portNameManager ? portNameManager->getUSBSortedVSTOutPortNameList() : QStringList(),
            ids.hostOutputUsb, ids.hostOutputUsbName, &SetupUpper::getDefaultUSBVSTOutPortIndex);
    loadGuidPort(prefs, lstOutPort4, list(true), ids.editorOutput, ids.editorOutputName, true,
                 &SetupUpper::getDefaultUSBPortIndex);
}

void SetupUpper::loadHBUSPortPrefs(IPrefsQuery* prefs) {
    const bool alone = standalone();
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(alone);
    if (alone)
        loadGuidPort(
            prefs, lstHBUSOutPort,
            portNameManager ? portNameManager->getHBUSSortedPortNameList(true) : QStringList(),
            ids.midiOutputHbus, ids.midiOutputHbusName, true, &SetupUpper::getDefaultHBUSPortIndex);
    else
        loadIdentifierPort(
            prefs, lstHBUSOutPort,
            portNameManager ? portNameManager->getHBUSSortedVSTOutPortNameList() : QStringList(),
            ids.hostOutputHbus, ids.hostOutputHbusName, &SetupUpper::getDefaultHBUSVSTOutPortIndex);
}

void SetupUpper::loadAsyncPortPrefs(IPrefsQuery* prefs) {
    QStringList entries;
    if (memApi == nullptr || memApi->MAPI_getAsyncPortNameList(entries) != S_OK)
        return;
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone());
    const unsigned long long guid = prefs->getProperty(ids.asyncDeviceGuid).toULongLong();
    const unsigned int portId = prefs->getProperty(ids.asyncPortId).toUInt();
    const QString name = prefs->getProperty(ids.asyncPortName).toString();
    choose(lstAsync, entries, getDefaultAsyncPortIndex(guid, portId), kRememberedPrefix + name,
           name.isEmpty());
}

// ---- Saves. A value outside the full-name list is the remembered entry: nothing is written.

namespace {

template <class Key>
void saveChoice(IPrefsQuery* prefs, const CVPopup* popup, const QStringList& names, Key key,
                int keyId, int nameId) {
    const int i = popup->value();
    if (i < 0 || i >= names.size())
        return;
    prefs->setProperty(keyId, key(i));
    prefs->setProperty(nameId, names.at(i));
}

} // namespace

void SetupUpper::saveKbInPortPrefs(IPrefsQuery* prefs) {
    if (portNameManager == nullptr)
        return;
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone());
    saveChoice(
        prefs, lstKBInpPort, portNameManager->getRealPortNameList(false),
        [this](int i) { return identityText(portNameManager->getPortGUID(i, false)); },
        ids.midiInput, ids.midiInputName);
}

void SetupUpper::saveUSBDetailPrefs(IPrefsQuery* prefs) {
    if (portNameManager == nullptr)
        return;
    const bool alone = standalone();
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(alone);
    auto usbGuid = [this](bool output) {
        return [this, output](int i) {
            return identityText(portNameManager->getPortGUIDFromUSBSortedList(i, output));
        };
    };
    saveChoice(prefs, lstInpPort4, portNameManager->getUSBSortedRealPortNameList(false),
               usbGuid(false), ids.editorInput, ids.editorInputName);
    if (alone)
        saveChoice(prefs, lstOutPort1, portNameManager->getUSBSortedRealPortNameList(true),
                   usbGuid(true), ids.midiOutputUsb, ids.midiOutputUsbName);
    else
        saveChoice(
            prefs, lstOutPort1, portNameManager->getUSBSortedVSTOutRealPortNameList(),
            [this](int i) { return portNameManager->getVSTOutPortIdentifierFromUSBSortedList(i); },
            ids.hostOutputUsb, ids.hostOutputUsbName);
    saveChoice(prefs, lstOutPort4, portNameManager->getUSBSortedRealPortNameList(true),
               usbGuid(true), ids.editorOutput, ids.editorOutputName);
}

void SetupUpper::saveHBUSPortPrefs(IPrefsQuery* prefs) {
    if (portNameManager == nullptr)
        return;
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone());
    if (standalone())
        saveChoice(
            prefs, lstHBUSOutPort, portNameManager->getHBUSSortedRealPortNameList(true),
            [this](int i) {
                return identityText(portNameManager->getPortGUIDFromHBUSSortedList(i, true));
            },
            ids.midiOutputHbus, ids.midiOutputHbusName);
    else
        saveChoice(
            prefs, lstHBUSOutPort, portNameManager->getHBUSSortedVSTOutRealPortNameList(),
            [this](int i) { return portNameManager->getVSTOutPortIdentifierFromHBUSSortedList(i); },
            ids.hostOutputHbus, ids.hostOutputHbusName);
}

void SetupUpper::saveUSBMergedPrefs(IPrefsQuery* prefs) {
    if (portNameManager == nullptr || isIncomplete(entryText(lstUSBPort)))
        return;
    const QStringList merged = portNameManager->getMergedPortNameList();
    const int m = lstUSBPort->value();
    if (m < 0 || m >= merged.size())
        return;
    const bool alone = standalone();
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(alone);
    prefs->setProperty(ids.instrumentName, merged.at(m));
    auto write = [prefs](int index, const QStringList& names, const QString& key, int keyId,
                         int nameId) {
        if (index < 0 || index >= names.size())
            return;
        prefs->setProperty(keyId, key);
        prefs->setProperty(nameId, names.at(index));
    };
    const int o1 = portNameManager->getOutputPort1FromMergedPort(m);
    const int i4 = portNameManager->getInputPort4FromMergedPort(m);
    const int o4 = portNameManager->getOutputPort4FromMergedPort(m);
    write(i4, portNameManager->getRealPortNameList(false),
          identityText(portNameManager->getPortGUID(i4, false)), ids.editorInput,
          ids.editorInputName);
    if (alone)
        write(o1, portNameManager->getRealPortNameList(true),
              identityText(portNameManager->getPortGUID(o1, true)), ids.midiOutputUsb,
              ids.midiOutputUsbName);
    else
        write(o1, portNameManager->getVSTOutRealPortNameList(),
              portNameManager->getVSTOutPortIdentifier(o1), ids.hostOutputUsb,
              ids.hostOutputUsbName);
    write(o4, portNameManager->getRealPortNameList(true),
          identityText(portNameManager->getPortGUID(o4, true)), ids.editorOutput,
          ids.editorOutputName);
}

void SetupUpper::saveAsyncPortPrefs(IPrefsQuery* prefs) {
    std::uint64_t guid = 0;
    std::uint32_t portId = 0;
    QString name;
    const int i = lstAsync->value();
    if (i > 0 && !isIncomplete(entryText(lstAsync))) {
        if (memApi == nullptr ||
            memApi->MAPI_getAsyncDevGuidPortIdFromIndex(i, guid, portId) != S_OK)
            return;
        // The full name, as the list holds it; the shown entry may have lost a ";".
        QStringList entries;
        memApi->MAPI_getAsyncPortNameList(entries);
        name = entries.value(i);
    }
    const PortPreferenceIds& ids = PortPreferenceIds::forHost(standalone());
    prefs->setProperty(ids.asyncDeviceGuid, QVariant::fromValue<qulonglong>(guid));
    prefs->setProperty(ids.asyncPortId, QVariant::fromValue<uint>(portId));
    prefs->setProperty(ids.asyncPortName, name);
}
