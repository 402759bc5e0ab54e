#pragma once

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMasterFXEQForm.h"

class CExpress;
class CPopupDial;
class CTextSlider;
class EffectParamMaster;

// The master effect and master EQ page: the master effect's switch and parameter page, the
// five-band curve and a column of knobs and readouts per band. A shelving low or high band
// shows no Q controls. Whichever band the user works on (pointing at its knob or readout,
// holding its knob's pop-up open) is spotlit on the curve and marked by a square of its colour
// over its column; pointing at a handle on the curve shows its band's square alone. Qt class
// name "MultiCommonMasterFXEQ".
class MultiCommonMasterFXEQ : public CEditor, public Ui::MultiCommonMasterFXEQ {
    Q_OBJECT

public:
    explicit MultiCommonMasterFXEQ(MainEditorIEditorExtensions_vst_rack_qx* window);

    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void appendHandleTarget(CPopupDial* knob, int band);
    void appendHandleTarget(CTextSlider* readout, int band);
    int currentBand() const { return bands.lastSpotlight(); }
    CExpress* bandMarker() const { return marker; }
    EffectParamMaster* masterEffectPage() const { return effectPage; }

public slots:
    void widgetShowHide() override;
    // Shows the square of a band 0-4 over its column; any other value hides it.
    void showStateHandle(int band);
    void targetPopupOpened(CPopupDial* knob);
    void targetPopupClosed(CPopupDial* knob);

private:
    // The spotlight and the square follow a new current band.
    void bandChanged(int band);

    HandleSpotlight bands;
    EffectParamMaster* effectPage = nullptr;
    CExpress* marker = nullptr;
};
