// Reading and writing contents of the content model.
#include "contsrv/content/ContentNaming.h"
#include "contsrv/content/ContentTableFormat.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/Interface.h"

#include <cstring>

namespace ContSrv_vst_rack_qx {

using namespace ModelSrv_vst_rack_qx;

namespace {

// Length of a related-file leaf: 31 characters and a terminator. The leaves are reached by
// static_cast to ModelLeafString<nameField>, so this must equal the length that Content gives
// them.
constexpr unsigned int nameField = 32;

// A text leaf's value in a zero-filled field, cut to what the field holds.
template <unsigned int N> unsigned int writeText(ModelLeafString<N>& leaf, const char* text) {
    // The whole field is sent, so its zeros wipe what a longer earlier text left behind. Copying
    // at most N - 1 bytes keeps the last one zero: with N = 64, a text of 70 characters keeps its
    // first 63. A null text clears the leaf.
    char field[N] = {};
    if (text != nullptr) {
        std::memcpy(field, text, strnlen(text, N - 1));
    }
    return leaf.setToServer(field, ModelPartIndex_All, leaf.getRoot(), false);
}

// Into text, keeping its buffer: a table written back reads every record into the same one.
template <unsigned int N> void readText(ModelLeafString<N>& leaf, std::string& text) {
    char field[N] = {};
    leaf.getFromServer(field, ModelPartIndex_All, leaf.getRoot(), false);
    // Bounded by N, so a field filled to its last byte without a terminator is still read within
    // its limits.
    text.assign(field, strnlen(field, N));
}

template <unsigned int N> std::string readText(ModelLeafString<N>& leaf) {
    std::string text;
    readText(leaf, text);
    return text;
}

} // namespace

// Voices are looked up by node id, every other type by slot. Null stands for a missing model as
// well as for a type without a user table, a slot past the end, an unknown voice id or the dummy
// waveform, so callers answer ContSrvResult_NoModel in all these cases.
Content* Interface::locateContent(_ContType type, unsigned int number) {
    if (model == nullptr) {
        return nullptr;
    }
    if (type == ContType_Voice) {
        return dynamic_cast<Content*>(model->userVoices[number]);
    }
    UserContentsTable* table = model->userTableOf(type);
    if (table == nullptr || number >= table->getCount() ||
        (type == ContType_Waveform && number == ContentNumber_DummyWaveform)) {
        return nullptr;
    }
    return &(*table)[number];
}

// The content number doubles as the mark of use: ContentNumber_Void means an empty slot, and the
// methods here test for it before they treat a node as a content.
unsigned int Interface::readContentNumber(Content& node) {
    unsigned int number = ContentNumber_Void;
    node.contentNumber.get(number, false);
    return number;
}

// Overwrites these fields of info instead of adding to them, so one record can serve for many
// nodes in turn, as in writeContentTable.
void Interface::readContent(Content& node, _ContentInfo& info) {
    info.contentNumber = readContentNumber(node);
    readText(node.contentName, info.contentName);
    readText(node.fileName, info.dataFileName);
    unsigned char flag = 0;
    node.favoriteFlag.get(flag, false);
    info.favoriteFlag = flag;
    getRelatedFiles(node, info.relatedFiles);
}

unsigned int Interface::getContentInformation(_ContType type, unsigned int number,
                                              _ContentInfo& info, bool includeEmpty) {
    Content* node = locateContent(type, number);
    if (node == nullptr) {
        return ContSrvResult_NoModel;
    }
    // An empty slot leaves info untouched. With includeEmpty it is read like any other, and its
    // contentNumber then comes back as ContentNumber_Void.
    if (!includeEmpty && readContentNumber(*node) == ContentNumber_Void) {
        return ContSrvResult_NoContent;
    }
    readContent(*node, info);
    return ContSrvResult_Success;
}

unsigned int Interface::getContentName(_ContType type, unsigned int number, std::string& name,
                                       bool includeEmpty) {
    Content* node = locateContent(type, number);
    if (node == nullptr) {
        return ContSrvResult_NoModel;
    }
    if (!includeEmpty && readContentNumber(*node) == ContentNumber_Void) {
        return ContSrvResult_NoContent;
    }
    name = readText(node->contentName);
    return ContSrvResult_Success;
}

unsigned int Interface::getFilename(_ContType type, unsigned int number, std::string& name) {
    Content* node = locateContent(type, number);
    if (node == nullptr) {
        return ContSrvResult_NoModel;
    }
    if (readContentNumber(*node) == ContentNumber_Void) {
        return ContSrvResult_NoContent;
    }
    // Appended, so a caller can put the directory into name first and get the full path back.
    // getContentName, by contrast, replaces its string.
    name += readText(node->fileName);
    return ContSrvResult_Success;
}

unsigned int Interface::getContentNumber(_ContType type, unsigned int id, unsigned int& number) {
    Content* node = locateContent(type, id);
    if (node == nullptr) {
        return ContSrvResult_NoModel;
    }
    // Stored before the test, so for an empty slot the caller's number becomes ContentNumber_Void.
    number = readContentNumber(*node);
    return number == ContentNumber_Void ? ContSrvResult_NoContent : ContSrvResult_Success;
}

// Only the range is checked, never the node, so an empty slot has an id too. Pattern chains and
// pattern multis share the slot of their pattern, and song multis that of their song: with 64
// patterns, ContType_PatternMulti 63 gives 63 and 64 gives ModelPartId_Void. Voices have no table
// here and also give ModelPartId_Void, as their ids do not follow from their numbers.
unsigned int Interface::getContentId(_ContType type, unsigned int number) {
    if (model == nullptr) {
        return ModelPartId_Void;
    }
    _ContType tableType = type;
    switch (type) {
    case ContType_System:
    case ContType_Favorite:
    case ContType_SongChain:
        return 0;
    case ContType_PatternChain:
    case ContType_PatternMulti:
        tableType = ContType_Pattern;
        break;
    case ContType_SongMulti:
        tableType = ContType_Song;
        break;
    case ContType_Waveform:
        if (number == ContentNumber_DummyWaveform) {
            return ModelPartId_Void;
        }
        break;
    default:
        break;
    }
    UserContentsTable* table = model->userTableOf(tableType);
    return table != nullptr && number < table->getCount() ? number : ModelPartId_Void;
}

unsigned int Interface::setContentInformation(_ContType type, Content& node, _ContentInfo& info) {
    // The generated name is put into info, so the caller sees it after the call.
    if (info.dataFileName.empty()) {
        createDataFilename(type, info.contentNumber, info.dataFileName);
    }
    // Names and flag go in before the number, so that whoever is woken by the number write finds
    // them already in place.
    writeText(node.contentName, info.contentName.c_str());
    writeText(node.fileName, info.dataFileName.c_str());
    node.favoriteFlag.set(static_cast<unsigned char>(info.favoriteFlag), false);
    // Forced, so that the content-number updaters hear every write.
    node.contentNumber.set(info.contentNumber, true);
    // Only this step's result is reported; if it fails, the fields written above stay written.
    return setRelatedFiles(node, info.relatedFiles);
}

unsigned int Interface::addContentInformation(_ContType type, _ContentInfo& info,
                                              _ContSrvResult& result) {
    if (model == nullptr) {
        result = ContSrvResult_NoModel;
        return ModelPartId_Void;
    }
    // Set in advance, so that every early return below reports a bad argument without setting it
    // again.
    result = ContSrvResult_BadArgument;
    if (type < ContType_MultiTemplate || type > ContType_Song) {
        return ModelPartId_Void;
    }
    // A voice must come with its number, as there is no slot to choose for it. A number found in
    // bankVoiceMap overwrites that bank node; any other number gets a new node, whose id is
    // returned and is not the content number.
    if (type == ContType_Voice) {
        if (info.contentNumber == ContentNumber_Unused) {
            return ModelPartId_Void;
        }
        unsigned int id = ModelPartId_Void;
        auto bank = bankVoiceMap.find(info.contentNumber);
        if (bank != bankVoiceMap.end() && bank->second != ModelPartId_Void) {
            id = bank->second;
        } else {
            id = model->userVoices.increaseChild();
        }
        auto* node = dynamic_cast<Content*>(model->userVoices[id]);
        if (node == nullptr) {
            return ModelPartId_Void;
        }
        result = static_cast<_ContSrvResult>(setContentInformation(type, *node, info));
        return result == ContSrvResult_Success ? id : ModelPartId_Void;
    }
    if (type == ContType_Waveform && info.contentNumber == ContentNumber_DummyWaveform) {
        return ModelPartId_Void;
    }
    UserContentsTable& table = *model->userTableOf(type);
    // The chosen slot is written back to info for the caller. Waveforms are searched from slot 1.
    // In a full table the search gives ContentNumber_Void, which the range check below has to
    // refuse.
    if (info.contentNumber == ContentNumber_Unused) {
        info.contentNumber = getUnusedContentNumber(table, type == ContType_Waveform ? 1 : 0);
    }
    if (info.contentNumber >= table.getCount()) {
        return ModelPartId_Void;
    }
    result =
        static_cast<_ContSrvResult>(setContentInformation(type, table[info.contentNumber], info));
    return result == ContSrvResult_Success ? info.contentNumber : ModelPartId_Void;
}

// Takes the lowest empty slot from first on: with slots 0, 1 and 3 in use and first 0, the answer
// is 2. ContentNumber_Void means that none is free.
unsigned int Interface::getUnusedContentNumber(UserContentsTable& table, unsigned int first) {
    for (unsigned int slot = first; slot < table.getCount(); ++slot) {
        if (readContentNumber(table[slot]) == ContentNumber_Void) {
            return slot;
        }
    }
    return ContentNumber_Void;
}

unsigned int Interface::addSongPatternInformation(_ContentInfo const&) {
    return 0;
}

// For voices number is a node id, for the other types a slot. ModelPartId_Void stands for all
// contents of the type, and one initial name then serves every slot.
unsigned int Interface::removeContent(_ContType type, unsigned int number) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    if (type < ContType_MultiTemplate || type > ContType_Song) {
        return ContSrvResult_BadArgument;
    }
    if (type == ContType_Voice) {
        return removeContentFromModel(model->userVoices, number);
    }
    if (type == ContType_Waveform && number == ContentNumber_DummyWaveform) {
        return ContSrvResult_BadArgument;
    }
    UserContentsTable& table = *model->userTableOf(type);
    const char* initialName = emptyContentName(type, number);
    if (number != ModelPartId_Void) {
        return removeContentFromModel(table, number, initialName);
    }
    for (unsigned int slot = 0; slot < table.getCount(); ++slot) {
        removeContentFromModel(table, slot, initialName);
    }
    return ContSrvResult_Success;
}

