#pragma once

#include <cstdint>

namespace ContSrv_vst_rack_qx {

// Turns the effect of one older-series effect block (reverb, chorus, insertion or master
// effect) into an effect of the current series, in place: the two type bytes of the block get
// the new type, and its sixteen parameters (7-bit pairs, high byte first, right behind the type
// bytes) are rewritten by the conversion method the type table names. Parameters a method
// does not convert keep their old values; those it resets take the new type's initial values
// for its first preset, taken from the block node's effect specification.
//
// Not reentrant on one thread: the parameter methods share one target block with the accessors
// below while a conversion runs. Each thread has its own target.
class EffectConverter {
public:
    struct ConvertionInfomation {
        std::uint8_t msb = 0;
        std::uint8_t lsb = 0;
        std::uint16_t method = 0;
    };

    // Rewrites the block (type MSB and LSB bytes, parameter area of 32 bytes) for the type of
    // the current series; node is the model node of that block kind (MasterEffectNode,
    // ChorusNode, ReverbNode or BlockNode), whose specification gives the initial values. 1, or
    // 15 with the block unchanged for a null pointer or an older type the table does not know.
    template <typename Node>
    static unsigned int convert(std::uint8_t* msb, std::uint8_t* lsb, std::uint8_t* params,
                                Node& node);

    // The new type and method of the older type (msb, lsb): 1, or 15 when the table has none.
    static unsigned int getConvertionInfomation(ConvertionInfomation& info, std::uint8_t msb,
                                                std::uint8_t lsb);
    // Writes the new type over the old one; 1.
    static unsigned int convertType(std::uint8_t* msb, std::uint8_t* lsb,
                                    const ConvertionInfomation& info);
    // Rewrites the parameter area by method (0 or unknown: unchanged) with the sixteen initial
    // values of the new type; 1.
    static unsigned int convertParameters(std::uint8_t* params, const std::uint16_t* templates,
                                          unsigned int method);
};

} // namespace ContSrv_vst_rack_qx
