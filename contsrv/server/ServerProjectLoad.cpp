// Preparing project loads on the delivery thread: which entries, under which numbers, what
// makes room for them.
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerCompanionFiles.h"
#include "contsrv/server/ServerLoadProjectParameter.h"
#include "contsrv/server/ServerReply.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// Three banks of 128 give the numbers 0 to 383, so LastPerformance is 383, an inclusive end.
constexpr unsigned int PerformanceBankSize = 128;
constexpr unsigned int LastPerformance = 3 * PerformanceBankSize - 1;

// The drum bank does not count here; the voice code tests ContentNumber_BankDrum on its own.
bool isBank(unsigned int selector) {
    return selector == ContentNumber_Bank1 || selector == ContentNumber_Bank2 ||
           selector == ContentNumber_Bank3;
}

// First performance of a bank selector; ContentNumber_Void for anything else.
unsigned int performanceBankFirst(unsigned int selector) {
    // Bank2 starts at 128 and so covers 128 to 255. Callers ask isBank first, which keeps
    // ContentNumber_Void out of their arithmetic.
    switch (selector) {
    case ContentNumber_Bank1:
        return 0;
    case ContentNumber_Bank2:
        return PerformanceBankSize;
    case ContentNumber_Bank3:
        return 2 * PerformanceBankSize;
    default:
        return ContentNumber_Void;
    }
}

// The voice selection of each load type; 0 names no type (the destination alone, or every
// user voice for All).
Interface::_VoiceType voiceTypeOf(unsigned int loadType) {
    // The unchecked types select the same voices as the checked ones. Performance, sample voice
    // and the All types are among those that reach the default.
    switch (loadType) {
    case LoadType_Voice:
    case LoadType_SingleVoice:
        return Interface::VoiceType_Bank;
    case LoadType_Pattern:
    case LoadType_PatternUnchecked:
        return Interface::VoiceType_Pattern;
    case LoadType_Song:
    case LoadType_SongUnchecked:
        return Interface::VoiceType_Song;
    case LoadType_Sequencer:
        return Interface::VoiceType_Sequencer;
    default:
        return static_cast<Interface::_VoiceType>(0);
    }
}

// Mapping for LoadType_All follows this order and stops at the first type that fails.
// LoadType_AllButSystem leaves out System and MultiTemplate.
constexpr _ContType TypesOfAll[] = {ContType_System,   ContType_MultiTemplate, ContType_Favorite,
                                    ContType_Master,   ContType_Performance,   ContType_Voice,
                                    ContType_Waveform, ContType_Arpeggio,      ContType_Pattern,
                                    ContType_Song};

} // namespace

// Returns a container the caller owns, or null. The two kinds of null differ in result: a path
// that names no project leaves it untouched, while a failed opening leaves its error there.
ProjectFile* Server::createProjectFile(char const* path, unsigned int openMode,
                                       unsigned int requestId, _ContSrvResult& result) {
    // The extension is taken as the last four characters, so a shorter path would put the pointer
    // before the start of the string.
    if (path == nullptr || std::strlen(path) < 4) {
        return nullptr;
    }
    std::string extension(path + std::strlen(path) - 4);
    // Only this copy is folded to upper case; ProjectFile gets the path as it was given. The
    // unsigned char parameter matters because toupper is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    char const* const projects[] = {ProjectExtension_All,        ProjectExtension_Voice,
                                    ProjectExtension_Waveform,   ProjectExtension_Arpeggio,
                                    ProjectExtension_Pattern,    ProjectExtension_Song,
                                    ProjectExtension_VoiceEditor};
    if (std::none_of(std::begin(projects), std::end(projects),
                     [&extension](char const* known) { return extension == known; })) {
        return nullptr;
    }
    auto container =
        std::make_unique<ProjectFile>(path, openMode, getProjectFileHost(), requestId, result);
    // The constructor was handed result, and its value now decides. On an error the smart pointer
    // deletes the container.
    return result == ContSrvResult_Success ? container.release() : nullptr;
}