// The slot stays in the table and is only blanked: setting its number to ContentNumber_Void is
// what lets getUnusedContentNumber offer it again. The empty list drops all its related files.
// This changes the model alone and deletes no data file.
unsigned int Interface::removeContentFromModel(UserContentsTable& table, unsigned int number,
                                               char const* initialName) {
    if (number >= table.getCount()) {
        return ContSrvResult_BadArgument;
    }
    Content& node = table[number];
    writeText(node.contentName, initialName);
    writeText(node.fileName, "");
    node.favoriteFlag.set(0, false);
    node.contentNumber.set(ContentNumber_Void, false);
    std::vector<std::string> none;
    setRelatedFiles(node, none);
    return ContSrvResult_Success;
}

unsigned int Interface::removeContentFromModel(VoiceList& voices, unsigned int id) {
    // The ids are copied first because decreaseChild changes the children while the loop runs.
    std::vector<unsigned int> ids;
    if (id == ModelPartId_Void) {
        voices.getChildIds(ids);
    } else {
        ids.push_back(id);
    }
    for (unsigned int each : ids) {
        auto* node = dynamic_cast<Content*>(voices[each]);
        // ContSrvResult_BadArgument is no failure here: it tells that the node is not a bank voice
        // and so may be deleted. A bank voice has been reset in place by then. An id without a
        // node is skipped, and the call still succeeds.
        if (node != nullptr && removeVoiceContent(*node) == ContSrvResult_BadArgument) {
            voices.decreaseChild(each);
        }
    }
    return ContSrvResult_Success;
}

