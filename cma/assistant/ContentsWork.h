#pragma once

#include "contsrv/clients/Work.h"
#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

class CoreModel;
class GeneralStateManagementTool;
class JobReceiver;

// The model assistant's client of the content service. Through it the jobs reach content data
// and names, and the console the content server. It makes the live models follow what the
// content service loads (system settings, waveforms, arpeggios), reports the end of a mix store
// once its mixing voices are copied, applies the instrument's power-on mode on request, and tells
// the content service which stored multi is current. No lock: the hooks run on the thread that
// delivers the content server's notifications, the updaters on the thread that changes the model.
class ContentsWork : public ContSrv_vst_rack_qx::Work {
public:
    // Runs the power-on mode when the additional model's "Power on Mode Trigger" is written.
    class PowerOnModeProsecutor : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
    public:
        explicit PowerOnModeProsecutor(ContentsWork& work) : work_(work) {}
        void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                    unsigned int index) override;

    private:
        ContentsWork& work_;
    };

    // Tells the content service the current multi when its "Current Number" changes in the multi
    // state.
    class CurrentMultiNumberSetter : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
    public:
        explicit CurrentMultiNumberSetter(ContentsWork& work) : work_(work) {}
        void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                    unsigned int index) override;

    private:
        ContentsWork& work_;
    };

    // Connects as portName; nothing is set or subscribed yet.
    ContentsWork(EvtSrv_vst_rack_qx::EventPortManager* manager, const char* portName);
    // Unsubscribes the two updaters when a model set was given.
    ~ContentsWork() override;
    ContentsWork(const ContentsWork&) = delete;
    ContentsWork& operator=(const ContentsWork&) = delete;

    // Sets each of the four only when still unset (none is owned). With the model set come the
    // subscriptions of the two updaters to the additional model's "utility" and "multi" blocks.
    void init(JobReceiver* systemReflect, GeneralStateManagementTool* states, CoreModel* models,
              JobReceiver* userWaveformReload);

    // The "Power on Mode" of the system settings: multi asks for the multi state (and, after a
    // load in the multi state, makes the current multi the selected one); a voice mode names the
    // voice of its bank that the voice state starts with (after a load in the voice state it is
    // selected at once). Nothing without a model set or a state tool.
    void execPowerOnMode(bool fromLoad);

    void postCopyVoiceInMultiStore() override;
    // The system file into the live system model; for a factory load also the multi number,
    // demo and effect switches reset and the power-on mode applied.
    void postLoadSystem(const char* path, ContSrv_vst_rack_qx::_LoadSystemType type) override;
    void postLoadWaveform() override;
    // The reloaded user arpeggios of the parts in use (numbers from 8192) sent again.
    void postLoadArpeggio() override;

private:
    void subscribeCurrentMultiNumber();
    void unsubscribeCurrentMultiNumber();

    JobReceiver* systemReflect_ = nullptr;
    GeneralStateManagementTool* states_ = nullptr;
    CoreModel* models_ = nullptr;
    JobReceiver* userWaveformReload_ = nullptr;
    PowerOnModeProsecutor powerOnMode_{*this};
    CurrentMultiNumberSetter currentMultiNumber_{*this};
};

} // namespace CMA_vst_rack_qx
