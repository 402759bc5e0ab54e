// How the VSTi setup lists the host's audio ports, finds stored choices again, marks the ports
// other channels keep, and assigns the instrument's own outputs automatically.
#include "addons/sync/vsti/SetupVSTi.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/ports/HostAudioPorts.h"
#include "genericeditor/IPrefsQuery.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"

#include <QStringList>

#include <span>

namespace {

// The popups split their entries at ";": a port name holding one shows it as "," so that
// entry k stays record k.
QString entryName(const VSTiAudioPort::AudioPortInfo& port) {
    return QString::fromUtf8(port.name.data(), static_cast<qsizetype>(port.name.size()))
        .replace(QLatin1Char(';'), QLatin1Char(','));
}

} // namespace

void SetupVSTi::initialize() {
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr)
        return;
    popupList.clear();
    for (CVPopup* popup : lstAudioInputPort)
        popupList.append(popup);
    priorityList = popupList;
    audioPortList = api->MAPI_getSortedAudioPortList(api->MAPI_getAudioPortList());
    normalisedIdentifiers.reset();
    portNames.clear();
    portNames.reserve(audioPortList.size());
    for (const VSTiAudioPort::AudioPortInfo& port : audioPortList)
        portNames.append(entryName(port));
    for (CVPopup* popup : popupList)
        popup->setLabelList(portNames);
    if (IPrefsQuery* prefs = api->MAPI_prefs()) {
        // Marking every list after each of sixteen choices would relabel 256 popups.
        holdingRelabel([this, prefs] {
            for (int n = 0; n < kChannels; ++n)
                popupList[n]->setValue(getPortIndexFromIdentifier(
                    prefs->getProperty(HostAudioPorts::kOutputPreference + n).toString()));
        });
    }
    updateAudioInputPortList();
    VSTiAudioPort::AudioPortInfo table[HostAudioPorts::kOutputCount];
    if (api->MAPI_getAudioPortAutoSetList(audioPortList, &table) != 0)
        btnAuto->hide();
}

int SetupVSTi::getPortIndexFromIdentifier(const QString& identifier) const {
    return std::max(
        HostAudioPorts::findPortByIdentifier(std::span<const VSTiAudioPort::AudioPortInfo>(
                                                 audioPortList.constData(), audioPortList.size()),
                                             identifier, normalisedIdentifiers),
        0);
}

void SetupVSTi::updateAudioInputPortList() {
    const QMap<int, CVPopup*> owners = portOwners();
    // Every popup marks the ports the others keep. A popup keeps at most one port, its value,
    // so the lists differ only there: one list marks every kept port, and a keeping popup gets
    // its own port unmarked in a copy. The popups share the names rather than copying each.
    QStringList marked = portNames;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.key() < marked.size())
            marked[it.key()].prepend(QStringLiteral("! "));
    for (CVPopup* popup : popupList) {
        const auto kept = owners.constFind(popup->value());
        const bool keeps = kept != owners.cend() && kept.value() == popup;
        const QVariant colour = kept != owners.cend() && !keeps ? kRed : kTextColor;
        // A changed property is an event to the popup: only a new colour is set.
        if (popup->property("foregroundColor") != colour)
            popup->setProperty("foregroundColor", colour);
        const qsizetype own = keeps && kept.key() < marked.size() ? kept.key() : -1;
        // Relabelling trims the shown name again: a popup whose marks did not change keeps its
        // labels, which every change of any popup would otherwise pay sixteen times. No entry
        // holds a ";", so the entries are the labels it holds exactly when it shows them.
        if (!showsMarks(popup->labelEntries(), marked, own)) {
            QStringList entries = marked;
            if (own >= 0)
                entries[own] = portNames[own];
            popup->setLabelList(entries);
        }
        popup->updateErasePixmap();
        popup->update();
    }
}

bool SetupVSTi::showsMarks(const QStringList& shown, const QStringList& marked,
                           qsizetype own) const {
    if (shown.size() != marked.size())
        return false;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i] != (i == own ? portNames[i] : marked[i]))
            return false;
    return true;
}

void SetupVSTi::autoSetPort() {
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr || popupList.size() != kChannels)
        return;
    VSTiAudioPort::AudioPortInfo table[HostAudioPorts::kOutputCount];
    if (api->MAPI_getAudioPortAutoSetList(audioPortList, &table) != 0)
        return;
    const bool changed = holdingRelabel([this, &table] {
        for (int n = 0; n < kChannels; ++n) {
            for (qsizetype j = 0; j < audioPortList.size(); ++j) {
                if (audioPortList[j].identifier == table[n].identifier) {
                    popupList[n]->setValue(static_cast<int>(j));
                    break;
                }
            }
        }
    });
    if (changed)
        updateAudioInputPortList();
}
