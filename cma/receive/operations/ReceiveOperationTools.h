#pragma once

#include "cma/assistant/ModelSetAccess.h"
#include "cma/model/ModelParams.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

class AdditionalParameterModel;
class Assistant;
class MultiParameterModel;
class SystemParameterModel;

// Shared steps of the received operation handlers: reaching the blocks they change through the
// assistant's model set, reading, writing and re-sending one element, and checking the data
// bytes of a received message. Every step does nothing for a model or block that is missing.

// Finds the block an operation changes in the assistant's model set; null when it is missing.
using OperationBlockLocator = ModelParams<unsigned char>* (*)(Assistant*);

// The additional "multi" block, and the "param8" of its part (0 to 15; null beyond).
ModelParams<unsigned char>* additionalMultiBlock(Assistant* assistant);
ModelParams<unsigned char>* additionalMultiPartBlock(Assistant* assistant, unsigned int part);
// The additional "voice" block of voice part 1, which holds the edited voice's edit state.
ModelParams<unsigned char>* additionalVoicePartBlock(Assistant* assistant);
ModelParams<unsigned char>* additionalUtilityBlock(Assistant* assistant);
ModelParams<unsigned char>* additionalAuditionBlock(Assistant* assistant);
ModelParams<unsigned char>* additionalEffectSwitchBlock(Assistant* assistant);
ModelParams<unsigned char>* additionalTempoBlock(Assistant* assistant);
// The additional "asgnSw" block of part (0 to 15; null beyond).
ModelParams<unsigned char>* additionalAssignSwitchBlock(Assistant* assistant, unsigned int part);
// The "param8" of the system model's "system" node.
ModelParams<unsigned char>* systemSettingsBlock(Assistant* assistant);

// True when the count data bytes from data on are all 7-bit values. A byte with bit 7 set is
// the end byte of a message that carries fewer data bytes than the operation reads, or no data
// at all. data must be readable for count bytes (the receive tree guarantees it).
bool hasDataBytes(const std::uint8_t* data, unsigned int count);

// Element of block, or fallback when the block is missing or the element cannot be read.
unsigned char elementValue(ModelParams<unsigned char>* block, unsigned int element,
                           unsigned char fallback = 0);
// Writes value into element of block through its set (force as given); the block's rules and
// updaters take part. Nothing for a missing block or an element beyond the block.
void setElement(ModelParams<unsigned char>* block, unsigned char value, unsigned int element,
                bool force);
// Answers a request for element of block: makes it the block's current element and hands its
// value to the block's first updater (its transmitter), which sends it back. Nothing for a
// missing block, an element beyond the block or a block without updaters.
void resendElement(ModelParams<unsigned char>* block, unsigned int element);

} // namespace CMA_vst_rack_qx
