// Saving contents of the work area into a project container, and sample files of keybanks.
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/files/File.h"
#include "contsrv/files/Utility.h"
#include "contsrv/samples/AifFile.h"
#include "contsrv/samples/WavFile.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerReply.h"
#include "contsrv/server/ServerSaveProjectParameter.h"
#include "contsrv/storage/StorageArea.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <algorithm>
#include <memory>
#include <sys/stat.h>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// Only the first match changes, and a name without a match stays as it is. For example, "a.x.x"
// with ".x" replaced by ".y" becomes "a.y.x".
void replaceFirst(std::string& name, char const* from, char const* to) {
    const std::string::size_type at = name.find(from);
    if (at != std::string::npos) {
        name.replace(at, std::char_traits<char>::length(from), to);
    }
}

// Turns the list into its companion list and saves it as companionType: the same contents
// without favourites or related files, each data file name with its first `from` replaced by
// `to`. The list keeps the companion names.
unsigned int saveCompanions(ProjectFile& container, std::vector<_ContentInfo>& list,
                            char const* from, char const* to, _ContType companionType) {
    // The caller's entries are edited in place, not copied. A later call for the same list must
    // therefore pass the extension written here as its `from`, otherwise no name would match.
    for (_ContentInfo& info : list) {
        info.favoriteFlag = 0;
        info.relatedFiles.clear();
        replaceFirst(info.dataFileName, from, to);
    }
    return container.saveContentData(companionType, list);
}

// Builds a list of one entry for data kept in a single fixed file rather than one file per
// content. Number 0 is a plain filler, and the entry has no related files.
std::vector<_ContentInfo> singleFile(char const* name, char const* dataFileName) {
    _ContentInfo info;
    info.contentNumber = 0;
    info.contentName = name;
    info.dataFileName = dataFileName;
    info.favoriteFlag = 0;
    return {info};
}

} // namespace

// Checks the target path, has the wanted contents listed in a container and queues the container
// for the save/load thread. The reply carries the listing result and the request id. Success
// therefore means the save was queued, not that the file is written; the outcome follows later as
// save progress events with the same id.
void Server::saveContent(char const* clientName, MemoryHolder* request, MemoryHolder* reply) {
    const unsigned int clientIndex = getClientPortIndex(clientName ? clientName : "");
    std::string requested;
    std::string path;
    std::uint32_t wireType = 0;
    const unsigned int requestId = takeRequestId();
    _ContSrvResult result = ContSrvResult_BadArgument;
    // The reads must follow the order of the fields in the request: first the path, then the save
    // type. A null request or a failed read leaves the result at BadArgument, and the reply still
    // carries the id taken above.
    if (request != nullptr && EvtSrv_vst_rack_qx::Convertor::decode(*request, requested) &&
        request->readU32(wireType)) {
        const auto saveType = static_cast<_SaveType>(wireType);
        struct stat info {};
        // A client saves only inside the storage area, where it may open projects again.
        const unsigned int confined =
            StorageArea(storageDirectory, storageDeviceManager.get())
                .confine(requested.c_str(), StorageArea::FinalComponent::Keep, path);
        if (confined == ContSrvResult_Success) {
            // The result serves two checks: success means something already lies at the path, so
            // info may be read. A failed stat, as for a new file, does not stop the save and leads
            // on to createProjectFile.
            result = Utility_vst_rack_qx::stat(path.c_str(), &info);
        }
        if (confined != ContSrvResult_Success ||
            (result == ContSrvResult_Success && S_ISDIR(info.st_mode))) {
            // A path refused by the storage area gets the same answer as a path that names a
            // directory.
            result = ContSrvResult_IsDirectory;
        } else if (ProjectFile* container =
                       createProjectFile(path.c_str(), OpenMode_Write, requestId, result)) {
            // From here the item holds the container. Deleting the item is what makes the
            // container write its file, so the item must be either queued or discarded, never
            // simply deleted.
            auto* item = new SaveProjectParameter(clientIndex, clientName, container, true);
            unsigned int listed = ContSrvResult_Success;
            // Runs a step only while all earlier ones succeeded. If the second of five steps
            // fails, the other three are skipped and listed keeps the second step's error.
            auto run = [&](auto&& step) {
                if (listed == ContSrvResult_Success) {
                    listed = step();
                }
            };
            auto type = [&](_ContType t) { run([&] { return saveContent(*item, t); }); };
            auto voices = [&](_VoiceType t) { run([&] { return saveVoice(*item, t); }); };
            switch (saveType) {
            case SaveType_All:
                run([&] { return saveSystem(*item); });
                run([&] { return saveFavorite(*item); });
                // Voices and waveforms are taken as whole lists here, not through saveVoice, so
                // waveforms that no voice uses are saved as well.
                for (_ContType t : {ContType_MultiTemplate, ContType_Master, ContType_Performance,
                                    ContType_Arpeggio, ContType_Pattern, ContType_Song,
                                    ContType_Voice, ContType_Waveform}) {
                    type(t);
                }
                break;
            case SaveType_BankVoices:
                voices(VoiceType_Bank);
                break;
            case SaveType_Arpeggios:
                type(ContType_Arpeggio);
                break;
            // Patterns and songs are saved with the voices of their own number range, and
            // saveVoice adds the waveforms those voices refer to.
            case SaveType_Patterns:
                type(ContType_Pattern);
                voices(VoiceType_Pattern);
                break;
            case SaveType_Songs:
                type(ContType_Song);
                voices(VoiceType_Song);
                break;
            case SaveType_Waveforms:
                type(ContType_Waveform);
                break;
            default:
                break;
            }
            result = static_cast<_ContSrvResult>(listed);
            if (result == ContSrvResult_Success) {
                // After this call the item belongs to the save/load thread, which may already have
                // deleted it, so it must not be touched again.
                queueRequest(item, requestId);
            } else {
                // Nothing was written yet, so whatever lies at the path stays as it was.
                discardProjectSave(item, requestId);
            }
        } else if (result == ContSrvResult_Success) {
            // An existing file that is no project of ours: nothing can be saved into it.
            result = ContSrvResult_BadArgument;
        }
    }
    ServerReply::answer(reply, {result, requestId});
}

