/*
 * Runs the port dialog between its popups and the plug-in's memory API. A popup's value is an
 * index into audioPortList, with 0 standing for no port, and the order of priorityList settles
 * which popup keeps a shared port. A changed popup goes through priorityBack, which relabels at
 * once or, inside holdingRelabel, leaves that to the caller. initialize has to fill the lists
 * before Auto, Clear or OK can act on them; terminate empties them again.
 */
#include "addons/sync/vsti/SetupVSTi.h"

#include "addons/common/DialogShortcut.h"
#include "addons/sync/SyncFormStyles.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/memapi/UserPreferences.h"
#include "console/ports/HostAudioPorts.h"
#include "genericeditor/IPrefsQuery.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QTimerEvent>

const QColor SetupVSTi::kRed(255, 0, 0, 255);
const QColor SetupVSTi::kTextColor(204, 102, 0, 255);

SetupVSTi::SetupVSTi(QWidget* parent)
    : QFrame(parent), enterGlow(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png"))) {
    // Has to come first: it creates the buttons and popups that the connections below use.
    setupUi(this);
    connect(btnOK, &QAbstractButton::clicked, this, &SetupVSTi::accept);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    installShortcut(this, QStringLiteral("Escape"), &QWidget::close);
    installShortcut(this, QStringLiteral("Return"), &SetupVSTi::accept);
    installShortcut(this, QStringLiteral("Enter"), &SetupVSTi::accept);
    enterTimerId = startTimer(EnterFrameAnimation::kIntervalMs);
    for (CVPopup* popup : lstAudioInputPort) {
        // Every change, and every pick of the entry already shown, makes the popup the latest.
        connect(popup, &QAbstractSlider::valueChanged, this,
                [this, popup] { priorityBack(popup); });
        connect(popup, &CVPopup::selected, this, [this, popup] { priorityBack(popup); });
    }
    connect(btnAuto, &QAbstractButton::clicked, this, &SetupVSTi::autoSetPort);
    connect(btnClear, &QAbstractButton::clicked, this, &SetupVSTi::clearPort);
    audioPortList.clear();
    portNames.clear();
}

QString SetupVSTi::identifierText(const std::string& identifier) {
    // The form the memory API reads the stored choices in when it applies them at start.
    return QString::fromLocal8Bit(identifier.data(), static_cast<qsizetype>(identifier.size()));
}

// Undoes identifierText only for characters the local 8-bit encoding can represent.
std::string SetupVSTi::identifierBytes(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

void SetupVSTi::terminate() {
    // Emptied by assignment: clear() keeps a list's capacity, and for a list shared with a copy
    // (the popups hold the names) it allocates a new empty one of that size.
    popupList = {};
    // With this list empty priorityBack returns early, while the emptied popupList turns
    // autoSetPort back and makes accept close without handing anything over.
    priorityList = {};
    audioPortList = {};
    normalisedIdentifiers.reset();
    portNames = {};
}

void SetupVSTi::priorityBack(CVPopup* popup) {
    // Removing before appending keeps each popup in the list once; a popup not listed, as before
    // initialize, is ignored.
    if (!priorityList.removeOne(popup))
        return;
    priorityList.append(popup);
    if (relabelHeld)
        relabelMissed = true;
    else
        updateAudioInputPortList();
}

QMap<int, CVPopup*> SetupVSTi::portOwners() const {
    QMap<int, CVPopup*> owners;
    // Walks from the latest change backwards, so the first popup met for a port keeps it. With
    // channels 3 and 5 both on port 2 and 5 changed last, the map holds 2 -> popup 5.
    for (auto it = priorityList.crbegin(); it != priorityList.crend(); ++it) {
        const int value = (*it)->value();
        // Value 0 gets no owner, so any number of channels can be unassigned without conflict.
        if (value >= 1 && !owners.contains(value))
            owners.insert(value, *it);
    }
    return owners;
}

void SetupVSTi::clearPort() {
    const QList<CVPopup*> popups = popupList;
    // Popups already at 0 emit no valueChanged, so clearing an all-clear dialog relabels nothing.
    if (holdingRelabel([&popups] {
            for (CVPopup* popup : popups)
                popup->setValue(0);
        }))
        updateAudioInputPortList();
}

void SetupVSTi::accept() {
    J5VIMemAPI_vst_rack_qx* api = memapi();
    CVPopup* first = lstAudioInputPort[0];
    // Each entry a popup can show needs a record: a range of 0 to 4 takes at least five. Otherwise
    // the dialog closes with nothing sent or stored.
    if (api == nullptr || audioPortList.size() < first->maximum() - first->minimum() + 1 ||
        popupList.size() != kChannels) {
        close();
        return;
    }
    // Taken once, before the loop: setting a loser to 0 reorders the priorities through
    // priorityBack, but 0 claims no port, so the owners stay right.
    const QMap<int, CVPopup*> owners = portOwners();
    const QList<CVPopup*> popups = popupList;
    for (CVPopup* popup : popups) {
        const auto owner = owners.constFind(popup->value());
        if (owner != owners.cend() && owner.value() != popup)
            popup->setValue(0);
    }
    // Each popup's value is inside the list: the list has as many records as entries.
    std::array<const VSTiAudioPort::AudioPortInfo*, kChannels> chosen{};
    std::array<const char*, kChannels> identifiers{};
    for (int n = 0; n < kChannels; ++n) {
        const int value =
            std::clamp(popupList[n]->value(), 0, static_cast<int>(audioPortList.size()) - 1);
        chosen[static_cast<std::size_t>(n)] = &audioPortList[value];
        // Both arrays borrow from audioPortList, which must stay unchanged until the identifiers
        // are handed over and stored.
        identifiers[static_cast<std::size_t>(n)] = audioPortList[value].identifier.c_str();
    }
    api->MAPI_setAudioPort(identifiers.data());
    // Without preferences the plug-in still gets the choices, but they are not stored.
    if (IPrefsQuery* prefs = api->MAPI_prefs()) {
        for (int n = 0; n < kChannels; ++n)
            prefs->setProperty(HostAudioPorts::kOutputPreference + n,
                               identifierText(chosen[static_cast<std::size_t>(n)]->identifier));
        updateAudioInputPortList();
        UserPreferences::write(prefs);
    }
    close();
}

void SetupVSTi::timerEvent(QTimerEvent* event) {
    if (!glowEnterFrame(event, enterTimerId, enterGlow, frameEnter))
        QFrame::timerEvent(event);
}
