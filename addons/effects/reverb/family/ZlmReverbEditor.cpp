/*
 * Assembles a working reverb editor from the toolkit's parts: effect, parameter storage, layout
 * and DSP core. The base constructor does all the wiring from a ReverbModel and a core-making
 * function, and the room and hall classes merely supply those two. The order inside it matters,
 * since each step uses objects the earlier ones made.
 */
#include "addons/effects/reverb/family/ZlmReverbEditor.h"

#include "addons/effects/common/EffectTables.h"
#include "addons/effects/reverb/family/YZLM_ReverbClasses.h"
#include "addons/effects/reverb/family/YZLM_ReverbEditor.h"

ZlmReverbEditor::ZlmReverbEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                 EAssignBlock block, const reverb::ReverbModel& model,
                                 MakeCore makeCore)
    : ZlmEditor(parent, name, flags, block) {
    auto* effect = new YZLM_ReverbEffect(&wrapper());
    auto* storage = new YZLM_ReverbStorage;
    layout_ = new YZLM_ReverbEditor(&wrapper(), model);
    // Ties the three parts to the wrapper along with the index list and the pictures, before the
    // parameter tables are filled in.
    SetEffectParts(wrapper(), effect, storage, layout_, reverb::kIndexInfoList, model.bitmaps);
    // The final 1 is the number of programs and must match the length of the model's program
    // array.
    SetEffectTables(*effect, *storage, model.params, reverb::kParameters, model.programs, 1);
    effect->DoCreateVuBuffer(0);
    effect->DoCreateMidiEvent();
    // The core needs a pointer to the effect, which exists only by now; that is why the
    // constructor takes a function and not a finished core.
    effect->DoSetPluginCore(makeCore(effect));
    // Comes last, when tables and core are in place.
    openToolkit(effect, storage, layout_);
}

ZlmReverbEditor::~ZlmReverbEditor() {
    // Runs in the destructor's body, while this object's members and the ZlmEditor base still
    // exist.
    hpxTerm();
}

// The lambda captures nothing and gets the effect as its argument, so it depends on no part of the
// unfinished object.
ZlmReverbRoomEditor::ZlmReverbRoomEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                         EAssignBlock block)
    : ZlmReverbEditor(parent, name, flags, block, reverb::kRoom,
                      [](YEffect* effect) -> YPluginCore* { return new ZLM_RevRoom(effect); }) {}

ZlmReverbHallEditor::ZlmReverbHallEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                         EAssignBlock block)
    : ZlmReverbEditor(parent, name, flags, block, reverb::kHall,
                      [](YEffect* effect) -> YPluginCore* { return new ZLM_RevHall(effect); }) {}
