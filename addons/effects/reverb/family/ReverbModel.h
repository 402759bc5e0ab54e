/*
 * Gives the reverb editor its tags, bitmap ids, geometry and the ReverbModel record through which
 * one layout serves two reverbs. Tags 0 to 8 serve at once as parameter index, slider tag and
 * position in the editor's name and value lists. The rectangles and points share the window's
 * pixel coordinates, and several double as offsets into the panel picture.
 */
#pragma once

#include <cstdint>

#include "addons/effects/reverb/family/cSRevEnvelope.h"
#include "addons/effects/toolkit/common/YPoint.h"
#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The room and hall reverbs' tables and where their controls lie.
namespace reverb {

enum Tag : std::int64_t {
    kReverbTime = 0,
    kDiffusion = 1,
    kInitialDelay = 2,
    kHpf = 3,
    kLpf = 4,
    kRoomSize = 5,
    kHighRatio = 6,
    kLowRatio = 7,
    kDecay = 8,
    kGraphSelect = 9,
    // Count of the parameters above, so it must stay one past the last of them; it also sizes the
    // program rows.
    kParameters = 10,
    // Lies far outside the parameter indexes, so the graph's own tag can't be taken for a
    // parameter.
    kGraphTag = 30003,
};

enum Bitmap : std::int64_t {
    kFont = 130,
    kTypeName = 150,
    kDot = 160,
    kSliderKnob = 170,
    kNameStrip = 180,
    kPanel = 500,
};

// What tells the room from the hall.
struct ReverbModel {
    const HPX_ParamRow* params;
    const HPX_ProgramRow<kParameters>* programs;
    const HPX_J5VBitmapInfo* bitmaps;
    SReverbParam start;
    std::int64_t idleName; // the name strip's picture id of the type's name
};

extern const ReverbModel kRoom;
extern const ReverbModel kHall;
extern const HPX_J5VIndexInfo kIndexInfoList[];

struct SliderPlace {
    std::int64_t tag;
    YPoint at;
};
// Listed down the left column and then the right, not by tag; the name strip's picture rows follow
// this same order.
inline constexpr SliderPlace kSliders[] = {
    {kReverbTime, {95, 83}},  {kInitialDelay, {95, 97}}, {kHpf, {95, 111}},
    {kLpf, {95, 125}},        {kDiffusion, {95, 139}},   {kRoomSize, {227, 97}},
    {kHighRatio, {227, 111}}, {kLowRatio, {227, 125}},   {kDecay, {227, 139}}};
inline constexpr std::int64_t kSliderWidth = 64;
inline constexpr std::int64_t kSliderHeight = 14;

inline constexpr YRect kGraphRect{24, 10, 296, 57};
// The dot of column 0 and level 0. With a pitch of 4 pixels, column 59 starts at 51 + 236 = 287
// and level 8 at 45 - 32 = 13, both inside kGraphRect.
inline constexpr YRect kDotRect{51, 45, 54, 48};
inline constexpr std::int64_t kDotFrames = 8;
inline constexpr YRect kTypeNameRect{48, 68, 148, 80};
// Encloses both kNameRect and kValueRect, so redrawing it covers whatever the display showed
// before.
inline constexpr YRect kBackdropRect{193, 71, 286, 90};
inline constexpr YRect kNameRect{193, 71, 286, 80};
inline constexpr YRect kValueRect{194, 83, 285, 90};
// Holds no lower-case letters, and of the capitals only those the units need.
inline constexpr const char* kFontCharacters = "0123456789 .HKMSZ";

} // namespace reverb
