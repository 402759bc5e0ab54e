/*
 * Defines the tables by which the voice's bulk blocks are converted between data bytes and model
 * parameters. Each layout joins a length and its error code, the models to look up first and the
 * sections of rows to walk, some of which apply to one block type only. The rows and hook
 * functions are defined elsewhere; this code only combines them into constants. A compile-time
 * check at the end ties each layout's rows to its length.
 */
#include "bda/blocks/voice/VoiceBlocks.h"

#include "bda/blocks/voice/VoiceBlockRows.h"
#include "bda/blocks/voice/VoiceBlockSizes.h"
#include "bda/table/BulkBlockType.h"

namespace BDA_vst_rack_qx {

namespace {

// Diagnostics of these blocks carry this name, not this file's own, so a log line that shows it
// can lead here.
constexpr const char* Source = "BulkExecuterVoice.cpp";
// 0x88000000 has a reason bit besides bit 31, so hasReason can recognise a length failure.
// ERROR_ALL below is bit 31 alone and gives no reason.
constexpr BDAErr SizeError = BDAErrChecker::ERROR_MSG_SIZE;
// The arpeggio and audition blocks answer a wrong length as any other failure.
constexpr BDAErr OtherError = BDAErrChecker::ERROR_ALL;

// The common block's tail belongs to its voice type: another block type ends after byte 64.
constexpr LayoutSection normalCommon[] = {
    {voiceCommonHeadRows}, {voiceCommonNormalTailRows, BulkBlockType_NormalVoiceCommon}};
// The head section leaves onlyForType at 0 and so applies to every block type; the tail is walked
// for the drum type alone.
constexpr LayoutSection drumCommon[] = {{voiceCommonHeadRows},
                                        {voiceCommonDrumTailRows, BulkBlockType_DrumVoiceCommon}};
constexpr LayoutSection reverb[] = {{reverbRows}};
constexpr LayoutSection chorus[] = {{chorusRows}};
constexpr LayoutSection insertion[] = {{insertionRows}};
// Only the normal voice's controller block goes on with the common LFO.
constexpr LayoutSection normalCtrl[] = {{controllerSetRows},
                                        {controllerLfoRows, BulkBlockType_NormalVoiceCtrl}};
constexpr LayoutSection drumCtrl[] = {{controllerSetRows}};
constexpr LayoutSection arpeggio[] = {{arpeggioRows}};
constexpr LayoutSection audition[] = {{auditionRows}};
constexpr LayoutSection elementOsc[] = {{elementOscRows}};
constexpr LayoutSection elementFilter[] = {{elementFilterRows}};
constexpr LayoutSection drumKey[] = {{drumKeyRows}};

// findScope fails when either model is missing, so a common block is converted with both or not at
// all.
constexpr unsigned int CommonNeeds = Need_Voice | Need_Multi;

} // namespace

// A constexpr object would have internal linkage by itself; the extern declarations in
// VoiceBlocks.h make these layouts visible to other files.
constexpr BlockLayout normalVoiceCommonLayout{Source,    "Voice Common", N_VOICE_COMMON_BLOCK_SIZE,
                                              SizeError, CommonNeeds,    normalCommon};
constexpr BlockLayout drumVoiceCommonLayout{Source,    "Voice Common", D_VOICE_COMMON_BLOCK_SIZE,
                                            SizeError, CommonNeeds,    drumCommon};
// Only the multi model is looked up and scope.voice stays null, so a row added here must not
// depend on the voice.
constexpr BlockLayout voiceCommonRevLayout{
    Source, "normal Voice Common Rev", N_VOICE_COMMON_REV_BLOCK_SIZE, SizeError, Need_Multi,
    reverb};
constexpr BlockLayout voiceCommonChoLayout{
    Source, "normal Voice Common Cho", N_VOICE_COMMON_CHO_BLOCK_SIZE, SizeError, Need_Multi,
    chorus};
// The check hook refuses a wrong block type before the length is compared and before a row is
// converted.
constexpr BlockLayout voiceCommonInsLayout{
    Source,    "normal Voice Ins AB", N_VOICE_COMMON_INS_A_BLOCK_SIZE, SizeError, Need_Voice,
    insertion, &checkInsertionBlock};
constexpr BlockLayout normalVoiceCommonCtrlLayout{
    Source, "Voice Common Ctrl", N_VOICE_COMMON_CTRL_BLOCK_SIZE, SizeError, Need_Voice, normalCtrl};
constexpr BlockLayout drumVoiceCommonCtrlLayout{
    Source, "Voice Common Ctrl", D_VOICE_COMMON_CTRL_BLOCK_SIZE, SizeError, Need_Voice, drumCtrl};
// Need_ArpeggioPart goes by the shared voice part number, not by the block's index: with voice
// part 3, arpeggio part 3 must exist.
constexpr BlockLayout voiceCommonArpLayout{Source,
                                           "normal Voice Arp",
                                           N_VOICE_COMMON_ARP_BLOCK_SIZE,
                                           OtherError,
                                           Need_Arpeggio | Need_ArpeggioPart,
                                           arpeggio};
constexpr BlockLayout voiceCommonAuditionLayout{
    Source,     " Voice Audition ", N_VOICE_COMMON_AUDITION_BLOCK_SIZE,
    OtherError, Need_Voice,         audition};
// The nullptr fills the check slot, so that elementRules lands in the rules slot behind it.
constexpr BlockLayout normalVoiceElmOscLayout{Source,
                                              "normal Voice Elm Osc",
                                              N_VOICE_ELM_OCS_BLOCK_SIZE,
                                              SizeError,
                                              Need_Voice | Need_Element,
                                              elementOsc,
                                              nullptr,
                                              &elementRules};
constexpr BlockLayout normalVoiceElmFilterLayout{Source,
                                                 "normal Voice Elm Filter",
                                                 N_VOICE_ELM_FILTER_BLOCK_SIZE,
                                                 SizeError,
                                                 Need_Voice | Need_Element,
                                                 elementFilter,
                                                 nullptr,
                                                 &elementRules};
// A drum key has no element rules to switch.
constexpr BlockLayout drumVoiceKeyLayout{
    Source,    "Drum Voice Key",          D_VOICE_KEY_BLOCK_SIZE,
    SizeError, Need_Voice | Need_Element, drumKey};

// A row fits when its offset plus its width stays within the length: a four-byte NibbleQuad at
// offset 60 needs a length of at least 64. Sections tied to one type are tested too. A new layout
// has to be added to this list by hand.
static_assert(layoutFits(normalVoiceCommonLayout) && layoutFits(drumVoiceCommonLayout) &&
              layoutFits(voiceCommonRevLayout) && layoutFits(voiceCommonChoLayout) &&
              layoutFits(voiceCommonInsLayout) && layoutFits(normalVoiceCommonCtrlLayout) &&
              layoutFits(drumVoiceCommonCtrlLayout) && layoutFits(voiceCommonArpLayout) &&
              layoutFits(voiceCommonAuditionLayout) && layoutFits(normalVoiceElmOscLayout) &&
              layoutFits(normalVoiceElmFilterLayout) && layoutFits(drumVoiceKeyLayout));

} // namespace BDA_vst_rack_qx
