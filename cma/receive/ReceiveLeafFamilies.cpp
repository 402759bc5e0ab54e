#include "cma/receive/ReceiveLeafFamilies.h"

#include "cma/receive/params/ReceivedArpeggioHandlers.h"
#include "cma/receive/params/ReceivedMultiHandlers.h"
#include "cma/receive/params/ReceivedSystemHandlers.h"
#include "cma/receive/params/ReceivedVoiceHandlers.h"
#include "cma/receive/params/RecevedMultiPartParam8.h"
#include "cma/receive/params/RecevedMultiPartVoice.h"
#include "cma/receive/params/RecevedSystemParam16.h"
#include "cma/receive/params/RecevedSystemParam8.h"
#include "cma/receive/params/RecevedVoiceCommonParam8.h"
#include "cma/receive/params/RecevedVoiceElementParam8.h"
#include "cma/send/addresses/ArpeggioSysExTables.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/addresses/SystemSysExTables.h"
#include "cma/send/addresses/VoiceUpdaterTables.h"

#include <cstddef>
#include <iterator>

namespace CMA_vst_rack_qx {

namespace {

template <typename Leaf> SysExLowBase* makeLeaf(std::uint32_t index, std::uint8_t size) {
    return new Leaf(index, size);
}

// An address table of N rows and the leaf class of its rows; N travels with it so that a family
// cannot pair tables of different rows.
template <std::size_t N> struct Source { ReceiveLeafSource source; };

template <typename Leaf, std::size_t N>
constexpr Source<N> from(const unsigned char* const (&addresses)[N]) {
    return {{addresses, &makeLeaf<Leaf>}};
}

template <std::size_t N, std::size_t... M>
constexpr ReceiveLeafFamily family(const unsigned char* sizes, Source<N> first, Source<M>... rest) {
    static_assert(((M == N) && ...), "the tables of a family have the same rows");
    static_assert(sizeof...(M) < ReceiveLeafFamily::MaxSources);
    return {N, 1 + sizeof...(M), {first.source, rest.source...}, sizes};
}

// A family with its data-length table of the same rows.
template <std::size_t N, std::size_t... M>
constexpr ReceiveLeafFamily sized(const unsigned char (&sizes)[N], Source<N> first,
                                  Source<M>... rest) {
    return family(sizes, first, rest...);
}

// A name: one character, one data byte, per row.
template <std::size_t N, std::size_t... M>
constexpr ReceiveLeafFamily named(Source<N> first, Source<M>... rest) {
    return family(nullptr, first, rest...);
}

struct Entry {
    ReceiveLeaves id;
    ReceiveLeafFamily family;
};

using L = ReceiveLeaves;

constexpr Entry families[] = {
    {L::syspmCommonParam8,
     sized(sysExSpecSystemParam8Table, from<RecevedSystemParam8>(sysExSystemParam8Table))},
    {L::syspmCommonParam16,
     sized(sysExSpecSystemParam16Table, from<RecevedSystemParam16>(sysExSystemParam16Table))},
    {L::syspmPartAudioInParam8,
     sized(sysExSpecMultiAudioPartParam8Table,
           from<RecevedSystemAudioInPartParam8>(sysExVoiceAudioPartParam8Table))},
    {L::syspmMasterEqParam8,
     sized(sysExSpecMasterEqParam8Table,
           from<RecevedSystemMasterEqParam8>(sysExVoiceMasterEqParam8Table))},
    {L::syspmMasterEffParam16,
     sized(sysExSpecMasterEffectParam16Table,
           from<RecevedSystemMasterEffParam16>(sysExVoiceMasterEffectParam16Table))},
    {L::syspmMasterEffParam8,
     sized(sysExSpecMasterEffectParam8Table,
           from<RecevedSystemMasterEffParam8>(sysExVoiceMasterEffectParam8Table))},
    {L::syspmMicroTuningParam8,
     sized(sysExSpecMicroTuningParam8Table,
           from<RecevedSystemMicroTuningParam8>(sysExSystemMicroTuningParam8Table))},
    {L::syspmMicroTuningName, named(from<RecevedMicroTuningName>(sysExMicroTuningNameTable))},
    {L::syspmQuickSetupName, named(from<RecevedQuickSetupName>(sysExQuickSetupNameTable))},
    {L::syspmQuickSetupParam8,
     sized(sysExSpecQuickSetupParam8Table,
           from<RecevedSystemQuickSetupParam8>(sysExSystemQuickSetupParam8Table))},
    {L::syspmSeqSetupParam8,
     sized(sysExSpecSeqSetupParam8Table,
           from<RecevedSystemSeqSetupParam8>(sysExSystemSeqSetupParam8Table))},
    {L::vcepmCommonName, named(from<RecevedVoiceCommonName>(sysExNormalVoiceNameTable),
                               from<RecevedVoiceCommonName>(sysExDrumVoiceNameTable))},
    {L::vcepmCommonParam8, sized(sysExSpecVoiceCommonParam8Table,
                                 from<RecevedVoiceCommonParam8>(sysExNormalVoiceCommonParam8Table),
                                 from<RecevedVoiceCommonParam8>(sysExDrumVoiceCommonParam8Table))},
    {L::vcepmInsEfParam8, sized(sysExSpecInsParam8Table,
                                from<RecevedVoiceInsertionParam8>(sysExNormalVoiceInsParam8Table),
                                from<RecevedVoiceInsertionParam8>(sysExDrumVoiceInsParam8Table))},
    {L::vcepmInsAParam16,
     sized(sysExSpecMultiInsAParam16Table,
           from<RecevedVoiceInsertionAParam16>(sysExNormalVoiceInsAParam16Table),
           from<RecevedVoiceInsertionAParam16>(sysExDrumVoiceInsAParam16Table))},
    {L::vcepmInsBParam16,
     sized(sysExSpecMultiInsBParam16Table,
           from<RecevedVoiceInsertionBParam16>(sysExNormalVoiceInsBParam16Table),
           from<RecevedVoiceInsertionBParam16>(sysExDrumVoiceInsBParam16Table))},
    {L::vcepmInsEfParam16,
     sized(sysExSpecInsLParam16Table,
           from<RecevedVoiceInsertionParam16>(sysExNormalVoiceInsLParam16Table),
           from<RecevedVoiceInsertionParam16>(sysExDrumVoiceInsLParam16Table))},
    {L::vcepmAuditionParam8,
     sized(sysExSpecVoiceAuditionParam8Table,
           from<RecevedVoiceAuditionParam8>(sysExNormalVoiceAuditionParam8Table),
           from<RecevedVoiceAuditionParam8>(sysExDrumVoiceAuditionParam8Table))},
    {L::vcepmAuditionParam16,
     sized(sysExSpecVoiceAuditionParam16Table,
           from<RecevedVoiceAuditionParam16>(sysExNormalVoiceAuditionParam16Table),
           from<RecevedVoiceAuditionParam16>(sysExDrumVoiceAuditionParam16Table))},
    {L::vcepmElementParam8,
     sized(sysExSpecVoiceElementParam8Table,
           from<RecevedVoiceElementParam8>(sysExNormalVoiceElementParam8Table),
           from<RecevedVoiceElementParam8>(sysExDrumVoiceElementParam8Table))},
    {L::vcepmElementParam16,
     sized(sysExSpecVoiceElementParam16Table,
           from<RecevedVoiceElementParam16>(sysExNormalVoiceElementParam16Table),
           from<RecevedVoiceElementParam16>(sysExDrumVoiceElementParam16Table))},
    {L::mltpmPartEqParam8,
     sized(sysExSpecMultiPartEqParam8Table,
           from<RecevedMultiPartEqParam8ForVoiceMode>(sysExNormalVoicePartEqParam8Table),
           from<RecevedMultiPartEqParam8ForVoiceMode>(sysExDrumVoicePartEqParam8Table),
           from<RecevedMultiPartEqParam8>(sysExMultiPartEqParam8Table))},
    {L::mltpmReverbParam8,
     sized(sysExSpecEffectReverbParam8Table,
           from<RecevedMultiReverbParam8ForVoiceMode>(sysExNormalVoiceEffectReverbParam8Table),
           from<RecevedMultiReverbParam8ForVoiceMode>(sysExDrumVoiceEffectReverbParam8Table),
           from<RecevedMultiReverbParam8>(sysExMultiEffectReverbParam8Table))},
    {L::mltpmReverbParam16,
     sized(sysExSpecEffectReverbParam16Table,
           from<RecevedMultiReverbParam16ForVoiceMode>(sysExNormalVoiceEffectReverbParam16Table),
           from<RecevedMultiReverbParam16ForVoiceMode>(sysExDrumVoiceEffectReverbParam16Table),
           from<RecevedMultiReverbParam16>(sysExMultiEffectReverbParam16Table))},
    {L::mltpmChorusParam8,
     sized(sysExSpecEffectChorusParam8Table,
           from<RecevedMultiChorusParam8ForVoiceMode>(sysExNormalVoiceEffectChorusParam8Table),
           from<RecevedMultiChorusParam8ForVoiceMode>(sysExDrumVoiceEffectChorusParam8Table),
           from<RecevedMultiChorusParam8>(sysExMultiEffectChorusParam8Table))},
    {L::mltpmChorusParam16,
     sized(sysExSpecEffectChorusParam16Table,
           from<RecevedMultiChorusParam16ForVoiceMode>(sysExNormalVoiceEffectChorusParam16Table),
           from<RecevedMultiChorusParam16ForVoiceMode>(sysExDrumVoiceEffectChorusParam16Table),
           from<RecevedMultiChorusParam16>(sysExMultiEffectChorusParam16Table))},
    {L::arppmCommonParam8,
     sized(sysExSpecArpCommonParam8Table,
           from<RecevedArpeggioCommonParam8ForVoiceMode>(sysExNormalVoiceArpCommonParam8Table),
           from<RecevedArpeggioCommonParam8ForVoiceMode>(sysExDrumVoiceArpCommonParam8Table),
           from<RecevedArpeggioCommonParam8>(sysExMultiArpCommonParam8Table))},
    {L::arppmCommonParam16,
     sized(sysExSpecArpCommonParam16Table,
           from<RecevedArpeggioCommonParam16ForVoiceMode>(sysExNormalVoiceArpCommonParam16Table),
           from<RecevedArpeggioCommonParam16ForVoiceMode>(sysExDrumVoiceArpCommonParam16Table),
           from<RecevedArpeggioCommonParam16>(sysExMultiArpCommonParam16Table))},
    {L::arppmPartParam8,
     sized(sysExSpecArpPartParam8Table,
           from<RecevedArpeggioPartParam8ForVoiceMode>(sysExNormalVoiceArpPartParam8Table),
           from<RecevedArpeggioPartParam8ForVoiceMode>(sysExDrumVoiceArpPartParam8Table),
           from<RecevedArpeggioPartParam8>(sysExMultiArpPartParam8Table))},
    {L::arppmPartParam16,
     sized(sysExSpecArpPartParam16Table,
           from<RecevedArpeggioPartParam16ForVoiceMode>(sysExNormalVoiceArpPartParam16Table),
           from<RecevedArpeggioPartParam16ForVoiceMode>(sysExDrumVoiceArpPartParam16Table),
           from<RecevedArpeggioPartParam16>(sysExMultiArpPartParam16Table))},
    {L::mltpmCommonName, named(from<RecevedMultiCommonName>(sysExMultiNameTable))},
    {L::mltpmCommonParam8, sized(sysExSpecMultiCommonParam8Table,
                                 from<RecevedMultiCommonParam8>(sysExMultiCommonParam8Table))},
    {L::mltpmPartParam8,
     sized(sysExSpecMultiPartParam8Table, from<RecevedMultiPartParam8>(sysExMultiPartParam8Table))},
    {L::mltpmMasterEqParam8,
     sized(sysExSpecMasterEqParam8Table,
           from<RecevedMultiMasterEqParam8>(sysExMultiMasterEqParam8Table))},
    {L::mltpmMasterEffParam8,
     sized(sysExSpecMasterEffectParam8Table,
           from<RecevedMultiMasterEffParam8>(sysExMultiMasterEffectParam8Table))},
    {L::mltpmMasterEffParam16,
     sized(sysExSpecMasterEffectParam16Table,
           from<RecevedMultiMasterEffParam16>(sysExMultiMasterEffectParam16Table))},
    {L::mltpmPartVoice,
     sized(sysExSpecMultiPartVoiceTable, from<RecevedMultiPartVoice>(sysExMultiPartVoiceTable))},
    {L::mltpmPartAudioInParam8,
     sized(sysExSpecMultiAudioPartParam8Table,
           from<RecevedMultiAudioInPartParam8>(sysExMultiAudioPartParam8Table))},
    {L::mltpmInsAParam16, sized(sysExSpecADInsAParam16Table,
                                from<RecevedMultiInsertionAParam16>(sysExMultiInsAParam16Table))},
    {L::mltpmInsBParam16, sized(sysExSpecADInsBParam16Table,
                                from<RecevedMultiInsertionBParam16>(sysExMultiInsBParam16Table))},
};

constexpr bool listedInOrder() {
    for (std::size_t i = 0; i < std::size(families); ++i) {
        if (static_cast<std::size_t>(families[i].id) != i) {
            return false;
        }
    }
    return std::size(families) == static_cast<std::size_t>(ReceiveLeaves::Count);
}
static_assert(listedInOrder(), "one family per operation, in the order of ReceiveLeaves");

} // namespace

const ReceiveLeafFamily& receiveLeafFamily(ReceiveLeaves which) {
    return families[static_cast<std::size_t>(which)].family;
}

} // namespace CMA_vst_rack_qx
