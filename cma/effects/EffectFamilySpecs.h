#pragma once

#include "cma/effects/EffectNodeBase.h"
#include "cma/effects/EffectTypeTables.h"

namespace CMA_vst_rack_qx {

// The specification objects and block bases of the five effect block families. Template arguments:
// value type, type table, types, effect parameters, bank table, category table, categories,
// initial type.
using ReverbEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &reverbParameterSpecTable, 10, 16,
                                      &reverbTypeTable, &reverbCategoryTable, 2, 1>;
using ChorusEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &chorusParameterSpecTable, 23, 16,
                                      &chorusTypeTable, &chorusCategoryTable, 7, 11>;
using InsertionEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &insertionParameterSpecTable, 54, 16,
                                      &insertionTypeTable, &insertionCategoryTable, 13, 0>;
using InsertionLEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &insertionLParameterSpecTable, 2, 32,
                                      &insertionLTypeTable, &insertionLCategoryTable, 2, 0>;
using MasterEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &masterParameterSpecTable, 9, 16,
                                      &masterTypeTable, &masterCategoryTable, 5, 3>;

using ReverbNodeBase = EffectNodeBase<unsigned short, &reverbParameterSpecTable, 10, 16,
                                      &reverbTypeTable, &reverbCategoryTable, 2, 1>;
using ChorusNodeBase = EffectNodeBase<unsigned short, &chorusParameterSpecTable, 23, 16,
                                      &chorusTypeTable, &chorusCategoryTable, 7, 11>;
using InsertionNodeBase = EffectNodeBase<unsigned short, &insertionParameterSpecTable, 54, 16,
                                         &insertionTypeTable, &insertionCategoryTable, 13, 0>;
using MasterEffectNodeBase = EffectNodeBase<unsigned short, &masterParameterSpecTable, 9, 16,
                                            &masterTypeTable, &masterCategoryTable, 5, 3>;

} // namespace CMA_vst_rack_qx
