#pragma once

#include "addons/mainEditor/mixers/adhbus/AudioInputMixerCore.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusForms.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusSBar.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// The small audio-input mixer, shown beside an edit screen: the multi-common strip with the
// master volume and the strip of the network audio input, each with its select button, narrow
// (290) or wide (805).
class MixerADhBusS : public QFrame, public Ui::MixerADhBusS {
    Q_OBJECT

public:
    using Core = AudioInputMixerCore<MixerADhBusS, MixerADhBusSBar>;

    MixerADhBusS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow);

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
