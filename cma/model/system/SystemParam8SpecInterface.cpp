#include "cma/model/system/SystemParam8SpecInterface.h"

#include "cma/model/system/SystemParamSpecTables.h"
#include "cma/specs/ValueNameStrings.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr ParamSpecValueList<unsigned char> kReceiveChannels{systemBasicReceiveChannelValueTable};
constexpr ParamSpecValueList<unsigned char> kTransmitChannels{
    systemKeyboardTransmitChannelValueTable};
constexpr ValueNames kSemitonesWithUnit{SemitonesWithUnitStrings};

} // namespace

SystemParam8SpecInterface::SystemParam8SpecInterface() : ParamSpecListInterface(systemParam8Spec) {}

const char* SystemParam8SpecInterface::nameFromIndex(unsigned int index, unsigned char selector,
                                                     unsigned char format,
                                                     unsigned int valueIndex) {
    if (index != MasterNoteShiftIndex || format != ModelSrv_vst_rack_qx::StringFormat_WithUnit)
        return ParamSpecListInterface::nameFromIndex(index, selector, format, valueIndex);
    if (valueIndex >= sum(index))
        return "";
    const char* text =
        kSemitonesWithUnit.at(static_cast<unsigned long long>(valueIndex) + minimum(index));
    return text ? text : "";
}

const ParamSpecValueList<unsigned char>* SystemParam8SpecInterface::valueList(unsigned int index) {
    switch (index) {
    case BasicReceiveChannelIndex:
        return &kReceiveChannels;
    case BasicTransmitChannelIndex:
        return &kTransmitChannels;
    default:
        return nullptr;
    }
}

} // namespace CMA_vst_rack_qx
