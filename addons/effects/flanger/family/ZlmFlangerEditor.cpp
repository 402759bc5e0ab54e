/*
 * Assembles the flanger's widget and keeps MIX in step with the block it is bound to. Notifier and
 * parameter changes both pass through the base class and then through one check, which greys MIX
 * where the block lacks it and brings it back where it is used.
 */
#include "addons/effects/flanger/family/ZlmFlangerEditor.h"

#include "addons/effects/common/EffectTables.h"
#include "addons/effects/flanger/family/FlangerModel.h"
#include "addons/effects/flanger/family/YZLM_FlangerClasses.h"
#include "addons/effects/flanger/family/YZLM_FlangerEditor.h"
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

ZlmFlangerEditor::ZlmFlangerEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                   EAssignBlock block)
    : ZlmEditor(parent, name, flags, block) {
    auto* effect = new YZLM_FlangerEffect(&wrapper());
    auto* storage = new YZLM_FlangerStorage;
    // Kept in a member, and set before the toolkit opens, because the MIX check reads it without
    // testing it for null.
    layout_ = new YZLM_FlangerEditor(&wrapper());
    SetEffectParts(wrapper(), effect, storage, layout_, flanger::kIndexInfoList,
                   flanger::kBitmapInfoList);
    SetEffectTables(*effect, *storage, flanger::kParams, flanger::kParameters, flanger::kPrograms,
                    1);
    effect->DoCreateVuBuffer(0);
    effect->DoCreateMidiEvent();
    effect->DoSetPluginCore(new ZLM_Flanger(effect));
    openToolkit(effect, storage, layout_);
}

ZlmFlangerEditor::~ZlmFlangerEditor() {
    hpxTerm();
}

// The base class goes first, so the check asks about the parameter after the new notifier has been
// handed over.
void ZlmFlangerEditor::setParameterNotifier(int index, CSimpleNotifier* notifier) {
    ZlmEditor::setParameterNotifier(index, notifier);
    showMixWhereUsed(index);
}

void ZlmFlangerEditor::parameterChanged(int index, int value) {
    ZlmEditor::parameterChanged(index, value);
    showMixWhereUsed(index);
}

// The index is the block's number, so it is translated to the layout's before being compared with
// MIX. Other parameters, and calls while the MIX pieces do not exist, change nothing.
void ZlmFlangerEditor::showMixWhereUsed(int index) {
    if (storage() == nullptr || storage()->J5VIndexToHPXIndex(index) != flanger::kMix ||
        layout_->mixKnob() == nullptr || layout_->mixField() == nullptr ||
        layout_->mixBackground() == nullptr)
        return;
    // Greyed as the stereo phaser greys its COLOR: the knob stays, out of use; its value field,
    // which would read "----", goes.
    const bool used = parameterInUse(index);
    layout_->mixKnob()->SetCanvasEnabled(used);
    layout_->mixBackground()->SetCanvasEnabled(used);
    if (used)
        layout_->mixField()->Show();
    else
        layout_->mixField()->Hide();
}