// Starts a load from a project the client has already opened. The reply tells whether the job was
// queued or why it was refused, not how the load ended.
void Server::loadContent(char const* clientName, MemoryHolder* request, MemoryHolder* reply) {
    std::uint32_t projectId = 0;
    std::uint32_t loadType = 0;
    std::uint32_t source = 0;
    std::uint32_t destination = 0;
    // The reads run from left to right and stop at the first failure, so this is the order of the
    // fields in the request: project, load type, source, destination.
    if (request == nullptr || !request->readU32(projectId) || !request->readU32(loadType) ||
        !request->readU32(source) || !request->readU32(destination)) {
        ServerReply::answer(reply, {ContSrvResult_BadArgument});
        return;
    }
    // A whole source goes to the whole destination, whatever the client sent. This also meets the
    // rule in executeLoadContent that pairs All with All for voices.
    if (source == ContentNumber_All) {
        destination = ContentNumber_All;
    }
    auto project = openProjects.find(projectId);
    if (project == openProjects.end()) {
        ServerReply::answer(reply, {ContSrvResult_BadArgument});
        return;
    }
    // A load runs under the project's id; a second one would end the first one's claim on the
    // container, which could then be closed under it.
    if (runningSet.contains(projectId)) {
        ServerReply::answer(reply, {ContSrvResult_ProjectInUse});
        return;
    }
    // The last argument is false because openProjects keeps owning the container; the job must not
    // delete it. The project id serves as the request id.
    ServerReply::answer(
        reply,
        {executeLoadContent(getClientPortIndex(clientName ? clientName : ""), project->second.get(),
                            projectId, static_cast<_LoadType>(loadType), LoadSystemType_Project,
                            source, destination, false)});
}

// Loads from the factory project in the preset directory. Unlike loadContent it opens a container
// of its own under a new request id, and the reply may be null.
void Server::loadFactoryData(char const* clientName, MemoryHolder* request, MemoryHolder* reply) {
    std::uint32_t loadType = 0;
    if (request == nullptr || !request->readU32(loadType)) {
        ServerReply::answer(reply, {ContSrvResult_BadArgument});
        return;
    }
    const unsigned int clientIndex = getClientPortIndex(clientName ? clientName : "");
    const unsigned int requestId = takeRequestId();
    std::string path;
    auto result = static_cast<_ContSrvResult>(getPresetDirectory(path));
    if (result == ContSrvResult_Success) {
        path += ProjectName_FactoryData;
        ProjectFile* container = createProjectFile(path.c_str(), OpenMode_Read, requestId, result);
        if (container != nullptr) {
            // With true the job owns the container, so it is deleted after the run and also when
            // executeLoadContent refuses the load.
            result = static_cast<_ContSrvResult>(executeLoadContent(
                clientIndex, container, requestId, static_cast<_LoadType>(loadType),
                LoadSystemType_Factory, ContentNumber_All, ContentNumber_All, true));
        } else if (result == ContSrvResult_Success) {
            // Null together with success means that createProjectFile did not accept the path as a
            // project, so an error has to be set here.
            result = ContSrvResult_BadArgument;
        }
    }
    // The reply carries the request id on failure too. Without a reply, a failure is reported as a
    // progress message that ends in error, and nothing is sent here on success.
    if (reply != nullptr) {
        ServerReply::answer(reply, {result, requestId});
    } else if (result != ContSrvResult_Success) {
        sendLoadProgress(clientIndex, requestId, ProgressValue_ErrorEnd, result, ContentNumber_All,
                         false);
    }
}

