#pragma once

#include "syssrv/modelsrv/ModelUpdateManager.h"

#include <cstring>

namespace ModelSrv_vst_rack_qx {

// A leaf holding one value of type T (1, 2 or 4 bytes in the platform's order). It has no
// codings of its own; ModelLeaf adds them. Limited kinds override maximum, minimum and
// correctMemory together.
template <typename T> class ModelLeafBase : public ModelUpdateManager<ModelPart, T> {
public:
    ModelLeafBase(ModelPart* parent, const char* name)
        : ModelUpdateManager<ModelPart, T>(parent, name) {}

    unsigned int getMemorySize(unsigned int) override { return sizeof(T); }

    // Every updater gets the value.
    unsigned int update(const void* value, unsigned int) override {
        T v;
        std::memcpy(&v, value, sizeof(T));
        this->forEachUpdater([&](ModelUpdater<T>* u) { u->update(this, v, ModelPartIndex_All); });
        return ModelResult_Success;
    }
    // updater alone gets the value.
    unsigned int update(ModelUpdater<T>* updater, const void* value, unsigned int) override {
        T v;
        std::memcpy(&v, value, sizeof(T));
        updater->update(this, v, ModelPartIndex_All);
        return ModelResult_Success;
    }

    // Writes the value through the server route (corrected, compared, distributed).
    virtual unsigned int set(const T& value, bool force) {
        return this->setToServer(&value, ModelPartIndex_All, this->getRoot(), force);
    }
    // Reads the value (from the shared image unless forced on a client).
    virtual unsigned int get(T& value, bool force) {
        return this->getFromServer(&value, ModelPartIndex_All, this->getRoot(), force);
    }
    virtual unsigned int operator++() { return inc(false); }
    // Adds 1, wrapping at the type's range.
    virtual unsigned int inc(bool force) {
        T value{};
        get(value, false);
        return set(static_cast<T>(value + 1), force);
    }
    virtual unsigned int operator--() { return dec(false); }
    virtual unsigned int dec(bool force) {
        T value{};
        get(value, false);
        return set(static_cast<T>(value - 1), force);
    }
    // 0: no limits (the argument is left unchanged).
    virtual unsigned int maximum(T&) { return 0; }
    virtual unsigned int minimum(T&) { return 0; }
};

} // namespace ModelSrv_vst_rack_qx
