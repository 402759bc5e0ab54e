#pragma once

#include <cstring>

namespace ModelSrv_vst_rack_qx {

template <typename T> class ModelParameters;

// Description of the parameters of one block: element count, names, ranges, initial values,
// value names, stepping and correction. T is the block's element type (unsigned 8, 16 or 32
// bits). index is always a parameter index of the block, valueIndex a position among the
// values of one parameter. Implementations hold no per-block state unless they say so.
template <typename T> class ParameterSpecInterface {
public:
    virtual ~ParameterSpecInterface() = default;

    // Called by the block's constructor once the element count is known.
    virtual void init(ModelParameters<T>* block) = 0;
    // Switches the type of a block after a trigger parameter changed; true when the block's
    // parameters from changeTypeParameterSum() on must be reset to their initial values.
    virtual bool changeType(T& value, unsigned int index, ModelParameters<T>* block) = 0;
    virtual unsigned int changeTypeParameterSum() = 0;
    virtual bool isChangeTypeTriggerParameter(unsigned int index) = 0;
    virtual void enableInitAtChangeType(bool on) = 0;
    virtual unsigned int currentType() = 0;
    virtual unsigned int typeSum() = 0;
    virtual const char* typeName(unsigned int type, unsigned char selector) = 0;
    virtual unsigned int currentInitial() = 0;
    virtual unsigned int initialSum() = 0;
    virtual const char* initialName(unsigned int initial, unsigned char selector) = 0;
    virtual unsigned int parameterSum() = 0;
    virtual const char* parameterName(unsigned int index, unsigned char selector) = 0;
    virtual unsigned int sum(unsigned int index) = 0;
    virtual T initial(unsigned int index) = 0;
    virtual T maximum(unsigned int index) = 0;
    virtual T minimum(unsigned int index) = 0;
    virtual T center(unsigned int index) = 0;
    // True when the parameter's values are shown by name.
    virtual bool isNeedConvertName(unsigned int index) = 0;
    // Name of the value at valueIndex; "" when the parameter has no name for it.
    virtual const char* nameFromIndex(unsigned int index, unsigned char selector,
                                      unsigned char format, unsigned int valueIndex) = 0;
    virtual const char* nameFromValue(unsigned int index, unsigned char selector,
                                      unsigned char format, const T& value) = 0;
    // False when changes of the parameter are neither forwarded nor sent.
    virtual bool isEnableUpdate(unsigned int index) = 0;

    // Searches the parameter's names (exact, case-sensitive) for name; on a match stores its
    // position in valueIndex and answers true. False, output untouched, when the parameter
    // has no names or none matches.
    virtual bool indexFromName(unsigned int index, unsigned char selector, unsigned char format,
                               const char* name, unsigned int* valueIndex) {
        unsigned int i = 0;
        if (!findName(index, selector, format, name, i))
            return false;
        if (valueIndex)
            *valueIndex = i;
        return true;
    }
    virtual unsigned int indexFromValue(unsigned int index, const T& value) = 0;
    // As indexFromName, storing the value of the matching position.
    virtual bool valueFromName(unsigned int index, unsigned char selector, unsigned char format,
                               const char* name, T* value) {
        unsigned int i = 0;
        if (!findName(index, selector, format, name, i))
            return false;
        if (value)
            *value = valueFromIndex(index, i);
        return true;
    }
    virtual T valueFromIndex(unsigned int index, unsigned int valueIndex) = 0;
    // One step up; a value at the maximum stays (no wrap).
    virtual void increase(ModelParameters<T>& /*block*/, unsigned int index, T& value) {
        if (value < maximum(index))
            value = static_cast<T>(value + 1);
    }
    // One step down; a value at the minimum stays (no wrap).
    virtual void decrease(ModelParameters<T>& /*block*/, unsigned int index, T& value) {
        if (value > minimum(index))
            value = static_cast<T>(value - 1);
    }
    // Clamps value to the parameter's range. Answers false when the value must be dropped.
    // Every value set into a block passes here, so each bound is looked up once. A row whose
    // minimum lies above its maximum (an empty row of a drum voice) takes its minimum: a clamp
    // to the maximum alone would turn the minimum into the maximum and back on every write.
    virtual bool correct(ModelParameters<T>& /*block*/, unsigned int index, T& value) {
        const T most = maximum(index);
        if (value > most)
            value = most;
        const T least = minimum(index);
        if (value < least)
            value = least;
        return true;
    }

private:
    bool findName(unsigned int index, unsigned char selector, unsigned char format,
                  const char* name, unsigned int& found) {
        if (name == nullptr || !isNeedConvertName(index))
            return false;
        const unsigned int count = sum(index);
        for (unsigned int i = 0; i < count; ++i) {
            const char* candidate = nameFromIndex(index, selector, format, i);
            if (candidate != nullptr && std::strcmp(candidate, name) == 0) {
                found = i;
                return true;
            }
        }
        return false;
    }
};

} // namespace ModelSrv_vst_rack_qx
