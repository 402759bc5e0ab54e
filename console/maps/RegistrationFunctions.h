#pragma once

class ModelServiceIMemAPI_vst_rack_qx;

// The console's registration functions for the vocabulary, beside the model service's own. Names
// are read as ASCII; integer arguments become 16-bit element, param and channel numbers.

// An inside value of a numbered block: registered under the block name with the number in front
// ("%02d"; three digits from 100 on) at element base + number; number 0 also under the plain
// block name. Works on any model-service memory API; nothing for a null one.
void addInsideValMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                       const char* paramName, int elementBase, int param, int blockNumber,
                       int channel, int minimum, int maximum, int defaultValue);
