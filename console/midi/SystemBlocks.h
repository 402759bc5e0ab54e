#pragma once

#include "console/midi/J5VEditorMidiAddress.h"

namespace J5VEditorMidi_vst_rack_qx {

// The system blocks of voice mode's global settings, in transfer order.
inline constexpr Address kSystemBlockAdrsList[] = {kSystemMasterEQAdrs, kSystemMasterEffectAdrs,
                                                   kSystemInputhBus1Adrs};

} // namespace J5VEditorMidi_vst_rack_qx
