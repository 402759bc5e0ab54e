#pragma once

#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

#include <span>

// What the system settings of a synchronisation's global group are made of, in either mode: a
// few values of the system block, the master and audio-input parts, and of the editor's own
// state the effect bypass, the assignable switches, solo and the parts' mutes. Their fingerprint
// and a new document's return to the initial data both follow this one list, so that a new
// document holds none of the instrument's settings where the consent calls it initial data.
namespace SystemSettingsPiece {

// The indexes of the system block's settings the piece carries.
inline constexpr unsigned int kSystemValues[] = {
    0,  // master volume
    6,  // layer 1-4 parts switch
    31, // ARP MIDI out switch
    32, // ARP MIDI out channel
};
// The solo switch of the editor's multi state.
inline constexpr unsigned int kSoloValues[] = {7};

// Calls values(block, indexes) for the single values and whole(node) for each whole node, in
// one fixed order.
template <typename Values, typename Whole>
void visit(CMA_vst_rack_qx::CoreModel& set, Values&& values, Whole&& whole) {
    CMA_vst_rack_qx::SystemParameterModel& system = *set.system();
    values(system.system().param8, std::span<const unsigned int>(kSystemValues));
    whole(system.master());
    for (unsigned int i = 0; i < system.getAudioInputPartSum(); ++i)
        if (auto* input = system.audioInputPart(i))
            whole(*input);
    CMA_vst_rack_qx::AdditionalParameterModel* additional = set.additional();
    if (!additional)
        return;
    whole(additional->efSwitch);
    whole(additional->asgnSw);
    values(additional->multi.param8, std::span<const unsigned int>(kSoloValues));
    for (unsigned int p = 0; p < CMA_vst_rack_qx::AdditionalParameterModel::PartSum; ++p)
        if (auto* part = additional->multi.part(p))
            whole(*part);
}

} // namespace SystemSettingsPiece
