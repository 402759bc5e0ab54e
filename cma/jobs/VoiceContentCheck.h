#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

namespace ModelSrv_vst_rack_qx {
class ModelPart;
}

namespace CMA_vst_rack_qx {

class VoiceParameterModel;

// The records a run of voice checks has already found kept, each with the node it went to and
// the voice type it was judged for, which is all its verdict depends on: the voices of one file
// share most of their records (elements, insertions, auditions), and each is judged once.
class KeptVoiceRecords {
public:
    bool contains(const std::string& key) const { return kept_.count(key) != 0; }
    void add(std::string key) { kept_.insert(std::move(key)); }

private:
    std::unordered_set<std::string> kept_;
};

// Whether the bytes of a voice content file are a whole voice that a voice model takes as it
// is: every record of the voice layout lies inside the bytes (the audition record may be
// missing, as from older data, and bytes may follow it), and each record the voice itself takes
// (its common, insertion, element and audition records), where it is at least as long as the
// node it goes to, holds only values that node keeps (holdsKeptValues); element records past
// the slots the voice's type uses are passed over as the slots are. The records that belong
// to the multi and the arpeggio are placeholders when the voice was stored in another mode, so
// only their lengths count. No bytes at all is an empty slot, which is whole. scratch is a voice
// model nothing else uses (a temporary model's, with room for the elements a voice can have):
// the records are copied into it.
// kept, when given, remembers the records found kept across calls with one scratch voice.
bool isVoiceContentWhole(const unsigned char* bytes, std::uint32_t size,
                         VoiceParameterModel& scratch, KeptVoiceRecords* kept = nullptr);
// The nodes that judge the records a voice content carries for other models (the multi's
// reverb and chorus, a multi part's EQ, the arpeggio's common and part); nodes of a temporary
// model nothing else uses. A null node takes no record.
struct VoiceRecordJudges {
    ModelSrv_vst_rack_qx::ModelPart* reverb = nullptr;
    ModelSrv_vst_rack_qx::ModelPart* chorus = nullptr;
    ModelSrv_vst_rack_qx::ModelPart* partEq = nullptr;
    ModelSrv_vst_rack_qx::ModelPart* arpeggioCommon = nullptr;
    ModelSrv_vst_rack_qx::ModelPart* arpeggioPart = nullptr;
};

// Whether the bytes are a voice content exactly as the editor writes one: every record of the
// voice layout as long as its node, the element count the one the common record gives, the
// voice's own records holding values their nodes keep, the other models' records zeros (the
// placeholder of a voice stored without them) or values the others' nodes keep, and nothing
// after the audition (which older data lacks). No bytes at all is refused.
bool isVoiceContentExact(const unsigned char* bytes, std::uint32_t size,
                         VoiceParameterModel& scratch, const VoiceRecordJudges& others,
                         KeptVoiceRecords* kept = nullptr);
// Whether a voice model's memory image holds only values the voice keeps: its common,
// insertion and audition nodes and every element slot, those its own voice type leaves unused
// included (the voice takes them with the image), and zeros in the bytes between the nodes'
// values, as the editor writes them. The image is copied into scratch; false for one of another
// size.
bool isVoiceImageKept(const unsigned char* image, std::uint32_t size, VoiceParameterModel& scratch);

} // namespace CMA_vst_rack_qx
