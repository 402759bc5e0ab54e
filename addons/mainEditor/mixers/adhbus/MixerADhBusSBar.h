#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

namespace Ui {
// The form part of the strip, which its designer form fills.
class MixerADhBusSBar {};
} // namespace Ui

// The strip of one audio-input part in the narrow audio-input mixer. Its shell: the mixer places
// and drives it through these operations; what it shows comes with the strip itself.
class MixerADhBusSBar : public QFrame, public Ui::MixerADhBusSBar {
    Q_OBJECT

public:
    MixerADhBusSBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window, int x, int y);

    // The audio-input part the strip shows, counted from 1 as the strips count it.
    int part() const { return partNumber; }

public slots:
    void setPart(int part);
    void select(bool on = true);
    void stretch(bool on);

private:
    int partNumber = 1;
};
