// The checks, loads and stores around a bulk dump received from the instrument.
#include "cma/jobs/JobTools.h"

#include "cma/assistant/RecevedMidiCtrlManagementTool.h"
#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobSupport.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/model/voice/VoiceParameterModel.h"

#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

namespace {

// Targets: the address middle byte of a bulk header.
constexpr unsigned char Target_EditVoice = 0x0F;
constexpr unsigned char Target_PresetDrum = 0x20;
constexpr unsigned char Target_GmDrum = 0x21;
constexpr unsigned char Target_UserDrum = 0x28;
constexpr unsigned char Target_EditDrum = 0x2F;
constexpr unsigned char Target_MultiPart = 0x30;
constexpr unsigned char Target_MixingVoice = 0x31;
constexpr unsigned char Target_EditMulti = 0x5F;

// Address high bytes of the blocks.
constexpr unsigned char Block_Header = 0x0E;
constexpr unsigned char Block_Footer = 0x0F;

// Marks a row without a fixed LSB. The value differs from the fixed LSBs in the table, which go no
// higher than 60.
constexpr unsigned char noBank = 0xFF;

// A voice bank target and the bank it names.
struct VoiceBankTarget {
    unsigned char target;
    unsigned char msb;
    unsigned char lsb; // noBank: the target byte is the LSB
    // Exclusive upper bound for the program number: with 16, the numbers 0 to 15 pass and 16 gives
    // Result_NumberOutOfRange.
    unsigned char programs;
    // Looked at when storing, not when checking or loading. A dump aimed at a row with false
    // passes checkBulkCtrlTarget and is turned down with Result_NotHandled at the store.
    bool storable;
};
// Rows are found by target and not by index, so a gap such as 0x08 needs no filler row. A target
// may appear once, because the search stops at the first match.
constexpr VoiceBankTarget voiceBankTargets[] = {
    {0x00, 63, noBank, 128, false},
    {0x01, 63, noBank, 128, false},
    {0x02, 63, noBank, 128, false},
    {0x03, 63, noBank, 128, false},
    {0x04, 63, noBank, 128, false},
    {0x05, 63, noBank, 128, false},
    {0x06, 63, noBank, 128, false},
    {0x07, 63, noBank, 128, false},
    {0x09, 0, 0, 128, false},
    {0x0A, 63, 8, 128, true},
    {0x0B, 63, 9, 128, true},
    {0x0C, 63, 10, 128, true},
    {Target_PresetDrum, 63, 32, 64, false},
    {Target_GmDrum, 127, 0, 1, false},
    {Target_UserDrum, 63, 40, 32, true},
    {Target_MixingVoice, 63, 60, 16, true},
};

// Returns a pointer into the constant table, so callers have nothing to free. Null is an ordinary
// answer: the target is an edit buffer, a part or an unknown value, and the caller handles it
// separately.
const VoiceBankTarget* voiceBankTarget(unsigned char target) {
    for (const VoiceBankTarget& row : voiceBankTargets) {
        if (row.target == target) {
            return &row;
        }
    }
    return nullptr;
}

// Target 0x03 with number 5 asks for MSB 63, LSB 3, program 5; target 0x0B has the fixed LSB 9 and
// asks for 63, 9, 5. The number is not range checked here, so checkBulkCtrlTarget has to pass
// first.
unsigned int voiceNumberOf(const VoiceBankTarget& row, unsigned char number) {
    return JobTools::getVoiceContentNumber(row.msb, row.lsb == noBank ? row.target : row.lsb,
                                           number);
}

bool partIsDrum(JobTools& tools, unsigned int part) {
    return voiceTypeOfPart(tools, part) == VoiceParameterModel::VoiceType_Drum;
}

// "Mode Edit/Compare" at compare, and with store also "Store Compare Flag" set.
bool voiceCompared(JobTools& tools, unsigned int part, bool withStore) {
    AdditionalParameterModel* additional = tools.additionalModel();
    auto* node = additional != nullptr ? additional->voice.part(part) : nullptr;
    // A missing model or part node counts as not compared, so it does not block a dump.
    if (node == nullptr) {
        return false;
    }
    // Data blocks ask with withStore, checkBulkCtrlTarget without it. A part whose store flag is 1
    // while its mode is not at compare therefore passes the header and is refused at its data
    // blocks.
    return valueOf<unsigned char>(node->param8, ADD::VoicePart_ModeEditCompare) ==
               EditFlag_Compare ||
           (withStore &&
            valueOf<unsigned char>(node->param8, ADD::VoicePart_StoreCompareFlag) == 1);
}

// Multi counterpart of voiceCompared. One pair of flags covers the whole multi, so no part is
// passed.
bool multiCompared(JobTools& tools, bool withStore) {
    AdditionalParameterModel* additional = tools.additionalModel();
    if (additional == nullptr) {
        return false;
    }
    return valueOf<unsigned char>(additional->multi.param8, ADD::Multi_ModeEditCompare) ==
               EditFlag_Compare ||
           (withStore &&
            valueOf<unsigned char>(additional->multi.param8, ADD::Multi_StoreCompareFlag) == 1);
}

// The edit buffer of the voice state, of the given voice type.
unsigned int editVoiceCheck(JobTools& tools, bool drum, bool withStore) {
    // The order decides which reason is reported: in the wrong state with a compare pending, the
    // answer is Result_WrongState.
    if (!tools.isStateVoice()) {
        return JOB::Result_WrongState;
    }
    // Keeps drum data out of a normal voice and the reverse: Target_EditDrum with a normal voice
    // on part 0 ends here.
    if (partIsDrum(tools, 0) != drum) {
        return JOB::Result_OtherVoiceType;
    }
    if (voiceCompared(tools, 0, withStore)) {
        return JOB::Result_CompareOrStore;
    }
    return JOB::Result_Done;
}

} // namespace

