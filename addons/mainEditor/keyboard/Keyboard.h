#pragma once

#include "addons/mainEditor/shell/KeepState.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "ui_Keyboard.h"
#include "widgets/frames/CBgFrame.h"

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QVector>

#include <array>

class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;
class QLabel;
class QShowEvent;
using CSimpleNotifier_vst_rack_qx = CSimpleNotifier;

// The lower panel of the main editor window: the on-screen keyboard that plays the current
// part and shows what the instrument plays, the part's most used knobs, the controller-set
// indicators, the quick and audio setups, the audition phrase and the MIDI monitor and thru
// switches. The bound controls of its form edit their parameters by themselves; the panel
// sends the keyboard's notes, follows part, mode, voice type, online and compare state, and
// gives the window's information line its texts.
class Keyboard : public CBgFrame_vst_rack_qx, public Ui::Keyboard {
    Q_OBJECT

public:
    static constexpr int kSetCount = 6;
    static constexpr int kQuickSetupCount = 3;
    static constexpr int kDrumKeys = 73;

    Keyboard(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainEditor);
    ~Keyboard() override;

    void initialize(J5VIMemAPI_vst_rack_qx* memApi);
    J5VIMemAPI_vst_rack_qx* memapi() const { return api; }
    // Applies voice mode, voice type and tempo source to the visible controls.
    void widgetShowHide();
    // Received notes (on the window's thread); a note-off releases the key only when it comes
    // on the channel the key's note-on came on.
    void noteOnReceive(int channel, int note, int velocity);
    void noteOffReceive(int channel, int note, int velocity);
    void allNoteOff();
    void drumInitialize(bool withWave);
    void doDrumInitializekey() { drumInitialize(false); }
    void doDrumInitializeKeyWithWav() { drumInitialize(true); }
    // Whether the drum key under the screen position can be initialised; selects it when so.
    bool canDrumInitialize(const QPoint& globalPos);
    // One byte: 1 while the MIDI monitor is on.
    void saveState(KeepState& state) const;
    // Takes the first byte; an empty state is ignored.
    void loadState(const KeepState& state);

    bool isVoiceMode() const { return voiceModeOn; }
    bool isOnline() const { return online; }
    bool isDrumVoice() const { return drumVoice; }
    bool isTempoExternal() const { return tempoExternal; }
    bool isNoteHeld() const { return noteHeld; }
    int currentPart() const { return part; }
    const QLabel* compareMask(int index) const { return index == 0 ? mask1 : mask2; }
    bool ledLit(int set) const { return set >= 0 && set < kSetCount && lit.at(set); }

public slots:
    void setPart(int part);
    void compareMode(bool on);
    void voiceMode(bool on);
    void phraseLibraryOpen(bool on);
    void selectFunction(int function);
    void ctrlSetSourceChanged(int ctrlSetNum, int source);
    void ctrlSetDestinationChanged(int ctrlSetNum, int destination);
    void ctrlSet1SourceChanged(int source) { ctrlSetSourceChanged(0, source); }
    void ctrlSet2SourceChanged(int source) { ctrlSetSourceChanged(1, source); }
    void ctrlSet3SourceChanged(int source) { ctrlSetSourceChanged(2, source); }
    void ctrlSet4SourceChanged(int source) { ctrlSetSourceChanged(3, source); }
    void ctrlSet5SourceChanged(int source) { ctrlSetSourceChanged(4, source); }
    void ctrlSet6SourceChanged(int source) { ctrlSetSourceChanged(5, source); }
    void ctrlSet1DestinationChanged(int destination) { ctrlSetDestinationChanged(0, destination); }
    void ctrlSet2DestinationChanged(int destination) { ctrlSetDestinationChanged(1, destination); }
    void ctrlSet3DestinationChanged(int destination) { ctrlSetDestinationChanged(2, destination); }
    void ctrlSet4DestinationChanged(int destination) { ctrlSetDestinationChanged(3, destination); }
    void ctrlSet5DestinationChanged(int destination) { ctrlSetDestinationChanged(4, destination); }
    void ctrlSet6DestinationChanged(int destination) { ctrlSetDestinationChanged(5, destination); }
    void keyboardOn(int key, int velocity);
    void keyboardOff(int key, int velocity);
    void quickSetup(int setupType);
    void quickSetup1() { quickSetup(0); }
    void quickSetup2() { quickSetup(1); }
    void quickSetup3() { quickSetup(2); }
    void audioSetup(int setupType);
    void audioSetup1() { audioSetup(0); }
    void audioSetup2() { audioSetup(1); }
    void audioSetup3() { audioSetup(2); }
    void updateSelectQuickSetup(int selected);
    void updateSelectAudioSetup(int selected);
    void onlineChanged(int state);
    void updateOutputSelect(int value);
    void changeMidiMoniterSwitch(bool on);
    void changeMidiThruSwitch(bool on);
    void updateQuickSetupSetting();
    void updateAuditionPhrase(int phraseNumber);

private slots:
    void updateVoiceChange(bool force);
    void updateVoiceChange() { updateVoiceChange(false); }
    void updateTempo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CSimpleNotifier* notifier(const char* address, int channel, const char* slot);
    // The channel notes go out on: the basic receive channel in voice mode, else the selected
    // part's receive channel; 0 for a receive channel that is off or omni.
    int noteChannel() const;
    int fixedVelocity(int velocity) const;
    void writeNote(int status, int key, int velocity);
    void recomputeTempo();
    void showSetupColumns();
    QPixmap labelledQuickSetup(const QString& name, const QPixmap& numbered) const;
    QString quickSetupSettings(int block) const;

    MainEditorIEditorExtensions_vst_rack_qx* mainWindow;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    int part = 0;
    bool voiceModeOn = false;
    bool online = false;
    bool drumVoice = false;
    // The drum-key menu, on the keys only while a drum voice shows.
    QObject* keyMenu = nullptr;
    bool partChangeRunning = false;
    bool noteHeld = false;
    int noteChannelHeld = 0;
    int heldNote = 0;
    QLabel* mask1 = nullptr;
    QLabel* mask2 = nullptr;
    QPixmap ledImage;
    // The quick setups' numbered pictures and the plain one a name is drawn on, read once.
    std::array<QPixmap, kQuickSetupCount> quickSetupNumbered;
    QPixmap quickSetupPlain;
    // What each quick setup button was last given (the name drawn on it, empty for its number,
    // and the font drawn in): a part change refreshes every name, and the same picture drawn
    // again cost three pictures composed per name.
    struct QuickSetupDrawn {
        bool drawn = false;
        QString name;
        QFont font;
    };
    std::array<QuickSetupDrawn, kQuickSetupCount> quickSetupDrawn;
    std::array<int, kSetCount> lastSource{};
    std::array<bool, kSetCount> lit{};
    CSimpleNotifier* functionNotifier = nullptr;
    std::array<CSimpleNotifier*, kSetCount> sourceNotifiers{};
    std::array<CSimpleNotifier*, kSetCount> destinationNotifiers{};
    CSimpleNotifier* outputSelectNotifier = nullptr;
    CSimpleNotifier* voiceChangeNotifier = nullptr;
    CSimpleNotifier* tempoSourceNotifier = nullptr;
    CSimpleNotifier* midiSyncNotifier = nullptr;
    // Per quick setup: its name, then its four settings in their parameter order.
    std::array<std::array<CSimpleNotifier*, 5>, kQuickSetupCount> quickSetupNotifiers{};
    bool tempoExternal = false;
    // The channel of each key's received note-on; -1 while none sounds.
    std::array<int, 128> keyChannels{};
};
