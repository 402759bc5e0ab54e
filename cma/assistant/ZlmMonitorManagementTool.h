#pragma once

#include "cma/model/ModelParams.h"

#include <cstdint>

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

class GeneralStateManagementTool;
class InsertionUnitManagementTool;
class MasterEffectNode;
class SendMessageTools;
class VoiceParameterModelMap;

// The level meter, gain-reduction meter or wah LED of one effect, mirrored into a monitor block
// of the additional model ("Effect", "Part", "Block", "Type", "Switch", the two "Value"s, the
// adjustments and offsets). While "Switch" is on, the tool asks the tone generator for the two
// readings of the target and writes them as meter steps into "Value 1" and "Value 2"; a target
// without such a meter, or no answer from the tone generator, shows 0. Changing the target turns
// monitoring off. None of the pointers is owned; all must outlive the tool.
class ZlmMonitorManagementTool : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    // The meter types of "Type"; MeterType_None has no reading.
    enum MeterType : unsigned char {
        MeterType_Level = 0,
        MeterType_GainReduction = 1,
        MeterType_LedWah = 2,
        MeterType_None = 3,
    };
    // The query that asks for the two readings.
    static constexpr std::uint32_t tgMeterQuery = 0xF4308004u;
    static constexpr unsigned char tblMeterDBSum = 32;
    // Meter steps by level in dB: a level's step is the first entry above it.
    static const double tblMeterDB[tblMeterDBSum];
    // The lowest reading of each LED step.
    static const unsigned short tblLed[8];

    // Subscribes to monitor at once, so that the tool starts with the block's values.
    ZlmMonitorManagementTool(SendMessageTools* sendTools, GeneralStateManagementTool* states,
                             InsertionUnitManagementTool* insertionUnits,
                             ModelParams<unsigned char>* monitor, VoiceParameterModelMap* voices,
                             MasterEffectNode* systemMasterEffect,
                             MasterEffectNode* multiMasterEffect);
    ~ZlmMonitorManagementTool() override;
    ZlmMonitorManagementTool(const ZlmMonitorManagementTool&) = delete;
    ZlmMonitorManagementTool& operator=(const ZlmMonitorManagementTool&) = delete;

    // What the stored target is: kind (0 insertion, 1 master effect), the insertion unit serving
    // the part, the block and the meter type the effect offers. False when the part has no
    // insertion unit.
    bool targetInfo(unsigned char& kind, unsigned char& unit, unsigned char& block,
                    unsigned char& meterType);
    // One measurement. A target that has no meter of the stored type gives no values; forced,
    // both values are then written 0 (and every value is written forced).
    void execMonitoring(bool force);
    // While monitoring is on, one measurement every period + 1 calls.
    void execCycleMonitoring();
    // "Switch" off.
    void monitoringOff();

    // The meter step of level 20 log10(sqrt(raw)) + offset, which db receives (when given); 0
    // for a raw value of 0 or less.
    static unsigned char convertMeter(double raw, double offset, double* db = nullptr);
    // The LED step of a wah reading.
    static unsigned char convertLedWah(unsigned short raw);

    void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                unsigned int index) override;

private:
    unsigned char meterStep(unsigned short reading, bool master) const;
    void writeValues(unsigned char first, unsigned char second, bool force);

    SendMessageTools* sendTools_;
    GeneralStateManagementTool* states_;
    InsertionUnitManagementTool* insertionUnits_;
    ModelParams<unsigned char>* monitor_;
    VoiceParameterModelMap* voices_;
    MasterEffectNode* systemMasterEffect_;
    MasterEffectNode* multiMasterEffect_;

    unsigned char period_ = 50;
    unsigned char counter_ = 0;
    unsigned char kind_ = 0;
    unsigned char part_ = 0;
    unsigned char block_ = 0;
    unsigned char type_ = MeterType_None;
    unsigned char switch_ = 0;
    unsigned char outAdjustment_ = 0;
    unsigned char grAdjustment_ = 0;
    unsigned char outOffset_ = 0;
    unsigned char grOffset_ = 0;
};

} // namespace CMA_vst_rack_qx
