/*
 * Sets up and tears down the content server, and sends events to its named clients. The
 * constructor derives the directories, fills the content tables from the preset and work areas,
 * then creates the device manager and the save/load thread and reads the version file. The
 * destructor stops that thread before releasing what its jobs may use. Client indexes recorded by
 * setClientPortIndex show whether a named client ever connected; the send helpers look up its
 * current index by name.
 */
#include "contsrv/server/Server.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/files/TextFile.h"
#include "contsrv/server/ServerParameter.h"
#include "contsrv/storage/StorageDeviceManager.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdlib>
#include <cstring>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::EvtPortIndex_Max;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

char const* const VersionFilePath = "/etc/tbr-release";
// Counts the terminator, so at most 63 characters of a line are kept.
constexpr unsigned int VersionLineSize = 64;

// User types whose tables are kept across constructions, in rebuild order; waveforms are
// not among them: they start empty every time.
constexpr _ContType KeptUserTypes[] = {
    ContType_MultiTemplate, ContType_Master,  ContType_Performance, ContType_Voice,
    ContType_Arpeggio,      ContType_Pattern, ContType_Song};

} // namespace

Server::Server(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int multiTemplates,
               unsigned int masters, unsigned int performances, unsigned int waveforms,
               unsigned int arpeggios, unsigned int patterns, unsigned int songs,
               char const* presetRoot, char const* userRoot, bool local)
    : Interface(manager, multiTemplates, masters, performances, waveforms, arpeggios, patterns,
                songs, presetRoot, local) {
    // A null root becomes an empty string, which makes the paths start at "/contents/". With
    // userRoot "/user" the work area is "/user/contents/current/".
    const std::string user = userRoot ? userRoot : "";
    workDirectory = user + "/contents/current/";
    storageDirectory = user + "/contents/storage/";
    const std::string presetContents = std::string(presetRoot ? presetRoot : "") + "/contents/";
    // Without a model there are no tables to fill, but the remaining services are still set up.
    if (model != nullptr) {
        buildTables(presetContents);
    }
    storageDeviceManager = std::make_unique<StorageDeviceManager>(storageDirectory.c_str());
    // Created after the tables and the device manager, so that a job finds both in place.
    saveLoadThreadObject = std::make_unique<UtilSrv_vst_rack_qx::Thread>(&saveLoadThread, this);
    readFirmwareVersion();
}

// Needs a model and both directory members already set. Runs inside the constructor with the
// manager's mutex held by the caller, which is why the table writes below pass false for the lock.
void Server::buildTables(std::string const& presetContents) {
    setCurrentSongNumber(0);
    setWorkDirectory(workDirectory.c_str());
    setStorageDirectory(storageDirectory.c_str());
    setPresetDirectory(presetContents.c_str());

    reloadConfiguration(model->clickVoices, presetContents + "click_voice.cfg");
    // ContType_Voice stands here for the preset voices and in KeptUserTypes for the user voices.
    // Both get the same table file name and differ by directory.
    const std::pair<_ContType, PresetContentsTable*> presets[] = {
        {ContType_Voice, &model->presetVoices},
        {ContType_PresetWaveform, &model->presetWaveforms},
        {ContType_PresetArpeggio, &model->presetArpeggios},
        {ContType_PresetPattern, &model->presetPatterns},
        {ContType_PresetSong, &model->presetSongs},
        {ContType_PresetMultiTemplate, &model->presetMultiTemplates},
        {ContType_InitialMultiTemplate, &model->initialMultiTemplates},
    };
    for (const auto& [type, table] : presets) {
        reloadConfiguration(*table, presetContents + getConfigurationName(type));
    }
    // The favourite flags belong to preset voices, so the preset voice table has to be loaded
    // first.
    reloadFavoriteFile();

    for (_ContType type : KeptUserTypes) {
        // The qualified call selects the base version. Server's own removal by number also deletes
        // data files, which the table reloaded next still refers to.
        Interface::removeContent(type, ModelSrv_vst_rack_qx::ModelPartId_Void);
        const std::string table = workDirectory + getConfigurationName(type);
        if (File::exists(table.c_str())) {
            reloadConfiguration(type, table);
        } else {
            // Without a table file, leftover data files have no record, so the type is emptied and
            // a new table is written for the next start to find.
            removeContentAll(type, false);
            overwriteConfiguration(type, false);
        }
    }
    removeContentAll(ContType_Waveform, false);
    overwriteConfiguration(ContType_Waveform, false);
    // Must come after the loop, which has just loaded the user voices, sample voices among them.
    // Those depend on user waveforms, and these were dropped above.
    removeSampleVoiceContent();
}

