/*
 * Describes the flanger to the toolkit as constant tables, with rows in the order of the Tag
 * values. The program and index list follow the same order, so changing it in one place would
 * attach values to the wrong controls.
 */
#include "addons/effects/flanger/family/FlangerModel.h"

#include "addons/effects/flanger/family/FlangerTexts.h"
#include "addons/effects/toolkit/convert/SharedConvTables.h"

namespace flanger {

namespace {

// The stored value is the item's position, so 0 shows "1" and 2 shows "3"; the null ends the list.
const char* const TypeSw[] = {"1", "2", "3", nullptr};

} // namespace

const HPX_ParamRow kParams[kParameters] = {
    {0, 0, 235, 0, "SPEED", "Hz", &SpeedConv, nullptr, 0},
    {0, 0, 127, 0, "MANUAL", "", &ValueConv, nullptr, 0},
    {0, 0, 127, 0, "DEPTH", "", &ValueConv, nullptr, 0},
    {0, 0, 127, 0, "FEEDBACK", "", &ValueConv, nullptr, 0},
    {1, 0, 0, 0, "TYPE", "", &NormalConv, TypeSw, 0},
    {0, 0, 127, 0, "SPREAD", "", &ValueConv, nullptr, 0},
    {0, 0, 127, 0, "MIX", "", &ValueConv, nullptr, 0},
};

const HPX_ProgramRow<kParameters> kPrograms[1] = {{"Init1", {117, 63, 63, 63, 0, 63, 63}}};

// Every parameter is the block's parameter of the same number.
const HPX_J5VIndexInfo kIndexInfoList[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0},
                                           {4, 4, 0}, {5, 5, 0}, {6, 6, 0}, {-2, -1, 0}};

// The array is declared without a size, so the entry with the null path marks its end.
const HPX_J5VBitmapInfo kBitmapInfoList[] = {
    {kKnobStrip, ":/img/comn_knb_1.png"},  {kKnobDisabledStrip, ":/img/comn_knb_dis.png"},
    {kTypeSwitch, ":/img/comn_lsw_2.png"}, {kMixBackDisabled, ":/img/flng_bak_mix.png"},
    {kPanel, ":/img/flng_bak.png"},        {0, nullptr},
};

} // namespace flanger