// Drops a save that was prepared but not queued. Deleting the item would normally write the
// container, so the request is marked as cancelled for just as long as the delete takes. The id
// never entered runningSet on this path, so no final report clears the mark and it has to be
// removed by hand.
void Server::discardProjectSave(SaveProjectParameter* item, unsigned int requestId) {
    // A container that finds its save cancelled before the first byte writes no file; its
    // closing report goes to no client.
    item->getFile()->setClientPortIndex(EvtSrv_vst_rack_qx::EvtPortIndex_Max);
    // Remembers whether the mark was there before, so that only a mark set by this function is
    // taken away again.
    const bool wasCancelled = cancelSet.contains(requestId);
    // The mark must be in place before the delete, because the container looks for it while it is
    // being closed.
    cancelSet.insert(requestId);
    delete item;
    if (!wasCancelled) {
        cancelSet.erase(requestId);
    }
}

// The system data has no content list in the model, so a one-entry list is made up for it. Unlike
// saveContent, this works without a model.
unsigned int Server::saveSystem(SaveProjectParameter& item) {
    return item.getFile()->saveContentData(ContType_System,
                                           singleFile(ContentName_System, DataFileName_System));
}

unsigned int Server::saveFavorite(SaveProjectParameter& item) {
    return item.getFile()->saveContentData(ContType_Favorite,
                                           singleFile(ContentName_Favorite, DataFileName_Favorite));
}

