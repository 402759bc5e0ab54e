// System settings of the two older series as system settings of the current series.
#include "appcs/converter/ContentConverter.h"

#include "appcs/converter/EffectBlocks.h"
#include "appcs/converter/OlderRecord.h"
#include "appcs/converter/SystemFieldTables.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <vector>

namespace ContSrv_vst_rack_qx {

using namespace CMA_vst_rack_qx;

// Where a series keeps the blocks of its system record that are not the settings block.
struct ContentConverter_vst_rack_qx::SystemLayout {
    // Offsets count from the record's first byte. recordSize is also the least payload length
    // convertSystem accepts, so it has to exceed the highest offset read.
    unsigned int recordSize;
    unsigned int masterEq;
    unsigned int masterEffect;
    unsigned int device;
    unsigned int sequencer;
    unsigned int remote;
};

namespace {

// The remote byte is the last one of either record (1555 of 1556, 544 of 545), so the single size
// check in take covers the other offsets as well.
constexpr ContentConverter_vst_rack_qx::SystemLayout vtSystem{1556, 204, 224, 1222, 1241, 1555};
constexpr ContentConverter_vst_rack_qx::SystemLayout lxSystem{545, 156, 176, 243, 262, 544};

constexpr unsigned int bulkReceiveSwitchIndex = 42;
constexpr unsigned int deviceNumberIndex = 43;
constexpr unsigned int dawTypeIndex = 44;
// The remote setting that selects the second DAW type.
constexpr unsigned char secondDaw = 2;
// Four bytes from here on, one digit each, at the same place for both layouts.
constexpr unsigned int masterTuneAt = 98;
constexpr unsigned int midiSyncOffset = 12;
constexpr unsigned int midiClockOutOffset = 13;
// The user micro tunings the current series has, all written from the first one's image; the
// last character of its name (byte 12 of the image) is counted up for each.
constexpr unsigned int microTuningSum = 8;
constexpr unsigned int microTuningNumberByte = 12;

// Writes the image of node as one node record count times, raising the name's number after each.
unsigned int appendMicroTunings(Data& output, ModelSrv_vst_rack_qx::ModelPart& node) {
    unsigned int size = 0;
    void* image = node.createMemoryImage(size, nullptr, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    std::vector<std::uint8_t> bytes;
    if (image != nullptr) {
        const auto* begin = static_cast<const std::uint8_t*>(image);
        bytes.assign(begin, begin + size);
    }
    node.destroyMemoryImage(image);
    for (unsigned int i = 0; i < microTuningSum; ++i) {
        if (output.write(std::uint32_t{size}) != 1) {
            return ContSrvResult_WriteError;
        }
        output.write(bytes.data(), size);
        // Raised after the write, so the first record keeps the initial character c and the eighth
        // carries c + 7. An image of 12 bytes or fewer has no such byte and is repeated unchanged.
        if (bytes.size() > microTuningNumberByte) {
            ++bytes[microTuningNumberByte];
        }
    }
    return ContSrvResult_Success;
}

} // namespace

// Renumbers an older output selection: 8 becomes 1, 9 to 15 become 2 to 8 (9 - 7 = 2), and 64 to
// 79 become 9 to 24 (64 - 55 = 9). Other numbers are returned as they are.
unsigned int ContentConverter_vst_rack_qx::getOutputSelectNnumber(unsigned int number) {
    if (number == 8) {
        return 1;
    }
    if (number >= 9 && number <= 15) {
        return number - 7;
    }
    if (number >= 64 && number <= 79) {
        return number - 55;
    }
    return number;
}

unsigned int ContentConverter_vst_rack_qx::convertSystemForVt(Data& input, Data& output) {
    return convertSystem(input, output, vtSystem);
}

unsigned int ContentConverter_vst_rack_qx::convertSystemForLx(Data& input, Data& output) {
    return convertSystem(input, output, lxSystem);
}

// Fills the shared system model from the record and writes it node by node: system, two audio
// input parts, master, micro tunings, sequencer, quick setups. The nodes carry no tag here that
// tells them apart, so the order of the writes has to stay. A payload that is too short returns
// before the model or the output is touched.
unsigned int ContentConverter_vst_rack_qx::convertSystem(Data& input, Data& output,
                                                         const SystemLayout& layout) {
    OlderRecord record;
    if (!record.take(input, layout.recordSize)) {
        return ContSrvResult_ReadError;
    }
    SystemParameterModel& system = *models_->system();
    // Resets whatever an earlier conversion left, since nodes such as the audio input part and the
    // quick setups are written without being set from the record.
    system.initialize(true);

    setModelSystemSetting(record, layout);
    records_->serializeDataFromSystemNode(&output);
    // The older series had no audio input of this kind: both parts as initialised.
    records_->writeNodeRecord(&output, *system.audioInputPart(0));
    records_->writeNodeRecord(&output, *system.audioInputPart(0));

    SystemParameterModel::MasterNode& master = system.master();
    // The type is converted first, because set then reads the same block of the record, where the
    // conversion can have rewritten the type.
    EffectBlocks::convertType(record, layout.masterEffect, master.effect);
    EffectBlocks::setMasterEq(master.eq, record, layout.masterEq);
    EffectBlocks::set(master.effect, record, layout.masterEffect);
    master.effect.getParam8().set(
        record.byte(layout.masterEffect + EffectBlocks::masterSwitchOffset), 0, false);
    records_->writeNodeRecord(&output, master);

    const unsigned int tunings = appendMicroTunings(output, *system.microTuning(0));
    // A failure here ends the conversion with the records before it already in the output.
    if (tunings != ContSrvResult_Success) {
        return tunings;
    }

    SystemParameterModel::SequencerNode& sequencer = system.sequencer();
    sequencer.param8.set(record.byte(layout.sequencer + midiSyncOffset), 0, false);
    sequencer.param8.set(record.byte(layout.sequencer + midiClockOutOffset), 1, false);
    records_->writeNodeRecord(&output, sequencer);

    for (unsigned int i = 0; i < system.getQuickSetupSum(); ++i) {
        records_->writeNodeRecord(&output, *system.quickSetup(i));
    }
    return ContSrvResult_Success;
}

// Sets the system node in two steps: the table rows first, then the settings whose rows 42 to 44
// name no source, at offsets taken from the layout, and the 16-bit master tune.
void ContentConverter_vst_rack_qx::setModelSystemSetting(const OlderRecord& record,
                                                         const SystemLayout& layout) {
    SystemParameterModel::SystemNode& node = models_->system()->system();
    const auto rows = SystemFieldTables::settings();
    setFields(node.param8, static_cast<unsigned int>(rows.size()), record,
              [&](unsigned int index) -> const FieldSource& { return rows[index]; });
    // Joins four hexadecimal digits, most significant first: bytes 0, 4, 0, 0 give 4 × 256 = 1024.
    // The first byte is not masked, but the cast to 16 bits drops what lies above its low digit.
    const unsigned int masterTune =
        record.byte(masterTuneAt) * 4096u + (record.byte(masterTuneAt + 1) & 0x0Fu) * 256u +
        (record.byte(masterTuneAt + 2) & 0x0Fu) * 16u + (record.byte(masterTuneAt + 3) & 0x0Fu);
    node.param16.set(static_cast<unsigned short>(masterTune), 0, false);
    node.param8.set(record.byte(layout.device), bulkReceiveSwitchIndex, false);
    node.param8.set(record.byte(layout.device + 1), deviceNumberIndex, false);
    node.param8.set(record.byte(layout.remote) == secondDaw ? 1 : 0, dawTypeIndex, false);
}

} // namespace ContSrv_vst_rack_qx
