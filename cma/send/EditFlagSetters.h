#pragma once

namespace CMA_vst_rack_qx {

class Assistant;

// Marks the multi as edited: the additional model's multi "Mode Edit/Compare" becomes
// EditFlag_On (not forced, so an unchanged flag notifies nobody). Nothing happens without a model
// set or an additional model.
void setMultiEditFlag(Assistant* assistant);
// Marks the voice of part (0 to 15) as edited in the same way; a part beyond the last does
// nothing.
void setVoicePartEditFlag(Assistant* assistant, unsigned int part);
// Marks the system settings as edited: the additional model's utility "Mode Edit" becomes 1 (not
// forced). Nothing happens without a model set or an additional model.
void setUtilityEditFlag(Assistant* assistant);

} // namespace CMA_vst_rack_qx
