/*
 * Assembles a phaser widget from the tables of one model. The constructor creates effect, storage
 * and layout, connects them through the wrapper, fills in the tables, sets the DSP core and only
 * then opens the toolkit; the destructor shuts it down.
 */
#include "addons/effects/phaser/family/ZlmPhaserEditor.h"

#include "addons/effects/common/EffectTables.h"
#include "addons/effects/phaser/family/YZLM_PhaserClasses.h"
#include "addons/effects/phaser/family/YZLM_PhaserEditor.h"

ZlmPhaserEditor::ZlmPhaserEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                 EAssignBlock block, const phaser::PhaserModel& model)
    : ZlmEditor(parent, name, flags, block) {
    auto* effect = new YZLM_PhaserEffect(&wrapper());
    auto* storage = new YZLM_PhaserStorage;
    layout_ = new YZLM_PhaserEditor(&wrapper(), model);
    SetEffectParts(wrapper(), effect, storage, layout_, model.indexInfo, model.bitmapInfo);
    // The closing 1 is the number of programs, matching the single "Init1" row of each model.
    SetEffectTables(*effect, *storage, model.params, model.parameters, model.programs, 1);
    effect->DoCreateVuBuffer(0);
    effect->DoCreateMidiEvent();
    // The model is recognised by its address, so a copy of kPhaserStereo would be given the mono
    // core.
    if (&model == &phaser::kPhaserStereo)
        effect->DoSetPluginCore(new ZLM_PhaserS(effect));
    else
        effect->DoSetPluginCore(new ZLM_PhaserM(effect));
    openToolkit(effect, storage, layout_);
}

ZlmPhaserEditor::~ZlmPhaserEditor() {
    hpxTerm();
}
