#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// The narrow mixer of the voice part in voice mode. Its shell: the window's views are placed, bound
// and driven through these operations; what it shows comes with the view itself.
class MixerVoiceS : public QFrame {
    Q_OBJECT

public:
    MixerVoiceS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* memapi() const { return api; }
    void setVoicePart();
    void setMultiCommon();
    void stretch(bool stretched);
    void noteStatusClear();
    void voiceLibraryOpen(bool on);
    void multiCompareMode(bool on);
    void voiceCompareMode(bool on);
    void setFocusSelect();
    void updateNoteOn(bool on);
    void refresh();

private:
    J5VIMemAPI_vst_rack_qx* api = nullptr;
};
