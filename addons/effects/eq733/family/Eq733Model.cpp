/*
 * Describes the equaliser to the toolkit as constant tables of parameters, one program, index
 * mapping and bitmaps. Small constexpr helpers build the parameter rows by kind: frequency, gain
 * or Q. A row's position is its parameter number, and the program values, index list and knob tags
 * count by it, so they have to move together.
 */
#include "addons/effects/eq733/family/Eq733Model.h"

#include "addons/effects/eq733/family/Eq733Texts.h"
#include "addons/effects/toolkit/convert/SharedConvTables.h"

namespace eq733 {

namespace {

// The limits are positions in the frequency list: 12 to 84 runs from 31.5 Hz to 2.00 kHz. The copy
// checks no length, so a name must fit row.name with its ending zero.
constexpr HPX_ParamRow band(const char* name, float min, float max) {
    HPX_ParamRow row{0, min, max, 0, "", "Hz", &Eq733FreqConv, nullptr, 0};
    for (int i = 0; name[i] != '\0'; ++i)
        row.name[i] = name[i];
    return row;
}
// Limits are tenths of a decibel about 180: 60 to 300 gives -12.0 to +12.0 dB.
constexpr HPX_ParamRow gain(const char* name, float min, float max) {
    HPX_ParamRow row{0, min, max, 0, "", "dB", &Eq733GainConv, nullptr, 0};
    for (int i = 0; name[i] != '\0'; ++i)
        row.name[i] = name[i];
    return row;
}
// Both limits stay 0 because the range comes from the list: 61 items give 0 to 60.
constexpr HPX_ParamRow q(const char* name) {
    HPX_ParamRow row{1, 0, 0, 0, "", "", &NormalConv, Eq733QTable, 0};
    for (int i = 0; name[i] != '\0'; ++i)
        row.name[i] = name[i];
    return row;
}

} // namespace

const HPX_ParamRow kParams[kParameters] = {
    band("EQ1 F", 12, 84),  gain("EQ1 G", 60, 300),        q("EQ2 Q"),
    band("EQ2 F", 20, 124), gain("EQ2 G", 0, 360),         q("EQ3 Q"),
    band("EQ3 F", 20, 124), gain("EQ3 G", 0, 360),         q("EQ4 Q"),
    band("EQ4 F", 20, 124), gain("EQ4 G", 0, 360),         band("EQ5 F", 60, 120),
    gain("EQ5 G", 60, 300), gain("OUTPUT LEVEL", 60, 300),
};

// Band 1 at 250 Hz, bands 2 to 4 at Q 2.83 and 1.00 kHz, band 5 at 2.80 kHz, every gain and the
// output at 0 dB.
const HPX_ProgramRow<kParameters> kPrograms[1] = {
    {"Init1", {48, 180, 30, 72, 180, 30, 72, 180, 30, 72, 180, 90, 180, 180}}};

// Every parameter is the block's parameter of the same number.
const HPX_J5VIndexInfo kIndexInfoList[] = {
    {0, 0, 0}, {1, 1, 0}, {2, 2, 0},   {3, 3, 0},   {4, 4, 0},   {5, 5, 0},   {6, 6, 0},  {7, 7, 0},
    {8, 8, 0}, {9, 9, 0}, {10, 10, 0}, {11, 11, 0}, {12, 12, 0}, {13, 13, 0}, {-2, -1, 0}};

const HPX_J5VBitmapInfo kBitmapInfoList[] = {
    {kQStrip, ":/img/dneq_knb_q.png"},    {kFreqStrip, ":/img/dneq_knb_f.png"},
    {kGainStrip, ":/img/dneq_knb_g.png"}, {kOutputStrip, ":/img/dneq_knb_vol.png"},
    {kPanel, ":/img/dneq_bak.png"},       {0, nullptr},
};

} // namespace eq733
