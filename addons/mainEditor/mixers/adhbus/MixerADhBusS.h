#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

namespace Ui {
// The form part of the view, which its designer form fills.
class MixerADhBusS {};
} // namespace Ui

// The narrow mixer of the two audio-input parts. Its shell: the window's views are placed, bound
// and driven through these operations; what it shows comes with the view itself.
class MixerADhBusS : public QFrame, public Ui::MixerADhBusS {
    Q_OBJECT

public:
    MixerADhBusS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* memapi() const { return api; }

public slots:
    void setMultiCommon();
    void setPart(int part);
    void voiceMode(bool on);
    void multiCompareMode(bool on);
    void stretch(bool stretched);
    void partSelect();
    void updateEditFlag();
    void setFocusSelect();

private:
    J5VIMemAPI_vst_rack_qx* api = nullptr;
};
