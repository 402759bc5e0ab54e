/*
 * Builds the eleven converters for voice changes and links them to the blocks of a voice model.
 * The constructor pairs each converter with the specification, table and buffers it needs. Linking
 * and unlinking both walk the single list in forEachBlock, so a block added there is covered in
 * both directions.
 */
#include "cma/send/voice/VoiceParameterUpdater.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/voice/VoiceParameterModel.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {
namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;

// The name and audition blocks also stay silent while a waveform bulk is collected.
constexpr std::uint32_t kNameAndAuditionBulkMask =
    ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave;

// These are templates because the blocks and converters differ in value type.
template <typename Block, typename U> void attach(Block& block, U& updater) {
    block.subscribe(&updater, false, ModelPartIndex_All);
}
template <typename Block, typename U> void detach(Block& block, U& updater) {
    block.unsubscribe(&updater, false);
}

// Calls f(block, converter) for every block of voice and the converter it is subscribed to.
template <typename F> void forEachBlock(VoiceParameterUpdater& u, VoiceParameterModel& voice, F f) {
    f(voice.common.name, u.nameConverter());
    f(voice.common.type, u.typeConverter());
    f(voice.common.param8, u.commonConverter());
    f(voice.insertion.param8, u.insertion8Converter());
    f(voice.insertion.param16, u.insertionLConverter());
    // The A and B blocks are linked only if the model has them: with one block, only the A
    // converter is used.
    if (voice.insertion.blocks.getCount() > 0) {
        f(voice.insertion.blocks[0].getParam16(), u.insertionAConverter());
    }
    if (voice.insertion.blocks.getCount() > 1) {
        f(voice.insertion.blocks[1].getParam16(), u.insertionBConverter());
    }
    f(voice.audition.param8, u.audition8Converter());
    f(voice.audition.param16, u.audition16Converter());
    // One pair of converters serves every element, so a converter must work out the element from
    // the part it is handed, not from its own state.
    for (unsigned int n = 0; n < voice.elements.getCount(); ++n) {
        f(voice.element(n)->param8, u.element8Converter());
        f(voice.element(n)->param16, u.element16Converter());
    }
}

} // namespace

VoiceParameterUpdater::VoiceParameterUpdater(Assistant* assistant, TGInterfaceBuffer* voiceBuffer,
                                             SysExMessageBuffer* sysExBuffer) {
    // The assistant is used at once and must not be null. Its bridge is fetched a single time, so
    // a bridge set later would not reach these converters.
    SendMessageBridge* bridge = assistant->getSendMessageBridge();
    // The A and B specifications are the only ones given the assistant here.
    insASpec_.initAssistant(assistant);
    insBSpec_.initAssistant(assistant);

    name_ =
        std::make_unique<VoiceCommonNameConvertUpdater>(assistant, bridge, &nameSpec_, sysExBuffer);
    // The type converter works through the send tools alone and takes no specification, table or
    // buffer.
    type_ = std::make_unique<VoiceCommonTypeConvertUpdater>(assistant->getSendMessageTools());
    common_ = std::make_unique<VoiceCommonParam8ConvertUpdater>(
        assistant, bridge, &commonSpec_, tgiVoiceCommonParam8Table, voiceBuffer, sysExBuffer);
    audition8_ = std::make_unique<VoiceAuditionParam8ConvertUpdater>(assistant, bridge,
                                                                     &audition8Spec_, sysExBuffer);
    audition16_ = std::make_unique<VoiceAuditionParam16ConvertUpdater>(
        assistant, bridge, &audition16Spec_, sysExBuffer);
    element8_ = std::make_unique<VoiceElementParam8ConvertUpdater>(
        assistant, bridge, &element8Spec_, tgiVoiceElementParam8Table, voiceBuffer, sysExBuffer);
    element16_ = std::make_unique<VoiceElementParam16ConvertUpdater>(
        assistant, bridge, &element16Spec_, tgiVoiceElementParam16Table, voiceBuffer, sysExBuffer);
    insertion8_ = std::make_unique<EffectInsertionParam8ConvertUpdater>(
        assistant, bridge, &ins8Spec_, tgiEffectInsertionParam8Table, voiceBuffer, sysExBuffer);
    insertionL_ = std::make_unique<EffectInsertionLParam16ConvertUpdater>(
        assistant, bridge, &insLSpec_, tgiEffectInsertionLParam16Table, voiceBuffer, sysExBuffer);
    insertionA_ = std::make_unique<EffectInsertionAParam16ConvertUpdater>(
        assistant, bridge, &insASpec_, tgiEffectInsertionAParam16Table, voiceBuffer, sysExBuffer);
    insertionB_ = std::make_unique<EffectInsertionBParam16ConvertUpdater>(
        assistant, bridge, &insBSpec_, tgiEffectInsertionBParam16Table, voiceBuffer, sysExBuffer);

    // These three were built without the voice tone-generator buffer. The other converters keep
    // the mask they were constructed with.
    name_->bulkMask = kNameAndAuditionBulkMask;
    audition8_->bulkMask = kNameAndAuditionBulkMask;
    audition16_->bulkMask = kNameAndAuditionBulkMask;
}

// Members are destroyed in reverse order of declaration, so the converters go before the
// specifications they point to.
VoiceParameterUpdater::~VoiceParameterUpdater() = default;

// Nothing records which models are linked; the caller must keep track and pass each one to
// unsubscribe() later.
void VoiceParameterUpdater::subscribe(VoiceParameterModel& voice) {
    forEachBlock(*this, voice, [](auto& block, auto& converter) { attach(block, converter); });
}

// The walk uses the model's present block and element counts, so they must not have shrunk since
// subscribe(), or the dropped blocks would be missed.
void VoiceParameterUpdater::unsubscribe(VoiceParameterModel& voice) {
    forEachBlock(*this, voice, [](auto& block, auto& converter) { detach(block, converter); });
}

} // namespace CMA_vst_rack_qx
