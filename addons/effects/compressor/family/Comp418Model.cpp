/*
 * Defines the constant tables that ZlmComp418Editor hands to the toolkit before it opens the
 * window. The rows of kParams and the values of kPrograms stand in Tag order, so a new parameter
 * has to be entered at the same position in both.
 */
#include "addons/effects/compressor/family/Comp418Model.h"

#include "addons/effects/common/CtrlChg.h"
#include "addons/effects/compressor/family/Comp418Texts.h"
#include "addons/effects/toolkit/convert/SharedConvTables.h"

namespace comp418 {

const HPX_ParamRow kParams[kParameters] = {
    {1, 0, 0, 0, "Input", "", &NormalConv, LevelTbl, 0},
    {1, 0, 0, 0, "Output", "", &NormalConv, LevelTbl, 0},
    {1, 0, 0, 0, "Comp Ratio", "  : 1", &NormalConv, RatioSw, 0},
    {1, 0, 0, 0, "Attack time", "", &NormalConv, AttackTbl, 0},
    {1, 0, 0, 0, "Release time", "", &NormalConv, ReleaseTbl, 0},
    {1, 0, 0, 0, "Meter", "", &NormalConv, VUSw, 0},
    {1, 0, 0, 0, "Midi ", "", &NormalConv, CtrlChg, 0},
};

// Ratio starts at entry 2 and the controller at 11. Entry 106 of LevelTbl reads -16.54dB, and
// entry 83 reads 5.611ms in AttackTbl and 102.74ms in ReleaseTbl.
const HPX_ProgramRow<kParameters> kPrograms[1] = {{"Init1", {106, 106, 2, 83, 83, 0, 11}}};

// The meter source is the instrument's; "Midi " lives only in the editor.
const HPX_J5VIndexInfo kIndexInfoList[] = {{kInput, 0, 0},  {kOutput, 1, 0},  {kRatio, 2, 0},
                                           {kAttack, 3, 0}, {kRelease, 4, 0}, {kMeter, 5, 0},
                                           {kMidi, -1, 0},  {-2, -1, 0}};

// Passed on without a count: the row with the null path ends the list and must stay last.
const HPX_J5VBitmapInfo kBitmapInfoList[] = {
    {kKnobStrip, ":/img/comp_knb.png"},   {kRatioSwitch, ":/img/comp_lsw.png"},
    {kMeterToggle, ":/img/comp_tsw.png"}, {kNeedleStrip, ":/img/comp_vum.png"},
    {kPanel, ":/img/comp_bak.png"},       {0, nullptr},
};

} // namespace comp418
