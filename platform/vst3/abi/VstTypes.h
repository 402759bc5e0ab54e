#pragma once

#include <cstdint>

// The basic types and result codes that cross the VST 3 binary interface on Linux. Sizes are
// fixed by the hosts' compilers, so each is checked here.
namespace Steinberg {

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

using tresult = int32;
// A one-byte truth value; the C++ bool is passed only where an operation declares bool.
using TBool = uint8;
// UTF-16, never wchar_t (four bytes on Linux).
using char16 = char16_t;
using TChar = char16;
using FIDString = const char*;
// A 16-byte identifier as it travels: a pointer to its bytes.
using TUID = char[16];

// Texts of 128 UTF-16 units with their terminator: 256 bytes.
using String128 = TChar[128];

// Result codes on Linux and macOS (Windows uses COM values for 2 to 6 and -1).
enum : tresult {
    kResultOk = 0,
    kResultTrue = kResultOk,
    kResultFalse = 1,
    kInvalidArgument = 2,
    kNotImplemented = 3,
    kInternalError = 4,
    kNotInitialized = 5,
    kOutOfMemory = 6,
    kNoInterface = -1,
};

static_assert(sizeof(tresult) == 4);
static_assert(sizeof(TBool) == 1);
static_assert(sizeof(TChar) == 2);
static_assert(sizeof(String128) == 256);
static_assert(sizeof(TUID) == 16);

namespace Vst {

using ParamID = uint32;
using ParamValue = double;
using UnitID = int32;
using ProgramListID = int32;
using MediaType = int32;
using BusDirection = int32;
using BusType = int32;
using IoMode = int32;
using SpeakerArrangement = uint64;
using Sample32 = float;
using Sample64 = double;
using SampleRate = double;
using TSamples = int64;

// "No parameter" for an id; valid ids go up to 0x7FFFFFFF.
inline constexpr ParamID kNoParamId = 0xFFFFFFFF;
// Units and program lists: the root unit, and "none" for a parent or a list.
inline constexpr UnitID kRootUnitId = 0;
inline constexpr UnitID kNoParentUnitId = -1;
inline constexpr ProgramListID kNoProgramListId = -1;

enum MediaTypes : int32 { kAudio = 0, kEvent = 1 };
enum BusDirections : int32 { kInput = 0, kOutput = 1 };
enum BusTypes : int32 { kMain = 0, kAux = 1 };
enum BusFlags : uint32 { kDefaultActive = 1 };

enum ProcessModes : int32 { kRealtime = 0, kPrefetch = 1, kOffline = 2 };
enum SymbolicSampleSizes : int32 { kSample32 = 0, kSample64 = 1 };

namespace SpeakerArr {
inline constexpr SpeakerArrangement kEmpty = 0;
inline constexpr SpeakerArrangement kMono = SpeakerArrangement{1} << 19;
inline constexpr SpeakerArrangement kStereo = 3;
} // namespace SpeakerArr

// Flags of restartComponent.
enum RestartFlags : int32 {
    kReloadComponent = 1,
    kIoChanged = 2,
    kParamValuesChanged = 4,
    kLatencyChanged = 8,
};

// Knob modes of IEditController2.
enum KnobModes : int32 { kCircularMode = 0, kRelativCircularMode = 1, kLinearMode = 2 };

} // namespace Vst
} // namespace Steinberg
