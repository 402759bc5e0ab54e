#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

namespace Ui {
// The form part of the strip, which its designer form fills.
class MixerPartLBar {};
} // namespace Ui

// The strip of one part in the wide part mixer. Its shell: the mixer places and drives
// it through these operations; what it shows comes with the strip itself.
class MixerPartLBar : public QFrame, public Ui::MixerPartLBar {
    Q_OBJECT

public:
    MixerPartLBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window, int x, int y);

signals:
    // The strip's part and whether that part's voice edit flag is set.
    void editFlagChanged(int, bool);

public slots:
    void setPart(int part);
    void select(bool on = true);
    void stretch(bool on);
    void updateEditFlag();
    void updateCategory();
    void updateBank();
    void updateProgramNumber();
    void updateVoiceName();
    void updateVoiceType();

protected slots:
    void soloChanged(bool on);
    void outputSelectChanged(int output);
};
