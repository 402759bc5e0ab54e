#include "cma/assistant/ZlmMonitorManagementTool.h"

#include "cma/assistant/GeneralStateManagementTool.h"
#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/effects/BlockNode.h"
#include "cma/effects/MasterEffectNode.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/send/SendMessageTools.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <cmath>

namespace CMA_vst_rack_qx {

namespace {

// "param16" of an effect block: its type, and the meter a compressor type offers.
constexpr unsigned int EffectTypeIndex = 2;
constexpr unsigned int MeterSelectIndex = 10;
// The types that have a level and a gain-reduction meter; the others have the wah LED.
constexpr unsigned short MasterCompressorType = 2;
constexpr unsigned short InsertionCompressorType = 32;

// Full scale of each reading, and the level full scale shows at.
constexpr double LevelFullScale = 32767.0;
constexpr double GainReductionFullScale = 13684.0;
constexpr double LevelOffset = 3.0;
constexpr double GainReductionOffset = 2.23;

constexpr unsigned char meterTypeOf(unsigned short meterSelect) {
    return meterSelect == 1   ? ZlmMonitorManagementTool::MeterType_GainReduction
           : meterSelect == 0 ? ZlmMonitorManagementTool::MeterType_Level
                              : ZlmMonitorManagementTool::MeterType_None;
}

unsigned short readingAt(const unsigned char* bytes) {
    return static_cast<unsigned short>(bytes[0] << 8 | bytes[1]);
}

} // namespace

const double ZlmMonitorManagementTool::tblMeterDB[tblMeterDBSum] = {
    -22,  -20, -18,  -16, -14, -12, -10, -8.5, -7,  -6,  -5,  -4,  -3.5, -3,  -2.5, -2,
    -1.5, -1,  -0.5, 0.0, 0.3, 0.6, 1.0, 1.3,  1.6, 2.0, 2.2, 2.4, 2.6,  2.8, 3.0,  0.0};

const unsigned short ZlmMonitorManagementTool::tblLed[8] = {0,     1,     4682,  9363,
                                                            14044, 18725, 23406, 28087};

ZlmMonitorManagementTool::ZlmMonitorManagementTool(SendMessageTools* sendTools,
                                                   GeneralStateManagementTool* states,
                                                   InsertionUnitManagementTool* insertionUnits,
                                                   ModelParams<unsigned char>* monitor,
                                                   VoiceParameterModelMap* voices,
                                                   MasterEffectNode* systemMasterEffect,
                                                   MasterEffectNode* multiMasterEffect)
    : sendTools_(sendTools), states_(states), insertionUnits_(insertionUnits), monitor_(monitor),
      voices_(voices), systemMasterEffect_(systemMasterEffect),
      multiMasterEffect_(multiMasterEffect) {
    if (monitor_ != nullptr) {
        monitor_->subscribe(this, true, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    }
}

ZlmMonitorManagementTool::~ZlmMonitorManagementTool() {
    if (monitor_ != nullptr) {
        monitor_->unsubscribe(this, false);
    }
}

bool ZlmMonitorManagementTool::targetInfo(unsigned char& kind, unsigned char& unit,
                                          unsigned char& block, unsigned char& meterType) {
    meterType = MeterType_None;
    kind = kind_;
    ModelParams<unsigned short>* effect = nullptr;
    unsigned short compressor = 0;
    if (kind != 0) {
        unit = 0;
        block = 0;
        const bool voice = states_ != nullptr && states_->isStateVoice();
        MasterEffectNode* node = voice ? systemMasterEffect_ : multiMasterEffect_;
        effect = node != nullptr ? &node->getParam16() : nullptr;
        compressor = MasterCompressorType;
    } else {
        block = block_;
        if (insertionUnits_ == nullptr || !insertionUnits_->seekUsed(part_, unit)) {
            return false;
        }
        // The map makes a voice for a part it does not hold: only its own parts are asked for.
        if (voices_ != nullptr && part_ < voices_->getPartSum()) {
            VoiceParameterModel* voice = voices_->parts(part_);
            if (block_ < voice->insertion.blocks.getCount()) {
                effect = &voice->insertion.blocks[block_].getParam16();
            }
        }
        compressor = InsertionCompressorType;
    }
    if (effect == nullptr) {
        return false;
    }
    meterType = valueOf(*effect, EffectTypeIndex) == compressor
                    ? meterTypeOf(valueOf(*effect, MeterSelectIndex))
                    : static_cast<unsigned char>(MeterType_LedWah);
    return true;
}

void ZlmMonitorManagementTool::execMonitoring(bool force) {
    unsigned char kind = 0;
    unsigned char unit = 0;
    unsigned char block = 0;
    unsigned char meterType = MeterType_None;
    if (!targetInfo(kind, unit, block, meterType) || meterType != type_) {
        if (force) {
            writeValues(0, 0, true);
        }
        return;
    }
    const unsigned char request[4] = {kind, unit, block, 1};
    unsigned char reply[4] = {};
    if (sendTools_ == nullptr ||
        !sendTools_->queryTgCommand(tgMeterQuery, request, reply, sizeof reply)) {
        // No reading came back: nothing to show.
        writeValues(0, 0, force);
        return;
    }
    const bool master = kind != 0;
    writeValues(meterStep(readingAt(reply), master), meterStep(readingAt(reply + 2), master),
                force);
}

unsigned char ZlmMonitorManagementTool::meterStep(unsigned short reading, bool master) const {
    switch (type_) {
    case MeterType_LedWah:
        return convertLedWah(reading);
    case MeterType_GainReduction:
        return convertMeter(reading * grAdjustment_ / GainReductionFullScale,
                            GainReductionOffset + (master ? grOffset_ : 0));
    case MeterType_Level:
        return convertMeter(reading * outAdjustment_ / LevelFullScale,
                            LevelOffset + (master ? outOffset_ : 0));
    default:
        // No meter of this type: nothing to convert.
        return 0;
    }
}

void ZlmMonitorManagementTool::writeValues(unsigned char first, unsigned char second, bool force) {
    if (monitor_ == nullptr) {
        return;
    }
    monitor_->set(first, ADD::Monitor_Value1, force);
    monitor_->set(second, ADD::Monitor_Value2, force);
}

void ZlmMonitorManagementTool::execCycleMonitoring() {
    if (switch_ == 0) {
        return;
    }
    if (counter_ == period_) {
        execMonitoring(false);
        counter_ = 0;
    } else {
        ++counter_;
    }
}

void ZlmMonitorManagementTool::monitoringOff() {
    if (monitor_ != nullptr) {
        monitor_->set(0, ADD::Monitor_Switch, false);
    }
}

unsigned char ZlmMonitorManagementTool::convertMeter(double raw, double offset, double* db) {
    if (!(raw > 0)) {
        if (db != nullptr) {
            *db = -HUGE_VAL;
        }
        return 0;
    }
    const double level = 20.0 * std::log10(std::sqrt(raw)) + offset;
    if (db != nullptr) {
        *db = level;
    }
    for (unsigned char step = 0; step < tblMeterDBSum; ++step) {
        if (tblMeterDB[step] > level) {
            return step;
        }
    }
    return tblMeterDBSum;
}

unsigned char ZlmMonitorManagementTool::convertLedWah(unsigned short raw) {
    for (unsigned char step = 7; step > 0; --step) {
        if (tblLed[step] <= raw) {
            return step;
        }
    }
    return 0;
}

void ZlmMonitorManagementTool::update(ModelSrv_vst_rack_qx::ModelPart*, const unsigned char& value,
                                      unsigned int index) {
    switch (index) {
    case ADD::Monitor_Effect:
    case ADD::Monitor_Part:
    case ADD::Monitor_Block:
        monitoringOff();
        (index == ADD::Monitor_Effect ? kind_
         : index == ADD::Monitor_Part ? part_
                                      : block_) = value;
        break;
    case ADD::Monitor_Type: {
        unsigned char kind = 0;
        unsigned char unit = 0;
        unsigned char block = 0;
        unsigned char meterType = MeterType_None;
        if (!targetInfo(kind, unit, block, meterType) || type_ != meterType) {
            monitoringOff();
        }
        type_ = value;
        break;
    }
    case ADD::Monitor_Switch:
        if (value != switch_ && value == 1) {
            execMonitoring(true);
            counter_ = 0;
        }
        switch_ = value;
        break;
    case ADD::Monitor_OutMeterAdjustment:
        outAdjustment_ = value;
        break;
    case ADD::Monitor_GrMeterAdjustment:
        grAdjustment_ = value;
        break;
    case ADD::Monitor_OutMeterOffset:
        outOffset_ = value;
        break;
    case ADD::Monitor_GrMeterOffset:
        grOffset_ = value;
        break;
    default:
        // The outputs are the tool's own writes.
        break;
    }
}

} // namespace CMA_vst_rack_qx
