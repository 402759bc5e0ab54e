#pragma once

#include "cma/model/voice/VoiceModelSpec.h"

#include "syssrv/evtsrv/EventPort.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

namespace CMA_vst_rack_qx {

class AdditionalParameterModel;
class ArpeggioParameterModel;
class MultiParameterModel;
class SystemParameterModel;
class VoiceParameterModel;
class WaveParameterModel;

// The client side of the model assistant, in the caller's process: an event port connected to
// the assistant's port (CmaEventPortName) that hands out client proxies of the six parameter
// models and turns each job request into one job event. A request that waits answers the job's
// result (the reply's first slot) once the event was delivered, otherwise the send result:
// EvtResult_Success when delivered, EvtResult_NotConnected when not connected or no job took it,
// EvtResult_SuspendRetryOver when a waited send found the assistant's port on hold.
//
// No lock: one thread at a time uses an object, including its cached proxies.
class ClientInterface : public EvtSrv_vst_rack_qx::EventPort {
public:
    // Connects to the assistant's port under originName (null: a name the manager makes). A
    // failed connection leaves an object whose sends answer EvtResult_NotConnected.
    ClientInterface(EvtSrv_vst_rack_qx::EventPortManager* manager, const char* originName);
    // Drops the cached proxies, then every server connection.
    ~ClientInterface() override;

    // ---- Model proxies. Each create hands one reference to the caller: the model root
    // registered under the model's name when there is one in this process, else a new client
    // model shaped by the assistant's model-information answer (the defaults when it does not
    // answer sensibly). Counts of that answer are accepted only up to the largest shape the
    // editor serves, so a bad peer cannot make a client build an outsized model.

    MultiParameterModel* createClientMultiParameterModel();
    WaveParameterModel* createClientWaveParameterModel();
    SystemParameterModel* createClientSystemParameterModel();
    ArpeggioParameterModel* createClientArpeggioParameterModel();
    AdditionalParameterModel* createClientAdditionalParameterModel();
    // part 0 to 15.
    VoiceParameterModel* createClientVoiceParameterModel(unsigned int part);
    // The same into model (null first): 1 when an existing proxy was taken, 2 when a new client
    // model was made.
    unsigned int createClientMultiParameterModel(MultiParameterModel*& model);
    unsigned int createClientWaveParameterModel(WaveParameterModel*& model);
    unsigned int createClientSystemParameterModel(SystemParameterModel*& model);
    unsigned int createClientArpeggioParameterModel(ArpeggioParameterModel*& model);
    unsigned int createClientAdditionalParameterModel(AdditionalParameterModel*& model);
    unsigned int createClientVoiceParameterModel(VoiceParameterModel*& model, unsigned int part);
    // Releases what models holds, then appends the voices of parts 0 to min(count, 16) - 1
    // (the voice information asked at most once); answers how many parts were walked.
    unsigned int createClientVoiceParameterModel(std::vector<VoiceParameterModel*>& models,
                                                 unsigned int count);

    // Each drops one reference.
    void destroyClientMultiParameterModel(MultiParameterModel* model);
    void destroyClientWaveParameterModel(WaveParameterModel* model);
    void destroyClientSystemParameterModel(SystemParameterModel* model);
    void destroyClientArpeggioParameterModel(ArpeggioParameterModel* model);
    void destroyClientAdditionalParameterModel(AdditionalParameterModel* model);
    void destroyClientVoiceParameterModel(VoiceParameterModel* model, unsigned int part);
    // Releases and empties models; answers how many were released.
    unsigned int destroyClientVoiceParameterModel(std::vector<VoiceParameterModel*>& models);

    // Cached proxies, made on first use and kept (callers do not release them).
    SystemParameterModel* getSysModel();
    MultiParameterModel* getMltModel();
    ArpeggioParameterModel* getArpModel();
    AdditionalParameterModel* getAddModel();
    VoiceParameterModel* getVceModel(unsigned int part);
    // Drops this object's reference to every cached proxy and forgets them.
    void delAllModel();

    // ---- Job events.

    // Sends eventId with payload (null: an empty one). Without waiting: the send result. With
    // waiting: the job's result when delivered, else the send result.
    unsigned int sendEvent(bool wait, unsigned int eventId,
                           EvtSrv_vst_rack_qx::MemoryHolder* payload);

