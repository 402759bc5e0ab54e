#pragma once

#include "cma/send/EffectUpdaterEntries.h"
#include "cma/send/UpdaterToSendBulkMeassage.h"

namespace CMA_vst_rack_qx {

// The transmitting updater of an effect block that also travels in tone-generator bulks: as
// UpdaterToSendBulkMeassage, with the effect entry rules.
template <unsigned int N>
class EffectUpdaterToSendBulkMeassage
    : public EffectUpdaterEntries<UpdaterToSendBulkMeassage<unsigned short, N>, true> {
public:
    using EffectUpdaterEntries<UpdaterToSendBulkMeassage<unsigned short, N>,
                               true>::EffectUpdaterEntries;
};

} // namespace CMA_vst_rack_qx
