/*
 * Passes the editor's file, voice-import and song-file calls to the storage assistant in the
 * private part, and answers false when either object is null. The calls that take raw bytes turn
 * them into a content data block with dataOf; the two that hand bytes back have the storage
 * assistant fill a local block and then convert it with rawOf. Since && stops at the first null,
 * no bytes are converted unless both objects exist. Calls that read or rebuild a whole editor
 * document also pass on the model assistant's content client.
 */
#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "console/assistant/J5VAssistantPrivate.h"
#include "console/assistant/J5VRawData.h"
#include "console/assistant/J5VRawDataBlocks.h"
#include "console/storage/CJ5VStorageAssistant.h"
#include "contsrv/files/Data.h"

// The editor's files and imports go through the storage assistant, in content data blocks made
// from the memory API's bytes and back.

using ContSrv_vst_rack_qx::Data;
using J5VRawDataBlocks::dataOf;
using J5VRawDataBlocks::rawOf;

bool J5VAssistant_vst_rack_qx::getJ5VEditorFileData(J5VRawData& out,
                                                    const std::vector<char>& editorData) {
    if (!d || !d->storage)
        return false;
    Data data;
    const bool made = d->storage->getJ5VEditorFileData(data, d->work, editorData);
    // Runs whatever made says, so out may have changed even when the answer is false; callers must
    // go by the result, not by the contents of out.
    rawOf(data, out);
    return made;
}

// Without a storage assistant neither editorData nor *otherModesImages is written, so a caller
// that reads the flag after a false answer must have set it beforehand.
bool J5VAssistant_vst_rack_qx::setJ5VEditorFileData(const J5VRawData& data,
                                                    std::vector<char>& editorData,
                                                    bool* otherModesImages) {
    return d && d->storage &&
           d->storage->setJ5VEditorFileData(*dataOf(data), d->work, editorData, otherModesImages);
}

bool J5VAssistant_vst_rack_qx::checkJ5VEditorFileData(const J5VRawData& data, J5VFile::Type type) {
    return d && d->storage && d->storage->checkJ5VEditorFileData(*dataOf(data), type);
}

bool J5VAssistant_vst_rack_qx::setOtherJ5VEditorFileData(const J5VRawData& data,
                                                         std::vector<char>& editorData,
                                                         J5VFile::Type type) {
    return d && d->storage &&
           d->storage->setOtherJ5VEditorFileData(*dataOf(data), d->work, editorData, type);
}

bool J5VAssistant_vst_rack_qx::setVtEditorVoiceData(const J5VRawData& data) {
    return d && d->storage && d->storage->setVtEditorVoiceData(*dataOf(data));
}

bool J5VAssistant_vst_rack_qx::setRackVtEditorVoiceData(const J5VRawData& data) {
    return d && d->storage && d->storage->setRackVtEditorVoiceData(*dataOf(data));
}

bool J5VAssistant_vst_rack_qx::checkVtEditorVoiceData(const J5VRawData& data) {
    return d && d->storage && d->storage->checkVtEditorVoiceData(*dataOf(data));
}

bool J5VAssistant_vst_rack_qx::checkRackVtEditorVoiceData(const J5VRawData& data) {
    return d && d->storage && d->storage->checkRackVtEditorVoiceData(*dataOf(data));
}

bool J5VAssistant_vst_rack_qx::loadAllSongFileData(const J5VRawData& data) {
    return d && d->storage && d->storage->loadAllSongFileData(*dataOf(data));
}

bool J5VAssistant_vst_rack_qx::getSongListFromFileData(const J5VRawData& data,
                                                       std::list<std::string>& songs) {
    return d && d->storage && d->storage->getSongListFromFileData(*dataOf(data), songs);
}

bool J5VAssistant_vst_rack_qx::getVoiceListFromFile(J5VFile::Type type, const J5VRawData& data,
                                                    std::map<unsigned int, std::string>& voices) {
    return d && d->storage && d->storage->getVoiceListFromFileData(type, *dataOf(data), voices);
}

bool J5VAssistant_vst_rack_qx::getVoiceDataFromFile(J5VFile::Type type, const J5VRawData& data,
                                                    unsigned int number, J5VRawData& out) {
    if (!d || !d->storage)
        return false;
    Data voice;
    // Unlike getJ5VEditorFileData, a failure returns before rawOf, so out keeps what the caller
    // had in it.
    if (!d->storage->getVoiceDataFromFileData(type, *dataOf(data), number, voice))
        return false;
    rawOf(voice, out);
    return true;
}
