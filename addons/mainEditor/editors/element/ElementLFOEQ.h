#pragma once

#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "ui_ElementLFOEQ.h"

class CExpress;

// The LFO and equaliser page of an element. The LFO (a normal voice's only) draws its wave with
// the key-on delay and fade-in as handles of `lfoGraph`; the two-band equaliser shows the band
// controls its type uses over a draggable curve. The delay and fade-in controls light their
// handle on the graph, the band controls their band on the curve, and a small square under the
// curve marks the band in focus: red for the low band, purple for the high one.
class ElementLFOEQ : public CElementEditor_vst_rack_qx, public Ui::ElementLFOEQ {
    Q_OBJECT

public:
    explicit ElementLFOEQ(MainEditorIEditorExtensions_vst_rack_qx* owner);
    ~ElementLFOEQ() override;

    // Watches the registered controls for both spotlights; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Binds the page and lays out the equaliser of the element's type.
    void setPartElement(int part, int element) override;
    const CExpress* bandMark() const { return mark; }

protected slots:
    void widgetShowHide() override;
    void updateVoiceType() override;

private slots:
    void showStateHandle(int band);
    void targetLFOPopupOpened(CPopupDial* pDial);
    void targetLFOPopupClosed(CPopupDial* pDial);
    void targetEQPopupOpened(CPopupDial* pDial);
    void targetEQPopupClosed(CPopupDial* pDial);

private:
    CExpress* mark;
    HandleSpotlight lfoSet;
    HandleSpotlight eqSet;
};
