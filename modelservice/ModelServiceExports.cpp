/*
 * Lets callers fill the API's vocabulary with plain C strings and ints: names become QStrings and
 * address numbers shorts before the API's method of the same name is called. The two leaf
 * functions pass their arguments on unchanged.
 */
#include "modelservice/ModelServiceExports.h"

#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

namespace {

// Numbers must fit a 16-bit short; 70000 would arrive as 4464 and address another parameter.
short narrow(int number) {
    return static_cast<short>(number);
}

QString ascii(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

void addAssistantMap(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                     const char* paramName, int element, int param, int channel, void* part,
                     int index) {
    api->addAssistantMap(ascii(blockName), ascii(paramName), narrow(element), narrow(param),
                         narrow(channel), part, index);
}

// Only the address is narrowed; the range and the default stay ints and may exceed a short.
void addInsideValMap(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                     const char* paramName, int element, int param, int channel, int minimum,
                     int maximum, int defaultValue) {
    api->addInsideValMap(ascii(blockName), ascii(paramName), narrow(element), narrow(param),
                         narrow(channel), minimum, maximum, defaultValue);
}

void addInsideValNameMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param,
                         std::string (*nameOf)(int)) {
    api->addInsideValNameMap(narrow(element), narrow(param), nameOf);
}

// Makes valueText read the values of this address as list positions.
void addIndexUsedMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel) {
    api->addIndexUsedMap(narrow(element), narrow(param), narrow(channel));
}

void addForceUpdateMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel) {
    api->addForceUpdateMap(narrow(element), narrow(param), narrow(channel));
}

// The name goes on as a bare pointer, and MAPI_getParamName reads names from a map of such
// pointers, so pass text that stays valid, such as a literal.
void addParamNameMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param,
                     const char* name) {
    api->addParamNameMap(narrow(element), narrow(param), name);
}

void updateLeaf(ModelServiceIMemAPI_vst_rack_qx* api, void* part, int index) {
    api->updateLeaf(part, index);
}

void initializeLeaves(ModelServiceIMemAPI_vst_rack_qx* api, void* part) {
    api->initializeLeaves(part);
}
