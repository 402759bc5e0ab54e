/*
 * Translates between the memory API's leaves, each a part pointer with an index, and the typed
 * model parts behind them. Each query goes through dispatch, which finds the part's kind at run
 * time and calls the overload for it; the Kind overload answers for null parts and for kinds a
 * method does not name. Values travel as long or unsigned long and are narrowed to the part's 8 or
 * 16 bits here. The assistant also owns the updaters that it subscribes to parts, and these report
 * changes back to the same memory API.
 */
#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"

#include "modelservice/ModelPartKinds.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace ModelPartKinds;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using ModelSrv_vst_rack_qx::ModelPartIndex_Void;
using ModelSrv_vst_rack_qx::ModelResult_Success;
using ModelSrv_vst_rack_qx::StringFormat_Void;

namespace {

// Part values are unsigned and at most 16 bits wide, 0 to 65535, so -1 can't be mistaken for one.
constexpr long kNoValue = -1;
// The selector with which the memory API asks a specification for names.
constexpr unsigned char kAnySelector = 255;

// A negative index becomes a very large number, -1 for example 4294967295, so a test against an
// upper bound also rejects it.
unsigned int indexOf(const TMemLeaf& leaf) {
    return static_cast<unsigned int>(leaf.index);
}

// A specified part answers for its current parameter: the leaf's.
template <typename T>
ModelSrv_vst_rack_qx::ModelParameters<T>& at(const Specified<T>& kind, const TMemLeaf& leaf) {
    // initial, minimum, maximum, sum and the conversions between position and value take no index
    // of their own, so the current index has to be set before each use. It stays set in the part
    // afterwards: don't rely on an index chosen by an earlier call.
    kind.specified.setCurrentIndex(indexOf(leaf));
    return kind.specified;
}

// The part's limit when it has one, else the fallback.
template <typename T, typename Part> long limit(Part& part, bool upper, unsigned long fallback) {
    // The part reports through its return value whether it has the limit, and only then is value
    // used. A 16-bit part without a maximum thus gives the fallback 65535 and not the 0 that value
    // starts with.
    T value{};
    const unsigned int known = upper ? part.maximum(value) : part.minimum(value);
    return known ? static_cast<long>(value) : static_cast<long>(fallback);
}

// Clamps before narrowing: 300 becomes 255 for an 8-bit part, where a bare cast would wrap it
// round to 44.
template <typename T> T limitToWidth(unsigned long value) {
    return static_cast<T>(std::min(value, widthMaximum<T>));
}

// A text part's bytes, read into a zeroed buffer of its size and cut at the first zero byte.
bool readText(Text kind, std::string& text) {
    ModelPart& part = kind.part;
    const unsigned int size = part.getMemorySize(ModelPartIndex_All);
    std::vector<char> buffer(size, '\0');
    // A part of size 0 is not read at all. On this path and on a failed read the caller's text
    // stays as it was.
    if (size == 0 || part.getFromServer(buffer.data(), ModelPartIndex_Void, part.getRoot(),
                                        false) != ModelResult_Success)
        return false;
    // The bounded length matters when the text fills the whole buffer: with no zero byte in it,
    // plain strlen would run past the end.
    text.assign(buffer.data(), strnlen(buffer.data(), size));
    return true;
}

} // namespace

// One updater for each combination of value width and part shape serves all the parts of that
// sort. They can be shared because every update call names the part it comes from.
ModelServiceAssistant_vst_rack_qx::ModelServiceAssistant_vst_rack_qx(
    ModelServiceIMemAPI_vst_rack_qx* api)
    : memApi(api), leafUINT8(new ModelServiceAssistantUpdaterLeafUINT8(api)),
      leavesUINT8(new ModelServiceAssistantUpdaterLeavesUINT8(api)),
      leafUINT16(new ModelServiceAssistantUpdaterLeafUINT16(api)),
      leavesUINT16(new ModelServiceAssistantUpdaterLeavesUINT16(api)),
      leafString(new ModelServiceAssistantUpdaterLeafString(api)) {}

ModelServiceAssistant_vst_rack_qx::~ModelServiceAssistant_vst_rack_qx() {
    delete leafUINT8;
    delete leavesUINT8;
    delete leafUINT16;
    delete leavesUINT16;
    delete leafString;
}

