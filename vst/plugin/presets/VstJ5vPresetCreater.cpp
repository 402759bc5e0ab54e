/*
 * Turns voices known to the bridge into preset files, one file per voice. Both setVoiceDataInfo
 * calls store the bank mask, create the output folder, split the voice text into names and pass
 * the parts to createPresetFile. That function decides whether the voice is skipped or an existing
 * file kept, builds the meta information and has writePreset fill a temporary file, which is then
 * renamed into place. The bank alone decides which of the two preset formats is written.
 */
#include "vst/plugin/presets/VstJ5vPresetCreater.h"

#include "platform/vst3/base/FileStream.h"
#include "vst/plugin/VstIEditorConnect.h"
#include "vst/plugin/module/PluginClasses.h"
#include "vst/plugin/presets/PresetFolder.h"
#include "vst/plugin/presets/PresetText.h"
#include "vst/plugin/presets/VSTJ5vOrvSynthConverter.h"
#include "vst/plugin/presets/VstJ5vPreset.h"
#include "vst/plugin/presets/VstJ5vUserBank.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Steinberg::Vst {

namespace {

// Indexed by bank number, and the bits do not simply follow the order: bank 8 gives 0x10000 while
// bank 11 gives 0x100. The entries for the user banks 8, 9, 10 and 14 add up to kUserBanks,
// 0x170000. The table needs one entry for each bank up to kLastBank.
constexpr std::array<int, 15> kBankBits = {0x1,     0x2,   0x4,   0x8,     0x10,
                                           0x20,    0x40,  0x80,  0x10000, 0x20000,
                                           0x40000, 0x100, 0x200, 0x400,   0x100000};
constexpr int kLastBank = VoiceBank::kUD;
constexpr const char* kExtension = ".vstpreset";

// A name look-up of the bridge into a zeroed buffer of its capacity, terminated whatever the
// bridge wrote.
template <typename LookUp> bool lookUp(std::string& text, LookUp&& call) {
    // The text is replaced only when the call answers 0; after a failure it keeps its former
    // value.
    std::array<char, kVstNameCapacity> buffer{};
    if (call(buffer.data()) != 0)
        return false;
    buffer.back() = '\0';
    text = buffer.data();
    return true;
}

// True for whatever bears this name, a folder or a dangling link included, because lstat does not
// follow links. With overwrite off, none of these is replaced.
bool isFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

VstJ5vPresetCreater::VstJ5vPresetCreater(VstIEditorConnect* bridge) : bridge_(bridge) {}

int VstJ5vPresetCreater::bankToPresetType(int bank) {
    return bank >= 0 && bank <= kLastBank ? kBankBits[static_cast<std::size_t>(bank)]
                                          : kNoPresetType;
}

int VstJ5vPresetCreater::isCreatePresetBank(int bank) const {
    const int bit = bankToPresetType(bank);
    return bit != kNoPresetType && (mask_ & bit) ? 0 : 1;
}

int VstJ5vPresetCreater::createOutputPath(std::string& path, int dir) {
    path = PresetFolder::presetFolder(dir, PluginClasses::kVendor, PluginClasses::kComponentName);
    return PresetFolder::createPresetDirectory(path);
}

int VstJ5vPresetCreater::setVoiceDataInfo(VoiceBank::Bank bank, int index, int mask, int dir) {
    // Must be set before isCreatePresetBank, which tests the bank against this member and not
    // against a parameter.
    mask_ = mask;
    std::string folder;
    // The folder is created before the bank is tested, so a bank outside the mask fails but still
    // leaves the folder behind.
    if (!bridge_ || createOutputPath(folder, dir) != 0 || isCreatePresetBank(bank) != 0 ||
        index < 0)
        return kFailed;
    std::string voiceText;
    if (!lookUp(voiceText, [&](char* text) {
            return bridge_->getVoiceName(static_cast<unsigned>(bank), static_cast<unsigned>(index),
                                         text);
        }))
        return kFailed;
    std::string fileName, voiceName, category, subCategory;
    if (separationVoiceData(voiceText, fileName, voiceName, category, subCategory) != 0)
        return kFailed;
    return createPresetFile(folder, voiceName, fileName, category, subCategory, bank, index,
                            nullptr, true);
}

int VstJ5vPresetCreater::setVoiceDataInfo(
    const std::map<unsigned, std::map<unsigned, std::string>>& voices, int mask, int dir,
    const std::vector<std::string>* skipList, bool overwrite) {
    mask_ = mask;
    std::string folder;
    if (!bridge_ || createOutputPath(folder, dir) != 0)
        return kFailed;
    int result = kWritten;
    for (const auto& [bank, bankVoices] : voices) {
        // The bank is compared while still unsigned, so a huge key cannot turn negative in the
        // cast. Banks that are out of range or not in the mask are passed over without affecting
        // the result.
        if (bank > static_cast<unsigned>(kLastBank) ||
            isCreatePresetBank(static_cast<int>(bank)) != 0)
            continue;
        for (const auto& [index, voiceText] : bankVoices) {
            std::string fileName, voiceName, category, subCategory;
            const int written =
                separationVoiceData(voiceText, fileName, voiceName, category, subCategory) == 0
                    ? createPresetFile(folder, voiceName, fileName, category, subCategory,
                                       static_cast<int>(bank), static_cast<int>(index), skipList,
                                       overwrite)
                    : kFailed;
            // The highest answer wins, so the numeric order of CreateResult matters: one failure
            // (3) among written voices (0) makes the whole call answer 3, yet the remaining voices
            // are still tried. With no voice handled the answer stays kWritten.
            result = std::max(result, written);
        }
    }
    return result;
}

int VstJ5vPresetCreater::separationVoiceData(const std::string& voiceText, std::string& fileName,
                                             std::string& voiceName, std::string& category,
                                             std::string& subCategory) {
    // The name starts after the last colon, the number ends at the first: "35:A:B" gives number 35
    // and name "B". Both name outputs are filled even when the number turns out to be unusable and
    // the answer is 1.
    const auto last = voiceText.rfind(':');
    voiceName = last == std::string::npos ? voiceText : voiceText.substr(last + 1);
    fileName = PresetText::changeNotFileNameLang(voiceName);

    const auto first = voiceText.find(':');
    if (first == std::string::npos || first == 0 || !bridge_)
        return 1;
    // The whole text before the colon must be digits; a sign, a space or a value too large for
    // unsigned is refused. For "35:Accordion" the category is 35 / 16 = 2 and the sub-category 35
    // % 16 = 3.
    unsigned number = 0;
    const char* end = voiceText.data() + first;
    const auto [stop, error] = std::from_chars(voiceText.data(), end, number);
    if (error != std::errc() || stop != end)
        return 1;
    const bool named =
        lookUp(category,
               [&](char* text) { return bridge_->getVoiceCategoryName(number / 16, text); }) &&
        lookUp(subCategory, [&](char* text) {
            return bridge_->getVoiceSubCategoryName(number / 16, number % 16, text);
        });
    return named ? 0 : 1;
}

int VstJ5vPresetCreater::convertTarselCategoryName(
    const std::string& voiceName, const std::string& category, const std::string& subCategory,
    std::string& musicalCategory, std::string& instrument, std::string& character, int bank) {
    // The converter's result is not passed on: names without a mapping leave some or all outputs
    // empty, and the preset is still written.
    const VSTJ5vOrvSynthConverter converter(voiceName, category, subCategory,
                                            !VstJ5vUserBank::isUserBank(bank));
    musicalCategory = converter.musicalCategory();
    instrument = converter.instrument();
    character = converter.character();
    return 0;
}

int VstJ5vPresetCreater::createPresetFile(const std::string& dir, const std::string& voiceName,
                                          const std::string& fileName, const std::string& category,
                                          const std::string& subCategory, int bank, int index,
                                          const std::vector<std::string>* skipList,
                                          bool overwrite) {
    // An empty name would make a hidden ".vstpreset" that hosts never list.
    if (fileName.empty() || fileName.find('/') != std::string::npos)
        return kFailed;
    const std::string path = dir + "/" + fileName + kExtension;
    // Entries are compared with the file-name form of the voice name, without the extension. This
    // comes before the test for an existing file, so a listed voice answers kSkipped even if its
    // file is there.
    if (skipList && std::find(skipList->begin(), skipList->end(), fileName) != skipList->end())
        return kSkipped;
    if (!overwrite) {
        if (!isFolder(dir))
            return kFailed;
        if (isFile(path))
            return kKept;
    }
    if (bank < 0 || bank > kLastBank || index < 0)
        return kFailed;

    PresetText::MetaValues values;
    convertTarselCategoryName(voiceName, category, subCategory, values.musicalCategory,
                              values.instrument, values.character, bank);
    values.vendor = PluginClasses::kVendor;
    values.plugInName = PluginClasses::kComponentName;
    values.uniqueId = PluginClasses::kComponentClass.toString();

    // The temporary file sits in the target folder because rename cannot move a file across file
    // systems. mkstemp replaces the six X's in place, so this string holds the real name
    // afterwards, and it creates the file readable by its owner only, hence the wider mode set
    // below.
    std::string temporary = dir + "/." + fileName + kExtension + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return kFailed;
    ::fchmod(fd, 0644);
    if (!writePreset(fd, bank, index, PresetText::metaInfo(values)) ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return kFailed;
    }
    return kWritten;
}

bool VstJ5vPresetCreater::writePreset(int fd, int bank, int index, const std::string& xml) {
    auto stream = FileStream::adopt(fd);
    if (!stream)
        return false;
    bool saved = false;
    if (VstJ5vUserBank::isUserBank(bank)) {
        const std::vector<char>* data =
            bridge_ ? bridge_->getVoiceData(static_cast<VoiceBank::Bank>(bank),
                                            static_cast<unsigned>(index))
                    : nullptr;
        // Checked before the size is narrowed to int32, and against the same limit loadUserBank
        // applies, so data that could not be loaded again is not stored.
        if (!data || data->empty() || data->size() > VstJ5vUserBank::kMaxVoiceData)
            return false;
        saved = VstJ5vUserBank(stream.get())
                    .saveUserBank(PluginClasses::kComponentClass, bank, index,
                                  static_cast<int32>(data->size()), data->data(), xml.c_str());
    } else {
        saved = VstJ5vPreset(stream.get())
                    .savePreset(PluginClasses::kComponentClass, bank, index, xml.c_str());
    }
    // The sync has to succeed as well, since the caller renames the file over the final name on
    // this answer.
    return saved && stream->sync();
}

} // namespace Steinberg::Vst
