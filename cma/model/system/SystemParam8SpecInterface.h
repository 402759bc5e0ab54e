#pragma once

#include "cma/specs/ParamSpecInterface.h"
#include "cma/specs/ParamSpecListInterface.h"
#include "cma/specs/ParamSpecValueList.h"

namespace CMA_vst_rack_qx {

// The parameter specification of the system settings' 8-bit block: the two basic channels take only
// their listed channels, and the master note shift can be named with its unit.
class SystemParam8SpecInterface : public ParamSpecListInterface<ParamSpecInterface<unsigned char>> {
public:
    static constexpr unsigned int BasicReceiveChannelIndex = 4;
    static constexpr unsigned int BasicTransmitChannelIndex = 5;
    static constexpr unsigned int MasterNoteShiftIndex = 1;

    SystemParam8SpecInterface();

    // With StringFormat_WithUnit the master note shift is named from its unit table; every other
    // request answers as the base does.
    const char* nameFromIndex(unsigned int index, unsigned char selector, unsigned char format,
                              unsigned int valueIndex) override;

protected:
    const ParamSpecValueList<unsigned char>* valueList(unsigned int index) override;
};

} // namespace CMA_vst_rack_qx
