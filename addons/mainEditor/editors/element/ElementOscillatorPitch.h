#pragma once

#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/editors/effect/ElementOutArrows.h"
#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "ui_ElementOscillatorPitch.h"

class CSimpleNotifier;

// The oscillator and pitch page of an element (of a drum key in a drum voice): the waveform
// with its bank, number, name and category, key and velocity ranges, key-on delay, the drum
// key's routing and sends, pitch, pitch key follow and the pitch envelope, whose point edited
// by the control under the mouse is lit. Controls a voice type or routing lacks are hidden.
class ElementOscillatorPitch : public CElementEditor_vst_rack_qx,
                               public Ui::ElementOscillatorPitch {
    Q_OBJECT

public:
    explicit ElementOscillatorPitch(MainEditorIEditorExtensions_vst_rack_qx* owner);
    // Takes the waveform's entry off the window's information line.
    ~ElementOscillatorPitch() override;

    // Watches the registered controls for the spotlight; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Follows the waveform, the part's and the element's routing and the element switch.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Shows the waveform again (after a bulk transfer).
    void refresh() override;
    // The part's output and insertion switch, which the page only watches: a copy of the page
    // carries its element, not the part it was taken from.
    QStringList excludeCopyParameterList() const override;
    // The element's output select, which a paste between voice and multi mode leaves alone.
    QStringList excludeDiffModeCopyParameterList() const override;
    // Binds the page and shows the element's routing, switch state and waveform.
    void setPartElement(int part, int element) override;
    int lastSpotlight() const { return spotlight.lastSpotlight(); }

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;

private slots:
    void updateWave();
    void showWaveLibrary();
    void partOutputSelectChanged(int output);
    void elementOutChanged(int value);
    void elementSwChanged(int value);
    void targetPopupOpened(CPopupDial* pDial);
    void targetPopupClosed(CPopupDial* pDial);

private:
    void showElementSw(bool on);

    CSimpleNotifier* waveBank = nullptr;
    CSimpleNotifier* waveNumber = nullptr;
    CSimpleNotifier* partOutput = nullptr;
    CSimpleNotifier* elementOut = nullptr;
    CSimpleNotifier* elementSwitch = nullptr;
    CSimpleNotifier* partInsertion = nullptr;
    int partOutputValue = 0;
    int elementOutValue = 0;
    bool elementSwitchOn = false;
    ElementOutArrows arrows;
    HandleSpotlight spotlight;
};
