#pragma once

#include "cma/effects/EffectCategoryEntry.h"
#include "cma/effects/EffectTypeSpecEntry.h"
#include "cma/specs/ParameterSpecInterface.h"
#include "cma/specs/ValueNameStrings.h"

#include "syssrv/modelsrv/ModelLeavesBase.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace CMA_vst_rack_qx {

// The parameter spec of one effect block: a 16-bit block holding bank MSB, bank LSB, type,
// category and preset (template), then the ParamCount effect parameters of the current type.
// TypeTable, BankTable and CategoryTable are the addresses of the family's type table, bank
// table (two bytes per type) and category table. Writing LSB, Type, Category or Preset runs
// the type chain (changeType), which keeps the selection elements consistent and loads the
// current preset. One object belongs to one block: it keeps the block, the last read type,
// category and preset, two switches and the text of the last formatted time or number, so it is
// not for concurrent callers, and such a text must be copied before the next call on the same
// object.
template <typename T, auto TypeTable, unsigned int TypeCount, unsigned int ParamCount,
          auto BankTable, auto CategoryTable, unsigned int CategoryCount, unsigned int InitialType>
class EffectParameterSpecTableInterface : public ModelSrv_vst_rack_qx::ParameterSpecInterface<T> {
    static_assert(std::size(*TypeTable) == TypeCount, "type table and type count differ");
    static_assert(std::size(*BankTable) == TypeCount, "bank table and type count differ");
    static_assert(std::size(*CategoryTable) == CategoryCount,
                  "category table and category count differ");
    static_assert(InitialType < TypeCount, "initial type outside the type table");

public:
    using Block = ModelSrv_vst_rack_qx::ModelParameters<T>;

    // Element indexes of the selection parameters.
    static constexpr unsigned int kMsb = 0;
    static constexpr unsigned int kLsb = 1;
    static constexpr unsigned int kType = 2;
    static constexpr unsigned int kCategory = 3;
    static constexpr unsigned int kPreset = 4;
    static constexpr unsigned int kSelectionSum = 5;

    EffectParameterSpecTableInterface() = default;
    EffectParameterSpecTableInterface(const EffectParameterSpecTableInterface&) = delete;
    EffectParameterSpecTableInterface& operator=(const EffectParameterSpecTableInterface&) = delete;

    // Keeps the block through which the current selection is read and the chain writes.
    void init(Block* block) override { block_ = block; }

    // The type chain, run by the block after it stored and forwarded a new value of element
    // index (1 to 4). True asks the block to reset the effect parameters to the current preset.
    bool changeType(T& value, unsigned int index, Block* block) override {
        if (block == nullptr)
            return false;
        switch (index) {
        case kLsb:
            changeLsb(*block, value);
            return false;
        case kType:
            changeToType(*block, value);
            return false;
        case kCategory:
            changeCategory(*block, value);
            return false;
        case kPreset:
            return initAtChangeType_;
        default:
            return false;
        }
    }
    unsigned int changeTypeParameterSum() override { return kSelectionSum; }
    bool isChangeTypeTriggerParameter(unsigned int index) override {
        return index >= kLsb && index <= kPreset;
    }
    // Off: a new type or bank pair neither moves the other selection elements nor loads a
    // preset (used while stored values are handed on as they are).
    void enableInitAtChangeType(bool on) override { initAtChangeType_ = on; }
    bool isInitAtChangeType() const { return initAtChangeType_; }

