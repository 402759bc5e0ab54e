#pragma once

#include "addons/mainEditor/shell/KeepState.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;
class QAbstractButton;

// The tree panel at the left of the edit frame: the multi-common, part and audio-input trees,
// the information display and the slide button "slideScreenButton" that switches between the
// edit and the mixer screen. Its shell: the window places, binds and drives it through these
// operations and keeps its 52 bytes of state; what it shows comes with the panel itself.
class TreeAndInfo : public QFrame {
    Q_OBJECT

public:
    static constexpr int kStateSize = 52;

    TreeAndInfo(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* memapi() const { return api; }
    void refresh();
    void setMultiCommon();
    void setPart(int part);
    // The audio-input part, counted from 1.
    void setADhBus(int index);
    void voiceMode(bool on);
    void compareMode(bool on);
    // Exactly kStateSize bytes.
    void saveState(KeepState& state) const;
    // A state of another size is ignored.
    void loadState(const KeepState& state);
    QAbstractButton* slideButton() const { return slide; }

private:
    QAbstractButton* slide;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    KeepState kept = KeepState(kStateSize, '\0');
};
