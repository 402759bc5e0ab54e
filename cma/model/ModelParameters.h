#pragma once

#include "cma/specs/ParameterSpecInterface.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelLeavesBase.h"
#include "syssrv/modelsrv/ModelRoot.h"
#include "syssrv/modelsrv/ModelValueCoding.h"

#include <cstring>
#include <istream>
#include <sstream>
#include <string>

namespace ModelSrv_vst_rack_qx {

// A parameter block: a leaf with one element per parameter index of its parameter spec, every
// incoming value corrected by the parameter spec before it is stored. The parameter spec is not
// owned and must outlive the block. Single-parameter queries answer for the current parameter
// index, which callers set first.
template <typename T> class ModelParameters : public ModelLeavesBase<T> {
public:
    using Spec = ParameterSpecInterface<T>;

    ModelParameters(ModelPart* parent, const char* name, Spec* spec)
        : ModelLeavesBase<T>(parent, name), spec_(spec) {
        this->setElementSum(spec_->parameterSum());
        spec_->init(this);
    }

    Spec* getSpec() const { return spec_; }
    void setCurrentIndex(unsigned int index) { currentIndex_ = index; }
    unsigned int getCurrentIndex() const { return currentIndex_; }

    unsigned int maximum(T& value) override {
        value = spec_->maximum(currentIndex_);
        return 1;
    }
    unsigned int minimum(T& value) override {
        value = spec_->minimum(currentIndex_);
        return 1;
    }
    virtual unsigned int sum() { return spec_->sum(currentIndex_); }
    virtual T initial() { return spec_->initial(currentIndex_); }
    virtual unsigned int currentType() { return spec_->currentType(); }
    virtual unsigned int typeSum() { return spec_->typeSum(); }
    virtual const char* typeName(unsigned char selector) {
        return spec_->typeName(spec_->currentType(), selector);
    }
    virtual unsigned int currentInitial() { return spec_->currentInitial(); }
    virtual unsigned int initialSum() { return spec_->initialSum(); }
    virtual const char* initialName(unsigned char selector) {
        return spec_->initialName(spec_->currentInitial(), selector);
    }
    virtual bool indexFromName(unsigned char selector, unsigned char format, const char* name,
                               unsigned int* valueIndex) {
        return spec_->indexFromName(currentIndex_, selector, format, name, valueIndex);
    }
    virtual unsigned int indexFromValue(const T& value) {
        return spec_->indexFromValue(currentIndex_, value);
    }
    virtual bool valueFromName(unsigned char selector, unsigned char format, const char* name,
                               T* value) {
        return spec_->valueFromName(currentIndex_, selector, format, name, value);
    }
    virtual T valueFromIndex(unsigned int valueIndex) {
        return spec_->valueFromIndex(currentIndex_, valueIndex);
    }

    // One step up by the parameter spec, written back with force even when unchanged.
    unsigned int inc(unsigned int index, bool force) override { return step(index, force, true); }
    unsigned int dec(unsigned int index, bool force) override { return step(index, force, false); }

    bool correctMemoryChild(void* value, unsigned int index) override {
        return spec_->correct(*this, index, *static_cast<T*>(value));
    }

    // Forwards the update unless the parameter spec switches the parameter off (15); a
    // parameter that triggers a type switch then resets the dependent parameters.
    unsigned int sendUpdate(const void* value, unsigned int index, ModelRoot* root,
                            unsigned int source) override {
        const bool single = index < this->getElementSum();
        if (single && !spec_->isEnableUpdate(index))
            return ModelResult_NotSupported;
        const unsigned int result = ModelLeavesBase<T>::sendUpdate(value, index, root, source);
        if (single && spec_->isChangeTypeTriggerParameter(index)) {
            T changed = *static_cast<const T*>(value);
            if (spec_->changeType(changed, index, this)) {
                initilalize(root, spec_->changeTypeParameterSum(), spec_->parameterSum() - 1);
                sendInitialize(root);
            }
        }
        return result;
    }

    // Sets every index from first to last to its initial value (not forced).
    virtual void initilalize(ModelRoot* root, unsigned int first, unsigned int last) {
        for (unsigned int i = first; i <= last && i < this->getElementSum(); ++i) {
            T value = spec_->initial(i);
            this->setToServer(&value, i, root, false);
            if (i == last)
                break;
        }
    }
    // Tells the subscribers that the block was initialised.
    virtual unsigned int sendInitialize(ModelRoot* root) {
        return this->sendEvent(root, ModelRoot::EvtTyp_Model_Initialize);
    }

    // One value in the width of T, in the holder's byte order.
    unsigned int encodeChild(MemoryHolder& holder, const void* element) override {
        ModelValueCoding<T>::encode(holder, element);
        return ModelResult_Success;
    }
    unsigned int decodeChild(MemoryHolder& holder, void* element) override {
        return ModelValueCoding<T>::decode(holder, element) ? ModelResult_Success
                                                            : ModelResult_Failure;
    }
    // The value's name when the parameter is shown by name, else its decimal number.
    unsigned int toStringChild(std::ostringstream& out, const void* element,
                               unsigned int index) override {
        const T value = *static_cast<const T*>(element);
        const char* name = spec_->isNeedConvertName(index)
                               ? spec_->nameFromValue(index, 255, StringFormat_Void, value)
                               : nullptr;
        // A value without a name is written as its number, so the item can be read back.
        if (name != nullptr && name[0] != '\0')
            out << name;
        else
            out << static_cast<unsigned long>(value);
        out << delmtr;
        return ModelResult_Success;
    }
    // A name of the parameter when the stream holds one at its position (names may contain
    // spaces; the longest match wins), else a decimal number.
    unsigned int fromStringChild(std::istringstream& in, void* element,
                                 unsigned int index) override {
        T value{};
        if (readName(in, index, value) || readNumber(in, value)) {
            *static_cast<T*>(element) = value;
            return ModelResult_Success;
        }
        return ModelResult_Failure;
    }

    unsigned int getElementNames(std::vector<std::string>& names) override {
        const unsigned int count = spec_->parameterSum();
        for (unsigned int i = 0; i < count; ++i)
            names.emplace_back(spec_->parameterName(i, 255));
        return ModelResult_Success;
    }

private:
    unsigned int step(unsigned int index, bool force, bool up) {
        T value{};
        this->get(value, index, false);
        if (up)
            spec_->increase(*this, index, value);
        else
            spec_->decrease(*this, index, value);
        return this->set(value, index, force);
    }

    bool readName(std::istringstream& in, unsigned int index, T& value) {
        if (!spec_->isNeedConvertName(index))
            return false;
        const std::string& text = in.str();
        const std::streampos at = in.tellg();
        if (at < 0)
            return false;
        std::size_t start = static_cast<std::size_t>(at);
        std::size_t bestLength = 0;
        std::size_t bestStart = 0;
        bool found = false;
        // The position may still be on the delimiter that ended the previous item.
        for (std::size_t from : {start, start + 1}) {
            if (from > text.size() || (from != start && text.compare(start, 1, delmtr) != 0))
                continue;
            const unsigned int count = spec_->sum(index);
            for (unsigned int i = 0; i < count; ++i) {
                const char* name = spec_->nameFromIndex(index, 255, StringFormat_Void, i);
                if (name == nullptr)
                    continue;
                const std::size_t length = std::strlen(name);
                if (length == 0 || length <= bestLength || text.compare(from, length, name) != 0)
                    continue;
                const std::size_t end = from + length;
                if (end < text.size() && text.compare(end, 1, delmtr) != 0)
                    continue;
                bestLength = length;
                bestStart = from;
                value = spec_->valueFromIndex(index, i);
                found = true;
            }
            if (found)
                break;
        }
        if (!found)
            return false;
        std::size_t end = bestStart + bestLength;
        if (end < text.size())
            ++end; // the item's own delimiter
        in.seekg(static_cast<std::streamoff>(end));
        return true;
    }

    static bool readNumber(std::istringstream& in, T& value) {
        return ModelValueCoding<T>::fromString(in, &value);
    }

    unsigned int currentIndex_ = 0;
    Spec* spec_;
};

} // namespace ModelSrv_vst_rack_qx
