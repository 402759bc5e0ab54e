#include "addons/effects/toolkit/storage/YParameterStorageBase.h"

#include "addons/effects/toolkit/storage/HPX_ItemMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void copyText(HPX_StorageText& to, const char* text) {
    if (text == nullptr) {
        return;
    }
    std::strncpy(to.data(), text, to.size() - 1);
    to.back() = '\0';
}

void copyOut(const HPX_StorageText& from, char* buffer, std::int64_t length) {
    CopyTextOut(from.data(), buffer, length);
}

float clampUnit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

bool equalLists(const std::vector<float>& a, const std::vector<float>& b) {
    // operator== on floats already treats NaN as different from everything.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

const std::vector<float> kNoValues;

} // namespace

bool YParameterStorageBase::isParameter(std::int64_t index) const {
    return index >= 0 && index < GetNumParameters();
}

const HPX_Storage_Parameter* YParameterStorageBase::parameter(std::int64_t index) const {
    return isParameter(index) ? &parameters_[static_cast<std::size_t>(index)] : nullptr;
}

HPX_Storage_Parameter* YParameterStorageBase::parameter(std::int64_t index) {
    return isParameter(index) ? &parameters_[static_cast<std::size_t>(index)] : nullptr;
}

const HPX_Storage_Bank* YParameterStorageBase::currentBank() const {
    return currentProgram_ < GetNumPrograms() ? &banks_[static_cast<std::size_t>(currentProgram_)]
                                              : nullptr;
}

HPX_Storage_Bank* YParameterStorageBase::currentBank() {
    return currentProgram_ < GetNumPrograms() ? &banks_[static_cast<std::size_t>(currentProgram_)]
                                              : nullptr;
}

void YParameterStorageBase::Create(const HPX_ParameterDefine* defines, const HPX_BankDefine* banks,
                                   std::int64_t programs, std::int64_t parameters) {
    DisposeBuffer();
    CreateBuffer(programs, parameters);
    for (std::int64_t i = 0; defines != nullptr && i < GetNumParameters(); ++i) {
        SetParameterDefine(i, defines[i]);
    }
    for (std::int64_t p = 0; banks != nullptr && p < GetNumPrograms(); ++p) {
        SetProgram(p);
        SetBankDefine(banks[p]);
    }
    SetProgram(0);
}

void YParameterStorageBase::CreateBuffer(std::int64_t programs, std::int64_t parameters) {
    const auto numPrograms = static_cast<std::size_t>(std::max<std::int64_t>(programs, 0));
    const auto numParameters = static_cast<std::size_t>(std::max<std::int64_t>(parameters, 0));
    banks_.resize(numPrograms);
    for (auto& bank : banks_) {
        bank.values.resize(numParameters, 0.0f);
        bank.defaultValues.resize(numParameters, 0.0f);
    }
    parameters_.resize(numParameters);
}

void YParameterStorageBase::DisposeBuffer() {
    currentProgram_ = 0;
    parameters_.clear();
    banks_.clear();
}

void YParameterStorageBase::SetBankDefine(const HPX_BankDefine& bank) {
    SetProgramName(bank.name);
    if (bank.values == nullptr) {
        return;
    }
    for (std::int64_t i = 0; i < GetNumParameters(); ++i) {
        SetZKitValue(i, bank.values[i]);
        SetZKitDefaultValue(i, bank.values[i]);
    }
}

void YParameterStorageBase::SetParameterDefine(std::int64_t index,
                                               const HPX_ParameterDefine& define) {
    SetKind(index, define.kind);
    SetZKitMinValue(index, define.zkitMin);
    SetZKitMaxValue(index, define.zkitMax);
    SetResolution(index, define.resolution);
    SetParameterName(index, define.name);
    SetParameterLabel(index, define.label);
    if (define.convProcs != nullptr) {
        SetConvProcTable(index, *define.convProcs);
    }
    SetItemTable(index, define.items);
    SetFlags(index, define.flags);
}

void YParameterStorageBase::GetParameterList(std::vector<HPX_Storage_Parameter>& out) const {
    out = parameters_;
}

void YParameterStorageBase::GetBankList(std::vector<HPX_Storage_Bank>& out) const {
    out = banks_;
}

void YParameterStorageBase::GetNormalizedValueList(std::vector<float>& out) const {
    out = ConstGetNormalizedValueList();
}

void YParameterStorageBase::GetNormalizedDefaultValueList(std::vector<float>& out) const {
    out = ConstGetNormalizedDefaultValueList();
}

bool YParameterStorageBase::CompareNormalizedValueList(const std::vector<float>& list) const {
    return equalLists(list, ConstGetNormalizedValueList());
}

