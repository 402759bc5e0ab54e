/*
 * Gathers the nodes of a CoreModel that judge a voice content's foreign records and runs the exact
 * check with them. The overload taking a CoreModel supplies its voice 0 as scratch and adds a test
 * of the voice's texts.
 */
#include "cma/jobs/VoiceContentJudges.h"

#include "cma/model/CoreModel.h"
#include "cma/model/ModelImageCheck.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"

namespace CMA_vst_rack_qx {

VoiceRecordJudges voiceRecordJudges(CoreModel& models) {
    VoiceRecordJudges judges;
    if (MultiParameterModel* multi = models.multi()) {
        judges.reverb = &multi->reverb;
        judges.chorus = &multi->chorus;
        if (MultiParameterModel::PartNode* part = multi->part(0))
            judges.partEq = &part->eq;
    }
    if (ArpeggioParameterModel* arpeggio = models.arpeggio()) {
        judges.arpeggioCommon = &arpeggio->common();
        judges.arpeggioPart = arpeggio->part(0);
    }
    return judges;
}

bool isVoiceContentExact(const unsigned char* bytes, std::uint32_t size, CoreModel& scratch,
                         KeptVoiceRecords* kept) {
    // The text test must come second, as it reads the common node the first check fills. That node
    // is filled even for a common record already in kept.
    VoiceParameterModel* voice = scratch.voice(0);
    // The voice's name is in the scratch voice once its common record was judged.
    return voice && isVoiceContentExact(bytes, size, *voice, voiceRecordJudges(scratch), kept) &&
           holdsPrintableTexts(voice->common);
}

} // namespace CMA_vst_rack_qx
