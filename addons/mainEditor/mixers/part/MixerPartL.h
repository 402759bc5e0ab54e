#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

namespace Ui {
// The form part of the view, which its designer form fills.
class MixerPartL {};
} // namespace Ui

// The wide mixer of the sixteen parts, shown on the mixer screen. Its shell: the window's views are
// placed, bound and driven through these operations; what it shows comes with the view itself.
class MixerPartL : public QFrame, public Ui::MixerPartL {
    Q_OBJECT

public:
    MixerPartL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* memapi() const { return api; }
    void refresh();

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
    J5VIMemAPI_vst_rack_qx* api = nullptr;
};