// Common gate for headers, footers, loads and stores. It judges the pair against the present state
// and records nothing, so the same pair can pass at the header and fail later if the state or
// compare mode has changed. Bank targets are settled by the table, the others by the switch.
unsigned int JobTools::checkBulkCtrlTarget(unsigned char target, unsigned char number) {
    if (const VoiceBankTarget* row = voiceBankTarget(target)) {
        if (target == Target_MixingVoice && !isStateMulti()) {
            return JOB::Result_WrongState;
        }
        return number < row->programs ? JOB::Result_Done : JOB::Result_NumberOutOfRange;
    }
    switch (target) {
    case Target_EditVoice:
    case Target_EditDrum: {
        const unsigned int result = editVoiceCheck(*this, target == Target_EditDrum, false);
        if (result != JOB::Result_Done) {
            return result;
        }
        return number == 0 ? JOB::Result_Done : JOB::Result_NumberOutOfRange;
    }
    case Target_MultiPart:
        if (!isStateMulti()) {
            return JOB::Result_WrongState;
        }
        // The range is tested before the compare query because number serves there as a part
        // index; 15 is the last one accepted.
        if (number >= 16) {
            return JOB::Result_NumberOutOfRange;
        }
        return voiceCompared(*this, number, false) ? JOB::Result_CompareOrStore : JOB::Result_Done;
    case Target_EditMulti:
        if (!isStateMulti()) {
            return JOB::Result_WrongState;
        }
        if (multiCompared(*this, false)) {
            return JOB::Result_CompareOrStore;
        }
        return number == 0 ? JOB::Result_Done : JOB::Result_NumberOutOfRange;
    default:
        return JOB::Result_Failed;
    }
}

