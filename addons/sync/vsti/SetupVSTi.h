#pragma once

#include "addons/common/EnterFrameAnimation.h"
#include "addons/sync/vsti/SetupVSTiForm.h"
#include "console/types/VstIVstConnect.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

class J5VIMemAPI_vst_rack_qx;

// Chooses, for each of the sixteen channels of the plug-in's eight stereo outputs, the host
// audio input that carries the instrument's audio back. When two channels choose one port the
// one changed last keeps it; the others show it in red and lose it on OK. OK hands the sixteen
// port identifiers to the plug-in and stores them; Close, Cancel and Escape change nothing.
class SetupVSTi : public QFrame, public Ui::setupVSTi {
    Q_OBJECT

public:
    static const QColor kRed;
    static const QColor kTextColor;

    explicit SetupVSTi(QWidget* parent);

    // Lists the host's ports in every popup, restores the stored choices and hides Auto when
    // the automatic assignment finds nothing. Does nothing without a memory API.
    void initialize();
    // Forgets the lists: later changes refresh nothing.
    void terminate();
    // Makes the popup the most recently changed one and refreshes every popup.
    void priorityBack(CVPopup* popup);
    // Recolours and relabels the popups from the port owners: a port another channel keeps is
    // marked "! ", and a channel that lost its port is red.
    void updateAudioInputPortList();
    // The entry of the port a stored identifier names (exactly, else by its last part), 0 for
    // none.
    int getPortIndexFromIdentifier(const QString& identifier) const;

    const QList<VSTiAudioPort::AudioPortInfo>& ports() const { return audioPortList; }
    const QList<CVPopup*>& priorities() const { return priorityList; }
    // A port identifier as the preferences hold it, and back.
    static QString identifierText(const std::string& identifier);
    static std::string identifierBytes(const QString& text);

    const EnterFrameAnimation& enterAnimation() const { return enterGlow; }
    int enterTimerId = 0;

public slots:
    // OK: settles shared ports, hands the choices to the plug-in and stores them.
    virtual void accept();
    void autoSetPort();
    void clearPort();

public:
    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // Port index (1 and up) -> the popup that keeps it, the most recently changed first.
    QMap<int, CVPopup*> portOwners() const;
    // Whether the shown entries are the marked ones with the entry own (-1 for none) unmarked.
    bool showsMarks(const QStringList& shown, const QStringList& marked, qsizetype own) const;

    QList<VSTiAudioPort::AudioPortInfo> audioPortList;
    // The identifiers of audioPortList as a stored choice that none carries exactly is compared
    // with, once a look-up needed them; emptied with every new list.
    mutable std::optional<QStringList> normalisedIdentifiers;
    // The popups' entry for each port of audioPortList, unmarked.
    QStringList portNames;
    QList<CVPopup*> popupList;
    QList<CVPopup*> priorityList;
    // Runs set with the relabelling held; true when a popup changed and the lists wait for it.
    template <typename Set> bool holdingRelabel(Set set) {
        relabelHeld = true;
        relabelMissed = false;
        set();
        relabelHeld = false;
        return relabelMissed;
    }
    // While several popups are set at once, a changed popup only moves to the end of the
    // priorities; the lists are marked once, when every value is in.
    bool relabelHeld = false;
    bool relabelMissed = false;
    EnterFrameAnimation enterGlow;
};
