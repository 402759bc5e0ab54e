/*
 * Converts an older effect block in two stages: a table lookup maps the old type pair to a new
 * pair and a method number, then that method rewrites the parameters. The lookup comes first, so
 * an unknown type leaves the block untouched. The initial values are then fetched for the new type
 * and lent, together with the parameter area, to the parameter methods through a per-thread
 * target. That target has to be set before a method runs and is cleared afterwards.
 */
#include "appcs/effects/EffectConverter.h"

#include "appcs/effects/EffectParamMethods.h"
#include "cma/effects/BlockNode.h"
#include "cma/effects/ChorusNode.h"
#include "cma/effects/MasterEffectNode.h"
#include "cma/effects/ReverbNode.h"
#include "contsrv/content/ContSrvResult.h"

#include <array>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr unsigned int parameterSum = 16;
// The first effect parameter in an effect block's 16-bit leaf.
constexpr unsigned int firstParameterIndex = 5;

// Old type MSB and LSB, new type MSB and LSB, parameter method. Searched in order.
struct TypeConversion {
    // The fields are signed 16-bit, wider than the type bytes they are compared with, and are
    // narrowed when copied into the result.
    std::int16_t oldMsb;
    std::int16_t oldLsb;
    std::int16_t newMsb;
    std::int16_t newLsb;
    std::int16_t method;
};

