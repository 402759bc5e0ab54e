#pragma once

#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "ui_ElementFilterTypeFEG.h"

// The filter page of an element (of a drum key in a drum voice): the filter type with its
// response graph, cutoff, resonance or width, distance, gain, the high-pass cutoff, their
// sensitivities and key follow, and the filter envelope drawn over the amplitude and pitch
// envelopes of the same element. The controls the filter type or a drum key lacks are hidden.
// Two spotlights: the filter control under the mouse lights its handle of the response graph,
// the envelope control its point of the filter envelope, both at once.
class ElementFilterTypeFEG : public CElementEditor_vst_rack_qx, public Ui::ElementFilterTypeFEG {
    Q_OBJECT

public:
    explicit ElementFilterTypeFEG(MainEditorIEditorExtensions_vst_rack_qx* owner);

    // Watches the registered controls for both spotlights; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Binds the page and lays it out for the element's filter type.
    void setPartElement(int part, int element) override;

protected slots:
    void widgetShowHide() override;
    // Also follows every change of the filter type.
    void updateVoiceType() override;

private slots:
    void targetTypePopupOpened(CPopupDial* pDial);
    void targetTypePopupClosed(CPopupDial* pDial);
    void targetFEGPopupOpened(CPopupDial* pDial);
    void targetFEGPopupClosed(CPopupDial* pDial);

private:
    HandleSpotlight typeSpotlight;
    HandleSpotlight fegSpotlight;
};