// Multi also receives the Specified parts, as there is no overload for those. The value type in
// each overload must match its updater's, so widths are spelled out here instead of using one
// template. Parts of no known kind, and null, are passed over.
void ModelServiceAssistant_vst_rack_qx::addUpdater(void* part) {
    dispatch(part,
             Overloaded{
                 [this](const Multi<unsigned char>& k) {
                     k.part.subscribe(leavesUINT8, false, ModelPartIndex_All);
                 },
                 [this](const Multi<unsigned short>& k) {
                     k.part.subscribe(leavesUINT16, false, ModelPartIndex_All);
                 },
                 [this](const Single<unsigned char>& k) {
                     k.part.subscribe(leafUINT8, false, ModelPartIndex_All);
                 },
                 [this](const Single<unsigned short>& k) {
                     k.part.subscribe(leafUINT16, false, ModelPartIndex_All);
                 },
                 [this](const Text& k) { k.part.subscribe(leafString, false, ModelPartIndex_All); },
                 [](const Kind&) {},
             });
}

// The overloads mirror addUpdater's one for one, so a part is asked to drop the same updater
// object it was given. Change the two together.
void ModelServiceAssistant_vst_rack_qx::deleteUpdater(void* part) {
    dispatch(
        part,
        Overloaded{
            [this](const Multi<unsigned char>& k) { k.part.unsubscribe(leavesUINT8, false); },
            [this](const Multi<unsigned short>& k) { k.part.unsubscribe(leavesUINT16, false); },
            [this](const Single<unsigned char>& k) { k.part.unsubscribe(leafUINT8, false); },
            [this](const Single<unsigned short>& k) { k.part.unsubscribe(leafUINT16, false); },
            [this](const Text& k) { k.part.unsubscribe(leafString, false); },
            [](const Kind&) {},
        });
}

// Only a specification knows an initial value, so multi-value parts without one start from 0.
long ModelServiceAssistant_vst_rack_qx::getDefault(const TMemLeaf& leaf) {
    return dispatch(leaf.part, Overloaded{
                                   [&]<typename T>(const Specified<T>& k) -> long {
                                       return at(k, leaf).initial();
                                   },
                                   []<typename T>(const Multi<T>&) -> long { return 0; },
                                   [](const Single<unsigned char>&) -> long { return 0; },
                                   [](const Kind&) -> long { return kNoValue; },
                               });
}

// For a Specified part the limit belongs to the leaf's parameter, so it goes through at; a plain
// Multi part is asked once for the whole part, whatever the index.
long ModelServiceAssistant_vst_rack_qx::getMinimum(const TMemLeaf& leaf) {
    return dispatch(leaf.part, Overloaded{
                                   [&]<typename T>(const Specified<T>& k) -> long {
                                       return limit<T>(at(k, leaf), false, 0);
                                   },
                                   []<typename T>(const Multi<T>& k) -> long {
                                       return limit<T>(k.part, false, 0);
                                   },
                                   [](const Single<unsigned char>& k) -> long {
                                       return limit<unsigned char>(k.part, false, 0);
                                   },
                                   [](const Kind&) -> long { return kNoValue; },
                               });
}

// Works like getMinimum, but falls back to the widest value of the type: an 8-bit part that
// reports no maximum gives 255.
long ModelServiceAssistant_vst_rack_qx::getMaximum(const TMemLeaf& leaf) {
    return dispatch(leaf.part, Overloaded{
                                   [&]<typename T>(const Specified<T>& k) -> long {
                                       return limit<T>(at(k, leaf), true, widthMaximum<T>);
                                   },
                                   []<typename T>(const Multi<T>& k) -> long {
                                       return limit<T>(k.part, true, widthMaximum<T>);
                                   },
                                   [](const Single<unsigned char>& k) -> long {
                                       return limit<unsigned char>(k.part, true,
                                                                   widthMaximum<unsigned char>);
                                   },
                                   [](const Kind&) -> long { return kNoValue; },
                               });
}

// The result of get is not consulted. Each value therefore starts at 0, and a read that writes
// nothing yields 0, not kNoValue.
long ModelServiceAssistant_vst_rack_qx::getCurrent(const TMemLeaf& leaf) {
    return dispatch(leaf.part, Overloaded{
                                   [&]<typename T>(const Specified<T>& k) -> long {
                                       T value{};
                                       at(k, leaf).get(value, indexOf(leaf), false);
                                       return value;
                                   },
                                   [&]<typename T>(const Multi<T>& k) -> long {
                                       T value{};
                                       k.part.get(value, indexOf(leaf), false);
                                       return value;
                                   },
                                   [](const Single<unsigned char>& k) -> long {
                                       unsigned char value = 0;
                                       k.part.get(value, false);
                                       return value;
                                   },
                                   [](const Kind&) -> long { return kNoValue; },
                               });
}

