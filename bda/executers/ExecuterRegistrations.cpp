// The executers this library has, one line each: a new kind of block is its layout and a line
// here.
#include "bda/blocks/editor/BulkExecuterEditor.h"
#include "bda/blocks/favorite/BulkExecuterFavorite.h"
#include "bda/blocks/favorite/BulkExecuterScreenCap.h"
#include "bda/blocks/filedump/BulkExecuterFileDump.h"
#include "bda/blocks/multi/MultiBlocks.h"
#include "bda/blocks/system/SystemBlocks.h"
#include "bda/blocks/voice/VoiceBlocks.h"
#include "bda/executers/BulkExecuterControl.h"
#include "bda/executers/BulkExecuterCreator.h"
#include "bda/executers/LayoutBulkExecuter.h"

namespace BDA_vst_rack_qx {

namespace {

// The favourite executer slot n.
constexpr ExecuterSlot favorite(unsigned int n) {
    // n is a position among the favourite slots, not a bank number: favorite(12) is the slot of
    // bank 13 and favorite(14) that of bank 12. The sum is not range-checked, so an n past the
    // last favourite slot would name some other slot or none.
    return static_cast<ExecuterSlot>(ExecuterSlot_FavoriteFirst + n);
}

// Gives each executer class a plain function whose address fits the make field of a registration,
// so the table can hold different classes in one array. The class needs a constructor that takes
// just the context; a class that wants more, such as a layout or a bank with its voice count, goes
// through a maker with further template arguments.
template <class Executer>
std::unique_ptr<BulkExecuter> makeExecuter(const BulkExecuterContext& context) {
    // The pointer converts to one of the base class on return; the virtual destructor of
    // BulkExecuter is what lets the creator delete the instance through it.
    return std::make_unique<Executer>(context);
}

// Nothing is constructed here: each line holds a function address, and a creator calls it to get
// an instance of its own. The creator files instances by slot, so a slot without a line yields
// null from executer(). Several slots may name one layout and still get separate instances.
// voiceCommonRevLayout, for example, serves the normal voice, the drum voice and the multi, so a
// change to its rows alters all three blocks; insertion slots A and B share voiceCommonInsLayout
// in the same way.
constexpr ExecuterRegistration registrations[] = {
    {ExecuterSlot_Header, &makeExecuter<BulkExecuterHeader>},
    {ExecuterSlot_Footer, &makeExecuter<BulkExecuterFooter>},
    {ExecuterSlot_SystemCommon, &makeLayoutExecuter<&systemCommonLayout>},
    {ExecuterSlot_SystemPartAd, &makeLayoutExecuter<&systemPartAdLayout>},
    {ExecuterSlot_SystemCommonMeq, &makeLayoutExecuter<&systemCommonMeqLayout>},
    {ExecuterSlot_SystemCommonMef, &makeLayoutExecuter<&systemCommonMefLayout>},
    {ExecuterSlot_SystemMicroTuning, &makeLayoutExecuter<&systemMicroTuningLayout>},
    {ExecuterSlot_SystemMicroTuningName, &makeLayoutExecuter<&systemMicroTuningNameLayout>},
    {ExecuterSlot_SystemUserQuickSetup, &makeLayoutExecuter<&systemUserQuickSetupLayout>},
    {ExecuterSlot_SystemSeq, &makeLayoutExecuter<&systemSeqLayout>},
    {ExecuterSlot_NormalVoiceCommon, &makeLayoutExecuter<&normalVoiceCommonLayout>},
    {ExecuterSlot_NormalVoiceRev, &makeLayoutExecuter<&voiceCommonRevLayout>},
    {ExecuterSlot_NormalVoiceCho, &makeLayoutExecuter<&voiceCommonChoLayout>},
    {ExecuterSlot_NormalVoiceInsA, &makeLayoutExecuter<&voiceCommonInsLayout>},
    {ExecuterSlot_NormalVoiceInsB, &makeLayoutExecuter<&voiceCommonInsLayout>},
    {ExecuterSlot_NormalVoiceCtrl, &makeLayoutExecuter<&normalVoiceCommonCtrlLayout>},
    {ExecuterSlot_NormalVoiceArp, &makeLayoutExecuter<&voiceCommonArpLayout>},
    {ExecuterSlot_NormalVoiceAudition, &makeLayoutExecuter<&voiceCommonAuditionLayout>},
    {ExecuterSlot_NormalVoiceElmOsc, &makeLayoutExecuter<&normalVoiceElmOscLayout>},
    {ExecuterSlot_NormalVoiceElmFilter, &makeLayoutExecuter<&normalVoiceElmFilterLayout>},
    {ExecuterSlot_DrumVoiceCommon, &makeLayoutExecuter<&drumVoiceCommonLayout>},
    {ExecuterSlot_DrumVoiceRev, &makeLayoutExecuter<&voiceCommonRevLayout>},
    {ExecuterSlot_DrumVoiceCho, &makeLayoutExecuter<&voiceCommonChoLayout>},
    {ExecuterSlot_DrumVoiceInsA, &makeLayoutExecuter<&voiceCommonInsLayout>},
    {ExecuterSlot_DrumVoiceInsB, &makeLayoutExecuter<&voiceCommonInsLayout>},
    {ExecuterSlot_DrumVoiceCtrl, &makeLayoutExecuter<&drumVoiceCommonCtrlLayout>},
    {ExecuterSlot_DrumVoiceArp, &makeLayoutExecuter<&voiceCommonArpLayout>},
    {ExecuterSlot_DrumVoiceAudition, &makeLayoutExecuter<&voiceCommonAuditionLayout>},
    {ExecuterSlot_DrumVoiceKey, &makeLayoutExecuter<&drumVoiceKeyLayout>},
    {ExecuterSlot_MultiCommon, &makeLayoutExecuter<&multiCommonLayout>},
    {ExecuterSlot_MultiRev, &makeLayoutExecuter<&voiceCommonRevLayout>},
    {ExecuterSlot_MultiCho, &makeLayoutExecuter<&voiceCommonChoLayout>},
    {ExecuterSlot_MultiCommonMeq, &makeLayoutExecuter<&multiCommonMeqLayout>},
    {ExecuterSlot_MultiCommonMef, &makeLayoutExecuter<&multiCommonMefLayout>},
    {ExecuterSlot_MultiCommonArp, &makeLayoutExecuter<&multiCommonArpLayout>},
    {ExecuterSlot_MultiPart, &makeLayoutExecuter<&multiPartLayout>},
    {ExecuterSlot_MultiPartArp, &makeLayoutExecuter<&multiPartArpLayout>},
    {ExecuterSlot_MultiPartAd, &makeLayoutExecuter<&multiPartAdLayout>},
    {ExecuterSlot_EditorWaveName, &makeExecuter<BulkExecuterEditorWaveName>},
    {ExecuterSlot_EditorArpName, &makeExecuter<BulkExecuterEditorArpName>},
    {ExecuterSlot_FileDump, &makeExecuter<BulkExecuterFileDump>},
    {ExecuterSlot_ScreenCap, &makeExecuter<BulkExecuterScreenCap>},
    // The favourites of the voice banks 0 to 11, 13, 14 and 12, each with its bank's voice count.
    {favorite(0), &makeFavoriteExecuter<0, 128>},
    {favorite(1), &makeFavoriteExecuter<1, 128>},
    {favorite(2), &makeFavoriteExecuter<2, 128>},
    {favorite(3), &makeFavoriteExecuter<3, 128>},
    {favorite(4), &makeFavoriteExecuter<4, 128>},
    {favorite(5), &makeFavoriteExecuter<5, 128>},
    {favorite(6), &makeFavoriteExecuter<6, 128>},
    {favorite(7), &makeFavoriteExecuter<7, 128>},
    {favorite(8), &makeFavoriteExecuter<8, 128>},
    {favorite(9), &makeFavoriteExecuter<9, 128>},
    {favorite(10), &makeFavoriteExecuter<10, 128>},
    {favorite(11), &makeFavoriteExecuter<11, 128>},
    {favorite(12), &makeFavoriteExecuter<13, 64>},
    {favorite(13), &makeFavoriteExecuter<14, 32>},
    {favorite(14), &makeFavoriteExecuter<12, 1>},
};

} // namespace

// The span points into a constexpr array of static storage, so it stays valid for the whole
// program and can be used even while other static objects are being initialised. Its length is
// taken from the array, so a new line in the table needs no count changed here. The creator's
// constructor uses this as its default argument; a caller can pass a different table instead.
std::span<const ExecuterRegistration> executerRegistrations() {
    return registrations;
}

} // namespace BDA_vst_rack_qx
