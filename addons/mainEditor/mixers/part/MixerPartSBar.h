#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

namespace Ui {
// The form part of the strip, which its designer form fills.
class MixerPartSBar {};
} // namespace Ui

// The strip of one part in the narrow part mixer. Its shell: the mixer places and drives
// it through these operations; what it shows comes with the strip itself.
class MixerPartSBar : public QFrame, public Ui::MixerPartSBar {
    Q_OBJECT

public:
    MixerPartSBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window, int x, int y);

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

protected slots:
    void soloChanged(bool on);
};
