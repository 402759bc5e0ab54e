#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"

// Every name and text the storage keeps: at most 255 characters and a terminator.
inline constexpr int kStorageTextLength = 256;
using HPX_StorageText = std::array<char, kStorageTextLength>;

// Parameter kinds.
inline constexpr std::int64_t kParameterKind_Undefined = -1;
inline constexpr std::int64_t kParameterKind_Continuous = 0;
inline constexpr std::int64_t kParameterKind_Itemized = 1;
inline constexpr std::int64_t kParameterKind_Switch = 2;

struct HPX_Storage_ItemBuffer {
    HPX_StorageText name{};
};

struct HPX_Storage_Parameter {
    std::int64_t kind = kParameterKind_Undefined;
    float zkitMin = 0.0f;
    float zkitMax = 1.0f;
    // The normalized width of one step; 0 reads back as 0.01.
    float resolution = 0.0f;
    HPX_StorageText name{};
    HPX_StorageText label{};
    HPX_TextConvProc textProc = nullptr;
    HPX_NormalizedToZKitProc normalizedToZKitProc = nullptr;
    HPX_ZKitToNormalizedProc zkitToNormalizedProc = nullptr;
    std::vector<HPX_Storage_ItemBuffer> items;
    // Kept for the caller, without meaning to the storage.
    std::int64_t flags = 0;
};

struct HPX_Storage_Bank {
    HPX_StorageText name{};
    std::vector<float> values;
    std::vector<float> defaultValues;
};

// The rule of every text getter: copies at most length characters of text and writes a
// terminator at buffer[length], so the buffer holds length + 1 characters. Nothing for a null
// buffer or a length below 1.
void CopyTextOut(const char* text, char* buffer, std::int64_t length);

// Resets a parameter record to the defaults above.
void InitStorageParameter(HPX_Storage_Parameter& record);
// Empties a bank's name and both value lists.
void InitStorageBank(HPX_Storage_Bank& record);

// One parameter's definition, handed to the storage's Create.
struct HPX_ParameterDefine {
    std::int64_t kind = kParameterKind_Continuous;
    float zkitMin = 0.0f;
    float zkitMax = 1.0f;
    float resolution = 0.0f;
    const char* name = nullptr;
    const char* label = nullptr;
    // Never null.
    const HPX_ConvProcTable* convProcs = nullptr;
    // A list ending with a null entry, or null.
    const char* const* items = nullptr;
    std::int64_t flags = 0;
};

// One program handed to Create: its name and one ZKit value per parameter.
struct HPX_BankDefine {
    const char* name = nullptr;
    const float* values = nullptr;
};
