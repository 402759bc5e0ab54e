#include "addons/effects/wah/family/ZlmWahEditor.h"

#include "addons/effects/common/EffectTables.h"
#include "addons/effects/wah/family/YZLM_WahEditor.h"
#include "addons/effects/wah/family/YZLM_WahEffect.h"
#include "addons/effects/wah/family/YZLM_WahStorage.h"
#include "addons/effects/wah/family/ZLM_Wah.h"

#include <algorithm>

ZlmWahEditor::ZlmWahEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                           EAssignBlock block, const WahModel& model)
    : ZlmEditor(parent, name, flags, block) {
    auto* effect = new YZLM_WahEffect(&wrapper());
    auto* storage = new YZLM_WahStorage;
    layout_ = new YZLM_WahEditor(&wrapper(), model);
    SetEffectParts(wrapper(), effect, storage, layout_, model.indexInfo, model.bitmapInfo);
    SetEffectTables(*effect, *storage, model.params, model.parameters, model.programs,
                    model.programCount);
    effect->DoCreateVuBuffer(1);
    effect->DoCreateMidiEvent();
    effect->DoSetPluginCore(new ZLM_Wah(effect, model.midiIndex));
    openToolkit(effect, storage, layout_);
}

ZlmWahEditor::~ZlmWahEditor() {
    hpxTerm();
}

float ZlmWahEditor::J5VMeterToHPXMeter(int level) {
    return std::clamp((static_cast<float>(level) + 0.5f) / kVuIndexNum, 0.0f, 1.0f);
}
