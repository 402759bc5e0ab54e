#pragma once

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/send/SendMessageTools.h"
#include "cma/send/additional/AdditionalUpdaterSupport.h"

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

// A change of the additional "favorite" block's flag marks the voice the block names (bank
// select and program, as stored when the flag changes) as a favourite on the instrument. Setting
// the voice alone sends nothing, so writers set the voice first and the flag last. The tools
// must outlive it.
class AdditionalFavoriteParam8Updater final
    : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    explicit AdditionalFavoriteParam8Updater(SendMessageTools* tools) : tools_(tools) {}

    void update(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
                unsigned int index) override {
        if (index != ADD::Favorite_FavoriteFlag || tools_ == nullptr) {
            return;
        }
        tools_->sendSysExFavoriteOperateFavoriteFlag(
            storedValue(block, ADD::Favorite_BankSelectMsb),
            storedValue(block, ADD::Favorite_BankSelectLsb),
            storedValue(block, ADD::Favorite_ProgramNumber), value);
    }
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;

private:
    SendMessageTools* tools_;
};

} // namespace CMA_vst_rack_qx
