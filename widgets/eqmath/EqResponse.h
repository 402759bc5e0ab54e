#pragma once

#include <cstdint>

// The records of an equaliser response: the curve being filled, its bands, and the state of a
// graphic equaliser. Curve values are in 1/512 dB, gains in hundredths of a dB, frequencies in
// axis units of a tenth of a decade over eight.

struct SEqResponse {
    std::int32_t* values = nullptr;
    std::int32_t count = 0;
    std::uint16_t startPos = 0;
    std::uint16_t endPos = 254;
};
using SEqCurve = SEqResponse;

struct SEqBand {
    std::uint8_t group = 0;
    std::uint8_t type = 1;
    std::int32_t gain = 0;
    std::uint16_t freq = 0;
    std::uint8_t q = 40;
    std::uint8_t variant = 1;
    std::uint8_t withUnity = 1;
    std::uint8_t enabled = 1;
    std::uint8_t bypass = 0;
};

inline constexpr int kEqMaxBands = 16;
inline constexpr int kEqMaxPoints = 571;

struct SEqBandBlock {
    std::uint8_t count = 0;
    std::uint8_t mode = 0;
    SEqBand bands[kEqMaxBands];
};
using SEqBandList = SEqBandBlock;

struct SEqData {
    SEqResponse* response = nullptr;
    SEqBandBlock* bands = nullptr;
};

struct SGEQData {
    std::uint8_t bandCount = 0;
    std::uint8_t notchCount = 0;
    std::uint8_t bandBypass[31] = {};
    std::int32_t bandGain[31] = {};
    std::uint16_t notchFreq[4] = {};
    std::uint8_t notchQ[4] = {};
    std::uint8_t notchBypass[4] = {};
    std::uint16_t hpfFreq = 0;
    std::uint16_t lpfFreq = 0;
    std::uint8_t hpfBypass = 0;
    std::uint8_t lpfBypass = 0;
    std::uint8_t refreshMark = 0;
};

enum EqBandType : std::uint8_t {
    kEqThru = 0,
    kEqPeaking,
    kEqHighPass,
    kEqLowPass,
    kEqHighShelf,
    kEqLowShelf,
    kEqNotch,
    kEqBandPassParallel,
};

// Fills the whole curve from the band list: 1 when done, 0 for a band type above 7, a curve of
// more than 571 points or a list of more than 16 bands (nothing beyond the records is read).
std::uint8_t Calc_EQGain(SEqCurve* curve, const SEqBandList* bands);

// Brings the curve of a graphic equaliser from the previous state to the current one, adding and
// removing only the bands that changed (all of them when full is 1 or there is no previous
// state). 1 when the curve changed or the refresh mark did.
std::uint8_t Calc_GEQGain(SEqCurve* curve, SGEQData* previous, const SGEQData* current,
                          std::uint8_t full);

// The peaking shape of a graphic-equaliser band for its gain and the band count (7, 15, else 31).
std::uint8_t Calc_QforGEQ(std::uint8_t bandCount, std::int32_t gain);

// One band's response added to (add 1) or taken from the curve. 1 when done or when the band
// contributes nothing, 0 when its shape is not in the tables (nothing is written then).
using EqResponseFunction = std::uint8_t (*)(SEqCurve*, const SEqBand*, std::uint8_t);
std::uint8_t CalcThru(SEqCurve* curve, const SEqBand* band, std::uint8_t add);
std::uint8_t CalcPEQ(SEqCurve* curve, const SEqBand* band, std::uint8_t add);
std::uint8_t CalcHPF(SEqCurve* curve, const SEqBand* band, std::uint8_t add);
std::uint8_t CalcLPF(SEqCurve* curve, const SEqBand* band, std::uint8_t add);
std::uint8_t CalcHShelf(SEqCurve* curve, const SEqBand* band, std::uint8_t add);
std::uint8_t CalcLShelf(SEqCurve* curve, const SEqBand* band, std::uint8_t add);
std::uint8_t CalcNotch(SEqCurve* curve, const SEqBand* band, std::uint8_t add);
std::uint8_t CalcBPFParallel(SEqCurve* curve, const SEqBand* band, std::uint8_t add);

extern const EqResponseFunction EqFuncTbl[8];