// Values too large for the part are clamped to its width, not to the parameter's own maximum: 200
// is handed on as 200 to an 8-bit parameter that ends at 127. The force flag goes to the part
// unchanged.
void ModelServiceAssistant_vst_rack_qx::setCurrent(const TMemLeaf& leaf, unsigned long value,
                                                   bool force) {
    dispatch(leaf.part, Overloaded{
                            [&]<typename T>(const Specified<T>& k) {
                                at(k, leaf).set(limitToWidth<T>(value), indexOf(leaf), force);
                            },
                            [&]<typename T>(const Multi<T>& k) {
                                k.part.set(limitToWidth<T>(value), indexOf(leaf), force);
                            },
                            [&](const Single<unsigned char>& k) {
                                k.part.set(limitToWidth<unsigned char>(value), force);
                            },
                            [](const Kind&) {},
                        });
}

// Counts the positions of the leaf's parameter. kNoValue tells the caller that there is no
// specification to count from; for such parts the two conversions below treat position and value
// as the same number.
long ModelServiceAssistant_vst_rack_qx::getIndexCount(const TMemLeaf& leaf) {
    return dispatch(
        leaf.part, Overloaded{
                       [&]<typename T>(const Specified<T>& k) -> long { return at(k, leaf).sum(); },
                       [](const Kind&) -> long { return kNoValue; },
                   });
}

// Without a specification the position is its own value, so 7 gives 7, for a null part too.
long ModelServiceAssistant_vst_rack_qx::getValueFromIndex(const TMemLeaf& leaf,
                                                          unsigned long position) {
    return dispatch(leaf.part, Overloaded{
                                   [&]<typename T>(const Specified<T>& k) -> long {
                                       return static_cast<T>(at(k, leaf).valueFromIndex(
                                           static_cast<unsigned int>(position)));
                                   },
                                   [&](const Kind&) -> long { return static_cast<long>(position); },
                               });
}

// The reverse of getValueFromIndex, with the same pass-through for parts that have no
// specification. The value is narrowed to the part's type before the look-up.
long ModelServiceAssistant_vst_rack_qx::getIndexFromValue(const TMemLeaf& leaf,
                                                          unsigned long value) {
    return dispatch(leaf.part, Overloaded{
                                   [&]<typename T>(const Specified<T>& k) -> long {
                                       return at(k, leaf).indexFromValue(static_cast<T>(value));
                                   },
                                   [&](const Kind&) -> long { return static_cast<long>(value); },
                               });
}

// Returns whether text was set. A text part ignores value and answers with its content; elsewhere
// a false result leaves text untouched, so the caller can format the number itself.
bool ModelServiceAssistant_vst_rack_qx::getNameFromValue(const TMemLeaf& leaf, unsigned long value,
                                                         std::string& text) {
    return dispatch(
        leaf.part,
        Overloaded{
            [&]<typename T>(const Specified<T>& k) {
                auto& part = at(k, leaf);
                auto* spec = part.getSpec();
                // The specification says for each parameter whether its values have names; those
                // without are turned away before any look-up.
                if (!spec->isNeedConvertName(indexOf(leaf)))
                    return false;
                T low{};
                T high{};
                // The test uses the full value before it is narrowed: with limits 0 and 127, 300
                // is refused here, while cast to 8 bits first it would pass as 44. It applies only
                // when the part reports both limits.
                if (part.minimum(low) && part.maximum(high) && (value < low || value > high))
                    return false;
                const char* name = spec->nameFromValue(indexOf(leaf), kAnySelector,
                                                       StringFormat_Void, static_cast<T>(value));
                // A missing name still counts as an answer, an empty one, because building a
                // std::string from a null pointer is undefined.
                text = name ? name : "";
                return true;
            },
            [&](const Text& k) { return readText(k, text); },
            [](const Kind&) { return false; },
        });
}

// Follows getNameFromValue, but the position goes to the specification without a range test, and a
// text part has no names by position, so it returns false.
bool ModelServiceAssistant_vst_rack_qx::getNameFromIndex(const TMemLeaf& leaf,
                                                         unsigned long position,
                                                         std::string& text) {
    return dispatch(leaf.part, Overloaded{
                                   [&]<typename T>(const Specified<T>& k) {
                                       auto* spec = at(k, leaf).getSpec();
                                       if (!spec->isNeedConvertName(indexOf(leaf)))
                                           return false;
                                       const char* name = spec->nameFromIndex(
                                           indexOf(leaf), kAnySelector, StringFormat_Void,
                                           static_cast<unsigned int>(position));
                                       text = name ? name : "";
                                       return true;
                                   },
                                   [](const Kind&) { return false; },
                               });
}