// The first match wins, so a second record for an old pair already listed would have no effect. A
// new type of 0, 0 is still a successful conversion: old type 2, 32 gets type 0, 0 and, by method
// 0, keeps its parameter bytes. Several old types may share a new type yet differ in method, as
// 11, 0 and 11, 1 do.
constexpr TypeConversion sConvEffType[] = {
    // Reverbs.
    {1, 0, 1, 2, 0},
    {1, 1, 1, 2, 0},
    {1, 16, 1, 18, 0},
    {1, 17, 1, 18, 0},
    {1, 18, 1, 18, 0},
    {1, 32, 1, 48, 0},
    {1, 33, 1, 48, 0},
    {1, 48, 1, 32, 1},
    {1, 64, 1, 64, 0},
    {1, 65, 1, 64, 0},
    {1, 66, 1, 64, 0},
    {1, 67, 1, 64, 0},
    {1, 2, 1, 1, 0},
    {1, 19, 1, 17, 0},
    {1, 49, 1, 32, 0},
    {1, 8, 1, 0, 0},
    {1, 9, 1, 0, 0},
    {1, 24, 1, 16, 0},
    {1, 25, 1, 16, 0},
    {1, 56, 1, 32, 1},
    // Delays.
    {2, 0, 2, 80, 0},
    {2, 16, 2, 64, 0},
    {2, 24, 2, 72, 0},
    {2, 32, 0, 0, 0},
    {2, 48, 2, 0, 0},
    {2, 64, 2, 48, 0},
    {2, 72, 2, 48, 1},
    {2, 80, 2, 32, 0},
    {2, 88, 2, 40, 0},
    {2, 96, 2, 16, 0},
    // Early reflections.
    {3, 0, 13, 80, 0},
    {3, 1, 13, 80, 0},
    {3, 16, 0, 0, 0},
    {3, 32, 0, 0, 0},
    {4, 0, 0, 0, 0},
    {4, 1, 0, 0, 0},
    {4, 2, 0, 0, 0},
    // Choruses.
    {5, 0, 3, 16, 2},
    {5, 1, 3, 16, 2},
    {5, 2, 3, 16, 2},
    {5, 8, 3, 16, 2},
    {5, 9, 3, 0, 2},
    {5, 16, 3, 32, 0},
    {5, 17, 3, 32, 0},
    {5, 18, 3, 32, 0},
    {5, 24, 3, 32, 0},
    {5, 32, 3, 48, 0},
    {5, 48, 3, 64, 0},
    // Flangers.
    {6, 0, 4, 16, 1},
    {6, 1, 4, 16, 1},
    {6, 8, 4, 16, 1},
    {6, 16, 4, 16, 0},
    {6, 32, 4, 0, 0},
    {6, 33, 4, 0, 0},
    {6, 34, 4, 0, 0},
    {6, 80, 4, 32, 0},
    {6, 96, 4, 48, 0},
    // Phasers.
    {7, 0, 5, 0, 1},
    {7, 8, 5, 0, 1},
    {7, 32, 5, 16, 0},
    {7, 33, 5, 16, 0},
    {7, 48, 5, 0, 0},
    {7, 49, 5, 0, 0},
    {7, 80, 5, 32, 0},
    {7, 96, 5, 48, 0},
    // Tremolo, auto pan and rotary speakers.
    {8, 0, 6, 16, 0},
    {8, 16, 6, 0, 1},
    {8, 17, 6, 0, 0},
    {8, 80, 6, 32, 1},
    {8, 81, 6, 32, 1},
    {8, 82, 6, 32, 1},
    {8, 83, 6, 32, 1},
    {8, 96, 6, 32, 1},
    {8, 97, 6, 32, 1},
    {8, 98, 6, 32, 1},
    {8, 99, 6, 32, 1},
    {8, 112, 6, 32, 1},
    {8, 113, 6, 32, 1},
    {8, 114, 6, 32, 0},
    // Distortions.
    {9, 0, 7, 32, 6},
    {9, 1, 7, 32, 0},
    {9, 16, 7, 32, 0},
    {9, 32, 7, 32, 6},
    {9, 48, 7, 32, 7},
    {9, 49, 7, 16, 0},
    {9, 64, 7, 48, 8},
    {9, 65, 7, 48, 8},
    // Compressors.
    {10, 0, 8, 16, 0},
    {10, 32, 0, 0, 0},
    {10, 64, 7, 48, 9},
    {10, 65, 7, 48, 9},
    {10, 80, 8, 32, 1},
    {10, 81, 8, 32, 1},
    // Pitch change.
    {11, 0, 13, 64, 1},
    {11, 1, 13, 64, 3},
    // Wahs.
    {12, 0, 10, 0, 1},
    {12, 1, 10, 0, 1},
    {12, 2, 10, 0, 1},
    {12, 32, 10, 0, 0},
    {12, 33, 10, 0, 0},
    {12, 16, 10, 16, 1},
    {12, 17, 10, 16, 1},
    {12, 18, 10, 16, 1},
    {12, 48, 10, 16, 0},
    {12, 49, 10, 16, 0},
    {12, 64, 10, 16, 1},
    {12, 65, 10, 16, 1},
    // Lo-fi.
    {13, 0, 11, 0, 0},
    {13, 16, 0, 0, 0},
    {13, 32, 11, 16, 0},
    {13, 48, 0, 0, 0},
    {13, 80, 11, 32, 0},
    // Tech.
    {14, 0, 0, 0, 0},
    {14, 16, 12, 48, 0},
    {14, 32, 12, 96, 0},
    {14, 48, 0, 0, 0},
    {14, 64, 12, 64, 0},
    {14, 80, 12, 80, 0},
    // Miscellaneous.
    {15, 0, 13, 0, 4},
    {15, 1, 13, 0, 5},
    {15, 16, 13, 16, 0},
    {15, 32, 0, 0, 0},
    {15, 48, 0, 0, 0},
    {15, 64, 13, 32, 0},
    {15, 80, 0, 0, 0},
    {15, 96, 13, 48, 0},
    {15, 112, 12, 0, 0},
    {15, 113, 12, 16, 0},
    {15, 120, 12, 32, 0},
};
// Catches a record lost or added by accident; a deliberate change to the table has to update this
// number too.
static_assert(std::size(sConvEffType) == 129, "the type table has 129 records");

using Method = void (*)(int, int);
// The position here is the method number used in the type table, so entries can't be reordered
// without renumbering that table. Method 0 is null because it leaves the parameters as they are.
constexpr std::array<Method, 10> methods = {
    nullptr,
    nullptr, // 1: every parameter from the template, done in place below
    ConvEffectParam_Chorus_vst_rack_qx,
    ConvEffectParam_Pitch2_Chorus_vst_rack_qx,
    ConvEffectParam_Band3Eq_vst_rack_qx,
    ConvEffectParam_Band2Eq_vst_rack_qx,
    ConvEffectParam_CompDist1_vst_rack_qx,
    ConvEffectParam_CompDist2_vst_rack_qx,
    ConvEffectParam_CompDistDelay1_vst_rack_qx,
    ConvEffectParam_CompDistDelay2_vst_rack_qx,
};
constexpr unsigned int templateMethod = 1;

} // namespace

