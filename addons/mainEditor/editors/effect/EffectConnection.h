#pragma once

#include "widgets/frames/CBgFrame.h"

// The routing diagram every effect page shows beside its blocks: the part's sends, the chorus
// and reverb returns and pans, the drum key's sends and the wiring between the insertions. The
// page's dials and popups drive it through the setters below; each one keeps its value, so the
// picture can be composed again from the stored routing state at any time. Its Qt class name is
// "EffectConnection".
class EffectConnection : public CBgFrame_vst_rack_qx {
    Q_OBJECT

public:
    // The levels and pans are seven-bit parameter values.
    static constexpr int kMaxLevel = 127;

    explicit EffectConnection(QWidget* parent);

    int sendChorus() const { return chorusSend; }
    int sendReverb() const { return reverbSend; }
    int chorusReturn() const { return chorusReturnLevel; }
    int chorusPan() const { return chorusPanValue; }
    int chorusToReverb() const { return chorusToReverbLevel; }
    int reverbReturn() const { return reverbReturnLevel; }
    int reverbPan() const { return reverbPanValue; }
    int drumKeySendChorus() const { return drumKeyChorus; }
    int drumKeySendReverb() const { return drumKeyReverb; }
    int effectConnection() const { return connectionType; }
    int part() const { return currentPart; }

public slots:
    // Each level setter ignores a value outside 0-127 and otherwise stores it and redraws.
    void setSendChorus(int value);
    void setSendReverb(int value);
    void setChorusReturn(int value);
    void setChorusPan(int value);
    void setChorusToReverb(int value);
    void setReverbReturn(int value);
    void setReverbPan(int value);
    void setDrumKeySendChorus(int value);
    void setDrumKeySendReverb(int value);
    // The insertion connection type the wiring between insertion A and B follows.
    void setEffectConnection(int type);
    // The part whose routing is shown: one wire depends on whether it is the first part.
    void setPart(int part);

private:
    // Stores value into level when it is a seven-bit value, then refreshes the picture.
    void setLevel(int& level, int value);
    void refreshPicture();

    int chorusSend = 0;
    int reverbSend = 0;
    int chorusReturnLevel = 0;
    int chorusPanValue = 64;
    int chorusToReverbLevel = 0;
    int reverbReturnLevel = 0;
    int reverbPanValue = 64;
    int drumKeyChorus = 0;
    int drumKeyReverb = 0;
    int connectionType = 0;
    int currentPart = 0;
};
