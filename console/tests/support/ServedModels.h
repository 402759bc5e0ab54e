#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/send/SendMessageBridge.h"
#include "console/project/EditorProjectChunks.h"
#include "contsrv/content/ContentTypes.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelPart.h"

#include <vector>

namespace console_test {

inline std::vector<unsigned char> imageOf(ModelSrv_vst_rack_qx::ModelPart& part);

// A model assistant serving its own model set, as the device assistant runs it. A new set holds
// zeros, which are no valid values for many parameters; every part of the editor's chunks is
// written once with its own image, so the set starts from the values its rules make of them, as
// it holds them after any load.
struct ServedModels {
    ServedModels() {
        assistant.enableMultiParamCorrectAndProgramChange(false);
        for (unsigned int type = ContSrv_vst_rack_qx::ContType_MultiModel;
             type <= ContSrv_vst_rack_qx::ContType_AdditionalMultiModel; ++type) {
            const auto* chunk =
                EditorProjectChunks::find(static_cast<ContSrv_vst_rack_qx::_ContType>(type));
            for (unsigned int n = 0; chunk && n < chunk->count; ++n) {
                ModelSrv_vst_rack_qx::ModelPart* part =
                    EditorProjectChunks::livePart(&models(), *chunk, n);
                if (!part)
                    continue;
                const std::vector<unsigned char> image = imageOf(*part);
                part->setMemoryImage(image.data(), static_cast<unsigned int>(image.size()), true,
                                     ModelSrv_vst_rack_qx::ModelPartIndex_All);
            }
        }
        assistant.enableMultiParamCorrectAndProgramChange(true);
    }

    EvtSrv_vst_rack_qx::EventPortManager manager;
    CMA_vst_rack_qx::SendMessageBridge bridge;
    CMA_vst_rack_qx::Assistant assistant{
        &manager,
        CMA_vst_rack_qx::CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true},
        &bridge};

    CMA_vst_rack_qx::CoreModel& models() { return *assistant.getCoreModel(); }
};

// A model part's whole memory image.
inline std::vector<unsigned char> imageOf(ModelSrv_vst_rack_qx::ModelPart& part) {
    std::vector<unsigned char> image(part.getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All));
    part.serialize(image.data(), ModelSrv_vst_rack_qx::ModelPartIndex_All);
    return image;
}

} // namespace console_test
