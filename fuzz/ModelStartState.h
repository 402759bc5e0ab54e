#pragma once

#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelPart.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace krqx::fuzz {

// The memory images of a fuzz process's long-lived models as they were once its world was
// built. A target builds its world once and brings it back to this start after every input: an
// input whose effect outlived it would make the next inputs' findings depend on the order they
// ran in, and could never be replayed alone. What cannot be brought back is a finding of its own
// (the process aborts): a model the input replaced, dropped or resized.
class ModelStartState {
public:
    using Models = std::function<std::vector<ModelSrv_vst_rack_qx::ModelPart*>()>;

    // models names the live models each time it is called; their images are recorded now.
    explicit ModelStartState(Models models) : models_(std::move(models)), parts_(models_()) {
        for (ModelSrv_vst_rack_qx::ModelPart* part : parts_) {
            const auto* bytes = image(*part);
            images_.emplace_back(bytes, bytes + size(*part));
        }
    }

    // Aborts, as restore does, when the live models are not the ones of the start.
    void checkSameModels() const {
        const std::vector<ModelSrv_vst_rack_qx::ModelPart*> now = models_();
        bool same = now == parts_;
        for (std::size_t i = 0; same && i < parts_.size(); ++i) {
            same = image(*parts_[i]) != nullptr && size(*parts_[i]) == images_[i].size();
        }
        if (!same) {
            std::fprintf(stderr, "the live models are not the ones the process started with\n");
            std::abort();
        }
    }

    // Whether model, one of the live models, holds another image than at the start (true for a
    // model that is none of them). A model holding its start image holds the values it started
    // with, so a check of what the image holds, made once at the start, still holds for it.
    bool changed(const ModelSrv_vst_rack_qx::ModelPart* model) const {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (parts_[i] == model) {
                return differs(i);
            }
        }
        return true;
    }

    // Copies the start image back into every model that differs from it. The input's changes
    // were announced to the model's updaters as they happened; undoing them is no edit, so the
    // images are put back as stored memory, without running the updaters again (they would mark
    // the models edited and change one another). Aborts when the live models are not the same
    // objects of the same sizes as at the start.
    void restore() {
        checkSameModels();
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (differs(i)) {
                std::memcpy(parts_[i]->getMemory(ModelSrv_vst_rack_qx::ModelPartIndex_All),
                            images_[i].data(), images_[i].size());
            }
        }
    }

private:
    static const std::uint8_t* image(ModelSrv_vst_rack_qx::ModelPart& part) {
        return static_cast<const std::uint8_t*>(
            part.getMemory(ModelSrv_vst_rack_qx::ModelPartIndex_All));
    }
    static std::size_t size(ModelSrv_vst_rack_qx::ModelPart& part) {
        return part.getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All);
    }
    bool differs(std::size_t i) const {
        return std::memcmp(image(*parts_[i]), images_[i].data(), images_[i].size()) != 0;
    }

    Models models_;
    std::vector<ModelSrv_vst_rack_qx::ModelPart*> parts_;
    std::vector<std::vector<std::uint8_t>> images_;
};

} // namespace krqx::fuzz
