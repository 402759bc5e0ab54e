// Voice numbering, aliases of the current content and the voice lists.
#include "contsrv/content/ContentNaming.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/Interface.h"

namespace ContSrv_vst_rack_qx {

using namespace ModelSrv_vst_rack_qx;

namespace {
// Limit for the sample voices of all contents together; getUnusedSampleVoiceNumber checks it
// besides the capacity of the single content.
constexpr unsigned int totalSampleVoices = 1024;

// Numbers of the sample and mixing voices of every multi template, song and pattern: bits 0 to
// 6 and 8 to 14 vary, bit 7 tells a mixing voice.
bool isSampleVoiceOfAnyContent(unsigned int number) {
    // The mask drops the bits that may vary and keeps bit 7 and everything from bit 15 up.
    // 0x3F8105 reduces to 0x3F8000 and matches; 0x3F8185 keeps bit 7, reduces to 0x3F8080 and does
    // not.
    return (number & ~0x7F7Fu) == 0x3F8000u;
}
} // namespace

// Slot 0 holds the mixing offset and slot 1 the sample offset; currentOffsets reads them back in
// the same order. Neither helper tests model, so callers must have ruled out null first.
void Interface::setCurrentOffsets(const VoiceOffsets& offsets) {
    model->voiceOffset.set(offsets.mixing, 0, false);
    model->voiceOffset.set(offsets.sample, 1, false);
}

VoiceOffsets Interface::currentOffsets() {
    VoiceOffsets offsets{0, 0};
    model->voiceOffset.get(offsets.mixing, 0, false);
    model->voiceOffset.get(offsets.sample, 1, false);
    return offsets;
}

// Multis and songs share one offset calculation, which is why setCurrentSongNumber simply forwards
// here. All the setCurrent methods overwrite the same pair of offsets, so the last call decides
// how aliases are resolved.
unsigned int Interface::setCurrentMultiNumber(unsigned int number) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    setCurrentOffsets(voiceOffsetsForMultiOrSong(number));
    return ContSrvResult_Success;
}

unsigned int Interface::setCurrentSongNumber(unsigned int number) {
    return setCurrentMultiNumber(number);
}

unsigned int Interface::setCurrentPatternNumber(unsigned int number) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    setCurrentOffsets(voiceOffsetsForPattern(number));
    return ContSrvResult_Success;
}

unsigned int Interface::setCurrentPresetSongNumber(unsigned int number) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    setCurrentOffsets(voiceOffsetsForPresetSong(number));
    return ContSrvResult_Success;
}

unsigned int Interface::setCurrentPresetMultiNumber(unsigned int number) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    setCurrentOffsets(voiceOffsetsForPresetMulti(number));
    return ContSrvResult_Success;
}

unsigned int Interface::setCurrentInitialMultiNumber(unsigned int number) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    setCurrentOffsets(voiceOffsetsForInitialMulti(number));
    return ContSrvResult_Success;
}

unsigned int Interface::getVoiceContentNumber(unsigned int number) {
    if (model == nullptr) {
        // The return value is a voice number, not a result code, so without a model the number
        // goes back unresolved.
        return number;
    }
    return resolveVoiceAlias(currentOffsets(), number);
}

// Appends to list without clearing it. Voices outside the sequencer range keep their own number.
// Inside it, only those of the current content are listed, under their alias, and the voices of
// other contents are left out.
unsigned int Interface::getVoiceInfoList(VoiceList& voices, std::vector<_ContentInfo>& list) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    const VoiceOffsets offsets = currentOffsets();
    // The alias range moved up by the current offset gives the real numbers of the current
    // content. A voice at VoiceRange_CurrentSample.first + offsets.sample is therefore listed as
    // VoiceRange_CurrentSample.first.
    const VoiceNumberRange sampleWindow{VoiceRange_CurrentSample.first + offsets.sample,
                                        VoiceRange_CurrentSample.last + offsets.sample};
    const VoiceNumberRange mixingWindow{VoiceRange_CurrentMixing.first + offsets.mixing,
                                        VoiceRange_CurrentMixing.last + offsets.mixing};
    for (ModelPart* voice : voices.getChildren()) {
        // The cast is unchecked: it relies on every child of a voice list being a Content.
        auto& node = *static_cast<Content*>(voice);
        const unsigned int number = readContentNumber(node);
        unsigned int listed = number;
        if (VoiceRange_Sequencer.contains(number)) {
            if (sampleWindow.contains(number)) {
                listed = number - offsets.sample;
            } else if (mixingWindow.contains(number)) {
                listed = number - offsets.mixing;
            } else {
                continue;
            }
        }
        list.emplace_back();
        readContent(node, list.back());
        // Set after readContent has filled the record, so that the alias is the number that
        // remains.
        list.back().contentNumber = listed;
    }
    return ContSrvResult_Success;
}

