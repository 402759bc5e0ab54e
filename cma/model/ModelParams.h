#pragma once

#include "cma/model/ModelParameters.h"

#include <cstring>
#include <sstream>
#include <vector>

namespace CMA_vst_rack_qx {

using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelRoot;

// A parameter block of the parameter model ("param8", "param16", "param32") with two switches
// for incoming values: with update off they are read and dropped; with reflect on, whole-block
// raw images go to the block's first updater instead of being stored. Both switches start in
// the normal state (update on, reflect off).
template <typename T> class ModelParams : public ModelSrv_vst_rack_qx::ModelParameters<T> {
public:
    using Base = ModelSrv_vst_rack_qx::ModelParameters<T>;
    using Spec = typename Base::Spec;

    ModelParams(ModelPart* parent, const char* name, Spec* spec) : Base(parent, name, spec) {}

    void enableUpdate(bool on) { update_ = on; }
    void enableReflect(bool on) { reflect_ = on; }
    bool isUpdateEnabled() const { return update_; }
    bool isReflectEnabled() const { return reflect_; }

    // Raw values: one value for a parameter index, the whole block in index order for
    // ModelPartIndex_All. Answers the number of bytes the values take (0 for an index outside
    // the block, which takes nothing).
    unsigned int deserialize(const void* src, unsigned int index, ModelRoot* root,
                             bool force) override {
        const unsigned int size = imageSize(index);
        if (size == 0)
            return 0;
        if (!update_)
            return size;
        if (!reflect_)
            return store(src, index, root, force);
        ModelSrv_vst_rack_qx::ModelUpdater<T>* first = firstUpdater();
        if (first != nullptr) {
            const unsigned char* bytes = static_cast<const unsigned char*>(src);
            if (index == ModelSrv_vst_rack_qx::ModelPartIndex_All) {
                for (unsigned int i = 0; i < this->getElementSum(); ++i)
                    first->update(this, valueAt(bytes + i * sizeof(T)), i);
            } else {
                first->update(this, valueAt(bytes), index);
            }
        }
        return size;
    }

    // Holder form. With update off the values are decoded and dropped, so that the holder is
    // positioned after the block.
    unsigned int deserialize(ModelSrv_vst_rack_qx::MemoryHolder& holder, unsigned int index,
                             ModelRoot* root, bool force) override {
        if (update_)
            return Base::deserialize(holder, index, root, force);
        return skip(index, [&](T& scratch, unsigned int /*i*/) {
            return this->decodeChild(holder, &scratch);
        });
    }

    // Text form, with the same switch behaviour as the holder form.
    unsigned int deserialize(std::istringstream& in, unsigned int index, ModelRoot* root,
                             bool force) override {
        if (update_)
            return Base::deserialize(in, index, root, force);
        return skip(index, [&](T& scratch, unsigned int i) {
            return this->fromStringChild(in, &scratch, i);
        });
    }

    // Writes the indexes from first to last in order, each as set(v, i, force) writes it, where
    // v is what next(i, v) gives; next answers false to leave index i alone. next runs just
    // before index i is written, so it sees every write before it (and the block's rules'
    // answers to them). Answers the result of the last write (ModelResult_NotSupported when none).
    //
    // Setting a whole block is the work of an initialisation or a program change, thousands of
    // values at a time: while the block is served and takes incoming values in the normal
    // state, each value is corrected, compared unless forced, stored into the image and
    // announced here, one index at a time as the single-value path does it, without that path's
    // chain of calls for every value. In any other state each index takes set.
    template <typename Next>
    unsigned int setEach(unsigned int first, unsigned int last, bool force, Next next) {
        return writeEach(first, last, force, next, [this] { return this->getRoot(); });
    }

    // One value, as setToServer(&value, index, getRoot(), force) writes it. A conversion or a
    // received dump sets its blocks value by value, so a served block in the normal state
    // stores the value here (as setEach does) instead of through the request chain.
    unsigned int set(const T& value, unsigned int index, bool force) override {
        return setOne(value, index, this->getRoot(), force);
    }

    // The updater subscribed first (in the assembled system the block's transmitter), or null.
    ModelSrv_vst_rack_qx::ModelUpdater<T>* firstUpdater() {
        ModelSrv_vst_rack_qx::ModelUpdater<T>* first = nullptr;
        this->forEachUpdater([&](ModelSrv_vst_rack_qx::ModelUpdater<T>* u) {
            if (first == nullptr)
                first = u;
        });
        return first;
    }

    // Calls f on every updater of the block, in subscription order.
    template <typename F> void forEachSubscriber(F f) { this->forEachUpdater(f); }

protected:
    // setEach through the given root, as setToServer(&v, i, root, force) writes each index.
    template <typename Next>
    unsigned int setEachToServer(ModelRoot* root, unsigned int first, unsigned int last, bool force,
                                 Next next) {
        return writeEach(first, last, force, next, [root] { return root; });
    }

private:
    template <typename Next, typename Root>
    unsigned int writeEach(unsigned int first, unsigned int last, bool force, Next next,
                           Root root) {
        unsigned int result = ModelSrv_vst_rack_qx::ModelResult_NotSupported;
        for (unsigned int i = first; i <= last && i < this->getElementSum(); ++i) {
            T value{};
            if (!next(i, value))
                continue;
            result = setOne(value, i, root(), force);
            if (i == last)
                break;
        }
        return result;
    }

    // One value as setToServer writes it: stored here on a served block that takes incoming
    // values in the normal state, else through setToServer.
    unsigned int setOne(T value, unsigned int index, ModelRoot* root, bool force) {
        if (!update_ || reflect_ || this->getMemory(index) == nullptr ||
            !ModelPart::isServerRoot(root))
            return this->setToServer(&value, index, root, force);
        storeOne(&value, index, root, force);
        return ModelSrv_vst_rack_qx::ModelResult_Success;
    }

    // The values of an index (or of the whole block, one after the other), as
    // ModelPart::deserialize stores each: corrected, compared unless forced, stored, then
    // announced. Answers the bytes taken (0 for a value without an image).
    unsigned int store(const void* src, unsigned int index, ModelRoot* root, bool force) {
        if (index != ModelSrv_vst_rack_qx::ModelPartIndex_All)
            return storeOne(src, index, root, force);
        const unsigned char* bytes = static_cast<const unsigned char*>(src);
        unsigned int sum = 0;
        for (unsigned int i = 0; i < this->getElementSum(); ++i)
            sum += storeOne(bytes + i * sizeof(T), i, root, force);
        return sum;
    }
    // A value is one element wide, so it is corrected in a copy of its own rather than in a
    // scratch image of the part.
    unsigned int storeOne(const void* src, unsigned int index, ModelRoot* root, bool force) {
        void* image = this->getMemory(index);
        if (image == nullptr)
            return 0;
        T value;
        std::memcpy(&value, src, sizeof(T));
        // The stored value is compared as a value: a memcmp of one to four bytes is a library
        // call that the sanitizers and the fuzzer intercept for every value written.
        if (this->correctMemory(&value, index) && (force || valueAt(image) != value)) {
            std::memcpy(image, &value, sizeof(T));
            this->sendUpdate(&value, index, root, ModelSrv_vst_rack_qx::SubscriberId_Void);
        }
        return static_cast<unsigned int>(sizeof(T));
    }

    static T valueAt(const void* bytes) {
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    unsigned int imageSize(unsigned int index) {
        if (index == ModelSrv_vst_rack_qx::ModelPartIndex_All)
            return this->getElementSum() * static_cast<unsigned int>(sizeof(T));
        return index < this->getElementSum() ? static_cast<unsigned int>(sizeof(T)) : 0;
    }

    template <typename Read> unsigned int skip(unsigned int index, Read read) {
        const unsigned int count = this->getElementSum();
        const bool all = index == ModelSrv_vst_rack_qx::ModelPartIndex_All;
        if ((all && count == 0) || (!all && index >= count))
            return ModelSrv_vst_rack_qx::ModelResult_NotSupported;
        T scratch{};
        for (unsigned int i = all ? 0 : index; i < (all ? count : index + 1); ++i)
            if (read(scratch, i) != ModelSrv_vst_rack_qx::ModelResult_Success)
                break;
        return ModelSrv_vst_rack_qx::ModelResult_Success;
    }

    bool reflect_ = false;
    bool update_ = true;
};

} // namespace CMA_vst_rack_qx