// Builds the job in stages: map the entries, check the number of voices, give out wave ids and
// voice numbers, make room, queue. Each stage runs only if the ones before it succeeded. Removal
// comes last before queueing, so a load refused earlier has not lost user content through that
// step.
unsigned int Server::executeLoadContent(unsigned int clientIndex, ProjectFile* container,
                                        unsigned int requestId, _LoadType loadType,
                                        _LoadSystemType systemType, unsigned int source,
                                        unsigned int destination, bool owns) {
    if (container == nullptr) {
        return ContSrvResult_BadArgument;
    }
    // From here on the item deletes an owned container on every early return.
    auto item = std::make_unique<LoadProjectParameter>(clientIndex, getClientPortName(clientIndex),
                                                       container, owns, systemType);
    const _VoiceType voiceType = voiceTypeOf(loadType);
    // An alias of the parameter, so that a number chosen on the way, as for a sample voice, is the
    // one the later stages use. The source stays fixed.
    unsigned int& d = destination;
    const unsigned int s = source;
    unsigned int result = ContSrvResult_Success;
    // Passed to setWaveImageId. It becomes true only for a waveform load from ContentNumber_All
    // and for the two All types.
    bool all = false;
    unsigned int first = 0;
    unsigned int last = 0;
    switch (loadType) {
    case LoadType_MultiTemplate:
    case LoadType_Arpeggio:
        // The cast works only while the load types and content types of these two cases share
        // their values.
        result = setLoadContentMap(*item, static_cast<_ContType>(loadType), d, s);
        break;
    case LoadType_Performance:
        item->performanceOnly = true;
        if (s == ContentNumber_All) {
            // Every performance of the project, under its own number (the removal step makes
            // room for all of them).
            result = setLoadContentMapMulti(*item, ContType_Performance, 0, 0, LastPerformance);
        } else if (isBank(s)) {
            // A bank goes only into a bank.
            const unsigned int bank = performanceBankFirst(s);
            // Bank1 into Bank3 passes 256 as the first destination, with the source range 0 to
            // 127. Source and destination may be different banks, but both must be banks.
            result = isBank(d) ? setLoadContentMapMulti(*item, ContType_Performance,
                                                        performanceBankFirst(d), bank,
                                                        bank + PerformanceBankSize - 1)
                               : static_cast<unsigned int>(ContSrvResult_BadArgument);
        } else if (isSingleContentNumber(s)) {
            result = setLoadContentMap(*item, ContType_Performance, d, s);
        } else {
            result = ContSrvResult_BadArgument;
        }
        break;
    case LoadType_Voice:
        if (isSingleContentNumber(s)) {
            result = setLoadContentMap(*item, ContType_Voice, d, s);
            break;
        }
        // Banks go into banks of the same kind; All into All.
        if ((s == ContentNumber_All) != (d == ContentNumber_All) ||
            (s == ContentNumber_BankDrum) != (d == ContentNumber_BankDrum) ||
            isSingleContentNumber(d)) {
            // Refused, for example: the drum bank into Bank1, Bank1 into All, or Bank1 into a
            // single number.
            result = ContSrvResult_BadArgument;
            break;
        }
        {
            unsigned int destinationFirst = 0;
            // Only destinationFirst is wanted from this call. The next one overwrites last with
            // the end of the source range, so the two must stay in this order.
            getVoiceContentNumberLimit(VoiceType_Bank, d, destinationFirst, last);
            getVoiceContentNumberLimit(VoiceType_Bank, s, first, last);
            result = setLoadContentMapMulti(*item, ContType_Voice, destinationFirst, first, last);
        }
        break;
    case LoadType_Waveform:
        all = s == ContentNumber_All;
        result = setLoadContentMap(*item, ContType_Waveform, d, s);
        if (result != ContSrvResult_Success) {
            // Any failure to map a waveform is reported under this one code.
            result = ContSrvResult_WaveformMemoryFull;
        }
        break;
    case LoadType_Pattern:
    case LoadType_PatternUnchecked:
    case LoadType_Song:
    case LoadType_SongUnchecked: {
        const bool pattern = loadType == LoadType_Pattern || loadType == LoadType_PatternUnchecked;
        // The unchecked types share the mapping and differ only in this flag. They part again in
        // removeContentByLoad, which removes nothing for them when the destination is a single
        // number.
        item->sequencerSizeCheck = loadType == LoadType_Pattern || loadType == LoadType_Song;
        getVoiceContentNumberLimit(voiceType, s, first, last);
        // The voices of the pattern or song are mapped first, with the source start also as
        // destination start. The move from s to d is left to setVoiceContentNumber, which gets
        // both.
        result = setLoadContentMapMulti(*item, ContType_Voice, first, first, last);
        if (result == ContSrvResult_Success) {
            result = setLoadContentMap(*item, pattern ? ContType_Pattern : ContType_Song, d, s);
        }
        break;
    }
    case LoadType_All:
    case LoadType_AllButSystem:
        all = true;
        for (_ContType type : TypesOfAll) {
            if (loadType == LoadType_AllButSystem &&
                (type == ContType_System || type == ContType_MultiTemplate)) {
                continue;
            }
            // A fresh variable for each type, so that nothing written by one mapping reaches the
            // next type or d.
            unsigned int everything = ContentNumber_All;
            result = setLoadContentMap(*item, type, everything, ContentNumber_All);
            if (result != ContSrvResult_Success) {
                // Leaves only the loop; the error stays in result and makes all later stages skip.
                break;
            }
        }
        break;
    case LoadType_SingleVoice:
        result = setLoadContentMap(*item, ContType_Voice, d, s);
        break;
    case LoadType_SampleVoice:
        // ContentNumber_Unused asks for a free number, which is written into d. Any other
        // destination is used as given.
        if (d == ContentNumber_Unused) {
            result = getUnusedSampleVoiceNumber(d);
            if (result == ContSrvResult_NoFreeContentNumber) {
                // The lack of a free number is reported as lack of room for voices; other errors
                // pass unchanged.
                result = ContSrvResult_NoRoomForVoices;
            }
        }
        if (result == ContSrvResult_Success) {
            result = setLoadContentMap(*item, ContType_Voice, d, s);
        }
        break;
    case LoadType_Sequencer: {
        getVoiceContentNumberLimit(VoiceType_Sequencer, s, first, last);
        result = setLoadContentMapMulti(*item, ContType_Voice, first, first, last);
        // Songs and patterns are mapped through this copy, so d still holds the requested
        // destination for the voice steps and the removal.
        unsigned int everything = d;
        if (result == ContSrvResult_Success) {
            result = setLoadContentMap(*item, ContType_Song, everything, ContentNumber_All);
        }
        if (result == ContSrvResult_Success) {
            result = setLoadContentMap(*item, ContType_Pattern, everything, ContentNumber_All);
        }
        break;
    }
    default:
        result = ContSrvResult_BadArgument;
        break;
    }
    // Asking contains first matters: operator[] would add an empty voice entry to a load that has
    // no voices.
    if (result == ContSrvResult_Success && item->loadMap.contains(ContType_Voice)) {
        result = checkVoiceContentSum(item->loadMap[ContType_Voice], voiceType, d);
    }
    if (result == ContSrvResult_Success) {
        result = setWaveImageId(*item, all);
    }
    if (result == ContSrvResult_Success) {
        result = setVoiceContentNumber(*item, voiceType, s, d);
    }
    if (result == ContSrvResult_Success) {
        // Room is made here, before the job is queued, so the save/load thread cannot start on it
        // while old content is still being removed.
        result = removeContentByLoad(loadType, d);
    }
    if (result != ContSrvResult_Success) {
        return result;
    }
    // Ownership passes to the queue, and the thread deletes the item once it has run.
    queueRequest(item.release(), requestId);
    return ContSrvResult_Success;
}

