// Renaming and removing contents of the work area.
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerCompanionFiles.h"
#include "contsrv/server/ServerReply.h"
#include "contsrv/waveform/WaveformData.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelNodeVector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;
using ModelSrv_vst_rack_qx::ModelPartId_Void;

namespace {

// Takes the raw number from the request, so a value outside the enumeration can be tested too.
// Both ends of the range count as user types.
bool isUserType(unsigned int type) {
    return type >= ContType_MultiTemplate && type <= ContType_Song;
}

} // namespace

// Finds the model id of a content by its number. Voices are searched one by one among the user
// voices, so the cost grows with their count; other types use the lookup of the base class.
// ModelPartId_Void means that nothing was found.
unsigned int Server::getContentId(_ContType type, unsigned int number) {
    if (type != ContType_Voice) {
        return Interface::getContentId(type, number);
    }
    if (model == nullptr) {
        return ModelPartId_Void;
    }
    std::vector<unsigned int> ids;
    model->userVoices.getChildIds(ids);
    for (unsigned int id : ids) {
        unsigned int current = ContentNumber_Void;
        // A voice whose number cannot be read is passed over and does not end the search.
        if (Interface::getContentNumber(ContType_Voice, id, current) == ContSrvResult_Success &&
            current == number) {
            return id;
        }
    }
    return ModelPartId_Void;
}

// Removes one content: first its waves, then its files, and its model entry last. A content that
// does not exist counts as removed, so repeating the call does no harm. The entry has to stay
// until the end because it supplies the data file name.
unsigned int Server::removeContent(_ContType type, unsigned int number) {
    const unsigned int id = getContentId(type, number);
    if (id == ModelPartId_Void) {
        return ContSrvResult_Success;
    }
    _ContentInfo info;
    unsigned int result = getContentInformation(type, id, info, false);
    if (result == ContSrvResult_NoContent) {
        return ContSrvResult_Success;
    }
    if (result != ContSrvResult_Success) {
        return result;
    }
    const std::string directory = getSubDirectoryName(type);
    const std::string path = directory + info.dataFileName;
    unsigned int released = ContSrvResult_Success;
    if (type == ContType_Waveform) {
        // A waveform whose file cannot be read stays whole, file and entry: which waves it holds
        // is known only from that file.
        std::unique_ptr<WaveformData> data;
        // The waveform file must be read before it is deleted further down, since releaseWaves
        // needs the list of waves in it.
        result = readWaveformFile(path, data);
        if (result != ContSrvResult_Success) {
            return result;
        }
        released = releaseWaves(*data);
    }
    // A name that is no single file of the folder names nothing to remove.
    if (isWorkAreaFileName(info.dataFileName)) {
        removeDataFile(path.c_str());
        // Companion files have names derived from the data file name and lie in the same folder.
        // Left behind, they would belong to no entry.
        for (std::string const& companion : companionFilesOf(type, info.dataFileName)) {
            removeDataFile((directory + companion).c_str());
        }
    }
    // A waveform whose waves could not be listed keeps its entry: its waves are still taken.
    if (released != ContSrvResult_Success) {
        return released;
    }
    return Interface::removeContent(type, id);
}

// Both limits are included: with first 5 and last 7, voices 5, 6 and 7 are removed.
unsigned int Server::removeVoiceContent(unsigned int first, unsigned int last, bool toUndo) {
    return removeVoicesWhere(
        [first, last](unsigned int number) { return number >= first && number <= last; }, toUndo);
}