unsigned int Interface::removeVoiceContent(Content& node) {
    const unsigned int number = readContentNumber(node);
    auto bank = bankVoiceMap.find(number);
    if (bank == bankVoiceMap.end() || bank->second == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    // Bank voices never disappear; they return to their initial name.
    writeText(node.contentName, emptyContentName(ContType_Voice, number));
    // The content number and data file name are left alone, so the slot can still be found through
    // bankVoiceMap.
    node.favoriteFlag.set(0, false);
    std::vector<std::string> none;
    setRelatedFiles(node, none);
    return ContSrvResult_Success;
}

unsigned int Interface::setContentName(_ContType type, unsigned int number, char const* name) {
    Content* node = locateContent(type, number);
    if (node == nullptr) {
        return ContSrvResult_NoModel;
    }
    // An empty slot is refused, so a free slot cannot take on a name while its number still marks
    // it as empty.
    if (readContentNumber(*node) == ContentNumber_Void) {
        return ContSrvResult_NoContent;
    }
    writeText(node->contentName, name);
    return ContSrvResult_Success;
}

unsigned int Interface::setContentFavoriteFlag(_ContType type, unsigned int number,
                                               _ContFavoriteFlag flag) {
    Content* node = locateContent(type, number);
    if (node == nullptr) {
        return ContSrvResult_NoModel;
    }
    if (readContentNumber(*node) == ContentNumber_Void) {
        return ContSrvResult_NoContent;
    }
    node->favoriteFlag.set(static_cast<unsigned char>(flag), false);
    return ContSrvResult_Success;
}

unsigned int Interface::setRelatedFiles(_ContType type, unsigned int number,
                                        std::vector<std::string>& files) {
    Content* node = locateContent(type, number);
    if (node == nullptr) {
        return ContSrvResult_NoModel;
    }
    if (readContentNumber(*node) == ContentNumber_Void) {
        return ContSrvResult_NoContent;
    }
    return setRelatedFiles(*node, files);
}

unsigned int Interface::getRelatedFiles(Content& node, std::vector<std::string>& files) {
    const std::vector<ModelPart*>& leaves = node.relatedFiles.getChildren();
    // Fits the list to the number of leaves, dropping surplus old entries; readText then
    // overwrites each string that remains.
    files.resize(leaves.size());
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        readText(*static_cast<ModelLeafString<nameField>*>(leaves[i]), files[i]);
    }
    return ContSrvResult_Success;
}

