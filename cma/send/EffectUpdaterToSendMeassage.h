#pragma once

#include "cma/send/EffectUpdaterEntries.h"
#include "cma/send/UpdaterToSendMeassage.h"

namespace CMA_vst_rack_qx {

// The transmitting updater of an effect block of N 16-bit parameters (21 for reverb, chorus,
// insertion and master effect): as UpdaterToSendMeassage, with the effect entry rules.
template <unsigned int N>
class EffectUpdaterToSendMeassage
    : public EffectUpdaterEntries<UpdaterToSendMeassage<unsigned short, N>, false> {
public:
    using EffectUpdaterEntries<UpdaterToSendMeassage<unsigned short, N>,
                               false>::EffectUpdaterEntries;
};

} // namespace CMA_vst_rack_qx
