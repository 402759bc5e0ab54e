/*
 * Answers which values and names an element's 8-bit parameters have, adding value lists and short
 * names to the general list rules. The voice type is taken into account at the time of the call,
 * so one object serves normal elements as well as drum keys.
 */
#include "cma/model/voice/ElementParam8SpecInterface.h"

#include "cma/model/voice/VoiceParamSpecTables.h"
#include "cma/model/voice/VoiceValueTables.h"
#include "cma/specs/ValueNameStrings.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned int kVoiceTypeNormal = 0;
constexpr unsigned char kLongNames = 255;

constexpr ParamSpecValueList<unsigned char> kNormalOutputs{normalElementOutputSelectValueTable};
constexpr ParamSpecValueList<unsigned char> kDrumOutputs{drumElementOutputSelectValueTable};
constexpr ParamSpecValueList<unsigned char> kFilterTypes{elementFilterTypeValueTable};

} // namespace

ElementParam8SpecInterface::ElementParam8SpecInterface()
    : ListBase(voiceElementParam8SpecTable, 136) {}

const ParamSpecValueList<unsigned char>* ElementParam8SpecInterface::valueList(unsigned int index) {
    // Both voice types have an output row, so the type itself must pick the list. The filter row
    // shows by a count of 0 that it does not apply.
    if (index == OutputSelect)
        return getTypeIndx() == kVoiceTypeNormal ? &kNormalOutputs : &kDrumOutputs;
    // A drum key has no filter type: its row is empty and follows the general rules.
    if (index == FilterType && row(index).sum != 0)
        return &kFilterTypes;
    return nullptr;
}

const char* ElementParam8SpecInterface::nameFromIndex(unsigned int index, unsigned char selector,
                                                      unsigned char format,
                                                      unsigned int valueIndex) {
    // A drum voice's rows for both parameters are empty, and the test on sum leaves them to the
    // base class.
    if (selector != kLongNames && (index == FilterType || index == XaControl) &&
        row(index).sum != 0) {
        const ValueNames shortNames = index == FilterType ? ValueNames(FilterTypeStringsShort)
                                                          : ValueNames(SaModeStringsShort);
        // A position past the last value, or one without a text, does not reach the caller as
        // null.
        const char* text = valueIndex < sum(index) ? shortNames.at(valueIndex) : nullptr;
        return text ? text : "";
    }
    return ListBase::nameFromIndex(index, selector, format, valueIndex);
}

} // namespace CMA_vst_rack_qx
