#pragma once

#include "addons/mainEditor/shell/KeepState.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// The keyboard panel under the mixers: the on-screen keyboard with its quick-setup,
// audio-setup and MIDI-monitor controls. Its shell: the window places, binds and drives it
// through these operations and keeps its one byte of state (the MIDI-monitor switch).
class Keyboard : public QFrame {
    Q_OBJECT

public:
    Keyboard(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* memapi() const { return api; }
    void setPart(int part);
    void voiceMode(bool on);
    void compareMode(bool on);
    // One byte: 1 while the MIDI monitor is on.
    void saveState(KeepState& state) const;
    // Takes the first byte; an empty state is ignored.
    void loadState(const KeepState& state);

private:
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    bool midiMonitor = false;
};
