#include "addons/mainEditor/trees/TreePartPages.h"

#include "addons/mainEditor/editors/element/ElementAmplitudeScale.h"
#include "addons/mainEditor/editors/element/ElementFilterScale.h"
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/trees/PartTreeMime.h"

namespace {

template <class Page> CPartEditor* make(MainEditorIEditorExtensions_vst_rack_qx* window) {
    return new Page(window);
}

// Pages whose class the add-on does not hold yet have no factory and are never shown:
// PartCommonGeneral, PartCommonArpeggiator, PartCommonControlSet, PartCommonLFO,
// PartCommonEffect, ElementFilterTypeFEG, ElementAmplitudeLevelPanAEG, ElementLFOEQ, ElementAll.
// Each becomes one factory here when it lands.
const TreePageKind kPages[kTreePageCount] = {
    {false, nullptr, PartCommonGeneralMimeSignature},
    {false, nullptr, PartCommonArpeggiatorMimeSignature},
    {false, nullptr, PartCommonControlSetMimeSignature},
    {false, nullptr, PartCommonLFOMimeSignature},
    {false, nullptr, PartCommonEffectMimeSignature},
    {true, make<ElementOscillatorPitch>, PartElementOscillatorPitchMimeSignature},
    {true, nullptr, PartElementFilterTypeFEGMimeSignature},
    {true, make<ElementFilterScale>, PartElementFilterScaleMimeSignature},
    {true, nullptr, PartElementAmplitudeLevelPanAEGMimeSignature},
    {true, make<ElementAmplitudeScale>, PartElementAmplitudeScaleMimeSignature},
    {true, nullptr, PartElementLFOEQMimeSignature},
    {false, nullptr, PartElementAllMimeSignature},
};

} // namespace

const TreePageKind& treePageKind(TreePage page) {
    return kPages[static_cast<int>(page)];
}
