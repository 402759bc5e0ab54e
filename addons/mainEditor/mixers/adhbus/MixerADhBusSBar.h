#pragma once

#include "addons/mainEditor/mixers/adhbus/MixerADhBusSBarForm.h"
#include "addons/mainEditor/mixers/adhbus/StripHighlight.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// The strip of the audio-input part in the small audio-input mixer: pan and volume. Its select
// button is the mixer's.
class MixerADhBusSBar : public QFrame, public Ui::MixerADhBusSBar {
    Q_OBJECT

public:
    MixerADhBusSBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window, int x, int y);

    void initialize(J5VIMemAPI_vst_rack_qx* memApi) { api = memApi; }
    int part() const { return partIndex; }
    bool isSelected() const { return highlight.isSelected(); }

public slots:
    // Binds the strip's controls to that audio-input part.
    void setPart(int part);
    void select(bool on = true);
    void stretch(bool on);

private:
    // Sets the form up and makes the highlight of its select pictures.
    StripHighlight formAndHighlight();
    MainEditorIEditorExtensions_vst_rack_qx* window;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    int partIndex = 0;
    StripHighlight highlight;
};