unsigned int EffectConverter::getConvertionInfomation(ConvertionInfomation& info, std::uint8_t msb,
                                                      std::uint8_t lsb) {
    for (const TypeConversion& record : sConvEffType) {
        if (record.oldMsb == msb && record.oldLsb == lsb) {
            info.msb = static_cast<std::uint8_t>(record.newMsb);
            info.lsb = static_cast<std::uint8_t>(record.newLsb);
            info.method = static_cast<std::uint16_t>(record.method);
            return ContSrvResult_Success;
        }
    }
    // Reached only when no record matches; info then still holds what the caller put in it.
    return ContSrvResult_BadArgument;
}

unsigned int EffectConverter::convertType(std::uint8_t* msb, std::uint8_t* lsb,
                                          const ConvertionInfomation& info) {
    *msb = info.msb;
    *lsb = info.lsb;
    return ContSrvResult_Success;
}

unsigned int EffectConverter::convertParameters(std::uint8_t* params,
                                                const std::uint16_t* templates,
                                                unsigned int method) {
    // From here until clear, the accessors work on this block. The methods take no pointers of
    // their own, so without this call they would change nothing.
    EffectParamTarget::set(params, templates);
    // Tested before the function table, whose entry for this method is null. Parameters are
    // numbered from 1, so the loop runs from 1 to 16 inclusive.
    if (method == templateMethod) {
        for (unsigned int n = 1; n <= parameterSum; ++n) {
            CopyEffectParamTemplateNo1_vst_rack_qx(0, 0, n);
        }
    } else if (method < methods.size() && methods[method] != nullptr) {
        // The two zero arguments are ignored by the methods.
        methods[method](0, 0);
    }
    // The templates are a local array in convert, so the target must not keep a pointer to them
    // after the call.
    EffectParamTarget::clear();
    return ContSrvResult_Success;
}

template <typename Node>
unsigned int EffectConverter::convert(std::uint8_t* msb, std::uint8_t* lsb, std::uint8_t* params,
                                      Node& node) {
    // The pointers are checked before anything is read or written, so a failure here leaves the
    // block as it was.
    if (msb == nullptr || lsb == nullptr || params == nullptr) {
        return ContSrvResult_BadArgument;
    }
    ConvertionInfomation info;
    if (getConvertionInfomation(info, *msb, *lsb) != ContSrvResult_Success) {
        return ContSrvResult_BadArgument;
    }
    // The type bytes are overwritten only now, after the lookup has read the old pair from them.
    convertType(msb, lsb, info);
    std::array<std::uint16_t, parameterSum> templates{};
    for (unsigned int i = 0; i < parameterSum; ++i) {
        // Asks for the new type's values, not the old one's. The loop covers specification indexes
        // 5 to 20, so templates[0] belongs to parameter 1.
        templates[i] = node.getSpec().initial(firstParameterIndex + i, info.msb, info.lsb, 0);
    }
    return convertParameters(params, templates.data(), info.method);
}

// The template's body is in this source file, so other files can link only against the node types
// instantiated here. A further node type needs its own instantiation.
template unsigned int EffectConverter::convert<CMA_vst_rack_qx::MasterEffectNode>(
    std::uint8_t*, std::uint8_t*, std::uint8_t*, CMA_vst_rack_qx::MasterEffectNode&);
template unsigned int
EffectConverter::convert<CMA_vst_rack_qx::ChorusNode>(std::uint8_t*, std::uint8_t*, std::uint8_t*,
                                                      CMA_vst_rack_qx::ChorusNode&);
template unsigned int
EffectConverter::convert<CMA_vst_rack_qx::ReverbNode>(std::uint8_t*, std::uint8_t*, std::uint8_t*,
                                                      CMA_vst_rack_qx::ReverbNode&);
template unsigned int
EffectConverter::convert<CMA_vst_rack_qx::BlockNode>(std::uint8_t*, std::uint8_t*, std::uint8_t*,
                                                     CMA_vst_rack_qx::BlockNode&);

} // namespace ContSrv_vst_rack_qx