// Lists all contents of one type in the container, followed by the companion types that belong to
// it. This only registers entries; the data files are written when the item is deleted. The first
// failure ends the work and is returned, which makes the caller discard the whole container.
unsigned int Server::saveContent(SaveProjectParameter& item, _ContType type) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    // Types outside this range, such as the companion types added below, are not accepted as a
    // request of their own.
    if (type < ContType_MultiTemplate || type > ContType_Song) {
        return ContSrvResult_BadArgument;
    }
    std::vector<_ContentInfo> list;
    unsigned int result = getContentInfoList(type, list);
    if (result != ContSrvResult_Success) {
        return result;
    }
    ProjectFile& container = *item.getFile();
    // The main list has to be saved before the switch, because saveCompanions overwrites the file
    // names and clears favourites and related files.
    result = container.saveContentData(type, list);
    if (result != ContSrvResult_Success) {
        return result;
    }
    switch (type) {
    case ContType_Waveform:
        return saveCompanions(container, list, DataFileExtension_Waveform,
                              DataFileExtension_WaveImage, ContType_WaveImage);
    case ContType_Pattern:
        // A pattern has two companions, made one after the other from the same list. The first
        // call turns pattern names into chain names, and the second turns those chain names into
        // multi names. Swapping the calls would leave names that the second `from` does not match.
        result = saveCompanions(container, list, DataFileExtension_Pattern,
                                DataFileExtension_PatternChain, ContType_PatternChain);
        if (result != ContSrvResult_Success) {
            return result;
        }
        return saveCompanions(container, list, DataFileExtension_PatternChain,
                              DataFileExtension_PatternMulti, ContType_PatternMulti);
    case ContType_Song:
        result = saveCompanions(container, list, DataFileExtension_Song,
                                DataFileExtension_SongMulti, ContType_SongMulti);
        if (result != ContSrvResult_Success) {
            return result;
        }
        // The song chain is one file for all songs, so it gets a single fixed entry instead of
        // names derived from the list.
        return container.saveContentData(ContType_SongChain,
                                         singleFile(ContentName_SongChain, DataFileName_SongChain));
    default:
        return ContSrvResult_Success;
    }
}

// Saves the voices of one kind together with only the waveforms they use. This keeps a pattern or
// song project complete without carrying every waveform of the work area.
unsigned int Server::saveVoice(SaveProjectParameter& item, _VoiceType voiceType) {
    std::vector<_ContentInfo> voices;
    std::vector<_ContentInfo> waves;
    unsigned int result = selectVoiceWave(voices, waves, voiceType, ContentNumber_All);
    if (result != ContSrvResult_Success) {
        return result;
    }
    ProjectFile& container = *item.getFile();
    result = container.saveContentData(ContType_Voice, voices);
    // Without any used waveform the container gets no waveform or wave image section, and the save
    // still succeeds.
    if (result != ContSrvResult_Success || waves.empty()) {
        return result;
    }
    result = container.saveContentData(ContType_Waveform, waves);
    if (result != ContSrvResult_Success) {
        return result;
    }
    return saveCompanions(container, waves, DataFileExtension_Waveform, DataFileExtension_WaveImage,
                          ContType_WaveImage);
}

// Fills voices with the user voices in the number range of the voice type, and waves with the
// waveforms those voices refer to. Earlier contents of both lists are lost. The two results match
// each other: a file name left in a voice's relatedFiles has its entry in waves, and each entry in
// waves is used by at least one voice.
unsigned int Server::selectVoiceWave(std::vector<_ContentInfo>& voices,
                                     std::vector<_ContentInfo>& waves, _VoiceType voiceType,
                                     unsigned int selector) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    voices.clear();
    waves.clear();
    getContentInfoList(ContType_Voice, voices);
    getContentInfoList(ContType_Waveform, waves);
    unsigned int first = 0;
    unsigned int last = 0;
    getVoiceContentNumberLimit(voiceType, selector, first, last);
    // Both limits belong to the range: with first 10 and last 12, voices 10, 11 and 12 stay, while
    // 9 and 13 go.
    std::erase_if(voices, [&](_ContentInfo const& voice) {
        return voice.contentNumber < first || voice.contentNumber > last;
    });
    // One flag per waveform, at the same position as in waves. The list must keep its size and
    // order until the flags have been applied, so unused entries are removed only after all voices
    // were looked at.
    std::vector<bool> used(waves.size(), false);
    for (_ContentInfo& voice : voices) {
        // Related files that match no waveform are dropped from the voice, so the project does not
        // refer to a file it lacks. The predicate also marks the waveforms it finds as used.
        std::erase_if(voice.relatedFiles, [&](std::string const& name) {
            auto it = std::find_if(waves.begin(), waves.end(), [&](_ContentInfo const& wave) {
                return wave.dataFileName == name;
            });
            if (it == waves.end()) {
                return true;
            }
            used[static_cast<std::size_t>(it - waves.begin())] = true;
            return false;
        });
    }
    std::size_t index = 0;
    // The counter walks the flags in step with the entries, so it relies on each entry being
    // tested once and in order. It is captured by reference so that copies of the predicate share
    // it. With waveforms A, B, C and flags 1, 0, 1, only B is removed.
    std::erase_if(waves, [&](_ContentInfo const&) { return !used[index++]; });
    return ContSrvResult_Success;
}