// Judges one block of a dump by its address. The header leaves target and number in
// receivedControl_, the data blocks are judged against them, and the footer must repeat them
// before they are cleared, so the blocks have to come in that order.
unsigned int JobTools::checkModeForReceivedSysExBulk(TemporaryCoreModel* /*model*/,
                                                     unsigned char high, unsigned char mid,
                                                     unsigned char low) {
    RecevedMidiCtrlManagementTool* control = receivedControl_;
    // Read before the switch, so that the footer still sees the target its header left.
    const unsigned char target = control != nullptr ? control->getBulkCtrlTarget()
                                                    : RecevedMidiCtrlManagementTool::NoBulkTarget;
    switch (high) {
    case 0x00:
    case 0x0C:
    case 0x11:
    case 0x51:
    case 0x70:
    case 0x71:
        return JOB::Result_Done;
    case 0x0A:
    case 0x0D:
    case 0x61:
    case 0x62:
    case 0x63:
    case 0x64:
    case 0x65:
        return JOB::Result_NotHandled;
    case Block_Header: {
        const unsigned int result = checkBulkCtrlTarget(mid, low);
        // Recorded even if the check refused the target, so the following blocks are judged
        // against this header and not an earlier one.
        if (control != nullptr) {
            control->setBulkCtrlTarget(mid, low);
        }
        return result;
    }
    case Block_Footer: {
        unsigned int result = checkBulkCtrlTarget(mid, low);
        // Tested after a successful check, so a more precise refusal is kept. A header 0x0A with
        // number 5 closed by a footer 0x0A with number 6 gives Result_OutOfRange.
        if (result == JOB::Result_Done &&
            (control == nullptr || mid != target || low != control->getBulkCtrlNumber())) {
            result = JOB::Result_OutOfRange;
        }
        // Clearing has to follow the comparison above, which still needs the stored number. It
        // happens on refusal too, since the footer ends the dump either way.
        if (control != nullptr) {
            control->clearBulkCtrlTarget();
        }
        return result;
    }
    case 0x36:
    case 0x37:
    case 0x38:
    case 0x39:
        if (target != Target_EditMulti) {
            return JOB::Result_Failed;
        }
        if (!isStateMulti()) {
            return JOB::Result_WrongState;
        }
        return multiCompared(*this, true) ? JOB::Result_CompareOrStore : JOB::Result_Done;
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x46:
    case 0x47: {
        // Splits the case group: 0x46 and 0x47 carry drum data, 0x40 to 0x42 normal voice data.
        const bool drum = high >= 0x46;
        if (target == (drum ? Target_EditDrum : Target_EditVoice)) {
            return editVoiceCheck(*this, drum, true);
        }
        if (target == Target_MixingVoice) {
            if (!isStateMulti()) {
                return JOB::Result_WrongState;
            }
            // A mixing voice needs a free place: 15 used of 16 passes, 16 of 16 is full. A failed
            // query is reported on its own, because counts left at 0 and 0 would read as full.
            unsigned int used = 0;
            unsigned int capacity = 0;
            if (work_ == nullptr ||
                work_->getMixingVoiceSum(ContSrv_vst_rack_qx::ContType_MultiTemplate,
                                         ContSrv_vst_rack_qx::ContentNumber_All, used,
                                         capacity) != ContSrv_vst_rack_qx::ContSrvResult_Success) {
                return JOB::Result_ContentServiceFailed;
            }
            return used < capacity ? JOB::Result_Done : JOB::Result_MixingVoiceFull;
        }
        if (target == Target_MultiPart) {
            if (!isStateMulti()) {
                return JOB::Result_WrongState;
            }
            const unsigned char part = control != nullptr ? control->getBulkCtrlNumber() : 0;
            return voiceCompared(*this, part, true) ? JOB::Result_CompareOrStore : JOB::Result_Done;
        }
        return JOB::Result_Done;
    }
    default:
        return JOB::Result_Failed;
    }
}

// Checks the target again, as the state may have changed since the footer. Edit buffers and parts
// have no table row, hence no content number to load by, and give Result_NotHandled.
unsigned int JobTools::loadForReceivedSysExBulk(TemporaryCoreModel* model, unsigned char target,
                                                unsigned char number) {
    const unsigned int check = checkBulkCtrlTarget(target, number);
    if (check != JOB::Result_Done) {
        return check;
    }
    const VoiceBankTarget* row = voiceBankTarget(target);
    if (row == nullptr) {
        return JOB::Result_NotHandled;
    }
    return loadVoiceFromTemporaryModel(model, voiceNumberOf(*row, number));
}

// Bank targets are stored under their content number; edit buffers, parts and the edit multi go to
// the reflect calls instead.
unsigned int JobTools::storeForReceivedSysExBulk(TemporaryCoreModel* model, unsigned char target,
                                                 unsigned char number) {
    const unsigned int check = checkBulkCtrlTarget(target, number);
    if (check != JOB::Result_Done) {
        return check;
    }
    if (const VoiceBankTarget* row = voiceBankTarget(target)) {
        // Target 0x0A with number 3 is stored under the voice number for 63, 8, 3; target 0x00
        // with number 3 is refused, its row not being storable.
        return row->storable ? storeVoiceFromTemporaryModel(model, voiceNumberOf(*row, number), 0)
                             : JOB::Result_NotHandled;
    }
    switch (target) {
    case Target_EditVoice:
    case Target_EditDrum:
        return reflectVoiceFromTemporaryModel(model, 0);
    case Target_MultiPart:
        // The number is the part index here, already limited to 0 to 15 by the check above.
        return reflectVoiceFromTemporaryModel(model, number);
    case Target_EditMulti:
        return reflectMultiFromTemporaryModel(model, 16);
    default:
        return JOB::Result_NotHandled;
    }
}

} // namespace CMA_vst_rack_qx
