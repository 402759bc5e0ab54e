/*
 * Sets up the private models that older values pass through, and answers the sequencer conversions
 * and number look-ups. The sequencer conversions go straight to SequencerConverter and use none of
 * the models. The look-ups are static and rest on ConversionTables, adding the decoding of 7-bit
 * byte pairs and a result for numbers beyond a table.
 */
#include "appcs/converter/ContentConverter.h"

#include "appcs/converter/ConversionTables.h"
#include "appcs/sequencer/SequencerConverter.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"

namespace ContSrv_vst_rack_qx {

using namespace CMA_vst_rack_qx;

namespace {

// One multi part, one audio-input part and both insertion blocks; one voice part with both
// insertion blocks and one element slot, through which every element or key passes in turn.
CoreModelSpec converterModelSpec(const SystemModelSpec& systemSpec) {
    return {{1, 1, 2}, {1, 2, 1}, {1, 1, 1}, systemSpec, true};
}

} // namespace

// records_ keeps a raw pointer to the model, so models_ must stay declared before it: it is then
// built first and destroyed last.
ContentConverter_vst_rack_qx::ContentConverter_vst_rack_qx(
    EvtSrv_vst_rack_qx::EventPortManager* manager, const SystemModelSpec& systemSpec)
    : models_(std::make_unique<TemporaryCoreModel>(manager, converterModelSpec(systemSpec))),
      records_(std::make_unique<JobTools>(models_.get(), nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, manager)) {
    models_->multi()->initialize(true);
    models_->voice(0)->initialize(VoiceParameterModel::VoiceType_Normal, true);
    models_->arpeggio()->initialize(false, true, false);
    models_->system()->initialize(true);
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
ContentConverter_vst_rack_qx::~ContentConverter_vst_rack_qx() = default;

unsigned int ContentConverter_vst_rack_qx::convertArpeggio(Data& input, Data& output) {
    return SequencerConverter::convertArpeggio(input, output);
}

unsigned int ContentConverter_vst_rack_qx::convertPattern(Data& input, Data& output) {
    return SequencerConverter::convertPattern(input, output);
}

unsigned int ContentConverter_vst_rack_qx::convertSong(Data& input, Data& output) {
    return SequencerConverter::convertSong(input, output);
}

std::uint16_t ContentConverter_vst_rack_qx::getVoiceCategory(unsigned int main, unsigned int sub) {
    return ConversionTables::voiceCategory(main, sub);
}

std::uint16_t ContentConverter_vst_rack_qx::getPerformanceCategory(unsigned int category) {
    return ConversionTables::performanceCategory(category);
}

std::uint8_t ContentConverter_vst_rack_qx::getVoiceKnobFunctionNumber(unsigned int knob) {
    return ConversionTables::knobFunction(knob);
}

// Reads the second byte alone, so the set must hold at least two bytes.
std::uint8_t ContentConverter_vst_rack_qx::getControllerDestination(const std::uint8_t* set) {
    return ConversionTables::controllerNumber(set[1]);
}

std::uint16_t ContentConverter_vst_rack_qx::getVoiceElementWaveNumber(unsigned int bank,
                                                                      const std::uint8_t* pair) {
    // Seven bits from each byte, high part first: {2, 5} gives 2 * 128 + 5 = 261.
    const unsigned int number = (pair[0] & 0x7Fu) * 128 + (pair[1] & 0x7Fu);
    if (bank != 0) {
        // User waves count from 1 here, so 261 becomes 262; the largest result, 16384, still fits
        // 16 bits.
        return static_cast<std::uint16_t>(number + 1);
    }
    // A preset number past the table falls back to wave 1.
    return number < ConversionTables::waveConvertTableSize
               ? ConversionTables::waveConvertTable(number)
               : 1;
}

std::uint16_t ContentConverter_vst_rack_qx::getArpeggioTypeNumber(const std::uint8_t* pair) {
    const unsigned int number = ((pair[0] * 128u) & 0x3F80u) + (pair[1] & 0x7Fu);
    // The table is tried first; the user check sees only numbers beyond it.
    if (number < ConversionTables::arpeggioConvertTableSize) {
        return ConversionTables::arpeggioConvertTable(number);
    }
    // Tests the whole first byte, not the masked one: {65, 3} returns 8323, while a first byte of
    // 192 also masks to 64 but gives 0 when the number is beyond the table.
    const bool userArpeggio = pair[0] == 64 || pair[0] == 65;
    return userArpeggio ? static_cast<std::uint16_t>(number) : 0;
}

} // namespace ContSrv_vst_rack_qx
