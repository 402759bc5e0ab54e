#pragma once

#include "console/types/VoiceBank.h"

#include <memory>

namespace CMA_vst_rack_qx {
class Assistant;
class ClientInterface;
class JobVoiceInitDrum;
class JobVoiceInitNormal;
} // namespace CMA_vst_rack_qx
namespace ContSrv_vst_rack_qx {
class Data;
}
namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

// Turns the editor's store, initialise and reflect requests into jobs of the model assistant:
// the voice initialisers are called directly on the caller's thread, the other jobs go through
// a client interface of the model assistant's port. Each answers true when the job was done.
class CJ5VJobAssistant {
public:
    // Both voice initialisers must be registered with the model assistant.
    CJ5VJobAssistant(CMA_vst_rack_qx::Assistant* modelAssistant,
                     EvtSrv_vst_rack_qx::EventPortManager* manager);
    ~CJ5VJobAssistant();
    CJ5VJobAssistant(const CJ5VJobAssistant&) = delete;
    CJ5VJobAssistant& operator=(const CJ5VJobAssistant&) = delete;

    // User banks 1 to 3 and the user drum bank; the mixing voices as well for a part's voice.
    bool storeVoice(VoiceBank::Bank bank, int number);
    bool storeMixVoice(int part, VoiceBank::Bank bank, int number);
    // parts holds 16 flags, audioInputs 2 (either may be null: none selected).
    bool mixInit(bool all, bool gm, bool common, const bool* parts, const bool* audioInputs);
    // elements holds 8 flags, keys 73 (null: none selected).
    bool voiceInitNormal(int part, bool all, bool withWave, bool common, const bool* elements);
    bool voiceInitDrum(int part, bool all, bool withWave, bool common, const bool* keys);
    bool reflectPresetMulti(int number, bool wait);
    bool reflectInitialMulti(int number, bool wait);

    // ---- Stored voices of the banks and songs (user multis 0 to 127).
    // The bytes a voice of the bank takes (0 for banks that hold none of the editor's own).
    static unsigned int getVoiceParamBufferSize(VoiceBank::Bank bank);
    // Bank-select base + number; ContentNumber_Void for a bank outside 0 to 15.
    static unsigned int getContNumber(VoiceBank::Bank bank, int number);
    // The stored voice appended to out; an empty slot appends nothing and answers true.
    bool getVoiceParam(ContSrv_vst_rack_qx::Data& out, VoiceBank::Bank bank, int number);
    // Stores data's bytes as the voice named name; no bytes clear the slot.
    bool setVoiceParam(const char* name, ContSrv_vst_rack_qx::Data& data, VoiceBank::Bank bank,
                       int number);
    // Makes the user multi current in the content service and the model.
    bool reflectSongMulti(int number);
    // The user multi from, loaded, becomes the user multi to as well.
    bool copySong(int from, int to);
    // The temporary voice content (a user bank file's voice just written) into the part.
    bool reflectVoiceFile(int part);

private:
    CMA_vst_rack_qx::Assistant* assistant;
    std::unique_ptr<CMA_vst_rack_qx::ClientInterface> model;
    CMA_vst_rack_qx::JobVoiceInitNormal* normalInit = nullptr;
    CMA_vst_rack_qx::JobVoiceInitDrum* drumInit = nullptr;
};
