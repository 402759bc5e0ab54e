#pragma once

#include "addons/mainEditor/shell/MainEditorWindowFwd.h"

class CPartEditor;

// The twelve pages of the part tree, in the order they are created, bound and refreshed.
enum class TreePage {
    PartCommonGeneral,
    PartCommonArpeggiator,
    PartCommonControlSet,
    PartCommonLFO,
    PartCommonEffect,
    ElementOscillatorPitch,
    ElementFilterTypeFEG,
    ElementFilterScale,
    ElementAmplitudeLevelPanAEG,
    ElementAmplitudeScale,
    ElementLFOEQ,
    ElementAll,
};
inline constexpr int kTreePageCount = 12;

// What the tree knows of a page: whether it is bound to an element, how it is made and its
// clipboard format.
struct TreePageKind {
    bool elementEditor;
    CPartEditor* (*create)(MainEditorIEditorExtensions_vst_rack_qx* window);
    const char* mimeType;
};

const TreePageKind& treePageKind(TreePage page);