// Clears what the load is about to replace. Most types remove something only for a destination of
// ContentNumber_All; banks, patterns and songs have narrower cases of their own.
unsigned int Server::removeContentByLoad(_LoadType loadType, unsigned int destination) {
    const unsigned int d = destination;
    // Stops at the first failure. Types handled before it stay removed, so the order of the list
    // counts.
    auto removeAllOf = [this](std::initializer_list<_ContType> types) {
        for (_ContType type : types) {
            const unsigned int result = removeContentAll(type, false);
            if (result != ContSrvResult_Success) {
                return result;
            }
        }
        return static_cast<unsigned int>(ContSrvResult_Success);
    };
    unsigned int first = 0;
    unsigned int last = 0;
    switch (loadType) {
    case LoadType_MultiTemplate:
        return d == ContentNumber_All ? removeAllOf({ContType_MultiTemplate})
                                      : static_cast<unsigned int>(ContSrvResult_Success);
    case LoadType_Performance:
        if (isBank(d)) {
            // Bank2 gives 128, and 128 to 255 are cleared, both ends included.
            first = performanceBankFirst(d);
            removePerformanceContent(first, first + PerformanceBankSize - 1);
            return ContSrvResult_Success;
        }
        return d == ContentNumber_All ? removeAllOf({ContType_Performance})
                                      : static_cast<unsigned int>(ContSrvResult_Success);
    case LoadType_Voice:
        if (isBank(d) || d == ContentNumber_BankDrum) {
            getVoiceContentNumberLimit(VoiceType_Bank, d, first, last);
            removeVoiceContent(first, last, false);
        }
        return ContSrvResult_Success;
    case LoadType_Waveform:
        return d == ContentNumber_All ? removeSampleVoiceContent()
                                      : static_cast<unsigned int>(ContSrvResult_Success);
    case LoadType_Arpeggio:
        return d == ContentNumber_All ? removeAllOf({ContType_Arpeggio})
                                      : static_cast<unsigned int>(ContSrvResult_Success);
    case LoadType_Pattern:
    case LoadType_Song: {
        const bool pattern = loadType == LoadType_Pattern;
        const _ContType type = pattern ? ContType_Pattern : ContType_Song;
        if (d == ContentNumber_All) {
            return removeAllOf({type});
        }
        // The voices that belong to this one pattern or song go first, then the entry itself. All
        // was dealt with above, so d names no whole set here.
        getVoiceContentNumberLimit(pattern ? VoiceType_Pattern : VoiceType_Song, d, first, last);
        removeVoiceContent(first, last, false);
        return removeContent(type, d);
    }
    case LoadType_All:
        // System and Favorite are mapped for this load but are not in this list, so they are not
        // cleared beforehand.
        return d == ContentNumber_All
                   ? removeAllOf({ContType_MultiTemplate, ContType_Master, ContType_Performance,
                                  ContType_Voice, ContType_Waveform, ContType_Arpeggio,
                                  ContType_Pattern, ContType_Song})
                   : static_cast<unsigned int>(ContSrvResult_Success);
    case LoadType_AllButSystem:
        return d == ContentNumber_All
                   ? removeAllOf({ContType_Master, ContType_Performance, ContType_Voice,
                                  ContType_Waveform, ContType_Arpeggio, ContType_Pattern,
                                  ContType_Song})
                   : static_cast<unsigned int>(ContSrvResult_Success);
    case LoadType_Sequencer:
    case LoadType_SongUnchecked:
    case LoadType_PatternUnchecked:
        // Both types are cleared together, even when the load type names only songs or only
        // patterns.
        return d == ContentNumber_All ? removeAllOf({ContType_Song, ContType_Pattern})
                                      : static_cast<unsigned int>(ContSrvResult_Success);
    default:
        // Not an error: single voices and sample voices come here and need no removal, and
        // executeLoadContent has already refused unknown types.
        return ContSrvResult_Success;
    }
}