bool YParameterStorageBase::CompareNormalizedDefaultValueList(
    const std::vector<float>& list) const {
    return equalLists(list, ConstGetNormalizedDefaultValueList());
}

const std::vector<HPX_Storage_Parameter>& YParameterStorageBase::ConstGetParameterList() const {
    return parameters_;
}

const std::vector<HPX_Storage_Bank>& YParameterStorageBase::ConstGetBankList() const {
    return banks_;
}

const std::vector<float>& YParameterStorageBase::ConstGetNormalizedValueList() const {
    const HPX_Storage_Bank* bank = currentBank();
    return bank != nullptr ? bank->values : kNoValues;
}

const std::vector<float>& YParameterStorageBase::ConstGetNormalizedDefaultValueList() const {
    const HPX_Storage_Bank* bank = currentBank();
    return bank != nullptr ? bank->defaultValues : kNoValues;
}

std::int64_t YParameterStorageBase::GetNumPrograms() const {
    return static_cast<std::int64_t>(banks_.size());
}

std::int64_t YParameterStorageBase::GetNumParameters() const {
    return static_cast<std::int64_t>(parameters_.size());
}

void YParameterStorageBase::SetProgram(std::int64_t program) {
    if (program >= 0 && program < GetNumPrograms()) {
        currentProgram_ = program;
    }
}

std::int64_t YParameterStorageBase::GetProgram() const {
    return currentProgram_;
}

void YParameterStorageBase::SetKind(std::int64_t index, std::int64_t kind) {
    if (auto* p = parameter(index)) {
        p->kind = kind;
    }
}

std::int64_t YParameterStorageBase::GetKind(std::int64_t index) const {
    const auto* p = parameter(index);
    return p != nullptr ? p->kind : kParameterKind_Undefined;
}

void YParameterStorageBase::SetNormalizedValue(std::int64_t index, float value) {
    HPX_Storage_Bank* bank = currentBank();
    if (bank != nullptr && isParameter(index)) {
        bank->values[static_cast<std::size_t>(index)] = value;
    }
}

void YParameterStorageBase::SetNormalizedDefaultValue(std::int64_t index, float value) {
    HPX_Storage_Bank* bank = currentBank();
    if (bank != nullptr && isParameter(index)) {
        bank->defaultValues[static_cast<std::size_t>(index)] = value;
    }
}

float YParameterStorageBase::GetNormalizedValue(std::int64_t index) const {
    const HPX_Storage_Bank* bank = currentBank();
    return bank != nullptr && isParameter(index) ? bank->values[static_cast<std::size_t>(index)]
                                                 : 0.0f;
}

float YParameterStorageBase::GetNormalizedDefaultValue(std::int64_t index) const {
    const HPX_Storage_Bank* bank = currentBank();
    return bank != nullptr && isParameter(index)
               ? bank->defaultValues[static_cast<std::size_t>(index)]
               : 0.0f;
}

void YParameterStorageBase::SetZKitValue(std::int64_t index, float value) {
    SetNormalizedValue(index, ZKitToNormalized(index, value));
}

void YParameterStorageBase::SetZKitDefaultValue(std::int64_t index, float value) {
    SetNormalizedDefaultValue(index, ZKitToNormalized(index, value));
}

float YParameterStorageBase::GetZKitValue(std::int64_t index) const {
    return NormalizedToZKit(index, GetNormalizedValue(index));
}

float YParameterStorageBase::GetZKitDefaultValue(std::int64_t index) const {
    return NormalizedToZKit(index, GetNormalizedDefaultValue(index));
}

void YParameterStorageBase::SetBoolValue(std::int64_t index, bool on) {
    SetNormalizedValue(index, on ? 1.0f : 0.0f);
}

void YParameterStorageBase::SetBoolDefaultValue(std::int64_t index, bool on) {
    SetNormalizedDefaultValue(index, on ? 1.0f : 0.0f);
}

bool YParameterStorageBase::GetBoolValue(std::int64_t index) const {
    return GetNormalizedValue(index) >= 0.5f;
}

bool YParameterStorageBase::GetBoolDefaultValue(std::int64_t index) const {
    return GetNormalizedDefaultValue(index) >= 0.5f;
}

void YParameterStorageBase::SetItemizedValue(std::int64_t index, std::int64_t item) {
    SetNormalizedValue(index, ItemBandCentre(item, GetResolution(index)));
}

void YParameterStorageBase::SetItemizedDefaultValue(std::int64_t index, std::int64_t item) {
    SetNormalizedDefaultValue(index, ItemBandCentre(item, GetResolution(index)));
}

std::int64_t YParameterStorageBase::itemOf(std::int64_t index, float normalized) const {
    return ItemOfNormalized(normalized, GetResolution(index));
}

