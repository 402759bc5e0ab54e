#pragma once

class ModelServiceIMemAPI_vst_rack_qx;

// The console's registration functions for the vocabulary, beside the model service's own. Names
// are read as ASCII; integer arguments become 16-bit element, param and channel numbers. A
// numbered block (or param) is registered with its number in front of its name ("%02d"; three
// digits from 100 on) at base + number; number 0 also under the plain name.
//
// The functions that reach the device memory API's own maps (the type, voice-mode and host
// functions) do nothing at all for a null pointer or another memory API; the others work on
// any model-service memory API and do nothing for a null one.

// A leaf of a numbered block with a numbered param: element = elementBase + blockNumber, param
// = paramBase + paramNumber. Aliases: both numbers 0 gives the plain block and param names;
// block 0 alone the plain block with the numbered param; param 0 alone the numbered block with
// the plain param.
void addAssistantMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                       const char* paramName, int elementBase, int paramBase, int blockNumber,
                       int paramNumber, int channel, void* part, int index);
// A leaf of a numbered block: element = elementBase + blockNumber.
void addAssistantMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                       const char* paramName, int elementBase, int param, int blockNumber,
                       int channel, void* part, int index);
// An effect block's type leaf.
void addAssistantTypeMap(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                         const char* paramName, int element, int param, int channel, void* part,
                         int index);
void addAssistantTypeMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                           const char* paramName, int elementBase, int param, int blockNumber,
                           int channel, void* part, int index);
// An inside value of a numbered block.
void addInsideValMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                       const char* paramName, int elementBase, int param, int blockNumber,
                       int channel, int minimum, int maximum, int defaultValue);
// In voice mode the leaf (part, index) stands for (voicePart, voiceIndex).
void addVoiceModeParamMap(ModelServiceIMemAPI_vst_rack_qx* api, void* part, int index,
                          void* voicePart, int voiceIndex);
// The parameters exposed to the plug-in host.
void addVSTAssistantMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel,
                        void* part, int index);
void addVSTIndexUsedMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel);
void addVSTForceUpdateMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param,
                          int channel);
void addVSTInsideValMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel);