// Removes the user performances numbered first to last, both included. A table slot is not a
// content number, so each slot is read and its number compared.
unsigned int Server::removePerformanceContent(unsigned int first, unsigned int last) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    UserContentsTable& table = *model->userTableOf(ContType_Performance);
    unsigned int result = ContSrvResult_Success;
    for (unsigned int slot = 0; slot < table.getCount(); ++slot) {
        _ContentInfo info;
        result = getContentInformation(ContType_Performance, slot, info, false);
        if (result != ContSrvResult_Success) {
            // A slot without readable information is passed over and does not end the scan.
            continue;
        }
        if (info.contentNumber >= first && info.contentNumber <= last) {
            // Only a data file in the work area is deleted from disk. For any other file just the
            // table entry goes.
            if (isWorkAreaFileName(info.dataFileName)) {
                // The table holds the file name without its folder, so the folder of the type is
                // put in front.
                removeDataFile(
                    (std::string(getSubDirectoryName(ContType_Performance)) + info.dataFileName)
                        .c_str());
            }
            // The qualified name calls the Interface version directly, even if removeContent is
            // virtual and overridden. It takes the slot, not the content number.
            result = Interface::removeContent(ContType_Performance, slot);
        }
    }
    return result;
}

} // namespace ContSrv_vst_rack_qx