// Unlike getVoiceInfoList, this ignores the current offsets: sample voices of every content are
// appended as readContent delivers them, with no alias put in.
unsigned int Interface::getSampleVoiceInfoList(VoiceList& voices, std::vector<_ContentInfo>& list) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    for (ModelPart* voice : voices.getChildren()) {
        auto& node = *static_cast<Content*>(voice);
        if (isSampleVoiceOfAnyContent(readContentNumber(node))) {
            list.emplace_back();
            readContent(node, list.back());
        }
    }
    return ContSrvResult_Success;
}

// Depends on sizes and the arguments alone, so it needs no model; the same holds for
// getSampleVoiceNumber.
unsigned int Interface::getMixingVoiceNumber(_ContType type, unsigned int index,
                                             unsigned int part) {
    return mixingVoiceNumberOf(sizes, type, index, part);
}

unsigned int Interface::getSampleVoiceNumber(_ContType type, unsigned int index,
                                             unsigned int sample) {
    return sampleVoiceNumberOf(sizes, type, index, sample);
}

unsigned int Interface::getMixingVoiceCapacity(_ContType type) {
    return mixingVoiceCapacityOf(type);
}

unsigned int Interface::getSampleVoiceCapacity(_ContType type) {
    return sampleVoiceCapacityOf(type);
}

unsigned int Interface::getContentsCapacity(_ContType type) {
    return contentsCapacityOf(type);
}

unsigned int Interface::getVoiceContentNumberLimit(unsigned int voiceType, unsigned int selector,
                                                   unsigned int& first, unsigned int& last) {
    const VoiceNumberRange range = voiceContentNumberLimitOf(voiceType, selector);
    first = range.first;
    last = range.last;
    return ContSrvResult_Success;
}

// Counts the user voices in the sequencer range, leaving out the one numbered excludedNumber.
// Without a model the two counters are not touched; otherwise they restart from 0.
unsigned int Interface::getSequencerVoiceSum(unsigned int& mixing, unsigned int& sample,
                                             unsigned int excludedNumber) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    mixing = 0;
    sample = 0;
    for (ModelPart* voice : model->userVoices.getChildren()) {
        const unsigned int number = readContentNumber(*static_cast<Content*>(voice));
        if (VoiceRange_Sequencer.contains(number) && number != excludedNumber) {
            // The conditional yields a reference to one of the two counters, and the increment
            // acts on that one.
            ++((number & VoiceNumber_MixingBit) != 0 ? mixing : sample);
        }
    }
    return ContSrvResult_Success;
}

namespace {
// The window of voice numbers of one content (or of every content of its kind); false for a type
// without sequencer voices.
bool sequencerWindow(_ContType type, unsigned int index, VoiceNumberRange& window) {
    // Each content owns a block of 256 numbers: song 2 has 0x3F8200 to 0x3F82FF, pattern 2 has
    // 0x3FC200 to 0x3FC2FF. The index is not checked here; the two bases lie 64 blocks apart, so
    // song indexes 0 to 63 stay below the patterns.
    const bool all = index == ContentNumber_All;
    switch (type) {
    case ContType_Void:
        window = VoiceRange_Sequencer;
        return true;
    case ContType_MultiTemplate:
        window = all ? VoiceRange_Sequencer
                     : VoiceNumberRange{0x3F8000 + index * 256, 0x3F8000 + index * 256 + 0xFF};
        return true;
    case ContType_Song:
        window = all ? VoiceRange_MultiOrSong
                     : VoiceNumberRange{0x3F8000 + index * 256, 0x3F8000 + index * 256 + 0xFF};
        return true;
    case ContType_Pattern:
        window = all ? VoiceRange_Pattern
                     : VoiceNumberRange{0x3FC000 + index * 256, 0x3FC000 + index * 256 + 0xFF};
        return true;
    default:
        return false;
    }
}
} // namespace

