#pragma once

#include "bda/executers/BlockLayout.h"

namespace BDA_vst_rack_qx {

// Where the rows of the voice blocks find their leaves. The voice's leaves are those of the
// scope's voice model; the part EQ is always multi part 0's; the arpeggio part is the voice part
// number's; an element (or drum key) is the block's type index.
ParamLeaf voiceName(const BlockScope& scope);
ParamLeaf voiceCommon8(const BlockScope& scope);
ParamLeaf voiceInsertion8(const BlockScope& scope);
// Insertion block A for the insertion A blocks, B for the insertion B blocks.
ParamLeaf insertionFx(const BlockScope& scope);
ParamLeaf partEq8(const BlockScope& scope);
ParamLeaf reverbFx(const BlockScope& scope);
ParamLeaf reverb8(const BlockScope& scope);
ParamLeaf chorusFx(const BlockScope& scope);
ParamLeaf chorus8(const BlockScope& scope);
ParamLeaf arpCommon8(const BlockScope& scope);
ParamLeaf arpCommon16(const BlockScope& scope);
ParamLeaf arpPart8(const BlockScope& scope);
ParamLeaf arpPart16(const BlockScope& scope);
ParamLeaf audition8(const BlockScope& scope);
ParamLeaf audition16(const BlockScope& scope);
ParamLeaf element8(const BlockScope& scope);
ParamLeaf element16(const BlockScope& scope);

// Refuses an insertion block of a type that names neither insertion A nor B ("Ins Block
// Error !").
BDAErr checkInsertionBlock(const BlockScope& scope, const char* source);
// The element's break-point and EQ rules off while its block arrives, on again afterwards.
void elementRules(const BlockScope& scope, bool on);

} // namespace BDA_vst_rack_qx
