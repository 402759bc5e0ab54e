// Running a prepared project load on the save/load thread.
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerLoadProjectParameter.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelNodeVector.h"

#include <mutex>
#include <set>
#include <unistd.h>
#include <vector>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::EvtPortIndex_Max;
using EvtSrv_vst_rack_qx::MemoryHolder;

// Extracts the prepared types in a fixed order, reporting progress and checking for a cancel
// between them. The outcome goes to the client in the final progress message; the return value is
// success even for a failed or cancelled load.
unsigned int Server::load(LoadProjectParameter& item) {
    ProjectFile& container = *item.getFile();
    EventPortManager& manager = *getEventPortManager();
    const unsigned int id = container.getRequestId();
    // Only a load of performances alone asks whether they play user voices.
    container.setUserVoiceInPerformance(!item.performanceOnly);
    container.setPerformanceOnlyLoad(item.performanceOnly);

    // Computed before any type is erased from the map. Three types give 1000 / 5 = 200: with
    // waveforms, wave images and voices the reports are 200, 600 and 800. The extra two parts keep
    // the running value below 1000, also for an empty map, where nothing is divided by zero.
    const auto step = static_cast<unsigned int>(1000 / (item.loadMap.size() + 2));
    unsigned int progress = step;
    auto report = [&] {
        sendLoadProgress(item, id, progress, ContSrvResult_Success, ContentNumber_Void, true);
    };
    // The extraction itself runs without the manager's mutex, so that requests are answered
    // while a large project loads: the container registers each entry under the mutex
    // (setEntryInformation), and the steps below take it for what changes the content model or
    // goes to the clients. The file store guards itself.
    auto underLock = [&manager](auto&& step) {
        std::lock_guard<EventPortManager> hold(manager);
        return step();
    };
    // The flag is true here, where the mutex is not held; setEntryInformation passes false while
    // holding it.
    auto writeTable = [&](_ContType type) { overwriteConfiguration(type, true); };
    // A recorded index of EvtPortIndex_Max means that no port is known for the client, and
    // sendToNamedClient is told so. The load type is sent only where the event carries it.
    auto notify = [&](char const* name, unsigned int recordedIndex, unsigned int type,
                      bool withSystemType) {
        MemoryHolder payload(4);
        payload.writeU32(item.loadSystemType);
        underLock([&] {
            return sendToNamedClient(name, recordedIndex != EvtPortIndex_Max, type,
                                     withSystemType ? &payload : nullptr);
        });
    };

    bool sequenceLoaded = false;
    unsigned int result = ContSrvResult_Success;
    report();
    // Returns success when cancelled as well; the code after the call reads the cancel flag again
    // to tell the two apart.
    auto run = [&]() -> unsigned int {
        if (getCancelFlag(id)) {
            return ContSrvResult_Success;
        }
        auto& map = item.loadMap;
        if (map.contains(ContType_Waveform) && map.contains(ContType_WaveImage)) {
            const unsigned int r =
                container.loadWaveData(map[ContType_Waveform], map[ContType_WaveImage]);
            // Written before the result is checked, because entries are registered one by one
            // during extraction and those ahead of a failure are already in the model.
            writeTable(ContType_Waveform);
            sendPostLoadWaveformEvent();
            if (r != ContSrvResult_Success) {
                return r;
            }
            if (getCancelFlag(id)) {
                return ContSrvResult_Success;
            }
            // Equals two further steps, one for each of the two types, since only the opening step
            // has been reported so far.
            progress = 3 * step;
            report();
        }
        // Erased even if just one of the two was present, so the general loop below never meets a
        // waveform without its image.
        map.erase(ContType_Waveform);
        map.erase(ContType_WaveImage);

        if (auto voices = map.find(ContType_Voice); voices != map.end()) {
            const unsigned int r = container.loadVoiceData(voices->second, item.waveformNumberMap);
            writeTable(ContType_Voice);
            if (r != ContSrvResult_Success) {
                return r;
            }
            // Voices and performances leave the map once loaded; otherwise the loop below would
            // extract them a second time.
            map.erase(voices);
            if (getCancelFlag(id)) {
                return ContSrvResult_Success;
            }
            progress += step;
            report();
        }
        if (auto performances = map.find(ContType_Performance); performances != map.end()) {
            const unsigned int r = container.loadPerformanceData(performances->second);
            writeTable(ContType_Performance);
            if (r != ContSrvResult_Success) {
                return r;
            }
            map.erase(performances);
            if (getCancelFlag(id)) {
                return ContSrvResult_Success;
            }
            progress += step;
            report();
        }

        // Handles the types that are left, in ascending order of their enum values, so changing
        // the enum changes the loading order.
        for (auto& typeEntries : map) {
            const _ContType type = typeEntries.first;
            std::vector<ProjectFile::EntryElement>& entries = typeEntries.second;
            // A failed extraction is reported whatever the memory checks find.
            unsigned int r = container.loadContentData(type, entries);
            switch (type) {
            case ContType_MultiTemplate:
            case ContType_Master:
                writeTable(type);
                break;
            case ContType_Arpeggio:
                writeTable(type);
                notify(cmsName, getCmsClientIndex(), EvtTyp_PostLoadArpeggio, false);
                break;
            case ContType_Pattern:
            case ContType_Song:
                // The check is skipped after a failed extraction so that its own error code
                // survives.
                if (item.sequencerSizeCheck && r == ContSrvResult_Success) {
                    // Nothing additional is passed, because the extracted files are already in the
                    // work directory and count in the measured sizes.
                    r = checkSequencerMemorySize(type, 0);
                    if (r != ContSrvResult_Success) {
                        underLock([&] {
                            removeContentByMemoryFull(type, entries);
                            return 0;
                        });
                    }
                }
                // Follows the removal, so contents taken out for lack of memory do not remain in
                // the written table.
                writeTable(type);
                // Set on failure too, since songs or patterns may have changed before the error;
                // the notification after the run depends on it.
                sequenceLoaded = true;
                break;
            case ContType_System:
                if (item.loadSystemType == LoadSystemType_Factory) {
                    initializeHBusDriver();
                }
                notify(cmsName, getCmsClientIndex(), EvtTyp_PostLoadSystem, true);
                break;
            case ContType_Favorite:
                underLock([&] {
                    reloadFavoriteFile();
                    return 0;
                });
                break;
            case ContType_SongChain:
                notify(mmsName, getMmsClientIndex(), EvtTyp_PostLoadSongChain, false);
                break;
            case ContType_PatternChain:
            case ContType_PatternMulti:
            case ContType_SongMulti:
                if (item.sequencerSizeCheck && r == ContSrvResult_Success) {
                    // Takes the mutex itself when it has to remove something, so it is not wrapped
                    // in underLock.
                    r = checkCompanionMemorySize(type, entries);
                }
                break;
            default:
                break;
            }
            if (r != ContSrvResult_Success) {
                return r;
            }
            if (getCancelFlag(id)) {
                return ContSrvResult_Success;
            }
            progress += step;
            report();
        }
        return ContSrvResult_Success;
    };
    result = run();

    ::sync();
    // Read after the run, so a cancel that arrives during the last type still ends the load as
    // cancelled.
    const bool cancelled = getCancelFlag(id);
    unsigned int final = ProgressValue_ErrorEnd;
    if (result == ContSrvResult_Success) {
        final = cancelled ? ProgressValue_CancelEnd : ProgressValue_End;
        // For a load of performances alone the first flag was cleared at the start, so finding it
        // set means the container met a user voice. Other loads fail the second condition. The
        // final progress value stays as chosen; only the result code changes.
        if (container.getUserVoiceInPerformance() && container.getPerformanceOnlyLoad()) {
            result = ContSrvResult_UserVoicesReferenced;
        }
    } else if (cancelled) {
        // A cancel outranks the error in the progress value, while the error code itself is still
        // sent.
        final = ProgressValue_CancelEnd;
    }
    if (sequenceLoaded) {
        notify(mmsName, getMmsClientIndex(), EvtTyp_PostLoadSongPattern, true);
    }
    sendLoadProgress(item, id, final, static_cast<_ContSrvResult>(result), item.destinationNumber,
                     true);
    return ContSrvResult_Success;
}