std::int64_t YParameterStorageBase::GetItemizedValue(std::int64_t index) const {
    return itemOf(index, GetNormalizedValue(index));
}

std::int64_t YParameterStorageBase::GetItemizedDefaultValue(std::int64_t index) const {
    return itemOf(index, GetNormalizedDefaultValue(index));
}

void YParameterStorageBase::SetZKitMinValue(std::int64_t index, float value) {
    if (auto* p = parameter(index)) {
        p->zkitMin = value;
    }
}

void YParameterStorageBase::SetZKitMaxValue(std::int64_t index, float value) {
    if (auto* p = parameter(index)) {
        p->zkitMax = value;
    }
}

float YParameterStorageBase::GetZKitMinValue(std::int64_t index) const {
    const auto* p = parameter(index);
    return p != nullptr ? p->zkitMin : 0.0f;
}

float YParameterStorageBase::GetZKitMaxValue(std::int64_t index) const {
    const auto* p = parameter(index);
    return p != nullptr ? p->zkitMax : 1.0f;
}

void YParameterStorageBase::SetResolution(std::int64_t index, float resolution) {
    if (auto* p = parameter(index)) {
        p->resolution = resolution;
    }
}

float YParameterStorageBase::GetResolution(std::int64_t index) const {
    const auto* p = parameter(index);
    if (p == nullptr) {
        return 0.0f;
    }
    return EffectiveResolution(p->resolution);
}

void YParameterStorageBase::SetFlags(std::int64_t index, std::int64_t flags) {
    if (auto* p = parameter(index)) {
        p->flags = flags;
    }
}

std::int64_t YParameterStorageBase::GetFlags(std::int64_t index) const {
    const auto* p = parameter(index);
    return p != nullptr ? p->flags : 0;
}

void YParameterStorageBase::SetProgramName(const char* text) {
    if (HPX_Storage_Bank* bank = currentBank()) {
        copyText(bank->name, text);
    }
}

void YParameterStorageBase::SetParameterName(std::int64_t index, const char* text) {
    if (auto* p = parameter(index)) {
        copyText(p->name, text);
    }
}

void YParameterStorageBase::SetParameterLabel(std::int64_t index, const char* text) {
    if (auto* p = parameter(index)) {
        copyText(p->label, text);
    }
}

void YParameterStorageBase::GetProgramName(char* buffer, std::int64_t length) const {
    if (const HPX_Storage_Bank* bank = currentBank()) {
        copyOut(bank->name, buffer, length);
    }
}

void YParameterStorageBase::GetParameterName(std::int64_t index, char* buffer,
                                             std::int64_t length) const {
    if (const auto* p = parameter(index)) {
        copyOut(p->name, buffer, length);
    }
}

void YParameterStorageBase::GetParameterDisplay(std::int64_t index, char* buffer,
                                                std::int64_t length) const {
    ZKitToDisplay(index, GetZKitValue(index), buffer, length);
}

void YParameterStorageBase::GetParameterLabel(std::int64_t index, char* buffer,
                                              std::int64_t length) const {
    if (const auto* p = parameter(index)) {
        copyOut(p->label, buffer, length);
    }
}

void YParameterStorageBase::SetConvProcTable(std::int64_t index, const HPX_ConvProcTable& table) {
    SetTextConvProc(index, table.text);
    SetNormalizedToZKitConvProc(index, table.normalizedToZKit);
    SetZKitToNormalizedConvProc(index, table.zkitToNormalized);
}

void YParameterStorageBase::SetTextConvProc(std::int64_t index, HPX_TextConvProc proc) {
    if (auto* p = parameter(index)) {
        p->textProc = proc;
    }
}

void YParameterStorageBase::SetNormalizedToZKitConvProc(std::int64_t index,
                                                        HPX_NormalizedToZKitProc proc) {
    if (auto* p = parameter(index)) {
        p->normalizedToZKitProc = proc;
    }
}

void YParameterStorageBase::SetZKitToNormalizedConvProc(std::int64_t index,
                                                        HPX_ZKitToNormalizedProc proc) {
    if (auto* p = parameter(index)) {
        p->zkitToNormalizedProc = proc;
    }
}

void YParameterStorageBase::GetConvProcTable(std::int64_t index, HPX_ConvProcTable* table) const {
    if (table == nullptr) {
        return;
    }
    GetTextConvProc(index, &table->text);
    GetNormalizedToZKitConvProc(index, &table->normalizedToZKit);
    GetZKitToNormalizedConvProc(index, &table->zkitToNormalized);
}

void YParameterStorageBase::GetTextConvProc(std::int64_t index, HPX_TextConvProc* proc) const {
    const auto* p = parameter(index);
    if (p != nullptr && proc != nullptr) {
        *proc = p->textProc;
    }
}

