/*
 * Assembles the equaliser's widget: effect, storage and layout are created on the widget's wrapper
 * or beside it, joined, given their tables and a DSP core, and then opened together. Closing is
 * left to the toolkit's own shutdown call.
 */
#include "addons/effects/eq733/family/ZlmEq733Editor.h"

#include "addons/effects/common/EffectTables.h"
#include "addons/effects/eq733/family/Eq733Model.h"
#include "addons/effects/eq733/family/YZLM_EQ733Classes.h"
#include "addons/effects/eq733/family/YZLM_EQ733Editor.h"

ZlmEq733Editor::ZlmEq733Editor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                               EAssignBlock block)
    : ZlmEditor(parent, name, flags, block) {
    auto* effect = new YZLM_EQ733Effect(&wrapper());
    auto* storage = new YZLM_EQ733Storage;
    auto* layout = new YZLM_EQ733Editor(&wrapper());
    SetEffectParts(wrapper(), effect, storage, layout, eq733::kIndexInfoList,
                   eq733::kBitmapInfoList);
    SetEffectTables(*effect, *storage, eq733::kParams, eq733::kParameters, eq733::kPrograms, 1);
    effect->DoCreateVuBuffer(0);
    effect->DoCreateMidiEvent();
    effect->DoSetPluginCore(new ZLM_EQ733(effect));
    // Opening comes last, once the parts are joined and the parameter and program tables are in
    // place.
    openToolkit(effect, storage, layout);
}

ZlmEq733Editor::~ZlmEq733Editor() {
    hpxTerm();
}
