#pragma once

namespace CMA_vst_rack_qx {

class MultiParameterModel;
class VoiceParameterModelMap;
class VoiceParameterModel;
class WaveParameterModel;
class ArpeggioParameterModel;
class SystemParameterModel;
class AdditionalParameterModel;
class InsertionUnitManagementTool;

// The whole parameter model as the jobs and the message layer reach it, whether it is the served
// model set or a private scratch set. The accessors answer null for a model the set does not
// hold. The switches of the derived and correcting updaters do nothing in a set without them.
class CoreModel {
public:
    virtual ~CoreModel() = default;

    virtual MultiParameterModel* multi() = 0;
    virtual VoiceParameterModelMap* voice() = 0;
    // The voice model that part plays.
    virtual VoiceParameterModel* voice(unsigned int part) = 0;
    virtual WaveParameterModel* waveform() = 0;
    virtual ArpeggioParameterModel* arpeggio() = 0;
    virtual SystemParameterModel* system() = 0;
    virtual AdditionalParameterModel* additional() = 0;
    virtual InsertionUnitManagementTool* insUnitTool() = 0;

    virtual void enableMultiChange(bool) {}
    virtual void enableDemoChange(bool) {}
    virtual void enableProgramChange(bool) {}
    virtual void enableWaveformChange(bool) {}
    virtual void enableVoiceTypeChange(bool) = 0;
    virtual void enableMultiCommonParamCorrect(bool) {}
    virtual void enableMultiPartParamCorrect(bool) {}
    virtual void enableVoiceCommonParamCorrect(bool) {}
    virtual void enableVoiceElementParamCorrect(bool) {}
    virtual void enableSystemParamCorrect(bool) {}
    virtual void changeState(unsigned int state, unsigned int option) = 0;
    virtual unsigned int currentState() = 0;
};

} // namespace CMA_vst_rack_qx
