#include "console/maps/RegistrationFunctions.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include <QString>

namespace {

QString numbered(int number, const char* name) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + QLatin1String(name);
}

short narrow(int value) {
    return static_cast<short>(value);
}

J5VIMemAPI_vst_rack_qx* device(ModelServiceIMemAPI_vst_rack_qx* api) {
    return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(api);
}

} // namespace

void addAssistantMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                       const char* paramName, int elementBase, int paramBase, int blockNumber,
                       int paramNumber, int channel, void* part, int index) {
    if (!api || !blockName || !paramName)
        return;
    const short element = narrow(elementBase + blockNumber);
    const short param = narrow(paramBase + paramNumber);
    const QString block = numbered(blockNumber, blockName);
    const QString parameter = numbered(paramNumber, paramName);
    api->addAssistantMap(block, parameter, element, param, narrow(channel), part, index);
    const QString plainBlock = QLatin1String(blockName);
    const QString plainParam = QLatin1String(paramName);
    if (blockNumber == 0 && paramNumber == 0)
        api->addNamedAddressMap(plainBlock, plainParam, element, param);
    else if (blockNumber == 0)
        api->addNamedAddressMap(plainBlock, parameter, element, param);
    else if (paramNumber == 0)
        api->addNamedAddressMap(block, plainParam, element, param);
}

void addAssistantMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                       const char* paramName, int elementBase, int param, int blockNumber,
                       int channel, void* part, int index) {
    if (!api || !blockName || !paramName)
        return;
    const QString parameter = QLatin1String(paramName);
    api->addAssistantMap(numbered(blockNumber, blockName), parameter,
                         narrow(elementBase + blockNumber), narrow(param), narrow(channel), part,
                         index);
    if (blockNumber == 0)
        api->addNamedAddressMap(QLatin1String(blockName), parameter, narrow(elementBase),
                                narrow(param));
}

void addAssistantTypeMap(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                         const char* paramName, int element, int param, int channel, void* part,
                         int index) {
    J5VIMemAPI_vst_rack_qx* memApi = device(api);
    if (!memApi || !blockName || !paramName)
        return;
    memApi->addAssistantTypeMap(QLatin1String(blockName), QLatin1String(paramName), narrow(element),
                                narrow(param), narrow(channel), part, index);
}

void addAssistantTypeMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                           const char* paramName, int elementBase, int param, int blockNumber,
                           int channel, void* part, int index) {
    J5VIMemAPI_vst_rack_qx* memApi = device(api);
    if (!memApi || !blockName || !paramName)
        return;
    const QString parameter = QLatin1String(paramName);
    memApi->addAssistantTypeMap(numbered(blockNumber, blockName), parameter,
                                narrow(elementBase + blockNumber), narrow(param), narrow(channel),
                                part, index);
    if (blockNumber == 0)
        memApi->addNamedAddressMap(QLatin1String(blockName), parameter, narrow(elementBase),
                                   narrow(param));
}

void addInsideValMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                       const char* paramName, int elementBase, int param, int blockNumber,
                       int channel, int minimum, int maximum, int defaultValue) {
    if (!api || !blockName || !paramName)
        return;
    const QString parameter = QLatin1String(paramName);
    api->addInsideValMap(numbered(blockNumber, blockName), parameter,
                         narrow(elementBase + blockNumber), narrow(param), narrow(channel), minimum,
                         maximum, defaultValue);
    if (blockNumber == 0)
        api->addNamedAddressMap(QLatin1String(blockName), parameter, narrow(elementBase),
                                narrow(param));
}

void addVoiceModeParamMap(ModelServiceIMemAPI_vst_rack_qx* api, void* part, int index,
                          void* voicePart, int voiceIndex) {
    if (J5VIMemAPI_vst_rack_qx* memApi = device(api))
        memApi->addVoiceModeParamMap(part, index, voicePart, voiceIndex);
}

void addVSTAssistantMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel,
                        void* part, int index) {
    if (J5VIMemAPI_vst_rack_qx* memApi = device(api))
        memApi->addVSTAssistantMap(narrow(element), narrow(param), narrow(channel), part, index);
}

void addVSTIndexUsedMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel) {
    if (J5VIMemAPI_vst_rack_qx* memApi = device(api))
        memApi->addVSTIndexUsedMap(narrow(element), narrow(param), narrow(channel));
}

void addVSTForceUpdateMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param,
                          int channel) {
    if (J5VIMemAPI_vst_rack_qx* memApi = device(api))
        memApi->addVSTForceUpdateMap(narrow(element), narrow(param), narrow(channel));
}

void addVSTInsideValMap(ModelServiceIMemAPI_vst_rack_qx* api, int element, int param, int channel) {
    if (J5VIMemAPI_vst_rack_qx* memApi = device(api))
        memApi->addVSTInsideValMap(narrow(element), narrow(param), narrow(channel));
}
