#include "cma/jobs/VoiceContentCheck.h"

#include "cma/jobs/ContentLayout.h"
#include "cma/model/ModelImageCheck.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace CMA_vst_rack_qx {

namespace {

using ModelSrv_vst_rack_qx::ModelPart;

// The common parameter that counts a voice's elements.
constexpr unsigned int kElementSumIndex = 22;

// The bytes of a content file, read front to back; every field is checked against what is left.
class RecordReader {
public:
    RecordReader(const unsigned char* bytes, std::uint32_t size, VoiceParameterModel& voice,
                 KeptVoiceRecords* kept)
        : bytes_(bytes), size_(size), voice_(voice), kept_(kept) {}

    bool atEnd() const { return at_ == size_; }
    // The next record's bytes, unjudged.
    bool take(const unsigned char*& image, std::uint32_t& length) {
        if (!readU32(length) || length > size_ - at_)
            return false;
        image = bytes_ + at_;
        at_ += length;
        return true;
    }
    bool readU32(std::uint32_t& value) {
        if (size_ - at_ < 4)
            return false;
        const unsigned char* p = bytes_ + at_;
        value = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                (std::uint32_t{p[2]} << 8) | p[3];
        at_ += 4;
        return true;
    }
    // The next record (its length, then that many bytes); node, when given, checks it (pos
    // tells which record of the layout it is). exact: the record is as long as its node.
    bool record(ModelPart* node, unsigned int pos, bool exact = false) {
        std::uint32_t length = 0;
        if (!readU32(length) || length > size_ - at_)
            return false;
        const unsigned char* image = bytes_ + at_;
        at_ += length;
        if (exact && (node == nullptr ||
                      length != node->getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All)))
            return false;
        // A record shorter than its node is passed over by the voice's readers.
        if (node == nullptr ||
            length < node->getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All))
            return true;
        if (!kept_)
            return holdsKeptValues(*node, image, length);
        std::string key{static_cast<char>(pos), static_cast<char>(voice_.currentVoiceType())};
        key.append(reinterpret_cast<const char*>(image), length);
        // A kept common record still goes into the scratch voice: its type rules the rest.
        if (kept_->contains(key))
            return takeImage(*node, image, length);
        if (!holdsKeptValues(*node, image, length))
            return false;
        kept_->add(std::move(key));
        return true;
    }

private:
    const unsigned char* bytes_;
    std::uint32_t size_;
    VoiceParameterModel& voice_;
    KeptVoiceRecords* kept_;
    std::uint32_t at_ = 0;
};

// The node of the voice that takes the record at pos and is judged; null for the records of
// other models and for element slots the stored voice type does not use.
ModelPart* voiceNode(VoiceParameterModel& voice, unsigned int pos, unsigned int index) {
    switch (pos) {
    case JobTools::SearchPos_Common:
        return &voice.common;
    case JobTools::SearchPos_Insertion:
        return &voice.insertion;
    case JobTools::SearchPos_Element:
        return index < voice.usedElementSum(voice.currentVoiceType()) ? voice.element(index)
                                                                      : nullptr;
    case kUnnamedRecord:
        return &voice.audition;
    default:
        return nullptr;
    }
}

// The record of another model's node a voice carries: a placeholder of zeros, as a voice stored
// without that model's data has it, or values the node keeps.
bool otherRecordKept(ModelPart& node, const unsigned char* image, std::uint32_t length) {
    bool zeros = true;
    for (std::uint32_t i = 0; i < length && zeros; ++i)
        zeros = image[i] == 0;
    return zeros || holdsKeptValues(node, image, length);
}

ModelPart* otherNode(const VoiceRecordJudges& others, unsigned int pos) {
    switch (pos) {
    case JobTools::SearchPos_Reverb:
        return others.reverb;
    case JobTools::SearchPos_Chorus:
        return others.chorus;
    case JobTools::SearchPos_PartEq:
        return others.partEq;
    case JobTools::SearchPos_ArpeggioCommon:
        return others.arpeggioCommon;
    case JobTools::SearchPos_ArpeggioPart:
        return others.arpeggioPart;
    default:
        return nullptr;
    }
}

} // namespace

