#pragma once

#include <string>

class ModelServiceIMemAPI_vst_rack_qx;

// The registration functions the model service exports for the libraries that fill its
// vocabulary: each forwards to the API's operation of the same name, the names read as ASCII.
void addAssistantMap(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                     const char* paramName, int element, int param, int channel, void* part,
                     int index);
void addInsideValMap(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                     const char* paramName, int element, int param, int channel, int minimum,
                     int maximum, int defaultValue);
void addInsideValNameMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param,
                         std::string (*nameOf)(int));
void addIndexUsedMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel);
void addForceUpdateMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel);
void addParamNameMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param,
                     const char* name);

// The API's virtual updateLeaf and initializeLeaves, as the leaf updaters reach them.
void updateLeaf(ModelServiceIMemAPI_vst_rack_qx* api, void* part, int index);
void initializeLeaves(ModelServiceIMemAPI_vst_rack_qx* api, void* part);
