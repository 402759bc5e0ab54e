#pragma once

#include "console/maps/BlockParameterNames.h"
#include "console/maps/ModelPlaces.h"

#include <span>

// The instrument's part of the editor's vocabulary as data: every parameter block with its
// element, channels and model place, and the extra sets some of its parameters join.
namespace VocabularyTable {

using BlockParameterNames::ParamName;

inline constexpr int kPartCount = 16;
inline constexpr int kElementCount = 73;
inline constexpr short kEffectTypeParam = 3; // kTypeIndex of an effect block

// A block: its name and element (the first one of a numbered block, whose blocks 00 to
// numbers - 1 take consecutive elements), its channels 0 to channels - 1, its parameters and
// where they live. An effect block's kTypeIndex is registered as the block's type leaf.
struct Block {
    const char* name;
    short element;
    short channels;
    short numbers; // 0: not numbered
    std::span<const ParamName> params;
    ModelPlaces::Place place;
    bool effectBlock = false;
};

// Addresses that join a set: params of elements element to element + elements - 1, on
// channels 0 to channels - 1.
struct AddressSet {
    short element;
    short elements;
    short channels;
    std::span<const short> params;
};

// Leaves paired for voice mode: indexes from to from + count - 1 of the multi-side part stand
// for to ... of the counterpart.
struct IndexPairs {
    short from;
    short to;
    short count;
};
struct VoiceModePairs {
    ModelPlaces::Place multiSide;
    ModelPlaces::Place counterpart;
    short channels; // multi-side channel n pairs with counterpart n
    std::span<const IndexPairs> pairs;
};

// In registration order; every effect block before the voice-mode pairs.
std::span<const Block> blocks();
// Parameters handled as positions in their value lists.
std::span<const AddressSet> indexUsed();
// Parameters whose writes reach the model even when unchanged.
std::span<const AddressSet> forceUpdate();
// The model leaves exposed to the plug-in host (each under its own address's leaf).
std::span<const AddressSet> hostLeaves();
std::span<const VoiceModePairs> voiceModePairs();

} // namespace VocabularyTable
