#pragma once

#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/toolkit/qt/YJ5VWrapper.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// Hands an effect its parameter and program rows (VST_Param and ProgramDefault); program 0 is
// then loaded.
template <std::size_t Values>
void SetEffectTables(YEffect& effect, YJ5VParameterStorage& storage, const HPX_ParamRow* rows,
                     std::int64_t parameters, const HPX_ProgramRow<Values>* programs,
                     std::int64_t programCount) {
    std::vector<HPX_ParameterDefine> defines;
    for (std::int64_t i = 0; i < parameters; ++i)
        defines.push_back(ToParameterDefine(rows[i]));
    std::vector<HPX_BankDefine> banks;
    for (std::int64_t i = 0; i < programCount; ++i)
        banks.push_back(ToBankDefine(programs[i]));
    effect.DoSetParameterStorage(&storage, defines.data(), banks.data(), programCount, parameters);
}

// Hands the wrapper the effect, its storage and its layout, and the storage its index and
// bitmap tables.
inline void SetEffectParts(YJ5VWrapper& wrapper, YEffect* effect, YJ5VParameterStorage* storage,
                           YGuiEditor* layout, const HPX_J5VIndexInfo* indexes,
                           const HPX_J5VBitmapInfo* bitmaps) {
    storage->SetIndexInfoList(indexes);
    storage->SetBitmapInfoList(bitmaps);
    wrapper.SetEffect(effect);
    wrapper.SetParameterStorage(storage);
    wrapper.SetGuiEditor(layout);
}
