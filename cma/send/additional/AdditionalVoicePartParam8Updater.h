#pragma once

#include "cma/model/additional/AdditionalParameterModel.h"

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

class Assistant;

// The edit state, store-compare flag and solo of the voice a part plays (the additional "voice"
// part blocks; one updater serves all sixteen, the part being the block's node index).
// - "Mode Edit/Compare" from edited to comparing enters compare mode: the models the comparison
//   must not disturb stop taking incoming values (in the multi and demo states the part's voice
//   selection of the multi, in the voice state the whole multi and the arpeggio; in every state
//   the part's voice), and the instrument is told (0A 00 02 01). Back from comparing to edited
//   switches the multi, the part's voice and the arpeggio on again and tells the instrument
//   (0A 00 02 00). Other steps send nothing. Transitions are judged against the last value
//   seen per part, 0 at start.
// - "Store Compare Flag": each change is sent as 0A 00 02 with the flag.
// - "Solo Switch": the eight element switches of the part's voice are re-sent as derived
//   changes, so the element transmitter works out the solo; no parameter change for the solo.
// Not gated by change origin or action status. The assistant must outlive it.
class AdditionalVoicePartParam8Updater final
    : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    static constexpr unsigned int PartSum = AdditionalParameterModel::PartSum;

    explicit AdditionalVoicePartParam8Updater(Assistant* assistant) : assistant_(assistant) {}

    void update(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
                unsigned int index) override;
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;

private:
    void updateToModeEditCompare(unsigned int part, unsigned char value);
    void updateToStoreCompareFlag(unsigned int part, unsigned char value);
    void updateToSoloSwitch(unsigned int part);
    void beginComparing(unsigned int part);
    void finishComparing(unsigned int part);

    Assistant* assistant_;
    unsigned char lastMode_[PartSum] = {};
    unsigned char lastStoreCompareFlag_[PartSum] = {};
};

} // namespace CMA_vst_rack_qx
