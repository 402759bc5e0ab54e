/*
 * Rewrites the sixteen parameters of an effect block from small tables of writes, one table per
 * conversion method. The caller first sets the target block and the new type's initial values;
 * each method then hands its table to one shared routine, which snapshots the old values and
 * applies the writes in order. The accessors reach the block through per-thread pointers and do
 * nothing, or return 0, while those are null. A parameter that a table does not name keeps its old
 * bytes.
 */
#include "appcs/effects/EffectParamMethods.h"

#include "appcs/effects/EqValueConversion.h"

#include <array>
#include <span>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr unsigned int parameterSum = 16;

// The block being converted and the new type's initial values. Set for one conversion only, so
// that nothing is left pointing at a buffer its owner has freed; per thread, since two content
// servers convert on their own threads.
thread_local std::uint8_t* fTargetParametersvst_rack_qx = nullptr;
// Borrowed, not owned: the array has to hold sixteen values and outlive the conversion.
thread_local const std::uint16_t* fTemplateValueListvst_rack_qx = nullptr;

// Where a new parameter value comes from.
enum class From : std::uint8_t {
    Old,      // the old value of parameter `from`
    Template, // the new type's initial value
    Zero,
    EqFreq,  // older EQ frequency index of parameter `from`
    EqGain,  // older EQ gain of parameter `from`
    EqQ,     // older EQ Q of parameter `from`
    Percent, // the old 0-127 value of parameter `from` as 0-100
};

// Target and source are parameter numbers from 1 to 16. Source 0 stands in the rows that need no
// old value.
struct Write {
    std::uint8_t target;
    From from;
    std::uint8_t source;
};

constexpr Write T(std::uint8_t target) {
    return {target, From::Template, 0};
}

// The writes of each method, in the order they happen; every source is read before the
// first write.
constexpr Write chorus[] = {{3, From::Old, 2}, {4, From::Old, 3}, {5, From::Old, 4}, T(2)};
// Parameters 2 and 3 trade places, which works only because the old values are read beforehand.
// With old values 10 and 20, parameter 3 becomes 10 and parameter 2 becomes 20; reading during the
// writes would give 10 twice.
constexpr Write pitch2Chorus[] = {
    {3, From::Old, 2}, {2, From::Old, 3}, {6, From::Old, 4}, {4, From::Old, 5}, T(5), T(7), T(8)};
// The old bands are scattered over the new layout, and parameters between them get initial values.
// Parameters 15 and 16 are not named and stay as they were.
constexpr Write band3Eq[] = {{1, From::EqFreq, 6},
                             {2, From::EqGain, 1},
                             {6, From::EqQ, 4},
                             {7, From::EqFreq, 2},
                             {8, From::EqGain, 3},
                             {12, From::EqFreq, 7},
                             {13, From::EqGain, 5},
                             T(3),
                             T(4),
                             T(5),
                             T(9),
                             T(10),
                             T(11),
                             T(14)};
constexpr Write band2Eq[] = {{1, From::EqFreq, 1},
                             {2, From::EqGain, 2},
                             {12, From::EqFreq, 3},
                             {13, From::EqGain, 4},
                             T(3),
                             T(4),
                             T(5),
                             T(6),
                             T(7),
                             T(8),
                             T(9),
                             T(10),
                             T(11),
                             T(14)};
// Parameters 1 to 11 and 16 are kept in place, so this method suits only types whose first eleven
// parameters already correspond.
constexpr Write compDist1[] = {{15, From::Zero, 0}, T(12), T(13), T(14)};
// Rows with equal target and source, such as 1, 10 and 11, keep the old value. Parameters 6 and 16
// are kept as well, by not being listed.
constexpr Write compDist2[] = {{1, From::Old, 1},
                               {4, From::Old, 3},
                               {5, From::Old, 4},
                               {10, From::Old, 10},
                               {11, From::Old, 11},
                               {15, From::Zero, 0},
                               T(2),
                               T(3),
                               T(7),
                               T(8),
                               T(9),
                               T(12),
                               T(13),
                               T(14)};
constexpr Write compDistDelay1[] = {{1, From::Percent, 6},
                                    {6, From::Old, 1},
                                    {7, From::Old, 2},
                                    {8, From::Old, 3},
                                    {9, From::Old, 4},
                                    {10, From::Old, 10},
                                    T(2),
                                    T(3),
                                    T(4),
                                    T(5),
                                    T(11),
                                    T(12),
                                    T(13)};
// Old parameter 1 fills three new parameters, 6, 7 and 8, where the method above reads a separate
// old value for each.
constexpr Write compDistDelay2[] = {{1, From::Percent, 4},
                                    {6, From::Old, 1},
                                    {7, From::Old, 1},
                                    {8, From::Old, 1},
                                    {9, From::Old, 2},
                                    {10, From::Old, 10},
                                    {13, From::Old, 13},
                                    T(2),
                                    T(3),
                                    T(4),
                                    T(5),
                                    T(11),
                                    T(12)};

