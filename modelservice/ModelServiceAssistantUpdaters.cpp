/*
 * Passes a model part's change and reinitialisation notices on to the memory API as a part and an
 * index.
 */
#include "modelservice/ModelServiceAssistantUpdaters.h"

#include "modelservice/ModelServiceExports.h"

template <typename T, bool Indexed>
void ModelServiceAssistantUpdater<T, Indexed>::initialize(ModelSrv_vst_rack_qx::ModelPart* part) {
    initializeLeaves(memApi, part);
}

template <typename T, bool Indexed>
void ModelServiceAssistantUpdater<T, Indexed>::changed(ModelSrv_vst_rack_qx::ModelPart* part,
                                                       unsigned int index) {
    updateLeaf(memApi, part, Indexed ? static_cast<int>(index) : 0);
}

// These definitions answer the header's extern template declarations; a combination declared there
// but not instantiated here would fail to link where it is used.
template class ModelServiceAssistantUpdater<unsigned char, false>;
template class ModelServiceAssistantUpdater<unsigned char, true>;
template class ModelServiceAssistantUpdater<unsigned short, false>;
template class ModelServiceAssistantUpdater<unsigned short, true>;
template class ModelServiceAssistantUpdater<char*, false>;