// Reuses the leaves that exist, in order, and adds or deletes only the difference. With leaves a,
// b, c and files x, y, the first two become x and y and the third is deleted; with four files,
// three leaves are overwritten and the fourth goes through addRelatedFile.
unsigned int Interface::setRelatedFiles(Content& node, std::vector<std::string>& files) {
    // A copy of the ids, so leaves added or deleted below do not disturb the loops.
    std::vector<unsigned int> existing;
    node.relatedFiles.getChildIds(existing);
    std::size_t used = 0;
    for (const std::string& file : files) {
        if (used < existing.size()) {
            auto* leaf =
                static_cast<ModelLeafString<nameField>*>(node.relatedFiles[existing[used++]]);
            writeText(*leaf, file.c_str());
            continue;
        }
        const unsigned int result = addRelatedFile(node, file);
        // Adding starts only once every old leaf is reused, so no surplus leaf is left behind by
        // this return; the files written so far stay.
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    for (std::size_t i = used; i < existing.size(); ++i) {
        node.relatedFiles.decreaseChild(existing[i]);
    }
    return ContSrvResult_Success;
}

unsigned int Interface::addRelatedFile(Content& node, std::string const& file) {
    // Cut to the 31 characters a leaf can hold before comparing. A name of 40 characters is stored
    // as 31, so the uncut name would never match its own leaf and would be added again each time.
    const std::string kept = file.substr(0, nameField - 1);
    for (ModelPart* part : node.relatedFiles.getChildren()) {
        if (readText(*static_cast<ModelLeafString<nameField>*>(part)) == kept) {
            return ContSrvResult_Success;
        }
    }
    const unsigned int id = node.relatedFiles.increaseChild();
    auto* leaf = static_cast<ModelLeafString<nameField>*>(node.relatedFiles[id]);
    if (id == ModelPartId_Void || leaf == nullptr) {
        return ContSrvResult_NoModel;
    }
    writeText(*leaf, kept.c_str());
    return ContSrvResult_Success;
}

// Appends to list without clearing it, so several tables can be gathered in one list. first lets a
// caller skip leading slots: 1 starts at the second one.
unsigned int Interface::getContentInfoList(UserContentsTable& table,
                                           std::vector<_ContentInfo>& list, bool includeEmpty,
                                           unsigned int first) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    for (unsigned int slot = first; slot < table.getCount(); ++slot) {
        if (!includeEmpty && readContentNumber(table[slot]) == ContentNumber_Void) {
            continue;
        }
        list.emplace_back();
        readContent(table[slot], list.back());
    }
    return ContSrvResult_Success;
}

unsigned int Interface::getContentInfoList(VoiceList& voices, std::vector<_ContentInfo>& list) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    // No test for empty nodes, unlike the table version: every child of the voice list is listed.
    for (ModelPart* voice : voices.getChildren()) {
        list.emplace_back();
        readContent(*static_cast<Content*>(voice), list.back());
    }
    return ContSrvResult_Success;
}