    // The stored type when it is one of the table's, else 0.
    unsigned int currentType() override {
        type_ = stored(kType);
        if (type_ >= TypeCount)
            return 0;
        return type_;
    }
    unsigned int typeSum() override { return TypeCount; }
    // "" for a type outside the table.
    const char* typeName(unsigned int type, unsigned char /*selector*/) override {
        return type < TypeCount ? (*TypeTable)[type].name : "";
    }
    // The stored preset when the current type has it, else 0.
    unsigned int currentInitial() override {
        preset_ = stored(kPreset);
        if (preset_ >= initialSum())
            return 0;
        return preset_;
    }
    unsigned int initialSum() override { return (*TypeTable)[currentType()].presetCount; }
    // "" for a preset the current type does not have.
    const char* initialName(unsigned int preset, unsigned char /*selector*/) override {
        const EffectTypeSpecEntry& type = (*TypeTable)[currentType()];
        return preset < type.presetCount ? type.presets[preset].name : "";
    }
    unsigned int parameterSum() override { return kSelectionSum + ParamCount; }
    const char* parameterName(unsigned int index, unsigned char /*selector*/) override {
        switch (index) {
        case kMsb:
            return "MSB";
        case kLsb:
            return "LSB";
        case kType:
            return "Type";
        case kCategory:
            return "Category";
        case kPreset:
            return "Preset";
        default:
            return entry(index).name;
        }
    }
    // MSB and LSB count 255 values although they reach 255.
    unsigned int sum(unsigned int index) override {
        switch (index) {
        case kMsb:
        case kLsb:
            return 255;
        case kType:
            return typeSum();
        case kCategory:
            return categorySum();
        case kPreset:
            return initialSum();
        default:
            return entry(index).sum;
        }
    }
    // The selection of the initial type with its first preset; an effect parameter's value in
    // the current preset of the current type.
    T initial(unsigned int index) override {
        switch (index) {
        case kMsb:
            return static_cast<T>(searchBankMsb(InitialType));
        case kLsb:
            return static_cast<T>(searchBankLsb(InitialType));
        case kType:
            return static_cast<T>(InitialType);
        case kCategory:
            return static_cast<T>(searchCategory(InitialType));
        case kPreset:
            return 0;
        default:
            return presetValue(currentType(), currentInitial(), index);
        }
    }
    T maximum(unsigned int index) override {
        switch (index) {
        case kMsb:
        case kLsb:
            return 255;
        case kType:
            return static_cast<T>(typeSum() - 1);
        case kCategory:
            return static_cast<T>(categorySum() - 1);
        case kPreset:
            return static_cast<T>(initialSum() - 1);
        default:
            return entry(index).maximum;
        }
    }
    T minimum(unsigned int index) override {
        return index < kSelectionSum ? 0 : entry(index).minimum;
    }
    T center(unsigned int index) override {
        return index < kSelectionSum ? 0 : entry(index).center;
    }
    bool isNeedConvertName(unsigned int index) override {
        if (index == kMsb || index == kLsb)
            return false;
        if (index < kSelectionSum)
            return true;
        const EffectParamSpecEntry& e = entry(index);
        return e.display == EffectDisplay_TimeMs || e.names.exists();
    }
    // Names of types, categories (full name for selector 255, else the short one) and presets
    // at valueIndex; for an effect parameter the time text of display kind 1 or the entry of its
    // value-name table ("----" for an empty slot), the number of a value beyond the table (both
    // valid until the next such text on this object). "" where there is none.
    const char* nameFromIndex(unsigned int index, unsigned char selector, unsigned char /*format*/,
                              unsigned int valueIndex) override {
        switch (index) {
        case kMsb:
        case kLsb:
            return "";
        case kType:
            return typeName(valueIndex, 0);
        case kCategory:
            return categoryName(valueIndex, selector);
        case kPreset:
            return initialName(valueIndex, 0);
        default:
            break;
        }
        const EffectParamSpecEntry& e = entry(index);
        const unsigned int value = valueIndex + e.minimum;
        if (e.display == EffectDisplay_TimeMs) {
            std::snprintf(text_, sizeof(text_), "%u.%ums", value / 10, value % 10);
            return text_;
        }
        if (const char* text = e.names.at(value))
            return text;
        if (!e.names.exists())
            return "";
        // A table may name fewer values than the parameter takes: the others show their
        // number, as a parameter without names does.
        std::snprintf(text_, sizeof(text_), "%u", value);
        return text_;
    }
    const char* nameFromValue(unsigned int index, unsigned char selector, unsigned char format,
                              const T& value) override {
        return nameFromIndex(index, selector, format, indexFromValue(index, value));
    }
    bool isEnableUpdate(unsigned int index) override { return isEffective(index); }
    // value - minimum in unsigned 32 bits.
    unsigned int indexFromValue(unsigned int index, const T& value) override {
        return static_cast<unsigned int>(value) - static_cast<unsigned int>(minimum(index));
    }
    T valueFromIndex(unsigned int index, unsigned int valueIndex) override {
        return static_cast<T>(valueIndex + static_cast<unsigned int>(minimum(index)));
    }
    // Type and category beyond their tables are dropped; everything else is clamped (an empty
    // effect slot to 0).
    // Every value written passes here and each bound reads the stored type, so each bound is
    // looked up once.
    bool correct(Block& /*block*/, unsigned int index, T& value) override {
        const T most = maximum(index);
        if (value > most) {
            if (index == kType || index == kCategory)
                return false;
            value = most;
            return true;
        }
        const T least = minimum(index);
        if (value < least)
            value = least;
        return true;
    }

