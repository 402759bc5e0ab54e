#pragma once

#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/storage/HPX_StorageRecords.h"

// The parameters of one effect (kind, range, step, names, conversions, items) and its programs,
// each with the normalized value and default of every parameter. Values are kept normalized
// (0..1); the storage converts them to the effect's own units (ZKit values) and to text.
//
// An index out of range is ignored by setters and answered with the default by getters. The
// value operations act on the current program; with no program they do nothing and answer the
// defaults.
class YParameterStorageBase {
public:
    YParameterStorageBase() = default;
    YParameterStorageBase(const YParameterStorageBase&) = delete;
    YParameterStorageBase& operator=(const YParameterStorageBase&) = delete;
    virtual ~YParameterStorageBase() = default;

    // Builds the whole storage: every parameter from its define, every program from its bank
    // (whose ZKit values become both its values and its defaults), then program 0 is current.
    virtual void Create(const HPX_ParameterDefine* defines, const HPX_BankDefine* banks,
                        std::int64_t programs, std::int64_t parameters);
    // Sizes the lists to that many programs and parameters; new entries are empty or default.
    virtual void CreateBuffer(std::int64_t programs, std::int64_t parameters);
    virtual void DisposeBuffer();
    // The current program's name, values and defaults from a bank (values in ZKit units).
    virtual void SetBankDefine(const HPX_BankDefine& bank);
    virtual void SetParameterDefine(std::int64_t index, const HPX_ParameterDefine& define);

    virtual void GetParameterList(std::vector<HPX_Storage_Parameter>& out) const;
    virtual void GetBankList(std::vector<HPX_Storage_Bank>& out) const;
    virtual void GetNormalizedValueList(std::vector<float>& out) const;
    virtual void GetNormalizedDefaultValueList(std::vector<float>& out) const;
    // True when list has the current program's size and equal entries (NaN is never equal).
    virtual bool CompareNormalizedValueList(const std::vector<float>& list) const;
    virtual bool CompareNormalizedDefaultValueList(const std::vector<float>& list) const;
    virtual const std::vector<HPX_Storage_Parameter>& ConstGetParameterList() const;
    virtual const std::vector<HPX_Storage_Bank>& ConstGetBankList() const;
    virtual const std::vector<float>& ConstGetNormalizedValueList() const;
    virtual const std::vector<float>& ConstGetNormalizedDefaultValueList() const;

    virtual std::int64_t GetNumPrograms() const;
    virtual std::int64_t GetNumParameters() const;
    // Ignored unless 0 <= program < GetNumPrograms().
    virtual void SetProgram(std::int64_t program);
    virtual std::int64_t GetProgram() const;

    virtual void SetKind(std::int64_t index, std::int64_t kind);
    virtual std::int64_t GetKind(std::int64_t index) const;

    // Stored unchanged, without clamping.
    virtual void SetNormalizedValue(std::int64_t index, float value);
    virtual void SetNormalizedDefaultValue(std::int64_t index, float value);
    virtual float GetNormalizedValue(std::int64_t index) const;
    virtual float GetNormalizedDefaultValue(std::int64_t index) const;
    virtual void SetZKitValue(std::int64_t index, float value);
    virtual void SetZKitDefaultValue(std::int64_t index, float value);
    virtual float GetZKitValue(std::int64_t index) const;
    virtual float GetZKitDefaultValue(std::int64_t index) const;
    virtual void SetBoolValue(std::int64_t index, bool on);
    virtual void SetBoolDefaultValue(std::int64_t index, bool on);
    virtual bool GetBoolValue(std::int64_t index) const;
    virtual bool GetBoolDefaultValue(std::int64_t index) const;
    // Items are stored as the centre of their band, (item + 0.5) × resolution.
    virtual void SetItemizedValue(std::int64_t index, std::int64_t item);
    virtual void SetItemizedDefaultValue(std::int64_t index, std::int64_t item);
    virtual std::int64_t GetItemizedValue(std::int64_t index) const;
    virtual std::int64_t GetItemizedDefaultValue(std::int64_t index) const;