// Gives an entry its data file name and, for types kept in the model, registers it there. It takes
// the manager's mutex itself, for one entry at a time.
unsigned int Server::setEntryInformation(_ContType type, ProjectFile::EntryElement& entry) {
    if (type < ContType_MultiTemplate || type > ContType_Song) {
        // These types have no model table from which a free number could be taken, so the number
        // must already be fixed.
        if (entry.contentNumber == ContentNumber_Unused) {
            return ContSrvResult_BadArgument;
        }
        createDataFilename(type, entry.contentNumber, entry.dataFileName);
        return ContSrvResult_Success;
    }
    _ContentInfo info{entry.contentNumber, entry.name, "", entry.favoriteFlag,
                      entry.relatedFileNames};
    std::lock_guard<EventPortManager> hold(*getEventPortManager());
    _ContSrvResult result = ContSrvResult_Success;
    const unsigned int id = addContentInformation(type, info, result);
    // Name and number are copied back only after a successful registration, because the model may
    // have settled them. On failure the entry stays unchanged and the result carries the reason.
    if (id != ModelSrv_vst_rack_qx::ModelPartId_Void) {
        entry.dataFileName = info.dataFileName;
        entry.contentNumber = info.contentNumber;
        if (type == ContType_Voice) {
            // A voice can belong to a song, pattern or multi template; the table of that owner's
            // type is then written as well. A value outside the range means that there is no such
            // table to write.
            const unsigned int owner = addSongPatternInformation(info);
            if (owner >= ContType_MultiTemplate && owner <= ContType_Song) {
                overwriteConfiguration(static_cast<_ContType>(owner), false);
            }
        }
    }
    return result;
}

} // namespace ContSrv_vst_rack_qx