    virtual unsigned int categorySum() { return CategoryCount; }
    // The stored category when it is one of the table's, else 0.
    virtual unsigned int currentCategory() {
        category_ = stored(kCategory);
        if (category_ >= CategoryCount)
            return 0;
        return category_;
    }
    // Full name for selector 255, the three-letter name otherwise; "" outside the table.
    virtual const char* categoryName(unsigned int category, unsigned char selector) {
        if (category >= CategoryCount)
            return "";
        const EffectCategoryEntry& c = (*CategoryTable)[category];
        return selector == 255 ? c.name : c.shortName;
    }
    // For an effect parameter its value in preset of the type with the bank pair (msb, lsb);
    // for the selection elements initial(index). 0 for a preset the type does not have.
    virtual T initial(unsigned int index, unsigned char msb, unsigned char lsb,
                      unsigned int preset) {
        if (index < kSelectionSum)
            return initial(index);
        return presetValue(searchType(msb, lsb), preset, index);
    }
    // Selection elements always; an effect parameter when the current type uses its slot.
    virtual bool isEffective(unsigned int index) {
        if (index < kSelectionSum)
            return true;
        return index < parameterSum() && entry(index).sum != 0;
    }
    // The category that covers type (0 when none does).
    virtual unsigned int searchCategory(unsigned int type) {
        for (unsigned int c = CategoryCount; c-- > 1;)
            if ((*CategoryTable)[c].firstType <= type)
                return c;
        return 0;
    }
    // The type with the bank pair (msb, lsb); 0 when no other type has it.
    virtual unsigned int searchType(unsigned int msb, unsigned int lsb) {
        for (unsigned int t = TypeCount; t-- > 1;)
            if ((*BankTable)[t][0] == msb && (*BankTable)[t][1] == lsb)
                return t;
        return 0;
    }
    // The bank pair of type, or of type 0 for a type outside the table.
    virtual unsigned int searchBankMsb(unsigned int type) {
        return (*BankTable)[type < TypeCount ? type : 0][0];
    }
    virtual unsigned int searchBankLsb(unsigned int type) {
        return (*BankTable)[type < TypeCount ? type : 0][1];
    }

private:
    // Step 1: a new LSB selects the type with the stored MSB and this LSB, then its first
    // preset.
    void changeLsb(Block& block, T lsb) {
        inLsbChange_ = true;
        write(block, kType, static_cast<T>(searchType(stored(kMsb), lsb)), true);
        if (initAtChangeType_)
            write(block, kPreset, 0, true);
        inLsbChange_ = false;
    }
    // Step 2: the category follows the type; the bank pair follows it too, or the first preset
    // is loaded when the pair is already the type's (and no LSB change is loading it).
    void changeToType(Block& block, T type) {
        write(block, kCategory, static_cast<T>(searchCategory(type)), true);
        if (!initAtChangeType_)
            return;
        const unsigned int msb = searchBankMsb(type);
        const unsigned int lsb = searchBankLsb(type);
        if (stored(kMsb) == msb && stored(kLsb) == lsb) {
            if (!inLsbChange_)
                write(block, kPreset, 0, true);
            return;
        }
        write(block, kMsb, static_cast<T>(msb), false);
        write(block, kLsb, static_cast<T>(lsb), true);
    }
    // Step 3: a category that does not cover the current type selects its first type.
    void changeCategory(Block& block, T category) {
        if (!initAtChangeType_ || category >= CategoryCount)
            return;
        if (category != searchCategory(stored(kType)))
            write(block, kType, static_cast<T>((*CategoryTable)[category].firstType), false);
    }

    static void write(Block& block, unsigned int index, T value, bool force) {
        block.set(value, index, force);
    }

    // A plain read of an element of the block; 0 when there is no block or no value yet. Every
    // bound, entry and initial value asks the stored selection, several times for each value
    // written, so an element the block holds in its image is read from there, as an unforced
    // read of a block with a root does; without an image the block's own read answers.
    unsigned int stored(unsigned int index) {
        if (block_ == nullptr)
            return 0;
        T value = 0;
        const void* image = index < block_->getElementSum() ? block_->getMemory(index) : nullptr;
        if (image != nullptr && block_->getRoot() != nullptr) {
            std::memcpy(&value, image, sizeof value);
            return value;
        }
        if (block_->get(value, index, false) != 1)
            return 0;
        return value;
    }

    // The entry of effect parameter index of the current type; an empty slot outside the block.
    const EffectParamSpecEntry& entry(unsigned int index) {
        if (index < kSelectionSum || index >= parameterSum())
            return emptyEntry();
        return (*TypeTable)[currentType()].parameters[index - kSelectionSum];
    }
    static const EffectParamSpecEntry& emptyEntry() {
        static const EffectParamSpecEntry empty{{"---", 0, 0, 0, 0, 0, IsntEffectiveStrings}, 0};
        return empty;
    }

    static T presetValue(unsigned int type, unsigned int preset, unsigned int index) {
        if (type >= TypeCount || index < kSelectionSum || index >= kSelectionSum + ParamCount)
            return 0;
        const EffectTypeSpecEntry& t = (*TypeTable)[type];
        if (preset >= t.presetCount)
            return 0;
        return t.presets[preset].values[index - kSelectionSum];
    }

    unsigned short type_ = 0;
    unsigned short category_ = 0;
    unsigned short preset_ = 0;
    bool initAtChangeType_ = true;
    bool inLsbChange_ = false;
    Block* block_ = nullptr;
    char text_[16] = {};
};

} // namespace CMA_vst_rack_qx
