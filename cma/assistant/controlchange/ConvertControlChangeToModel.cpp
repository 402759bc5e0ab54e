/*
 * Expands a sparse list of control numbers and handlers into a full 128-entry table, so that a
 * change is dispatched by plain indexing with its number. The list is the place to assign a
 * handler; the table is derived from it during compilation and is constant afterwards. Callers
 * must keep the index below 128, since indexing the array does no check of its own.
 */
#include "cma/assistant/controlchange/ConvertControlChangeToModel.h"

namespace CMA_vst_rack_qx {

namespace {

// One pair of the list. The number becomes an index into the table, so it must stay within 0 to
// 127 although its type could hold 255.
struct HandlerEntry {
    unsigned char number;
    ControlChangeHandler handler;
};

// Every number not listed means nothing to the instrument (controlChangeNone).
constexpr HandlerEntry handlerEntries[] = {
    {0, controlChangeMsbBankSelect},
    {1, controlChangeMsbModulation},
    {5, controlChangeMsbPortamentoTime},
    {6, controlChangeMsbDataEntry},
    {7, controlChangeMsbMainVolume},
    {8, controlChangeMsbBalanceControl},
    {10, controlChangeMsbPanpot},
    {11, controlChangeMsbExpression},
    {15, controlChangeMsbGeneralPurposeController1},
    {16, controlChangeMsbGeneralPurposeController2},
    {17, controlChangeMsbGeneralPurposeController3},
    {18, controlChangeMsbGeneralPurposeController4},
    {32, controlChangeLsbBankSelect},
    {33, controlChangeLsbModulation},
    {37, controlChangeLsbPortamentoTime},
    {38, controlChangeLsbDataEntry},
    {39, controlChangeLsbMainVolume},
    {40, controlChangeLsbBalanceControl},
    {42, controlChangeLsbPanpot},
    {43, controlChangeLsbExpression},
    {47, controlChangeLsbGeneralPurposeController1},
    {48, controlChangeLsbGeneralPurposeController2},
    {49, controlChangeLsbGeneralPurposeController3},
    {50, controlChangeLsbGeneralPurposeController4},
    {64, controlChangeHold1},
    {65, controlChangePortamento},
    {66, controlChangeSosutenutoPedal},
    {67, controlChangeSoftPedal},
    {69, controlChangeHold2},
    {70, controlChangeMemoryPatchSelect},
    {71, controlChangeHarmonicContents},
    {72, controlChangeReleaseTime},
    {73, controlChangeAttackTime},
    {74, controlChangeBrightness},
    {75, controlChangeDecayTime},
    {84, controlChangePortamentoControl},
    {91, controlChangeEffectSendLevel1},
    {92, controlChangeEffectSendLevel2},
    {93, controlChangeEffectSendLevel3},
    {94, controlChangeEffectSendLevel4},
    {95, controlChangeEffectSendLevel5},
    {96, controlChangeDataIncrement},
    {97, controlChangeDataDecrement},
    {98, controlChangeNrpnLsb},
    {99, controlChangeNrpnMsb},
    {100, controlChangeRpnLsb},
    {101, controlChangeRpnMsb},
    {120, controlChangeAllSoundOff},
    {121, controlChangeResetAllController},
    {122, controlChangeLocalController},
    {123, controlChangeAllNoteOff},
    {124, controlChangeOmuniOff},
    {125, controlChangeOmuniOn},
    {126, controlChangeMonoOn},
    {127, controlChangePoryOn},
};

// Runs in constant evaluation, where an entry numbered 128 or more stops the build instead of
// writing past the array. A number listed twice raises no error: the later entry wins.
constexpr std::array<ControlChangeHandler, ControlChangeNumberSum> buildTable() {
    std::array<ControlChangeHandler, ControlChangeNumberSum> table{};
    // Must precede the loop, or it would wipe the listed handlers. Number 9, for instance, has no
    // entry and so keeps this default.
    table.fill(controlChangeNone);
    for (const HandlerEntry& entry : handlerEntries) {
        // The entry {7, controlChangeMsbMainVolume} replaces the default in slot 7; the order of
        // the list matters only for repeated numbers.
        table[entry.number] = entry.handler;
    }
    return table;
}

} // namespace

// Filled at compile time, so that no control change ever meets an empty entry.
constinit const std::array<ControlChangeHandler, ControlChangeNumberSum>
    convertControlChangeToModel = buildTable();

} // namespace CMA_vst_rack_qx
