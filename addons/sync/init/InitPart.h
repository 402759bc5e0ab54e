#pragma once

#include "addons/common/EnterFrameAnimation.h"
#include "addons/sync/init/InitPartForm.h"

#include <QFrame>

#include <array>

class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;

// Initialises the voice of the selected part: its common settings, the chosen elements of a
// normal voice or drum keys of a drum voice, with or without their waveforms. A drum key
// clicked on the keyboard also sounds on the instrument on the part's receive channel. Start
// runs it and closes; Close and Escape change nothing.
class InitPart : public QFrame, public Ui::initPart {
    Q_OBJECT

public:
    static constexpr int kElements = 8;
    static constexpr int kDrumKeys = 73;
    static constexpr int kFirstDrumKey = 24;

    // The choices the add-on keeps from one opening to the next.
    struct KeepState {
        bool common = false;
        bool wave = false;
        std::array<bool, kElements> elements{};
        std::array<bool, kDrumKeys> drumKeys{}; // note 24 + i
    };

    explicit InitPart(QWidget* parent);

    // Shows the panel of the part's voice type and follows that type. Does nothing without a
    // memory API.
    void initialize();
    // Ends a note still sounding.
    void terminate();
    void allOnOff(bool on);
    void saveState(KeepState& state) const;
    // Applied to the switches at once.
    void loadState(const KeepState& state);

    bool drumVoice() const { return voiceType != 0; }
    bool sounding() const { return noteSounding; }
    const EnterFrameAnimation& enterAnimation() const { return enterGlow; }
    int enterTimerId = 0;

public slots:
    // Start, Return and Enter; nothing while Start is hidden.
    virtual void accept();
    void allClicked() { allOnOff(true); }
    void clearClicked() { allOnOff(false); }
    void buttonChanged();
    void keyboardOn(int key, int velocity);
    void keyboardOff(int key, int velocity);

public:
    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // The velocity a note carries: the keyboard's, or the fixed one the preferences ask for.
    int noteVelocity(int velocity);
    void writeNote(int status, int channel, int key, int velocity);

    bool noteSounding = false;
    int soundingChannel = 0;
    int soundingNote = 0;
    int voiceType = 0;
    CSimpleNotifier* voiceTypeNotifier = nullptr;
    EnterFrameAnimation enterGlow;
};
