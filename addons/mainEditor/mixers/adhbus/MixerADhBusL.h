#pragma once

#include "addons/mainEditor/mixers/adhbus/AudioInputMixerCore.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusForms.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusLBar.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "widgets/frames/CBgFrame.h"

class J5VIMemAPI_vst_rack_qx;

// The large audio-input mixer: the multi-common strip (master EQ gains, master effect, the
// insertion, chorus and reverb switches and types, master volume) above the strip of the
// network audio input, each with its select button; wide (805) or, while a library panel is
// open, medium (493).
class MixerADhBusL : public CBgFrame_vst_rack_qx, public Ui::MixerADhBusL {
    Q_OBJECT

public:
    using Core = AudioInputMixerCore<MixerADhBusL, MixerADhBusLBar>;

    MixerADhBusL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);

    void initialize(J5VIMemAPI_vst_rack_qx* api);
    J5VIMemAPI_vst_rack_qx* memapi() const { return api; }
    const Core& parts() const { return core; }
    bool isVoiceMode() const { return voice; }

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
    bool voice = false;
    Core core;
};
