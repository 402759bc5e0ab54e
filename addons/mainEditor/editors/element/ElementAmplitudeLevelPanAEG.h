#pragma once

#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "ui_ElementAmplitudeLevelPanAEG.h"

class CSimpleNotifier;

// The amplitude page of an element (of a drum key in a drum voice): level, its velocity
// sensitivity, curve and offset, the four pans, level key follow, and the amplitude envelope
// with its half-damper sustain and time sensitivities, drawn over the filter and pitch
// envelopes; a drum key's envelope stands alone as the drum envelope. The envelope point the
// control under the mouse edits is lit. Outside the voice mode the pans show only while the
// part's voice pan is on.
class ElementAmplitudeLevelPanAEG : public CElementEditor_vst_rack_qx,
                                    public Ui::ElementAmplitudeLevelPanAEG {
    Q_OBJECT

public:
    explicit ElementAmplitudeLevelPanAEG(MainEditorIEditorExtensions_vst_rack_qx* owner);

    // Watches the registered controls for the spotlight; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Also follows the part's voice-pan switch.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // The part's voice-pan switch, which the page only watches: a copy of the page carries its
    // element, not the part it was taken from.
    QStringList excludeCopyParameterList() const override;
    // Binds the page and lays it out for the element.
    void setPartElement(int part, int element) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;

private slots:
    void targetPopupOpened(CPopupDial* pDial);
    void targetPopupClosed(CPopupDial* pDial);

private:
    // Gives a registered control the envelope point it edits now; the lit point is left.
    void changeTargetHandle(QWidget* widget, int handle);
    // The amplitude graph alone in the filter graph's place, or over the pitch graph.
    void placeAmplitudeGraph(bool drum);

    CSimpleNotifier* panSwitch = nullptr;
    HandleSpotlight spotlight;
};
