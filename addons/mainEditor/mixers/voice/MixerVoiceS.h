#pragma once

#include "addons/mainEditor/mixers/voice/MixerVoiceSForm.h"
#include "addons/mainEditor/mixers/voice/VoiceMixerCore.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// The small mixer of the voice part in voice mode, beside the edit screen: the multi-common row
// (master volume) and the voice row (main category, voice name, pan and level). "G" selects the
// first row, "V" the second; a click on the voice name selects the voice row and opens the voice
// library. The controls are bound to part 0 through the memory API; selection is the window's
// command.
class MixerVoiceS : public QFrame, public Ui::MixerVoiceS {
    Q_OBJECT

public:
    static constexpr QRect CompareMaskRect = VoiceMixerCore::CompareMaskRect;

    MixerVoiceS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);
    ~MixerVoiceS() override;

    void initialize(J5VIMemAPI_vst_rack_qx* memAPI);
    J5VIMemAPI_vst_rack_qx* memapi() const { return core.api(); }
    // Reads the voice's texts again (not the edit flags).
    void refresh();
    void updateSelect();
    void updateVoiceLibraryInfo();

    CMixerPartSelect* commonSelect() const { return core.common; }
    CMixerPartSelect* voiceSelect() const { return core.voiceButton; }
    QLabel* compareMask() const { return core.mask; }
    bool isStretched() const { return core.isStretched(); }
    // The program number's display text, kept for the information line.
    QString programNumberText() const { return programText; }

public slots:
    void setMultiCommon();
    void setVoicePart();
    void multiCompareMode(bool on);
    void voiceCompareMode(bool on);
    void voiceLibraryOpen(bool on);
    void stretch(bool stretched);
    void partSelect();
    void updateEditFlag();
    void updateVoiceEditFlag();
    void updateNoteOn(bool on);
    void updateCategory();
    void updateBank();
    void updateProgramNumber();
    void updateVoiceName();
    void setFocusSelect();
    void noteStatusClear();

private:
    VoiceMixerCore core;
    QString programText;
};
