#include "addons/effects/wah/family/ZlmWahEditor.h"

#include "addons/effects/wah/family/YZLM_WahEditor.h"
#include "addons/effects/wah/family/YZLM_WahEffect.h"
#include "addons/effects/wah/family/YZLM_WahStorage.h"
#include "addons/effects/wah/family/ZLM_Wah.h"

#include <algorithm>
#include <vector>

ZlmWahEditor::ZlmWahEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                           EAssignBlock block, const WahModel& model)
    : ZlmEditor(parent, name, flags, block) {
    auto* effect = new YZLM_WahEffect(&wrapper());
    auto* storage = new YZLM_WahStorage;
    layout_ = new YZLM_WahEditor(&wrapper(), model);
    storage->SetIndexInfoList(model.indexInfo);
    storage->SetBitmapInfoList(model.bitmapInfo);
    wrapper().SetEffect(effect);
    wrapper().SetParameterStorage(storage);
    wrapper().SetGuiEditor(layout_);

    std::vector<HPX_ParameterDefine> defines;
    for (std::int64_t i = 0; i < model.parameters; ++i)
        defines.push_back(ToParameterDefine(model.params[i]));
    std::vector<HPX_BankDefine> banks;
    for (std::int64_t i = 0; i < model.programCount; ++i)
        banks.push_back(ToBankDefine(model.programs[i]));
    effect->DoSetParameterStorage(storage, defines.data(), banks.data(), model.programCount,
                                  model.parameters);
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
