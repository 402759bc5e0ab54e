/*
 * Assembles the compressor's window from its effect, storage, layout, tables and DSP core, then
 * opens it through the toolkit. While it runs, it turns instrument levels into needle positions
 * and asks for the meter again when the meter source comes back.
 */
#include "addons/effects/compressor/family/ZlmComp418Editor.h"

#include "addons/effects/common/EffectTables.h"
#include "addons/effects/compressor/family/Comp418Model.h"
#include "addons/effects/compressor/family/YZLM_Comp418Classes.h"
#include "addons/effects/compressor/family/YZLM_Comp418Editor.h"

#include <algorithm>

ZlmComp418Editor::ZlmComp418Editor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                   EAssignBlock block)
    : ZlmEditor(parent, name, flags, block) {
    auto* effect = new YZLM_Comp418Effect(&wrapper());
    auto* storage = new YZLM_Comp418Storage;
    layout_ = new YZLM_Comp418Editor(&wrapper());
    SetEffectParts(wrapper(), effect, storage, layout_, comp418::kIndexInfoList,
                   comp418::kBitmapInfoList);
    SetEffectTables(*effect, *storage, comp418::kParams, comp418::kParameters, comp418::kPrograms,
                    1);
    effect->DoCreateVuBuffer(2);
    effect->DoCreateMidiEvent();
    effect->DoSetPluginCore(new ZLM_Comp418(effect));
    // Comes last, when the effect already has its tables, two level channels, MIDI event and core.
    openToolkit(effect, storage, layout_);
}

ZlmComp418Editor::~ZlmComp418Editor() {
    hpxTerm();
}

float ZlmComp418Editor::J5VMeterToHPXMeter(int level) {
    // The half step aims at the middle of a frame, so rounding cannot slip to the one below: level
    // 5 gives 5.5 / 31, about 0.177, which is frame 5. Level 31 is held at 1 and -3 at 0.
    return std::clamp((static_cast<float>(level) + 0.5f) / kVuIndexNum, 0.0f, 1.0f);
}

void ZlmComp418Editor::parameterChanged(int index, int value) {
    ZlmEditor::parameterChanged(index, value);
    // A hidden window asks the instrument for nothing: showing it starts the meter.
    if (isVisible() && storage() != nullptr &&
        storage()->J5VIndexToHPXIndex(index) == comp418::kMeter)
        emit startMeter();
}
