#pragma once

#include "addons/mainEditor/editors/effect/EffectSuperClass.h"

class EffectParamChorus;
class EffectParamReverb;

// The editor of the multi's chorus and reverb: the effect base without the part's own sends,
// insertion and drum-key block, the sixteen parts' insertion switches shown in multi mode, and
// a stack of the chorus and the reverb parameter pages. It does not follow the current part.
class MultiCommonEffect : public EffectSuperClass {
    Q_OBJECT

public:
    explicit MultiCommonEffect(MainEditorIEditorExtensions_vst_rack_qx* window);

    void initialize(J5VIMemAPI_vst_rack_qx* memAPI) override;
    void setPart(int part) override;

    EffectParamChorus* chorusPage() const { return chorus; }
    EffectParamReverb* reverbPage() const { return reverb; }

public slots:
    void effectSelect(EffectSelect select) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;

private:
    EffectParamChorus* chorus = nullptr;
    EffectParamReverb* reverb = nullptr;
};
