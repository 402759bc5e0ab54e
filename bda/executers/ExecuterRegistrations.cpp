// The executers this library has, one line each: a new kind of block is its layout and a line
// here.
#include "bda/blocks/voice/VoiceBlocks.h"
#include "bda/executers/BulkExecuterControl.h"
#include "bda/executers/BulkExecuterCreator.h"
#include "bda/executers/LayoutBulkExecuter.h"

namespace BDA_vst_rack_qx {

namespace {

template <class Executer>
std::unique_ptr<BulkExecuter> makeExecuter(const BulkExecuterContext& context) {
    return std::make_unique<Executer>(context);
}

constexpr ExecuterRegistration registrations[] = {
    {ExecuterSlot_Header, &makeExecuter<BulkExecuterHeader>},
    {ExecuterSlot_Footer, &makeExecuter<BulkExecuterFooter>},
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
    {ExecuterSlot_MultiRev, &makeLayoutExecuter<&voiceCommonRevLayout>},
    {ExecuterSlot_MultiCho, &makeLayoutExecuter<&voiceCommonChoLayout>},
};

} // namespace

std::span<const ExecuterRegistration> executerRegistrations() {
    return registrations;
}

} // namespace BDA_vst_rack_qx