    unsigned int reflectMulti(unsigned char number, bool wait);
    unsigned int reflectPresetMulti(unsigned short number, bool wait);
    unsigned int reflectInitialMulti(unsigned short number, bool wait);
    unsigned int reflectMultiCommon(unsigned char number, bool duringCompare, bool wait);
    unsigned int reflectMultiPart(unsigned char part, bool duringCompare, bool wait);
    unsigned int reflectDemoCommon(unsigned char number, bool wait);
    unsigned int reflectDemoPart(unsigned char part, bool wait);
    // The voice content number the part of a stored multi uses: always waits; number is
    // 0xFFFFFFFF when the send or the answer fails.
    unsigned int getVoiceContentsNumber(unsigned char multiNumber, unsigned char part,
                                        unsigned int& number);
    unsigned int storeUtility();
    unsigned int reloadUserWaveform();
    // Neither waits; both answer 1.
    unsigned int jobVoiceInitNormal(unsigned char all, unsigned char withWave, unsigned char common,
                                    unsigned char elementMask);
    unsigned int jobVoiceInitDrum(unsigned char all, unsigned char withWave, unsigned char common,
                                  unsigned char keySwitch, unsigned char key);
    unsigned int jobNormalVoiceBulk();
    unsigned int jobDrumVoiceBulk();
    unsigned int jobMixBulk();
    unsigned int jobAllBulk();
    // bank is a row of the voice bank table; a row beyond it answers 24 without sending.
    // Otherwise 1 whatever the send did.
    unsigned int storeVoice(unsigned char bank, unsigned char program);
    unsigned int jobMixInit(unsigned char all, unsigned char gm, unsigned char common,
                            unsigned short partMask, unsigned char audioParts);
    unsigned int storeMix(unsigned char number, bool copyVoices, bool wait);
    // As storeVoice for bank; the send result otherwise.
    unsigned int storeMixVoice(unsigned int part, unsigned char bank, unsigned char program);

    // Voice comparison: begin (the compare flag on, the voice put aside), any number of
    // reflectVoiceForComparison, then finish (the voice back, the flag off).
    unsigned int beginComparisonOfVoice(unsigned int part, bool wait);
    unsigned int reflectVoiceForComparison(unsigned char msb, unsigned char lsb,
                                           unsigned char program, unsigned int part, bool wait);
    unsigned int finishComparisonOfVoice(unsigned int part, bool wait);
    // Multi comparison on the additional model; each answers 1 and sends nothing.
    unsigned int beginComparisonOfMulti(bool wait);
    unsigned int reflectMultiForComparison(unsigned char number, bool wait);
    unsigned int finishComparisonOfMulti(bool wait);
    // mode 1 sets the comparison up, 0 cancels it; above 1 answers 24 without sending.
    unsigned int changeComparisonOfMulti(unsigned char mode, bool wait);

    // Forwards a ready-made voice reflect request (u32 event id, which must be
    // EvtTyp_ReflectOfVoice, u32 content number, u32 part, u8 switch, in the request's byte
    // order) without waiting: 23 for a null, empty or short request, 0 for another event id
    // (nothing sent), else the send result.
    unsigned int reflect(EvtSrv_vst_rack_qx::MemoryHolder* request);

private:
    // Builds the request of eventId from values and sends it.
    unsigned int request(unsigned int eventId, bool wait,
                         std::initializer_list<std::uint32_t> values);
    // Asks the assistant for a model's counts (three u32 after the result slot), bypassing a
    // hold of its port; false when it does not answer with counts of 1 to limits[i].
    bool askModelCounts(unsigned int eventId, const unsigned int (&limits)[3],
                        unsigned int (&counts)[3]);
    template <class Model, class Make>
    unsigned int proxyOrNew(Model*& model, const char* name, Make make);
    // The shape new client voices take: asked of the assistant once, for the first that needs it.
    struct VoiceShape {
        bool asked = false;
        VoiceModelSpec spec{1, 2, 1};
    };
    VoiceParameterModel* newClientVoice(unsigned int part, VoiceShape& shape);
    unsigned int voiceProxyOrNew(VoiceParameterModel*& model, unsigned int part, VoiceShape& shape);
    // "Store Compare Flag" of the part's voice, and one of the multi's parameters, in the
    // additional model (forced).
    void setVoiceCompareFlag(unsigned int part, unsigned char value);
    void setMultiParam(unsigned int index, unsigned char value);

    EvtSrv_vst_rack_qx::EventPortManager* manager_;
    AdditionalParameterModel* additional_ = nullptr;
    SystemParameterModel* system_ = nullptr;
    MultiParameterModel* multi_ = nullptr;
    ArpeggioParameterModel* arpeggio_ = nullptr;
    std::map<unsigned int, VoiceParameterModel*> voices_;
};

} // namespace CMA_vst_rack_qx
