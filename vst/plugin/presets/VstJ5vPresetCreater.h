#pragma once

#include "console/types/VoiceBank.h"

#include <map>
#include <string>
#include <vector>

class VstIEditorConnect;

namespace Steinberg::Vst {

// Writes the instrument's voices as host preset files with musical meta information: user-bank
// voices with their whole data (loading one writes it back into the bank), the others as voice
// presets that name the voice. Voice texts come from the bridge as "<number>:<name>", the
// number being category * 16 + sub-category.
class VstJ5vPresetCreater {
public:
    // One bit per bank (bankToPresetType); the user banks together are kUserBanks.
    enum PresetType { kNoPresetType = 0, kUserBanks = 0x170000 };
    // Answers of createPresetFile.
    enum CreateResult { kWritten = 0, kKept = 1, kSkipped = 2, kFailed = 3 };

    // The bridge is not owned and may be null (then nothing is written).
    explicit VstJ5vPresetCreater(VstIEditorConnect* bridge);

    static int bankToPresetType(int bank);
    // 0 when the bank's bit is in the mask, 1 otherwise.
    int isCreatePresetBank(int bank) const;

    // One voice into the folder dir (PresetFolder::OutputDir), overwriting: what
    // createPresetFile answered, or kFailed when it was not reached.
    int setVoiceDataInfo(VoiceBank::Bank bank, int index, int mask, int dir);
    // Many voices: bank -> (index -> voice text), each bank whose bit is in mask.
    int setVoiceDataInfo(const std::map<unsigned, std::map<unsigned, std::string>>& voices,
                         int mask, int dir, const std::vector<std::string>* skipList,
                         bool overwrite);

    // The folder for dir, created with its parents; 0 on success.
    int createOutputPath(std::string& path, int dir);
    // voiceName is the text after the last ":", fileName its file-name form; category and
    // subCategory come from the bridge by the number before the first ":". 0 only when the
    // number reads whole and both names were given.
    int separationVoiceData(const std::string& voiceText, std::string& fileName,
                            std::string& voiceName, std::string& category,
                            std::string& subCategory);
    // Writes <dir>/<fileName>.vstpreset through a temporary file in the same folder that is
    // renamed over it only once complete, so a failed store leaves no partial file.
    int createPresetFile(const std::string& dir, const std::string& voiceName,
                         const std::string& fileName, const std::string& category,
                         const std::string& subCategory, int bank, int index,
                         const std::vector<std::string>* skipList, bool overwrite);
    // The converter's outputs, with keywords for every bank that is not a user bank.
    static int convertTarselCategoryName(const std::string& voiceName, const std::string& category,
                                         const std::string& subCategory,
                                         std::string& musicalCategory, std::string& instrument,
                                         std::string& character, int bank);

private:
    bool writePreset(int fd, int bank, int index, const std::string& xml);

    VstIEditorConnect* bridge_;
    int mask_ = 0;
};

} // namespace Steinberg::Vst
