#include "console/assistant/J5VAssistant_vst_rack_qx.h"

// The storage assistant that reads and writes the editor's files and imports voices joins with
// the editor file data and the voice import; until then nothing is read or written here.

bool J5VAssistant_vst_rack_qx::getJ5VEditorFileData(J5VRawData&, const std::vector<char>&) {
    return false;
}

bool J5VAssistant_vst_rack_qx::setJ5VEditorFileData(const J5VRawData&, std::vector<char>&) {
    return false;
}

bool J5VAssistant_vst_rack_qx::setOtherJ5VEditorFileData(const J5VRawData&, std::vector<char>&,
                                                         J5VFile::Type) {
    return false;
}

bool J5VAssistant_vst_rack_qx::setVtEditorVoiceData(const J5VRawData&) {
    return false;
}

bool J5VAssistant_vst_rack_qx::setRackVtEditorVoiceData(const J5VRawData&) {
    return false;
}

bool J5VAssistant_vst_rack_qx::loadAllSongFileData(const J5VRawData&) {
    return false;
}

bool J5VAssistant_vst_rack_qx::getSongListFromFileData(const J5VRawData&,
                                                       std::list<std::string>& songs) {
    songs.clear();
    return false;
}

bool J5VAssistant_vst_rack_qx::getVoiceListFromFile(J5VFile::Type, const J5VRawData&,
                                                    std::map<unsigned int, std::string>& voices) {
    voices.clear();
    return false;
}

bool J5VAssistant_vst_rack_qx::getVoiceDataFromFile(J5VFile::Type, const J5VRawData&, unsigned int,
                                                    J5VRawData&) {
    return false;
}
