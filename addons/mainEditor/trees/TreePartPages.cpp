/*
 * Holds one row for each page of the tree and hands it out by TreePage value; the copy and paste
 * code takes the clipboard format and the factory function from it.
 */
#include "addons/mainEditor/trees/TreePartPages.h"

#include "addons/mainEditor/editors/element/ElementAll.h"
#include "addons/mainEditor/editors/element/ElementAmplitudeLevelPanAEG.h"
#include "addons/mainEditor/editors/element/ElementAmplitudeScale.h"
#include "addons/mainEditor/editors/element/ElementFilterScale.h"
#include "addons/mainEditor/editors/element/ElementFilterTypeFEG.h"
#include "addons/mainEditor/editors/element/ElementLFOEQ.h"
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/editors/partcommon/PartCommonControlSet.h"
#include "addons/mainEditor/editors/partcommon/PartCommonEffect.h"
#include "addons/mainEditor/editors/partcommon/PartCommonGeneral.h"
#include "addons/mainEditor/editors/partcommon/PartCommonLFO.h"
#include "addons/mainEditor/trees/PartTreeMime.h"

namespace {

// Each instance is a plain function that fits the create pointer of a row. The caller owns the new
// page.
template <class Page> CPartEditor* make(MainEditorIEditorExtensions_vst_rack_qx* window) {
    return new Page(window);
}

// Rows must follow the order of TreePage, since the value is the index: ElementFilterScale is 7
// and takes the eighth row. A row left out at the end would be zero-filled, and withPage treats a
// null create as a page it cannot make.
const TreePageKind kPages[kTreePageCount] = {
    {false, make<PartCommonGeneral>, PartCommonGeneralMimeSignature},
    {false, make<PartCommonArpeggiator>, PartCommonArpeggiatorMimeSignature},
    {false, make<PartCommonControlSet>, PartCommonControlSetMimeSignature},
    {false, make<PartCommonLFO>, PartCommonLFOMimeSignature},
    {false, make<PartCommonEffect>, PartCommonEffectMimeSignature},
    {true, make<ElementOscillatorPitch>, PartElementOscillatorPitchMimeSignature},
    {true, make<ElementFilterTypeFEG>, PartElementFilterTypeFEGMimeSignature},
    {true, make<ElementFilterScale>, PartElementFilterScaleMimeSignature},
    {true, make<ElementAmplitudeLevelPanAEG>, PartElementAmplitudeLevelPanAEGMimeSignature},
    {true, make<ElementAmplitudeScale>, PartElementAmplitudeScaleMimeSignature},
    {true, make<ElementLFOEQ>, PartElementLFOEQMimeSignature},
    {false, make<ElementAll>, PartElementAllMimeSignature},
};

} // namespace

const TreePageKind& treePageKind(TreePage page) {
    // The index is not checked, so callers pass only values from PartCommonGeneral to ElementAll.
    return kPages[static_cast<int>(page)];
}