    virtual void SetZKitMinValue(std::int64_t index, float value);
    virtual void SetZKitMaxValue(std::int64_t index, float value);
    virtual float GetZKitMinValue(std::int64_t index) const;
    virtual float GetZKitMaxValue(std::int64_t index) const;
    virtual void SetResolution(std::int64_t index, float resolution);
    // 0.01 for a parameter without a resolution of its own.
    virtual float GetResolution(std::int64_t index) const;
    virtual void SetFlags(std::int64_t index, std::int64_t flags);
    virtual std::int64_t GetFlags(std::int64_t index) const;

    // Copy at most 255 characters; null is ignored.
    virtual void SetProgramName(const char* text);
    virtual void SetParameterName(std::int64_t index, const char* text);
    virtual void SetParameterLabel(std::int64_t index, const char* text);
    // Copy at most length characters and write a terminator at buffer[length]: the buffer holds
    // length + 1 characters. Nothing for a null buffer or a length below 1.
    virtual void GetProgramName(char* buffer, std::int64_t length) const;
    virtual void GetParameterName(std::int64_t index, char* buffer, std::int64_t length) const;
    virtual void GetParameterDisplay(std::int64_t index, char* buffer, std::int64_t length) const;
    virtual void GetParameterLabel(std::int64_t index, char* buffer, std::int64_t length) const;

    virtual void SetConvProcTable(std::int64_t index, const HPX_ConvProcTable& table);
    virtual void SetTextConvProc(std::int64_t index, HPX_TextConvProc proc);
    virtual void SetNormalizedToZKitConvProc(std::int64_t index, HPX_NormalizedToZKitProc proc);
    virtual void SetZKitToNormalizedConvProc(std::int64_t index, HPX_ZKitToNormalizedProc proc);
    virtual void GetConvProcTable(std::int64_t index, HPX_ConvProcTable* table) const;
    virtual void GetTextConvProc(std::int64_t index, HPX_TextConvProc* proc) const;
    virtual void GetNormalizedToZKitConvProc(std::int64_t index,
                                             HPX_NormalizedToZKitProc* proc) const;
    virtual void GetZKitToNormalizedConvProc(std::int64_t index,
                                             HPX_ZKitToNormalizedProc* proc) const;

    // Replaces the item names (a list ending with null) and makes the range 0..n-1 with
    // resolution 1/n. An empty list is refused: it has no range.
    virtual void SetItemTable(std::int64_t index, const char* const* names);
    virtual void GetItemName(std::int64_t index, std::int64_t item, char* buffer,
                             std::int64_t length) const;
    virtual std::int64_t GetNumItems(std::int64_t index) const;

    virtual void NormalizedToDisplay(std::int64_t index, float value, char* buffer,
                                     std::int64_t length) const;
    virtual void ZKitToDisplay(std::int64_t index, float value, char* buffer,
                               std::int64_t length) const;
    virtual float NormalizedToZKit(std::int64_t index, float value) const;
    virtual float ZKitToNormalized(std::int64_t index, float value) const;
    // The value after steps clicks or notches (negative for down), clamped to 0..1.
    virtual float IncrementNormalizedValue(std::int64_t index, float value,
                                           std::int64_t steps) const;

protected:
    bool isParameter(std::int64_t index) const;
    const HPX_Storage_Parameter* parameter(std::int64_t index) const;
    HPX_Storage_Parameter* parameter(std::int64_t index);

private:
    const HPX_Storage_Bank* currentBank() const;
    HPX_Storage_Bank* currentBank();
    std::int64_t itemOf(std::int64_t index, float normalized) const;

    std::int64_t currentProgram_ = 0;
    std::vector<HPX_Storage_Parameter> parameters_;
    std::vector<HPX_Storage_Bank> banks_;
};
