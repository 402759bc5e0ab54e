#pragma once

#include "addons/mainEditor/mixers/voice/MixerVoiceLForm.h"
#include "addons/mainEditor/mixers/voice/VoiceMixerCore.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

#include <array>

class J5VIMemAPI_vst_rack_qx;

// The large mixer of the voice part in voice mode, on the mixer screen: the multi-common row
// (master EQ, effect switches and types, master volume) and the voice row (categories, bank,
// program, name, part EQ, sends, pan, level and arpeggio switch), in a wide look or a medium one
// that leaves room for a library panel. "G" selects the first row, "V" the
// second; a click on the voice name selects the voice row and opens the voice library. The
// controls are bound to part 0 through the memory API; selection is the window's command.
class MixerVoiceL : public QFrame, public Ui::MixerVoiceL {
    Q_OBJECT

public:
    static constexpr QRect CompareMaskRect = VoiceMixerCore::CompareMaskRect;

    MixerVoiceL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);
    ~MixerVoiceL() override;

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
    // The fifteen controls the wide look shows and the medium one hides, in that order.
    std::array<QWidget*, 15> wideControls() const;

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
};
