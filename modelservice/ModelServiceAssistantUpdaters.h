#pragma once

#include "syssrv/modelsrv/ModelUpdater.h"

class ModelServiceIMemAPI_vst_rack_qx;

// The change updater of one kind of model part: every change of a value reaches the memory
// API's updateLeaf with the part and the index of the value (0 for a part of one value, whose
// updates carry no index of their own). The value itself is not passed on: the API reads it
// again when a view asks. A reinitialised part reaches initializeLeaves.
template <typename T, bool Indexed>
class ModelServiceAssistantUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<T> {
public:
    explicit ModelServiceAssistantUpdater(ModelServiceIMemAPI_vst_rack_qx* api) : memApi(api) {}

    void update(ModelSrv_vst_rack_qx::ModelPart* part, const T&, unsigned int index) override {
        changed(part, index);
    }
    // Text parts announce their text in this form.
    void update(ModelSrv_vst_rack_qx::ModelPart* part, const char*, unsigned int index) override {
        changed(part, index);
    }
    void initialize(ModelSrv_vst_rack_qx::ModelPart* part) override;

private:
    void changed(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int index);

    ModelServiceIMemAPI_vst_rack_qx* memApi;
};

using ModelServiceAssistantUpdaterLeafUINT8 = ModelServiceAssistantUpdater<unsigned char, false>;
using ModelServiceAssistantUpdaterLeavesUINT8 = ModelServiceAssistantUpdater<unsigned char, true>;
using ModelServiceAssistantUpdaterLeafUINT16 = ModelServiceAssistantUpdater<unsigned short, false>;
using ModelServiceAssistantUpdaterLeavesUINT16 = ModelServiceAssistantUpdater<unsigned short, true>;
using ModelServiceAssistantUpdaterLeafString = ModelServiceAssistantUpdater<char*, false>;

extern template class ModelServiceAssistantUpdater<unsigned char, false>;
extern template class ModelServiceAssistantUpdater<unsigned char, true>;
extern template class ModelServiceAssistantUpdater<unsigned short, false>;
extern template class ModelServiceAssistantUpdater<unsigned short, true>;
extern template class ModelServiceAssistantUpdater<char*, false>;
