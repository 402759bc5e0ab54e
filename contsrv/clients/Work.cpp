#include "contsrv/clients/Work.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;
using ModelSrv_vst_rack_qx::ModelPartId_Void;

namespace {

constexpr unsigned int presetVoiceBit = 0x80000000u;

bool isBankVoice(unsigned int number) {
    const unsigned int bank = number & 0xFFFFFF80u;
    return bank == 0x3F0800u || bank == 0x3F0900u || bank == 0x3F0A00u ||
           (number & 0xFFFFFFE0u) == 0x3F2800u;
}

} // namespace

Work::Work(EvtSrv_vst_rack_qx::EventPortManager* manager, const char* portName)
    : Interface(manager, true, portName) {
    if (model == nullptr) {
        return;
    }
    Interface::getWorkDirectory(workDirectory);
    Interface::getPresetDirectory(presetDirectory);
    {
        std::lock_guard hold(mapLock);
        PresetContentsTable& presets = model->presetVoices;
        for (unsigned int i = 0; i < presets.getElementSum(); ++i) {
            _PresetContentInfo record{};
            presets.get(record, i, false);
            voiceMap.emplace(record.contentNumber, presetVoiceBit | i);
        }
        std::vector<unsigned int> ids;
        model->userVoices.getChildIds(ids);
        for (unsigned int id : ids) {
            unsigned int number = ContentNumber_Void;
            Interface::getContentNumber(ContType_Voice, id, number);
            voiceMap.emplace(number, id);
            if (isBankVoice(number)) {
                bankVoiceMap.emplace(number, id);
            }
        }
    }
    // The voices found above are followed from now on, so a later renumbering reaches the map.
    followExistingVoices();
}

Work::~Work() = default;

unsigned int Work::receiveMain(const char*, unsigned int type, MemoryHolder* request,
                               MemoryHolder*) {
    // Fields missing from a short payload read as 0 and empty; the hooks still run, as the
    // notification itself is what they wait for.
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t number = 0;
    std::uint32_t extra = 0;
    std::string path;
    auto readSmf = [&] {
        if (request != nullptr && request->readU32(first) && request->readU32(second) &&
            EvtSrv_vst_rack_qx::Convertor::decode(*request, path) && request->readU32(number)) {
            request->readU32(extra);
        }
    };
    switch (type) {
    case EvtTyp_PostLoadSystem:
        if (request != nullptr) {
            request->readU32(first);
        }
        postLoadSystem((workDirectory + DataFileName_System).c_str(),
                       static_cast<_LoadSystemType>(first));
        break;
    case EvtTyp_PostLoadSongChain:
        postLoadSongChain((workDirectory + DataFileName_SongChain).c_str());
        break;
    case EvtTyp_PostLoadSongPattern:
        if (request != nullptr) {
            request->readU32(first);
        }
        postLoadSongPattern(static_cast<_LoadSystemType>(first));
        break;
    case EvtTyp_PostLoadWaveform:
        postLoadWaveform();
        break;
    case EvtTyp_PostLoadArpeggio:
        postLoadArpeggio();
        break;
    case EvtTyp_LoadSongFromSmf:
        readSmf();
        loadSongFromSmf(first, second, path.c_str(), number);
        break;
    case EvtTyp_LoadPatternFromSmf:
        readSmf();
        loadPatternFromSmf(first, second, path.c_str(), number, extra);
        break;
    case EvtTyp_SaveSongToSmf:
        readSmf();
        saveSongToSmf(first, second, path.c_str(), number);
        break;
    case EvtTyp_SavePatternToSmf:
        readSmf();
        savePatternToSmf(first, second, path.c_str(), number, extra);
        break;
    case EvtTyp_UpdateContents: {
        if (request != nullptr) {
            request->readU32(first);
        }
        // Walks the list as it stands at each step, so a callback may change it.
        for (std::size_t i = 0;; ++i) {
            _callback_func_t entry{};
            {
                std::lock_guard hold(mapLock);
                if (i >= callbacks.size()) {
                    break;
                }
                entry = callbacks[i];
            }
            entry.function(static_cast<_ContType>(first), entry.argument);
        }
        break;
    }
    case EvtTyp_CheckCopyVoiceInMultiStore:
        postCopyVoiceInMultiStore();
        break;
    default:
        break;
    }
    return 1;
}

void Work::registerCallbackFunction(CallbackFunction function, void* argument) {
    if (function == nullptr) {
        return;
    }
    std::lock_guard hold(mapLock);
    callbacks.push_back({function, argument});
}

void Work::deregisterCallbackFunction(void* argument) {
    std::lock_guard hold(mapLock);
    std::erase_if(callbacks,
                  [argument](const _callback_func_t& e) { return e.argument == argument; });
}

void Work::updateVoiceIncrease(unsigned int id, unsigned int number) {
    if (number == ContentNumber_Void) {
        return;
    }
    std::lock_guard hold(mapLock);
    voiceMap.emplace(number, id);
    if (isBankVoice(number)) {
        bankVoiceMap.emplace(number, id);
    }
}

