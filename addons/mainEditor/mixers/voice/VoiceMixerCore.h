#pragma once

#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "addons/mainEditor/mixers/part/PartStripVoice.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QRect>
#include <QString>

class CExpress;
class CLabelDisplay;
class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;
class QFrame;
class QLabel;
class QWidget;

// What both voice mixers do alike: the "G" and "V" select buttons of their two rows, the row
// highlights of the wide and the narrow look, the compare masks, the edit-flag and note lamps,
// the voice library mark and the voice's texts behind the labels and the information line. The
// mixer keeps its form's labels; this keeps the state.
class VoiceMixerCore {
public:
    static constexpr QRect CompareMaskRect{0, 0, 805, 522};

    struct Rows {
        QFrame* frameMultiCommon;
        QFrame* frameVoicePart;
        CExpress* commonWide;
        CExpress* commonNarrow;
        CExpress* voiceWide;
        CExpress* voiceNarrow;
        CExpress* openVoiceLibrary;
        CLabelDisplay* labelVoiceLibrary;
    };

    // joinCategories: the category label shows both short names. wide: the look at first.
    VoiceMixerCore(QFrame* mixer, MainEditorIEditorExtensions_vst_rack_qx* window,
                   bool joinCategories, bool wide);
    ~VoiceMixerCore();
    VoiceMixerCore(const VoiceMixerCore&) = delete;
    VoiceMixerCore& operator=(const VoiceMixerCore&) = delete;

    // After the form is set up: hides what the first look does not show, makes the buttons
    // (connected to the mixer's partSelect) and has a click on the voice name select the voice
    // row and then open the voice library.
    template <class Mixer> void build(Mixer* owner, const Rows& rows) {
        buildRows(rows);
        for (CMixerPartSelect* button : {common, voiceButton}) {
            QObject::connect(button, &QAbstractButton::pressed, owner, &Mixer::partSelect);
            QObject::connect(button, &QAbstractButton::clicked, owner, &Mixer::partSelect);
        }
    }

    // Binds the mixer to part 0 and follows the edit flags and the voice through notifiers on
    // the mixer's slots; the caller reads the voice's texts once afterwards.
    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* api() const { return memApi; }

    void setMultiCommon();
    void setVoicePart();
    void partSelect();
    void updateSelect();
    void setFocusSelect();
    // Swaps the backgrounds and the selected row's highlight to the look; false when the look
    // was already shown.
    bool stretch(bool on, CExpress* wideBackground, CExpress* narrowBackground);
    bool isStretched() const { return stretched; }

    void multiCompareMode(bool on);
    void voiceCompareMode(bool on);
    void voiceLibraryOpen(bool on);
    void updateEditFlag();
    void updateVoiceEditFlag();
    void updateNoteOn(bool on);
    void noteStatusClear();

    // The information line of the voice name: program and name as the mixer shows them.
    void updateVoiceLibraryInfo(const QString& program, const QString& name);

    PartStripVoice voice;
    CMixerPartSelect* common = nullptr;
    CMixerPartSelect* voiceButton = nullptr;
    QLabel* mask;

private:
    void buildRows(const Rows& rows);
    void showMask(const QColor& colour);

    QFrame* mixer;
    MainEditorIEditorExtensions_vst_rack_qx* window;
    J5VIMemAPI_vst_rack_qx* memApi = nullptr;
    bool stretched;
    Rows rows{};
    CSimpleNotifier* editFlagAll = nullptr;
    CSimpleNotifier* editFlagVoice = nullptr;
};