// A value in a multi-value part is named by the part's list of element names, while for other
// kinds the part's own name is the parameter's name.
void ModelServiceAssistant_vst_rack_qx::getParamName(const TMemLeaf& leaf, std::string& text,
                                                     bool* known) {
    auto* part = static_cast<ModelPart*>(leaf.part);
    // This reports only that the leaf has a part. It is true even when no name is found below, and
    // known itself may be null.
    if (known)
        *known = part != nullptr;
    if (!part)
        return;
    dispatch(part, Overloaded{
                       [&]<typename T>(const Multi<T>&) {
                           std::vector<std::string> names;
                           // With a failed call or an index beyond the list, text keeps what the
                           // caller had in it. For 16 names, index 15 is the last one accepted.
                           if (part->getElementNames(names) == ModelResult_Success &&
                               indexOf(leaf) < names.size())
                               text = names[indexOf(leaf)];
                       },
                       [&](const Kind&) { text = part->getName() ? part->getName() : ""; },
                   });
}

// Builds the path from the outermost named node down to the one that holds the parameter, joined
// by " - ". Text is cleared first, so a null part gives an empty path.
void ModelServiceAssistant_vst_rack_qx::getParamPath(void* part, std::string& text) {
    text.clear();
    auto* node = static_cast<ModelPart*>(part);
    if (!node)
        return;
    // A multi-value part groups its parameters, so its own name belongs in the path. For other
    // kinds getParamName already gives the part's name, and starting at the parent keeps it from
    // appearing twice.
    const bool startsAtItself =
        dispatch(part, Overloaded{
                           [](const Multi<unsigned char>&) { return true; },
                           [](const Multi<unsigned short>&) { return true; },
                           [](const Kind&) { return false; },
                       });
    if (!startsAtItself)
        node = node->getParentNode();
    for (; node; node = node->getParentNode()) {
        std::string name;
        getParamNodeName(node, name);
        // Nameless nodes are skipped so that they leave no empty piece between two separators.
        if (name.empty())
            continue;
        // The walk goes upwards, so each name is put in front: from "Filter" with parent "Voice"
        // the text grows from "Filter" to "Voice - Filter".
        text = text.empty() ? name : name + " - " + text;
    }
}

bool ModelServiceAssistant_vst_rack_qx::isString(const TMemLeaf& leaf) {
    return dispatch(leaf.part, Overloaded{
                                   [](const Text&) { return true; },
                                   [](const Kind&) { return false; },
                               });
}

// Reads into a string of its own and assigns only on success, so a failed read or a part of
// another kind leaves the caller's text alone.
void ModelServiceAssistant_vst_rack_qx::getString(const TMemLeaf& leaf, std::string& text) {
    dispatch(leaf.part, Overloaded{
                            [&](const Text& k) {
                                std::string read;
                                if (readText(k, read))
                                    text = read;
                            },
                            [](const Kind&) {},
                        });
}

// Writes the whole buffer of the part, not just the characters of text; a part of another kind or
// of size 0 is left as it is.
void ModelServiceAssistant_vst_rack_qx::setString(const TMemLeaf& leaf, std::string& text) {
    dispatch(leaf.part, Overloaded{
                            [&](const Text& k) {
                                ModelPart& part = k.part;
                                const unsigned int size = part.getMemorySize(ModelPartIndex_All);
                                if (size == 0)
                                    return;
                                std::vector<char> buffer(size, '\0');
                                // At most size - 1 bytes are copied into the zeroed buffer, so the
                                // last byte stays zero and ends the text. With size 16, a text of
                                // 20 bytes is cut to 15, and a short one is padded with zeros that
                                // overwrite the old content.
                                std::memcpy(buffer.data(), text.data(),
                                            std::min<std::size_t>(text.size(), size - 1));
                                part.setToServer(buffer.data(), ModelPartIndex_Void, part.getRoot(),
                                                 false);
                            },
                            [](const Kind&) {},
                        });
}

// Gives an empty string for a null node as well as for one without a name, which getParamPath
// relies on to skip it.
void ModelServiceAssistant_vst_rack_qx::getParamNodeName(void* part, std::string& text) {
    const auto* node = static_cast<ModelPart*>(part);
    text = node && node->getName() ? node->getName() : "";
}