bool isVoiceContentExact(const unsigned char* bytes, std::uint32_t size,
                         VoiceParameterModel& scratch, const VoiceRecordJudges& others,
                         KeptVoiceRecords* kept) {
    if (bytes == nullptr || size == 0)
        return false;
    RecordReader reader(bytes, size, scratch, kept);
    std::uint32_t count = 0;
    for (const LayoutStep& step : kVoiceLayout) {
        switch (step.kind) {
        case LayoutStep::Record: {
            // Older data ends before the audition; nothing follows it.
            if (step.pos == kUnnamedRecord && reader.atEnd())
                return true;
            ModelPart* node = otherNode(others, step.pos);
            if (node != nullptr) {
                const unsigned char* image = nullptr;
                std::uint32_t length = 0;
                if (!reader.take(image, length) ||
                    length != node->getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All) ||
                    !otherRecordKept(*node, image, length))
                    return false;
                break;
            }
            if (!reader.record(voiceNode(scratch, step.pos, 0), step.pos, true))
                return false;
            break;
        }
        case LayoutStep::Count: {
            // As many elements as the common record says the voice has.
            const auto* common = static_cast<const unsigned char*>(scratch.common.param8.image());
            if (!reader.readU32(count) || common == nullptr ||
                count != std::min<std::uint32_t>(common[kElementSumIndex], scratch.getElementSum()))
                return false;
            break;
        }
        case LayoutStep::Run: {
            const std::uint32_t length = step.fixedLength != 0 ? step.fixedLength : count;
            for (std::uint32_t i = 0; i < length; ++i)
                if (!reader.record(voiceNode(scratch, step.pos, i), step.pos, true))
                    return false;
            break;
        }
        }
    }
    return reader.atEnd();
}

bool isVoiceImageKept(const unsigned char* image, std::uint32_t size,
                      VoiceParameterModel& scratch) {
    if (size != scratch.getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All) ||
        !takeImage(scratch, image, size))
        return false;
    // The slots the voice's type leaves unused go into the live voice with the rest of the image
    // when its mode comes back, and are sent and shown once a drum voice uses them.
    for (unsigned int e = 0; e < scratch.getElementSum(); ++e)
        if (!holdsKeptValues(*scratch.element(e)))
            return false;
    // The bytes between the nodes' values hold nothing: the voice drops them, and the editor
    // writes zeros there.
    std::vector<unsigned char> back(size, 0);
    if (scratch.serialize(back.data(), ModelSrv_vst_rack_qx::ModelPartIndex_All) == 0 ||
        std::memcmp(back.data(), image, size) != 0)
        return false;
    return holdsKeptValues(scratch.common) && holdsKeptValues(scratch.insertion) &&
           holdsKeptValues(scratch.audition);
}

bool isVoiceContentWhole(const unsigned char* bytes, std::uint32_t size,
                         VoiceParameterModel& scratch, KeptVoiceRecords* kept) {
    if (size == 0)
        return true;
    if (bytes == nullptr)
        return false;
    RecordReader reader(bytes, size, scratch, kept);
    std::uint32_t count = 0;
    for (const LayoutStep& step : kVoiceLayout) {
        switch (step.kind) {
        case LayoutStep::Record:
            // The audition comes last, and older data ends before it.
            if (step.pos == kUnnamedRecord && reader.atEnd())
                return true;
            if (!reader.record(voiceNode(scratch, step.pos, 0), step.pos))
                return false;
            break;
        case LayoutStep::Count:
            if (!reader.readU32(count))
                return false;
            break;
        case LayoutStep::Run: {
            const std::uint32_t length = step.fixedLength != 0 ? step.fixedLength : count;
            // Each record takes at least its four length bytes, so an outsized count ends with
            // the data.
            for (std::uint32_t i = 0; i < length; ++i)
                if (!reader.record(voiceNode(scratch, step.pos, i), step.pos))
                    return false;
            break;
        }
        }
    }
    return true;
}

} // namespace CMA_vst_rack_qx