// Exports one content in a common file format. Songs and patterns are passed on as an event to the
// MMS client, while wave exports are queued for the save/load thread. The numbers a and b depend
// on the format: waveform and keybank for a wave file, the number of the song in a, and both
// passed through for a pattern.
void Server::saveGenericFormat(char const* clientName, MemoryHolder* request, MemoryHolder* reply) {
    const unsigned int clientIndex = getClientPortIndex(clientName ? clientName : "");
    std::string requested;
    std::string path;
    std::uint32_t wireFormat = 0;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    unsigned int result = ContSrvResult_BadArgument;
    const unsigned int requestId = takeRequestId();
    if (request != nullptr && EvtSrv_vst_rack_qx::Convertor::decode(*request, requested) &&
        request->readU32(wireFormat) && request->readU32(a) && request->readU32(b)) {
        const auto format = static_cast<_SaveType>(wireFormat);
        result = StorageArea(storageDirectory, storageDeviceManager.get())
                     .confine(requested.c_str(), StorageArea::FinalComponent::Keep, path);
        if (result == ContSrvResult_Success) {
            switch (format) {
            case SaveType_SongSmf:
                result = sendEventToMmsClientPort(EvtTyp_SaveSongToSmf, clientIndex, requestId,
                                                  path.c_str(), a, ContentNumber_Void);
                break;
            case SaveType_PatternSmf:
                result = sendEventToMmsClientPort(EvtTyp_SavePatternToSmf, clientIndex, requestId,
                                                  path.c_str(), a, b);
                break;
            case SaveType_Wav:
            case SaveType_Aiff: {
                // Protection is checked before the file object is made, because opening it for
                // writing could already touch an existing file at the path.
                result = checkSavaSourceKeybank(a, b);
                if (result != ContSrvResult_Success) {
                    break;
                }
                // The pointer owns the file until the open has succeeded. After a failed open, it
                // closes and frees the file on leaving the case.
                std::unique_ptr<GenericWaveFile> file;
                if (format == SaveType_Wav) {
                    file = std::make_unique<WavFile>(path.c_str(), OpenMode_Write, requestId);
                } else {
                    file = std::make_unique<AifFile>(path.c_str(), OpenMode_Write, requestId);
                }
                result = file->getResult();
                if (result == ContSrvResult_Success) {
                    // release hands the file over to the item, so the pointer no longer frees it.
                    // The reply only says that the job was queued.
                    queueRequest(
                        new SaveWaveParameter(clientIndex, clientName, file.release(), true, a, b),
                        requestId);
                }
                break;
            }
            default:
                result = ContSrvResult_BadArgument;
                break;
            }
        }
    }
    ServerReply::answer(reply, {result, requestId});
}

// Decides whether a keybank may be exported. Two bits are looked at: 0x02 in keybank 0 blocks the
// whole waveform, and 0x01 in the requested keybank blocks only that one. With protect 0x02 in
// keybank 0, a request for keybank 3 gives WaveformProtected; with 0x01 only in keybank 3, keybank
// 2 can still be exported.
unsigned int Server::checkSavaSourceKeybank(unsigned int waveform, unsigned int keybank) {
    std::string path;
    unsigned int result = getWaveformFileName(waveform, path);
    if (result != ContSrvResult_Success) {
        return result;
    }
    // A waveform without a file, or with a file that yields no data below, has no protection bits
    // to test and passes this check.
    if (!File::exists(path.c_str())) {
        return ContSrvResult_Success;
    }
    WaveformFile file(path.c_str(), OpenMode_Read);
    if (file.getResult() != ContSrvResult_Success) {
        return file.getResult();
    }
    std::unique_ptr<WaveformData> data = file.readWaveformData();
    if (!data) {
        return ContSrvResult_Success;
    }
    WaveformData::Keybank record;
    // Keybank 0 is read whichever keybank was asked for, so a waveform without a readable keybank
    // 0 fails here with the error of getKeybank.
    result = data->getKeybank(record, 0);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if ((record.protect & 0x02) != 0) {
        return ContSrvResult_WaveformProtected;
    }
    // The same record is filled again, now with the requested keybank, so the test of keybank 0
    // has to be finished before this call.
    result = data->getKeybank(record, keybank);
    if (result != ContSrvResult_Success) {
        return result;
    }
    return (record.protect & 0x01) != 0 ? ContSrvResult_KeybankProtected : ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
