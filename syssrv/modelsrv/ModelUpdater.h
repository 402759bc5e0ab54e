#pragma once

namespace ModelSrv_vst_rack_qx {

class ModelPart;

// Observer of a part's values of type T. Every operation does nothing by default; concrete
// updaters override what they need. Updaters run synchronously inside the operation that
// changed the value.
template <typename T> class ModelUpdater {
public:
    virtual ~ModelUpdater() = default;
    // A value (or, with an element index, one element) changed.
    virtual void update(ModelPart*, const T&, unsigned int) {}
    // A text changed (the form text leaves use).
    virtual void update(ModelPart*, const char*, unsigned int) {}
    // The server asked its clients to take the part's state afresh.
    virtual void initialize(ModelPart*) {}
    // A vector gained child, or is about to lose it.
    virtual void postIncrease(ModelPart*, unsigned int) {}
    virtual void preDecrease(ModelPart*, unsigned int) {}
};

} // namespace ModelSrv_vst_rack_qx
