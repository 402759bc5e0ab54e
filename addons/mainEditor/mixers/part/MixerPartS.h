#pragma once

#include "addons/mainEditor/mixers/part/MixerPartSBar.h"
#include "addons/mainEditor/mixers/part/MixerPartSForm.h"
#include "addons/mainEditor/mixers/part/PartMixerCore.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// The small mixer of the multi's sixteen parts, shown beside an open edit screen: the
// multi-common strip (master volume, multi name), sixteen strips, the mute column, one select
// button per strip and the compare masks. It keeps no parameter values: its controls are bound
// to the memory API, and selection, solo and libraries are the window's commands.
class MixerPartS : public QFrame, public Ui::MixerPartS {
    Q_OBJECT

public:
    using Core = PartMixerCore<MixerPartS, MixerPartSBar>;
    static constexpr QRect MultiCompareMaskRect = Core::MultiCompareMaskRect;
    static constexpr QRect VoiceCompareMaskRect = Core::VoiceCompareMaskRect;

    MixerPartS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window);
    ~MixerPartS() override;

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    // The memory API the mixer was initialised with; null before.
    J5VIMemAPI_vst_rack_qx* memapi() const { return core.api; }
    void refresh();

    MixerPartSBar* strip(int part) const { return core.strips.at(part); }
    CMixerPartSelect* commonSelect() const { return core.common; }
    CMixerPartSelect* commonCompareSelect() const { return core.commonTwin; }
    CMixerPartSelect* partSelectButton(int part) const { return core.selects.at(part); }
    CMixerPartSelect* comparePartSelect(int part) const { return core.twins.at(part); }
    QLabel* compareMask() const { return core.mask; }
    bool isStretched() const { return core.stretched; }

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
