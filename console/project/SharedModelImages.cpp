#include "console/project/SharedModelImages.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "console/project/EditorProjectChunks.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelPart.h"

namespace {

using namespace ContSrv_vst_rack_qx;
using EditorProjectChunks::Chunk;

// The shared chunks, in the order the images are held.
constexpr _ContType kSharedTypes[] = {ContType_SystemModel,           ContType_MicroTuningModel,
                                      ContType_MasterModel,           ContType_AudioInputModel,
                                      ContType_AssignableSwitchModel, ContType_EffectBypassModel,
                                      ContType_AdditionalMultiModel};

// Calls visit(part) for each entry's live part of every shared chunk, in one fixed order.
template <typename Visit>
void forEachSharedPart(CMA_vst_rack_qx::Assistant* assistant, Visit visit) {
    CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
    for (const _ContType type : kSharedTypes) {
        const Chunk* chunk = EditorProjectChunks::find(type);
        for (unsigned int number = 0; chunk && number < chunk->count; ++number)
            visit(EditorProjectChunks::livePart(models, *chunk, number));
    }
}

} // namespace

void SharedModelImages::take(CMA_vst_rack_qx::Assistant* models) {
    images.clear();
    forEachSharedPart(models, [&](ModelSrv_vst_rack_qx::ModelPart* part) {
        std::vector<unsigned char>& image = images.emplace_back();
        if (!part)
            return;
        // Zeroed where serialize leaves out, as the writer does.
        image.assign(part->getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All), 0);
        if (image.empty() ||
            part->serialize(image.data(), ModelSrv_vst_rack_qx::ModelPartIndex_All) == 0)
            image.clear();
    });
}

void SharedModelImages::putBack(CMA_vst_rack_qx::Assistant* models) const {
    std::size_t at = 0;
    forEachSharedPart(models, [&](ModelSrv_vst_rack_qx::ModelPart* part) {
        const std::vector<unsigned char>* image = at < images.size() ? &images[at] : nullptr;
        ++at;
        if (!part || !image || image->empty())
            return;
        const auto size = static_cast<unsigned int>(image->size());
        // Twice, as a document's image is written: a value judged against the values around it
        // is then judged against the image's own.
        part->setMemoryImage(image->data(), size, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
        part->setMemoryImage(image->data(), size, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    });
}
