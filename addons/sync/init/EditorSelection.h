#pragma once

class J5VIMemAPI_vst_rack_qx;

// What the main editor shows and has selected, as the initialise dialogs take it over.
struct EditorSelection {
    // Inside values of the editor state the main editor keeps its selection in.
    static constexpr short kSelectTab = 5;
    static constexpr short kSelectPartBar = 6;

    bool voiceMode = false;       // the editor's mode is the voice mode
    bool audioInputMixer = false; // the mixer shows the audio inputs, not the parts
    bool partStrip = false;       // a part strip, not the multi common, is selected
    int part = 0;                 // the selected part, as stored (0 to 15 when valid)

    static EditorSelection read(J5VIMemAPI_vst_rack_qx& api);
};
