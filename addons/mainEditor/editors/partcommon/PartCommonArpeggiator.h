#pragma once

#include "addons/mainEditor/editors/base/CPartEditor.h"
#include "ui_PartCommonArpeggiator.h"

#include <QPixmap>
#include <QPointer>

#include <optional>

class CEditCopyableEventFilter;
class CSimpleNotifier;
class QLabel;
struct PartArpeggioSlot;

// The arpeggiator page of a part: its arpeggio switches, limits, modes and rates, the common
// tempo and settings, and the part's five arpeggio slots, of which the current one is shown
// and edited and can be copied to another slot through the clipboard.
class PartCommonArpeggiator : public CPartEditor_vst_rack_qx, public Ui::PartCommonArpeggiator {
    Q_OBJECT

public:
    static constexpr int kSlots = 5;
    // How long the outline over the slot tab stays after the last copy or paste.
    static constexpr int kFlashMs = 500;

    explicit PartCommonArpeggiator(MainEditorIEditorExtensions_vst_rack_qx* owner);
    // Takes the slot's entry off the window's information line.
    ~PartCommonArpeggiator() override;

    // Follows the slot index, the current slot's type and the tempo source; shows slot 1.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Shows the slot's texts again (after a bulk transfer).
    void refresh() override;
    bool canCopy() override;
    // Whether the clipboard holds a slot.
    bool canPaste() override;
    // Puts the current slot on the clipboard.
    void doCopy() override;
    // Writes a slot from the clipboard into the current slot as one undo step. Data that is no
    // slot of this part's parameters is refused and changes nothing.
    void doPaste() override;
    void setPart(int part) override;
    // The voice name shown here belongs to the voice page's copy.
    QStringList excludeCopyParameterList() const override;
    QStringList excludeDiffModeCopyParameterList() const override;

    int currentSlot() const { return slot; }
    bool isExternalTempo() const { return externalTempo; }
    CSimpleNotifier* slotTypeNotifier() const { return typeNotifier; }
    const QLabel* flashLabel() const { return flash.data(); }
    int flashTimerId() const { return flashTimer; }

protected:
    void timerEvent(QTimerEvent* event) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;
    void updateTempo();
    void selectArpSf(int sf);
    void showArpLibrary();
    void arpSfPressed();
    void arpSfTypeChanged(int type);

private:
    void flashArpTab();
    // The clipboard's slot when it fits the current slot's parameters.
    std::optional<PartArpeggioSlot> clipboardSlot() const;

    int slot = 0;
    QPixmap tabStrip;
    CSimpleNotifier* typeNotifier = nullptr;
    CSimpleNotifier* onlineNotifier = nullptr;
    CSimpleNotifier* tempoSourceNotifier = nullptr;
    CSimpleNotifier* midiSyncNotifier = nullptr;
    bool externalTempo = false;
    QPointer<QLabel> flash;
    int flashTimer = 0;
    CEditCopyableEventFilter* copyFilter = nullptr;
};
