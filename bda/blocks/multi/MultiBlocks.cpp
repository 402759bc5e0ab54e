/*
 * Describes each multi block as a constant table: its label, exact length, the models it needs,
 * its rows and any extra hook. The rows come from the row tables and find their leaves through the
 * target functions; what rows cannot express is left to a conversion or check function given in
 * the layout. Nothing here runs on its own: an executer walks the layouts, and the compiler checks
 * them at the end.
 */
#include "bda/blocks/multi/MultiBlocks.h"

#include "bda/blocks/multi/MultiBlockRows.h"
#include "bda/blocks/multi/MultiBlockSizes.h"
#include "bda/executers/LayoutBulkExecuter.h"

namespace BDA_vst_rack_qx {

namespace {

constexpr const char* Source = "BulkExecuterMulti.cpp";
constexpr BDAErr SizeError = BDAErrChecker::ERROR_MSG_SIZE;

// Each layout here has a single section; the arrays have static storage, so a layout can refer to
// them for the whole run.
constexpr LayoutSection common[] = {{multiCommonRows}};
constexpr LayoutSection commonArp[] = {{multiCommonArpRows}};
constexpr LayoutSection commonMeq[] = {{multiCommonMeqRows}};
constexpr LayoutSection commonMef[] = {{multiCommonMefRows}};
constexpr LayoutSection part[] = {{multiPartRows}};
constexpr LayoutSection partArp[] = {{multiPartArpRows}};
constexpr LayoutSection partAd[] = {{multiPartAdRows}};

// The block's audio-input part must be one of the model's.
BDAErr checkAudioInputPart(const BlockScope& scope, const char* source) {
    return multiAudioInput8(scope).p8 != nullptr ? BDAErrChecker::SUCCESS
                                                 : refuseMissingModel(source);
}

} // namespace

// The hook covers bytes 78 to 80, the last three of the 81, where sixteen switches share bytes and
// so cannot be plain rows. The header's extern declaration is what gives this constant and those
// below external linkage; without that include, constexpr would keep them local.
constexpr BlockLayout multiCommonLayout{.source = Source,
                                        .label = "Multi Common",
                                        .length = MULTI_COMMON_BLOCK_SIZE,
                                        .lengthError = SizeError,
                                        .needs = Need_Multi,
                                        .sections = common,
                                        .after = &convertInsertionSwitches};
// Needs the arpeggio model and not the multi, since the common arpeggio leaves are found there.
constexpr BlockLayout multiCommonArpLayout{
    Source, "Multi Common Arp", MULTI_COMMON_ARP_BLOCK_SIZE, SizeError, Need_Arpeggio, commonArp};
constexpr BlockLayout multiCommonMeqLayout{
    Source, "Multi Common MEQ", MULTI_COMMON_MEQ_BLOCK_SIZE, SizeError, Need_Multi, commonMeq};
constexpr BlockLayout multiCommonMefLayout{
    Source, "Multi Common MEF", MULTI_COMMON_MEF_BLOCK_SIZE, SizeError, Need_Multi, commonMef};
// The hook handles bytes 1 to 3, whose values have to be corrected together. It dereferences the
// part, which is why the block needs a multi part and not just a multi.
constexpr BlockLayout multiPartLayout{.source = Source,
                                      .label = "Multi Part",
                                      .length = MULTI_PART_BLOCK_SIZE,
                                      .lengthError = SizeError,
                                      .needs = Need_MultiPart,
                                      .sections = part,
                                      .before = &convertPartVoice};
constexpr BlockLayout multiPartArpLayout{
    Source,    "Multi Part Arp",       MULTI_PART_ARP_BLOCK_SIZE,
    SizeError, Need_ArpeggioIndexPart, partArp};
// The need covers the multi only, so the part named by the index is tested by the check function.
// These values are positional and must follow the order of BlockLayout's members.
constexpr BlockLayout multiPartAdLayout{
    Source,     "Multi Part AD", MULTI_AD_PART_BLOCK_SIZE, SizeError,
    Need_Multi, partAd,          &checkAudioInputPart};

// Stops the build when a layout fails the check; a new layout has to be added here to be covered.
static_assert(layoutFits(multiCommonLayout) && layoutFits(multiCommonArpLayout) &&
              layoutFits(multiCommonMeqLayout) && layoutFits(multiCommonMefLayout) &&
              layoutFits(multiPartLayout) && layoutFits(multiPartArpLayout) &&
              layoutFits(multiPartAdLayout));

} // namespace BDA_vst_rack_qx
