/*
 * Builds the system blocks' constant layouts through one helper, so that they differ only in
 * label, length and rows. All share the need for the live system model, the error for a wrong
 * length and the result on success. An executer walks them; the compiler checks each one at the
 * end.
 */
#include "bda/blocks/system/SystemBlocks.h"

#include "bda/blocks/system/SystemBlockRows.h"
#include "bda/blocks/system/SystemBlockSizes.h"

namespace BDA_vst_rack_qx {

namespace {

constexpr const char* Source = "BulkExecuterSystem.cpp";

// A system block: the live system model, ERROR_MSG_SIZE for a wrong length, and the system bulk's
// own success.
constexpr BlockLayout systemLayout(const char* label, std::uint32_t length,
                                   std::span<const LayoutSection> sections) {
    // Members not named here keep their defaults, so no system layout has a conversion or check
    // hook. A part, tuning or setup the model lacks is therefore not refused: its lookup gives an
    // empty leaf.
    return {.source = Source,
            .label = label,
            .length = length,
            .lengthError = BDAErrChecker::ERROR_MSG_SIZE,
            .needs = Need_LiveSystem,
            .sections = sections,
            .done = BDAErrChecker::SUCCESS_RECEIVED_SYSTEM_BULK};
}

// The layouts are built from spans over these arrays, which do not own them, so the arrays need
// static storage.
constexpr LayoutSection common[] = {{systemCommonRows}};
constexpr LayoutSection partAd[] = {{systemPartAdRows}};
constexpr LayoutSection meq[] = {{systemMeqRows}};
constexpr LayoutSection mef[] = {{systemMefRows}};
constexpr LayoutSection tuning[] = {{microTuningRows}};
constexpr LayoutSection tuningName[] = {{microTuningNameRows}};
constexpr LayoutSection quickSetup[] = {{quickSetupRows}};
constexpr LayoutSection sequencer[] = {{sequencerRows}};

} // namespace

// The length has to change together with the rows: here 52 bytes for systemCommonRows.
constexpr BlockLayout systemCommonLayout =
    systemLayout("System Common", SYSTEM_COMMON_BLOCK_SIZE, common);
// Unlike the multi's audio-input block, which has the same 8 bytes, this one carries no check that
// the part exists.
constexpr BlockLayout systemPartAdLayout =
    systemLayout("System Part AD", SYSTEM_AD_PART_BLOCK_SIZE, partAd);
constexpr BlockLayout systemCommonMeqLayout =
    systemLayout("System Common MEQ", SYSTEM_MEQ_SIZE, meq);
constexpr BlockLayout systemCommonMefLayout =
    systemLayout("System Common MEF", SYSTEM_MEF_SIZE, mef);
constexpr BlockLayout systemMicroTuningLayout =
    systemLayout("Micro Tuning", SYSTEM_MICRO_TUNE_SIZE, tuning);
// The name is a block of its own with 20 bytes, apart from the tuning's 24 bytes of values.
constexpr BlockLayout systemMicroTuningNameLayout =
    systemLayout("Micro Tuning Name", SYSTEM_MICRO_TUNE_NAME_SIZE, tuningName);
constexpr BlockLayout systemUserQuickSetupLayout =
    systemLayout("User Quick Setup", SYSTEM_USER_QUICK_SETUP_SIZE, quickSetup);
constexpr BlockLayout systemSeqLayout = systemLayout("Seq", SYSTEM_SEQ_SIZE, sequencer);

// Evaluated while compiling, so a length and rows that do not fit each other stop the build and
// never reach an executer. A new layout must be added to the list by hand.
static_assert(layoutFits(systemCommonLayout) && layoutFits(systemPartAdLayout) &&
              layoutFits(systemCommonMeqLayout) && layoutFits(systemCommonMefLayout) &&
              layoutFits(systemMicroTuningLayout) && layoutFits(systemMicroTuningNameLayout) &&
              layoutFits(systemUserQuickSetupLayout) && layoutFits(systemSeqLayout));

} // namespace BDA_vst_rack_qx
