/*
 * Resets parts of the system model to initial values, switches an element's correction and writes
 * the temporary voice file. The model operations fetch the model through models() on each call and
 * answer false without one, while the file operation needs just the content client. Signed
 * arguments are range-tested before they are cast to unsigned and used as an index.
 */
#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "cma/model/CoreModel.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/assistant/SystemSettingsPiece.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/OpenMode.h"

#include <span>
#include <string>

namespace {
constexpr int kPartCount = 16;
} // namespace

bool J5VAssistant_vst_rack_qx::initializeMicroTuning() {
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!set)
        return false;
    for (unsigned int t = 0; t < set->system()->getMicroTuningSum(); ++t)
        set->system()->microTuning(t)->initialize(false);
    return true;
}

// The limit comes from the model's own table count: with 8 tables, 7 is reset, while 8 and -1
// answer false with nothing changed.
bool J5VAssistant_vst_rack_qx::initializeMicroTuning(int table) {
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!set || table < 0 || static_cast<unsigned int>(table) >= set->system()->getMicroTuningSum())
        return false;
    set->system()->microTuning(static_cast<unsigned int>(table))->initialize(false);
    return true;
}

bool J5VAssistant_vst_rack_qx::initializeVoiceModeMasterParam() {
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!set)
        return false;
    set->system()->master().initialize(true);
    for (unsigned int i = 0; i < set->system()->getAudioInputPartSum(); ++i)
        set->system()->audioInputPart(i)->initialize(false);
    return true;
}

bool J5VAssistant_vst_rack_qx::initializeSystemSettings() {
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!set || !set->system())
        return false;
    // The visitor takes two callbacks: one for parameter blocks of which just the listed indexes
    // belong to the settings, one for nodes that are reset as a whole.
    SystemSettingsPiece::visit(
        *set,
        [](CMA_vst_rack_qx::ModelParams<unsigned char>& block,
           std::span<const unsigned int> indexes) {
            // Each index gets its own one-element range, so gaps in the list stay untouched:
            // indexes 2 and 5 give the ranges 2 to 2 and 5 to 5, and 3 and 4 keep their values.
            for (unsigned int index : indexes)
                block.setEach(index, index, false, [&](unsigned int i, unsigned char& value) {
                    // initial() takes no index, so the block's current index has to be moved to
                    // this parameter first; otherwise the value could be another parameter's.
                    block.setCurrentIndex(i);
                    value = block.initial();
                    return true;
                });
        },
        [](auto& whole) { whole.initialize(false); });
    return true;
}

bool J5VAssistant_vst_rack_qx::changeCorrectType(int part, int element, bool on) {
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!set || part < 0 || part >= kPartCount || element < 0)
        return false;
    CMA_vst_rack_qx::VoiceParameterModel* voice = set->voice(static_cast<unsigned int>(part));
    // The element limit is asked of the part's voice, so it can be tested only after part is known
    // to be valid. With 73 elements, 72 passes and 73 answers false.
    if (static_cast<unsigned int>(element) >= voice->getElementSum())
        return false;
    voice->element(static_cast<unsigned int>(element))->param8.changeCorrectType(on);
    return true;
}

bool J5VAssistant_vst_rack_qx::writeUserBankDataToVce(const void* data, unsigned int length) {
    ContSrv_vst_rack_qx::Work* w = work();
    // Null data is accepted with length 0: the file is still opened and closed, and a write of 0
    // bytes counts as whole.
    if (!w || (!data && length > 0))
        return false;
    std::string path;
    if (w->getDataFilePath(ContSrv_vst_rack_qx::ContType_Voice,
                           ContSrv_vst_rack_qx::ContentNumber_Temporary,
                           path) != ContSrv_vst_rack_qx::ContSrvResult_Success)
        return false;
    ContSrv_vst_rack_qx::DataFile* file =
        w->openDataFile(path.c_str(), ContSrv_vst_rack_qx::OpenMode_Write);
    if (!file)
        return false;
    const bool whole = file->fwrite(data, length) == length;
    // The close is a statement of its own, not part of the && below, so that a short write can't
    // skip it: if 6 of 10 bytes are written, the file is still closed and the answer is false.
    const bool closed = w->closeDataFile(file, ContSrv_vst_rack_qx::ContType_Voice) ==
                        ContSrv_vst_rack_qx::ContSrvResult_Success;
    return whole && closed;
}