void run(std::span<const Write> writes) {
    // One slot more than there are parameters, so that numbers from 1 index it directly. Slot 0
    // stays 0 and is what the rows without an old value read.
    std::array<unsigned int, parameterSum + 1> old{};
    for (unsigned int n = 1; n <= parameterSum; ++n) {
        // The whole block is read before any write, so a table may move values between parameters
        // in any order.
        old[n] = GetEffectParamValue_vst_rack_qx(0, 0, n);
    }
    for (const Write& w : writes) {
        const unsigned int p = old[w.source];
        switch (w.from) {
        case From::Old:
            SetEffectParamValue_vst_rack_qx(0, 0, w.target, p);
            break;
        case From::Template:
            CopyEffectParamTemplateNo1_vst_rack_qx(0, 0, w.target);
            break;
        case From::Zero:
            SetEffectParamValue_vst_rack_qx(0, 0, w.target, 0);
            break;
        case From::EqFreq:
            // EQ values are translated, not copied, because the stored numbers go through a
            // conversion between the two series.
            SetEffectParamValue_vst_rack_qx(0, 0, w.target, ConvertParam_EQ_Freq_vst_rack_qx(p));
            break;
        case From::EqGain:
            SetEffectParamValue_vst_rack_qx(0, 0, w.target, ConvertParam_EQ_Gain_vst_rack_qx(p));
            break;
        case From::EqQ:
            SetEffectParamValue_vst_rack_qx(0, 0, w.target, ConvertParam_EQ_Q_vst_rack_qx(p));
            break;
        case From::Percent:
            // p / 127 × 100, rounded half up.
            SetEffectParamValue_vst_rack_qx(0, 0, w.target, (p * 200 + 127) / 254);
            break;
        }
    }
}

} // namespace

// Only the pointers are stored, so both buffers must stay alive until clear is called on the same
// thread.
void EffectParamTarget::set(std::uint8_t* params, const std::uint16_t* templates) {
    fTargetParametersvst_rack_qx = params;
    fTemplateValueListvst_rack_qx = templates;
}

void EffectParamTarget::clear() {
    set(nullptr, nullptr);
}

unsigned int GetEffectParamValue_vst_rack_qx(int, int, unsigned int n) {
    // Out-of-range numbers and a missing target both read as 0, so a result of 0 does not prove
    // that a parameter was there.
    if (n < 1 || n > parameterSum || fTargetParametersvst_rack_qx == nullptr) {
        return 0;
    }
    const std::uint8_t* pair = fTargetParametersvst_rack_qx + 2 * (n - 1);
    // The high byte counts in steps of 128: bytes 1 and 5 give 133.
    return (static_cast<unsigned int>(pair[0]) * 128) | pair[1];
}

void SetEffectParamValue_vst_rack_qx(int, int, unsigned int n, unsigned int value) {
    if (n < 1 || n > parameterSum || fTargetParametersvst_rack_qx == nullptr) {
        return;
    }
    std::uint8_t* pair = fTargetParametersvst_rack_qx + 2 * (n - 1);
    // Splits the value into two 7-bit halves: 300 is stored as 2 and 44. Values up to 16383 keep
    // both bytes below 128.
    pair[0] = static_cast<std::uint8_t>(value >> 7);
    pair[1] = static_cast<std::uint8_t>(value & 0x7F);
}

void CopyEffectParamTemplateNo1_vst_rack_qx(int, int, unsigned int n) {
    // Without initial values the parameter keeps its old bytes and is not zeroed.
    if (n < 1 || n > parameterSum || fTemplateValueListvst_rack_qx == nullptr) {
        return;
    }
    // The template list starts at 0 while parameters start at 1, hence the offset. The write goes
    // through the setter, so it also needs a target block.
    SetEffectParamValue_vst_rack_qx(0, 0, n, fTemplateValueListvst_rack_qx[n - 1]);
}

// Like the other methods below, this needs EffectParamTarget::set to have been called on this
// thread. Without a target it reads zeros and writes nothing.
void ConvEffectParam_Chorus_vst_rack_qx(int, int) {
    run(chorus);
}
void ConvEffectParam_Pitch2_Chorus_vst_rack_qx(int, int) {
    run(pitch2Chorus);
}
void ConvEffectParam_Band3Eq_vst_rack_qx(int, int) {
    run(band3Eq);
}
void ConvEffectParam_Band2Eq_vst_rack_qx(int, int) {
    run(band2Eq);
}
void ConvEffectParam_CompDist1_vst_rack_qx(int, int) {
    run(compDist1);
}
void ConvEffectParam_CompDist2_vst_rack_qx(int, int) {
    run(compDist2);
}
void ConvEffectParam_CompDistDelay1_vst_rack_qx(int, int) {
    run(compDistDelay1);
}
void ConvEffectParam_CompDistDelay2_vst_rack_qx(int, int) {
    run(compDistDelay2);
}

} // namespace ContSrv_vst_rack_qx