Server::~Server() {
    // Comes first because queued jobs still run here and may use the members released below.
    stopSaveLoadThread();
    storageDeviceManager.reset();
    saveLoadThreadObject.reset();
    // Cleared explicitly because member destruction runs in reverse order of declaration and would
    // end projectFileHost before the open containers that may ask it.
    openProjects.clear();
}

void Server::setClientPortIndex(unsigned int index, char const* clientName) {
    if (clientName == nullptr) {
        return;
    }
    if (std::strcmp(clientName, mmsName) == 0) {
        mmsClientIndex = index;
        sendClientPort(index, EvtTyp_PostLoadSongChain, nullptr, nullptr, EvtBehave_Void);
    } else if (std::strcmp(clientName, cmsName) == 0) {
        // The index is recorded before the greeting goes out. This client's greeting carries one
        // u32 of 0, while the other client's has no payload.
        cmsClientIndex = index;
        MemoryHolder payload(4);
        payload.writeU32(0);
        sendClientPort(index, EvtTyp_PostLoadSystem, &payload, nullptr, EvtBehave_Void);
    }
}

// EvtPortIndex_Max stands for a client that never connected, the same value the index members
// start with.
unsigned int Server::namedClientIndex(char const* name, bool recorded) const {
    return recorded ? getClientPortIndex(name) : EvtPortIndex_Max;
}

unsigned int Server::sendToNamedClient(char const* name, bool recorded, unsigned int type,
                                       MemoryHolder* payload) {
    if (!recorded) {
        return sendClientPort(type, payload, nullptr, EvtBehave_Void);
    }
    // A recorded client that has left gets nothing (13); its old index may belong to
    // another client by now.
    return sendClientPort(getClientPortIndex(name), type, payload, nullptr, EvtBehave_Void);
}

unsigned int Server::sendEventToMmsClientPort(unsigned int type, unsigned int clientIndex,
                                              unsigned int requestId, char const* path,
                                              unsigned int first, unsigned int second) {
    // The stored index only tells whether the client ever connected; the send below finds its
    // present index by name.
    if (mmsClientIndex == EvtPortIndex_Max) {
        return 15;
    }
    MemoryHolder payload(64);
    // The receiver has to read the fields in this order. A null path is written as an empty
    // string, so the two numbers after it keep their place.
    payload.writeU32(clientIndex);
    payload.writeU32(requestId);
    EvtSrv_vst_rack_qx::Convertor::encode(payload, path ? path : "");
    payload.writeU32(first);
    payload.writeU32(second);
    return sendClientPort(namedClientIndex(mmsName, true), type, &payload, nullptr, EvtBehave_Void);
}

void Server::getWorkDirectory(std::string& out, _ContType type) {
    out = workDirectory + getSubDirectoryName(type);
}

// Maps 11 to 137 onto 1 to 127 by subtracting 10 and clamps the rest: 10 gives 0, 11 gives 1, 137
// and 138 both give 127. Clamping before the cast keeps a large long from being cut to an
// unrelated byte.
unsigned char Server::identifyVersionFromNumber(long number) {
    if (number < 11) {
        return 0;
    }
    if (number > 137) {
        return 127;
    }
    return static_cast<unsigned char>(number - 10);
}

unsigned int Server::readFirmwareVersion() {
    TextFile file(VersionFilePath, OpenMode_Read);
    char lines[4][VersionLineSize] = {};
    for (auto& line : lines) {
        // A failed read counts as an empty line, so a missing or short file gives empty version
        // strings and the function still returns 1.
        if (file.fgetc(line, VersionLineSize) == nullptr) {
            line[0] = '\0';
        }
        line[VersionLineSize - 1] = '\0';
    }
    setFirmwareVersion(lines[0]);
    setKernelVersion(lines[1]);
    setContentsVersion(lines[2]);
    // strtol gives 0 for an empty or non-numeric line, which becomes identify version 0.
    setIdentifyVersion(identifyVersionFromNumber(std::strtol(lines[3], nullptr, 10)));
    return 1;
}

} // namespace ContSrv_vst_rack_qx