void YParameterStorageBase::GetNormalizedToZKitConvProc(std::int64_t index,
                                                        HPX_NormalizedToZKitProc* proc) const {
    const auto* p = parameter(index);
    if (p != nullptr && proc != nullptr) {
        *proc = p->normalizedToZKitProc;
    }
}

void YParameterStorageBase::GetZKitToNormalizedConvProc(std::int64_t index,
                                                        HPX_ZKitToNormalizedProc* proc) const {
    const auto* p = parameter(index);
    if (p != nullptr && proc != nullptr) {
        *proc = p->zkitToNormalizedProc;
    }
}

void YParameterStorageBase::SetItemTable(std::int64_t index, const char* const* names) {
    auto* p = parameter(index);
    if (p == nullptr || names == nullptr || names[0] == nullptr) {
        return;
    }
    p->items.clear();
    for (const char* const* name = names; *name != nullptr; ++name) {
        HPX_Storage_ItemBuffer item;
        copyText(item.name, *name);
        p->items.push_back(item);
    }
    const auto n = static_cast<float>(p->items.size());
    p->zkitMin = 0.0f;
    p->zkitMax = n - 1.0f;
    p->resolution = 1.0f / n;
}

void YParameterStorageBase::GetItemName(std::int64_t index, std::int64_t item, char* buffer,
                                        std::int64_t length) const {
    const auto* p = parameter(index);
    if (p != nullptr && item >= 0 && item < static_cast<std::int64_t>(p->items.size())) {
        copyOut(p->items[static_cast<std::size_t>(item)].name, buffer, length);
    }
}

std::int64_t YParameterStorageBase::GetNumItems(std::int64_t index) const {
    const auto* p = parameter(index);
    return p != nullptr ? static_cast<std::int64_t>(p->items.size()) : 0;
}

void YParameterStorageBase::NormalizedToDisplay(std::int64_t index, float value, char* buffer,
                                                std::int64_t length) const {
    ZKitToDisplay(index, NormalizedToZKit(index, value), buffer, length);
}

void YParameterStorageBase::ZKitToDisplay(std::int64_t index, float value, char* buffer,
                                          std::int64_t length) const {
    const auto* p = parameter(index);
    if (p == nullptr || buffer == nullptr || length < 1) {
        return;
    }
    if (p->kind == kParameterKind_Switch || p->kind == kParameterKind_Itemized) {
        std::int64_t item = value != 0.0f ? 1 : 0;
        if (p->kind == kParameterKind_Itemized) {
            // Truncated toward zero; a value that is no item number shows nothing.
            if (!(std::fabs(value) < 9.0e18f)) {
                return;
            }
            item = static_cast<std::int64_t>(value);
        }
        GetItemName(index, item, buffer, length);
        return;
    }
    if (p->textProc == nullptr) {
        return;
    }
    HPX_StorageText work{};
    p->textProc(value, work.data());
    work.back() = '\0';
    copyOut(work, buffer, length);
}

float YParameterStorageBase::NormalizedToZKit(std::int64_t index, float value) const {
    const auto* p = parameter(index);
    if (p == nullptr) {
        return value;
    }
    switch (p->kind) {
    case kParameterKind_Switch:
        return value >= 0.5f ? 1.0f : 0.0f;
    case kParameterKind_Itemized:
        return static_cast<float>(itemOf(index, value));
    default:
        return p->normalizedToZKitProc != nullptr
                   ? p->normalizedToZKitProc(value, p->zkitMin, p->zkitMax)
                   : value;
    }
}

float YParameterStorageBase::ZKitToNormalized(std::int64_t index, float value) const {
    const auto* p = parameter(index);
    if (p == nullptr) {
        return value;
    }
    switch (p->kind) {
    case kParameterKind_Switch:
        return value == 0.0f ? 0.0f : 1.0f;
    case kParameterKind_Itemized:
        return clampUnit((std::trunc(value) + 0.5f) * GetResolution(index));
    default:
        return p->zkitToNormalizedProc != nullptr
                   ? p->zkitToNormalizedProc(value, p->zkitMin, p->zkitMax)
                   : value;
    }
}

float YParameterStorageBase::IncrementNormalizedValue(std::int64_t index, float value,
                                                      std::int64_t steps) const {
    const auto* p = parameter(index);
    if (p == nullptr) {
        return value;
    }
    const float r = GetResolution(index);
    float result = 0.0f;
    switch (p->kind) {
    case kParameterKind_Switch:
        result = steps > 0 ? 1.0f : 0.0f;
        break;
    case kParameterKind_Itemized:
        result = (static_cast<float>(steps + itemOf(index, value)) + 0.5f) * r;
        break;
    default:
        result = value + static_cast<float>(steps) * r;
        break;
    }
    return clampUnit(result);
}