// Removes each user voice whose number the predicate accepts, its file first and its model entry
// after that. The first error ends the walk, and voices removed before it stay removed, so a
// failure can leave the selection half done.
unsigned int Server::removeVoicesWhere(const std::function<bool(unsigned int)>& selects,
                                       bool toUndo) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    // Removing a node renumbers nothing, but the walk must not run over the list it changes.
    std::vector<unsigned int> ids;
    model->userVoices.getChildIds(ids);
    for (unsigned int id : ids) {
        _ContentInfo info;
        unsigned int result = getContentInformation(ContType_Voice, id, info, false);
        if (result != ContSrvResult_Success) {
            return result;
        }
        if (!selects(info.contentNumber)) {
            continue;
        }
        // With toUndo the file is moved to the undo folder instead of being deleted. The model
        // entry goes in both cases.
        if (toUndo) {
            moveContentToUndoDirectory(ContType_Voice, info);
        } else if (isWorkAreaFileName(info.dataFileName)) {
            removeDataFile(
                (std::string(getSubDirectoryName(ContType_Voice)) + info.dataFileName).c_str());
        }
        result = Interface::removeContent(ContType_Voice, id);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

// Sets the name of a content and, for an empty slot, creates the content under that name. The
// configuration table is written only when the request asks for it and the change succeeded, so a
// client can send several renames and have the table written with the last one.
void Server::renameContent(MemoryHolder* request, MemoryHolder* reply) {
    std::uint32_t type = 0;
    std::uint32_t number = 0;
    std::string name;
    std::uint8_t writeTable = 0;
    // The fields are read in the order of the request. The first one that fails stops the chain,
    // and nothing has been changed by then.
    if (request == nullptr || !request->readU32(type) || !request->readU32(number) ||
        !EvtSrv_vst_rack_qx::Convertor::decode(*request, name) || !request->readU8(writeTable)) {
        ServerReply::answer(reply, {ContSrvResult_BadArgument});
        return;
    }
    const auto contentType = static_cast<_ContType>(type);
    const unsigned int id = getContentId(contentType, number);
    if (id == ModelPartId_Void) {
        ServerReply::answer(reply, {ContSrvResult_BadArgument});
        return;
    }
    // NoContent is no failure here: it marks an id whose slot is still empty. Other errors go
    // straight into the reply.
    unsigned int result = setContentName(contentType, id, name.c_str());
    if (result == ContSrvResult_NoContent) {
        // An empty slot: the name creates the content, which has no data file yet.
        _ContentInfo info;
        result = createDataFilename(contentType, number, info.dataFileName);
        if (result == ContSrvResult_Success) {
            info.contentName = name;
            info.contentNumber = number;
            info.favoriteFlag = 0;
            _ContSrvResult added = ContSrvResult_Success;
            addContentInformation(contentType, info, added);
            result = added;
        }
    }
    if (result == ContSrvResult_Success && writeTable != 0) {
        overwriteConfiguration(contentType, false);
    }
    ServerReply::answer(reply, {result});
}

// Handles a removal request. For a pattern or song the voices of its number range go first, then
// the content itself, and at the end the tables are rewritten to match the model.
void Server::removeContent(MemoryHolder* request, MemoryHolder* reply) {
    std::uint32_t type = 0;
    std::uint32_t number = 0;
    if (request == nullptr || !request->readU32(type) || !request->readU32(number)) {
        ServerReply::answer(reply, {ContSrvResult_BadArgument});
        return;
    }
    const auto contentType = static_cast<_ContType>(type);
    if (contentType == ContType_Pattern || contentType == ContType_Song) {
        unsigned int first = 0;
        unsigned int last = 0;
        // The number picks the voice range that belongs to this one pattern or song.
        // ContentNumber_All is passed through in the same way when the whole type is removed.
        getVoiceContentNumberLimit(contentType == ContType_Pattern ? VoiceType_Pattern
                                                                   : VoiceType_Song,
                                   number, first, last);
        removeVoiceContent(first, last, false);
        // The voice table is written separately, because the write at the end covers only the type
        // named in the request.
        overwriteConfiguration(ContType_Voice, false);
    }
    unsigned int result = ContSrvResult_Success;
    const bool wholeType = contentType == ContType_Voice || contentType == ContType_Pattern ||
                           contentType == ContType_Song;
    // Only voices, patterns and songs can be emptied as a whole. For other types ContentNumber_All
    // goes to removeContent like an ordinary number.
    if (wholeType && number == ContentNumber_All) {
        result = removeContentAll(contentType, false);
    } else {
        result = removeContent(contentType, number);
    }
    // This does not depend on the result, because a removal that failed part of the way may
    // already have changed the work area. Types outside the user range are left out.
    if (isUserType(type)) {
        overwriteConfiguration(contentType, false);
    }
    ServerReply::answer(reply, {result});
}

} // namespace ContSrv_vst_rack_qx