void Work::updateVoiceDecrease(unsigned int id) {
    std::lock_guard hold(mapLock);
    auto it = std::find_if(voiceMap.begin(), voiceMap.end(),
                           [id](const auto& entry) { return entry.second == id; });
    if (it != voiceMap.end()) {
        voiceMap.erase(it);
    }
}

bool Work::needContentNumber() {
    return false;
}

void Work::eraseVoiceMap(unsigned int number) {
    std::lock_guard hold(mapLock);
    // ContentNumber_All: the model's decrease notices have dropped the removed voices already.
    auto bank = bankVoiceMap.find(number);
    if (bank != bankVoiceMap.end() && bank->second != ModelPartId_Void) {
        return;
    }
    voiceMap.erase(number);
}

std::map<unsigned int, unsigned int> Work::getVoiceMap() {
    std::lock_guard hold(mapLock);
    return voiceMap;
}

bool Work::findVoice(unsigned int number, unsigned int& id) {
    std::lock_guard hold(mapLock);
    auto it = voiceMap.find(number);
    if (it == voiceMap.end()) {
        return false;
    }
    id = it->second;
    return true;
}

unsigned int Work::getContentId(_ContType type, unsigned int& number, PresetContentsTable** table) {
    if (number == ContentNumber_Void) {
        return ModelPartId_Void;
    }
    PresetContentsTable* preset = nullptr;
    switch (type) {
    case ContType_Voice: {
        number = getVoiceContentNumber(number);
        unsigned int id = 0;
        if (findVoice(number, id)) {
            if ((id & presetVoiceBit) == 0) {
                return id;
            }
            if (table == nullptr || model == nullptr) {
                return ModelPartId_Void;
            }
            *table = &model->presetVoices;
            return id & ~presetVoiceBit;
        }
        if ((number & 0x00FFFF00u) != 0x00FF0000u || table == nullptr || model == nullptr) {
            return ModelPartId_Void;
        }
        const unsigned int index = number & 0xFF0000FFu;
        if (index >= model->clickVoices.getElementSum()) {
            return ModelPartId_Void;
        }
        *table = &model->clickVoices;
        return index;
    }
    case ContType_PresetWaveform:
        preset = model != nullptr ? &model->presetWaveforms : nullptr;
        break;
    case ContType_PresetArpeggio:
        preset = model != nullptr ? &model->presetArpeggios : nullptr;
        break;
    case ContType_PresetSong:
    case ContType_PresetSongMulti:
        preset = model != nullptr ? &model->presetSongs : nullptr;
        break;
    case ContType_PresetPattern:
        preset = model != nullptr ? &model->presetPatterns : nullptr;
        break;
    case ContType_PresetMultiTemplate:
        preset = model != nullptr ? &model->presetMultiTemplates : nullptr;
        break;
    case ContType_InitialMultiTemplate:
        preset = model != nullptr ? &model->initialMultiTemplates : nullptr;
        break;
    default:
        return Interface::getContentId(type, number);
    }
    if (table == nullptr || preset == nullptr) {
        return ModelPartId_Void;
    }
    if (type == ContType_PresetArpeggio) {
        if (number == 0) {
            return ModelPartId_Void;
        }
        --number;
    }
    if (number >= preset->getElementSum()) {
        return ModelPartId_Void;
    }
    *table = preset;
    return number;
}

bool Work::isPresetType(_ContType type) {
    return (type >= ContType_PresetWaveform && type <= ContType_PresetPattern) ||
           (type >= ContType_PresetSongMulti && type <= ContType_InitialMultiTemplate);
}

unsigned int Work::resolveUser(_ContType type, unsigned int& number) {
    if (number == ContentNumber_Void || isPresetType(type)) {
        return ModelPartId_Void;
    }
    if (type == ContType_Voice) {
        number = getVoiceContentNumber(number);
        unsigned int id = 0;
        return findVoice(number, id) && (id & presetVoiceBit) == 0 ? id : ModelPartId_Void;
    }
    return Interface::getContentId(type, number);
}

void Work::postCopyVoiceInMultiStore() {}
void Work::postLoadSystem(const char*, _LoadSystemType) {}
void Work::postLoadSongChain(const char*) {}
void Work::postLoadSongPattern(_LoadSystemType) {}
void Work::postLoadWaveform() {}
void Work::postLoadArpeggio() {}
void Work::loadSongFromSmf(unsigned int, unsigned int, const char*, unsigned int) {}
void Work::loadPatternFromSmf(unsigned int, unsigned int, const char*, unsigned int, unsigned int) {
}
void Work::saveSongToSmf(unsigned int, unsigned int, const char*, unsigned int) {}
void Work::savePatternToSmf(unsigned int, unsigned int, const char*, unsigned int, unsigned int) {}

} // namespace ContSrv_vst_rack_qx
