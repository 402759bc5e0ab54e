#pragma once

#include "addons/mainEditor/mixers/adhbus/MixerADhBusLBarForm.h"
#include "addons/mainEditor/mixers/adhbus/StripHighlight.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// The strip of the audio-input part in the large audio-input mixer: chorus and reverb sends,
// pan, volume and output select. The sends show only while the output select is 0 and the
// strip is wide; the medium layout keeps nothing but the highlight. Its select button is the
// mixer's.
class MixerADhBusLBar : public QFrame, public Ui::MixerADhBusLBar {
    Q_OBJECT

public:
    MixerADhBusLBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window, int x, int y);

    void initialize(J5VIMemAPI_vst_rack_qx* memApi) { api = memApi; }
    int part() const { return partIndex; }
    bool isSelected() const { return highlight.isSelected(); }
    bool isVoiceMode() const { return voice; }

public slots:
    // Binds the strip's controls to that audio-input part.
    void setPart(int part);
    void voiceMode(bool on);
    void select(bool on = true);
    void stretch(bool on);

protected slots:
    void outputSelectChanged(int output);

private:
    // Sets the form up and makes the highlight of its select pictures.
    StripHighlight formAndHighlight();
    MainEditorIEditorExtensions_vst_rack_qx* window;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    int partIndex = 0;
    bool voice = false;
    StripHighlight highlight;
};
