#pragma once

#include "syssrv/modelsrv/ModelUpdateManager.h"

#include <cstring>

namespace ModelSrv_vst_rack_qx {

// A leaf holding an array of elements of type T one after the other. Every operation takes an
// element index; ModelPartIndex_All stands for the whole array, and each element is then
// corrected, compared, stored and announced on its own. An index at or above the element count
// addresses nothing (size 0, no image). Element codings do nothing here; ModelLeaves adds them.
template <typename T> class ModelLeavesBase : public ModelUpdateManager<ModelPart, T> {
public:
    ModelLeavesBase(ModelPart* parent, const char* name, const char* const* names = nullptr,
                    unsigned int count = 0)
        : ModelUpdateManager<ModelPart, T>(parent, name), elementNames(names), elementCount(count) {
    }

    unsigned int getMemorySize(unsigned int index) override {
        if (index == ModelPartIndex_All) {
            return elementCount * static_cast<unsigned int>(sizeof(T));
        }
        return index < elementCount ? static_cast<unsigned int>(sizeof(T)) : 0;
    }
    // Final: the whole image stays the part's own, as image() reads it.
    void* getMemory(unsigned int index) final {
        auto* image = static_cast<unsigned char*>(ModelPart::getMemory(index));
        if (image == nullptr || index == ModelPartIndex_All) {
            return image;
        }
        return index < elementCount ? image + index * sizeof(T) : nullptr;
    }
    unsigned int getElementSum() override { return elementCount; }
    // 15 without names; otherwise appends the count names.
    unsigned int getElementNames(std::vector<std::string>& names) override {
        if (elementNames == nullptr) {
            return ModelResult_NotSupported;
        }
        for (unsigned int i = 0; i < elementCount; ++i) {
            names.emplace_back(elementNames[i] == nullptr ? "" : elementNames[i]);
        }
        return ModelResult_Success;
    }

    bool correctMemory(void* value, unsigned int index) override {
        if (index != ModelPartIndex_All) {
            return correctMemoryChild(value, index);
        }
        bool accepted = true;
        for (unsigned int i = 0; i < elementCount; ++i) {
            accepted = correctMemoryChild(element(value, i), i) && accepted;
        }
        return accepted;
    }

    unsigned int encode(MemoryHolder& holder, const void* value, unsigned int index) override {
        if (index != ModelPartIndex_All) {
            return encodeChild(holder, value);
        }
        for (unsigned int i = 0; i < elementCount; ++i) {
            encodeChild(holder, element(value, i));
        }
        return ModelResult_Success;
    }
    unsigned int decode(MemoryHolder& holder, void* value, unsigned int index) override {
        if (index != ModelPartIndex_All) {
            return decodeChild(holder, value);
        }
        for (unsigned int i = 0; i < elementCount; ++i) {
            unsigned int result = decodeChild(holder, element(value, i));
            if (result != ModelResult_Success) {
                return result;
            }
        }
        return ModelResult_Success;
    }
    unsigned int toString(std::ostringstream& out, const void* value, unsigned int index) override {
        if (index != ModelPartIndex_All) {
            return toStringChild(out, value, index);
        }
        for (unsigned int i = 0; i < elementCount; ++i) {
            toStringChild(out, element(value, i), i);
        }
        return ModelResult_Success;
    }
    unsigned int fromString(std::istringstream& in, void* value, unsigned int index) override {
        if (index != ModelPartIndex_All) {
            return fromStringChild(in, value, index);
        }
        for (unsigned int i = 0; i < elementCount; ++i) {
            unsigned int result = fromStringChild(in, element(value, i), i);
            if (result != ModelResult_Success) {
                return result;
            }
        }
        return ModelResult_Success;
    }

    unsigned int invert(void* image, unsigned int index) override {
        if (index != ModelPartIndex_All) {
            return ModelPart::invert(image, index);
        }
        unsigned int sum = 0;
        for (unsigned int i = 0; i < elementCount; ++i) {
            sum += ModelPart::invert(element(image, i), i);
        }
        return sum;
    }
    using ModelPart::deserialize;
    using ModelPart::serialize;
    // The elements lie in index order in one image, so the whole array is copied at once.
    unsigned int serialize(void* dst, unsigned int index) override {
        if (index != ModelPartIndex_All) {
            return ModelPart::serialize(dst, index);
        }
        const void* image = getMemory(ModelPartIndex_All);
        if (image == nullptr) {
            return 0;
        }
        const unsigned int size = getMemorySize(ModelPartIndex_All);
        std::memmove(dst, image, size);
        return size;
    }
    unsigned int deserialize(const void* src, unsigned int index, ModelRoot* root,
                             bool force) override {
        if (index != ModelPartIndex_All) {
            return ModelPart::deserialize(src, index, root, force);
        }
        unsigned int sum = 0;
        for (unsigned int i = 0; i < elementCount; ++i) {
            sum += ModelPart::deserialize(element(src, i), i, root, force);
        }
        return sum;
    }
    // The whole array's holder and text forms are its elements' forms in order. Writing tries
    // every element and answers ModelResult_Success, so that one element that cannot be written
    // does not cut the rest short; reading stops at the first element that fails (a payload that
    // ends early).
    unsigned int serialize(MemoryHolder& holder, unsigned int index) override {
        return everyElement(index, [&](unsigned int i) { return ModelPart::serialize(holder, i); });
    }
    unsigned int deserialize(MemoryHolder& holder, unsigned int index, ModelRoot* root,
                             bool force) override {
        return eachElement(
            index, [&](unsigned int i) { return ModelPart::deserialize(holder, i, root, force); });
    }
    unsigned int serialize(std::ostringstream& out, unsigned int index) override {
        return everyElement(index, [&](unsigned int i) { return ModelPart::serialize(out, i); });
    }
    unsigned int deserialize(std::istringstream& in, unsigned int index, ModelRoot* root,
                             bool force) override {
        return eachElement(
            index, [&](unsigned int i) { return ModelPart::deserialize(in, i, root, force); });
    }

    // Every updater gets each element with its index (or the one element addressed).
    unsigned int update(const void* value, unsigned int index) override {
        return updateWith(nullptr, value, index);
    }
    unsigned int update(ModelUpdater<T>* updater, const void* value, unsigned int index) override {
        return updateWith(updater, value, index);
    }

    virtual unsigned int set(const T& value, unsigned int index, bool force) {
        return this->setToServer(&value, index, this->getRoot(), force);
    }
    virtual unsigned int get(T& value, unsigned int index, bool force) {
        return this->getFromServer(&value, index, this->getRoot(), force);
    }
    virtual unsigned int inc(unsigned int, bool) { return ModelResult_Success; }
    virtual unsigned int dec(unsigned int, bool) { return ModelResult_Success; }
    virtual unsigned int encodeChild(MemoryHolder&, const void*) { return ModelResult_Success; }
    virtual unsigned int decodeChild(MemoryHolder&, void*) { return ModelResult_Success; }
    virtual unsigned int toStringChild(std::ostringstream&, const void*, unsigned int) {
        return ModelResult_Success;
    }
    virtual unsigned int fromStringChild(std::istringstream&, void*, unsigned int) {
        return ModelResult_Success;
    }
    virtual bool correctMemoryChild(void*, unsigned int) { return true; }
    virtual unsigned int maximum(T&) { return 0; }
    virtual unsigned int minimum(T&) { return 0; }

protected:
    // A derived array may fix its own count before the tree is initialised.
    void setElementSum(unsigned int count) {
        elementCount = count;
        this->sizeChanged();
    }

    static void* element(void* image, unsigned int i) {
        return static_cast<unsigned char*>(image) + i * sizeof(T);
    }
    static const void* element(const void* image, unsigned int i) {
        return static_cast<const unsigned char*>(image) + i * sizeof(T);
    }

private:
    template <typename F> unsigned int everyElement(unsigned int index, F f) {
        if (index != ModelPartIndex_All) {
            return f(index);
        }
        for (unsigned int i = 0; i < elementCount; ++i) {
            f(i);
        }
        return ModelResult_Success;
    }
    template <typename F> unsigned int eachElement(unsigned int index, F f) {
        if (index != ModelPartIndex_All) {
            return f(index);
        }
        for (unsigned int i = 0; i < elementCount; ++i) {
            unsigned int result = f(i);
            if (result != ModelResult_Success) {
                return result;
            }
        }
        return ModelResult_Success;
    }

    unsigned int updateWith(ModelUpdater<T>* only, const void* value, unsigned int index) {
        auto deliver = [&](const void* at, unsigned int i) {
            T v;
            std::memcpy(&v, at, sizeof(T));
            if (only != nullptr) {
                only->update(this, v, i);
            } else {
                this->forEachUpdater([&](ModelUpdater<T>* u) { u->update(this, v, i); });
            }
        };
        if (index != ModelPartIndex_All) {
            deliver(value, index);
            return ModelResult_Success;
        }
        if (getElementSum() == 0) {
            return ModelResult_NotSupported;
        }
        for (unsigned int i = 0; i < elementCount; ++i) {
            deliver(element(value, i), i);
        }
        return ModelResult_Success;
    }

    const char* const* elementNames;
    unsigned int elementCount;
};

} // namespace ModelSrv_vst_rack_qx
