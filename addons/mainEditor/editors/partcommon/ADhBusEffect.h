#pragma once

#include "addons/mainEditor/editors/effect/EffectSuperClass.h"

class EffectOutput;
class EffectParamChorus;
class EffectParamReverb;

// The effect page of an audio-input part: the routing diagram, the audio input's output block
// in place of the element outputs, its chorus and reverb sends and the chorus or reverb page.
// Nothing of a voice part's insertion switches, drum key or insertion sends is kept. Qt class
// name "ADhBusEffect".
class ADhBusEffect : public EffectSuperClass {
    Q_OBJECT

public:
    explicit ADhBusEffect(MainEditorIEditorExtensions_vst_rack_qx* window);

    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Binds the output block and the sends to the audio-input part (never the page as a whole)
    // and shows what its output leaves useful; the selection is kept as it is.
    void setPart(int part) override;

    EffectOutput* outputBlock() const { return output; }
    EffectParamChorus* chorusPage() const { return chorus; }
    EffectParamReverb* reverbPage() const { return reverb; }

public slots:
    void effectSelect(EffectSelect select) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;

private:
    EffectOutput* output = nullptr;
    EffectParamChorus* chorus = nullptr;
    EffectParamReverb* reverb = nullptr;
};