unsigned int Interface::writeContentTable(_ContType type, File& file) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    // One record filled for each content in turn, instead of a list of them all.
    _ContentInfo record;
    // Each call overwrites record and returns its address, so the writer must be done with one
    // content before it asks for the next.
    const auto read = [&](Content& node) {
        readContent(node, record);
        return &record;
    };
    bool written = false;
    if (type == ContType_Voice) {
        // A reference to the live child list, not a copy, so no voice may be added or removed
        // during the write. Here i is a position in that list, not a node id.
        const std::vector<ModelPart*>& voices = model->userVoices.getChildren();
        written = ContentTableFormat::write(file, voices.size(), [&](std::size_t i) {
            return read(*static_cast<Content*>(voices[i]));
        });
    } else {
        UserContentsTable* table = model->userTableOf(type);
        if (table == nullptr) {
            return ContSrvResult_NoModel;
        }
        written = ContentTableFormat::write(
            file, table->getCount(), [&](std::size_t i) -> const _ContentInfo* {
                Content& node = (*table)[static_cast<unsigned int>(i)];
                // A null pointer tells the writer that the slot is empty; the number is read first
                // to spare reading the other fields of such a slot.
                return readContentNumber(node) == ContentNumber_Void ? nullptr : read(node);
            });
    }
    return written ? ContSrvResult_Success : ContSrvResult_WriteError;
}

unsigned int Interface::getWorkDirectory(std::string& name) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    name = readText(model->workDirectoryName);
    return ContSrvResult_Success;
}

// The comma expression drops writeText's result, so with a model the answer is always success, as
// in the other text setters below. A null name clears the directory, and a longer one is cut to
// 255 characters.
unsigned int Interface::setWorkDirectory(char const* name) {
    return model == nullptr ? ContSrvResult_NoModel
                            : (writeText(model->workDirectoryName, name), ContSrvResult_Success);
}

unsigned int Interface::getPresetDirectory(std::string& name) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    name = readText(model->presetDirectoryName);
    return ContSrvResult_Success;
}

unsigned int Interface::setPresetDirectory(char const* name) {
    return model == nullptr ? ContSrvResult_NoModel
                            : (writeText(model->presetDirectoryName, name), ContSrvResult_Success);
}

unsigned int Interface::getStorageDirectory(std::string& name) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    name = readText(model->storageDirectoryName);
    return ContSrvResult_Success;
}

unsigned int Interface::setStorageDirectory(char const* name) {
    return model == nullptr ? ContSrvResult_NoModel
                            : (writeText(model->storageDirectoryName, name), ContSrvResult_Success);
}

unsigned int Interface::getFirmwareVersion(std::string& version) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    version = readText(model->firmwareVersion);
    return ContSrvResult_Success;
}

// Version leaves hold 64 bytes, so a text of 70 characters is stored as its first 63 and reads
// back that way.
unsigned int Interface::setFirmwareVersion(char const* version) {
    return model == nullptr ? ContSrvResult_NoModel
                            : (writeText(model->firmwareVersion, version), ContSrvResult_Success);
}

unsigned int Interface::getKernelVersion(std::string& version) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    version = readText(model->kernelVersion);
    return ContSrvResult_Success;
}

unsigned int Interface::setKernelVersion(char const* version) {
    return model == nullptr ? ContSrvResult_NoModel
                            : (writeText(model->kernelVersion, version), ContSrvResult_Success);
}

unsigned int Interface::getContentsVersion(std::string& version) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    version = readText(model->contentsVersion);
    return ContSrvResult_Success;
}

unsigned int Interface::setContentsVersion(char const* version) {
    return model == nullptr ? ContSrvResult_NoModel
                            : (writeText(model->contentsVersion, version), ContSrvResult_Success);
}

// Without a model version is left as the caller set it, so the result must be checked before it is
// used.
unsigned int Interface::getIdentifyVersion(unsigned char& version) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    model->identifyVersion.get(version, false);
    return ContSrvResult_Success;
}

unsigned int Interface::setIdentifyVersion(unsigned char version) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    model->identifyVersion.set(version, false);
    return ContSrvResult_Success;
}

// This class has no getter for the message id; a reader takes it from the model itself.
unsigned int Interface::setMessageId(unsigned short id) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    model->messageId.set(id, false);
    return ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
