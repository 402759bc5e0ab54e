#pragma once

#include "addons/mainEditor/mixers/part/MixerPartLBar.h"
#include "addons/mainEditor/mixers/part/MixerPartLForm.h"
#include "addons/mainEditor/mixers/part/PartMixerCore.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// The large mixer of the multi's sixteen parts: the multi-common strip (master EQ, master
// effect, the effect bypass switches and types, master volume, multi name), sixteen strips, the
// mute column, one select button per strip and the compare masks, in a wide layout or a medium
// one that leaves room for a library panel. Its controls are bound to the memory API; selection,
// solo and libraries are the window's commands.
class MixerPartL : public QFrame, public Ui::MixerPartL {
    Q_OBJECT

public:
    using Core = PartMixerCore<MixerPartL, MixerPartLBar>;
    static constexpr QRect MultiCompareMaskRect = Core::MultiCompareMaskRect;
    static constexpr QRect VoiceCompareMaskRect = Core::VoiceCompareMaskRect;

    MixerPartL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);
    ~MixerPartL() override;

    void initialize(J5VIMemAPI_vst_rack_qx* memapi);
    // The memory API the mixer was initialised with; null before.
    J5VIMemAPI_vst_rack_qx* memapi() const { return core.api; }
    void refresh();

    MixerPartLBar* strip(int part) const { return core.strips.at(part); }
    CMixerPartSelect* commonSelect() const { return core.common; }
    CMixerPartSelect* commonCompareSelect() const { return core.commonTwin; }
    CMixerPartSelect* partSelectButton(int part) const { return core.selects.at(part); }
    CMixerPartSelect* comparePartSelect(int part) const { return core.twins.at(part); }
    QLabel* compareMask() const { return core.mask; }
    bool isStretched() const { return core.stretched; }
    // The nine controls of the multi-common strip that only the wide layout shows.
    std::array<QWidget*, 9> wideControls() const;

public slots:
    void setMultiCommon();
    void setPart(int part);
    void multiCompareMode(bool on);
    void voiceCompareMode(bool on);
    void voiceLibraryOpen(int part, bool on);
    void multiLibraryOpen(bool on);
    void stretch(bool stretched);
    void partSelect();
    void updateEditFlag();
    void updateMultiName();
    void updateVoiceEditFlag(int part, bool flag);
    void updateNoteOn(int part, bool on);
    void setFocusSelect();
    void noteStatusClear(int part);

protected slots:
    void soloChanged();
    void multiComparePartChange();

private:
    friend Core;
    Core core;
};
