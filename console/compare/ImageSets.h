#pragma once

#include <QByteArray>

// The byte images of the model parts that the device memory API keeps: the compare base taken
// when the editor's state counts as unedited, and the edited state put aside while compare
// lets the user hear that base. An empty image is an unset one. The receive thread takes a new
// base when the instrument stores its multi or ends a voice's bulk while the Qt thread sets and
// reads the same images, so every operation on them holds the API mutex (recursive: the model
// reads and writes inside take it again).
struct ImageSets {
    static constexpr int kPartCount = 16;

    // Multi, arpeggio and the sixteen voices (a multi compare; the initial multi set).
    struct MultiSet {
        QByteArray multi;
        QByteArray arpeggio;
        QByteArray voices[kPartCount];
        void clear() { *this = MultiSet(); }
    };
    // Voice, multi and arpeggio of voice mode.
    struct VoiceModeSet {
        QByteArray voice;
        QByteArray multi;
        QByteArray arpeggio;
        void clear() { *this = VoiceModeSet(); }
    };

    // One part of the multi: its mixing settings, its arpeggio settings and flags, its voice,
    // the voice's compare base and the voice's edit flag.
    struct PartSet {
        QByteArray part;
        QByteArray arpeggio;
        QByteArray arpeggioFlag;
        QByteArray voice;
        QByteArray initialVoice;
        int voiceEditFlag = 0;
    };

    MultiSet multiInitial;
    MultiSet multiCompare;
    unsigned int multiCompareEditFlags[kPartCount] = {};
    QByteArray initialVoices[kPartCount];
    QByteArray compareVoices[kPartCount];
    unsigned int compareVoiceEditFlags[kPartCount] = {};
    VoiceModeSet voiceModeInitial;
    VoiceModeSet voiceModeCompare;
    unsigned int voiceModeCompareEditFlag = 0;
    // What the inactive mode keeps (valid when every image has its kind's size).
    MultiSet savedMultiMode;
    bool savedMultiModeValid = false;
    VoiceModeSet savedVoiceMode;
    bool savedVoiceModeValid = false;
    // kEditorState/kMode when the running compare began.
    int compareMode = 0;
    bool multiCompareOn = false;
    bool voiceCompareOn = false;
};