unsigned int Interface::getSequencerVoiceSum(unsigned int& mixing, unsigned int& sample,
                                             _ContType type, unsigned int index) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    VoiceNumberRange window{};
    // An unsupported type is refused before the counters are reset, so they keep the caller's
    // values.
    if (!sequencerWindow(type, index, window)) {
        return ContSrvResult_BadArgument;
    }
    mixing = 0;
    sample = 0;
    for (ModelPart* voice : model->userVoices.getChildren()) {
        const unsigned int number = readContentNumber(*static_cast<Content*>(voice));
        if (window.contains(number)) {
            ++((number & VoiceNumber_MixingBit) != 0 ? mixing : sample);
        }
    }
    return ContSrvResult_Success;
}

// Adds to numbers without clearing it. The numbers are positions within a content, so with
// ContentNumber_All a position used by several contents appears once.
unsigned int Interface::getSampleVoiceContainer(_ContType type, unsigned int index,
                                                std::set<unsigned int>& numbers) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    VoiceNumberRange window{};
    // sequencerWindow also accepts ContType_Void and ContType_MultiTemplate, so these must be
    // ruled out separately.
    if ((type != ContType_Song && type != ContType_Pattern) ||
        !sequencerWindow(type, index, window)) {
        return ContSrvResult_BadArgument;
    }
    for (ModelPart* voice : model->userVoices.getChildren()) {
        const unsigned int number = readContentNumber(*static_cast<Content*>(voice));
        if (window.contains(number) && (number & VoiceNumber_MixingBit) == 0) {
            // Keeps the low seven bits, the position inside the block: 0x3F8205 becomes 5.
            numbers.insert(number & 127);
        }
    }
    return ContSrvResult_Success;
}

// The size of numbers on entry says how many positions are wanted; on success they are filled in
// with the lowest free ones, in ascending order. With 0 and 2 in use and three wanted, the result
// is 1, 3, 4 if the capacity allows. On any error the vector stays unchanged.
unsigned int Interface::getUnusedSampleVoiceNumber(_ContType type, unsigned int index,
                                                   std::vector<unsigned int>& numbers) {
    unsigned int mixing = 0;
    unsigned int sample = 0;
    // ContType_Void selects the whole sequencer range, so sample counts the voices of all
    // contents, not just of this one.
    unsigned int result = getSequencerVoiceSum(mixing, sample, ContType_Void, ContentNumber_All);
    if (result != ContSrvResult_Success) {
        return result;
    }
    const std::size_t wanted = numbers.size();
    // With 1023 sample voices present, one more fits, while two would make 1025 and are refused.
    if (sample + wanted > totalSampleVoices) {
        return ContSrvResult_NoRoomForVoices;
    }
    std::set<unsigned int> used;
    result = getSampleVoiceContainer(type, index, used);
    if (result != ContSrvResult_Success) {
        return result;
    }
    const unsigned int capacity = sampleVoiceCapacityOf(type);
    // This check guarantees that the loop below finds enough free positions, so it never ends with
    // part of numbers unfilled.
    if (used.size() + wanted > capacity) {
        return ContSrvResult_NoRoomForVoices;
    }
    std::size_t filled = 0;
    for (unsigned int candidate = 0; candidate < capacity && filled < wanted; ++candidate) {
        if (used.count(candidate) == 0) {
            numbers[filled++] = candidate;
        }
    }
    return ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
