/*
 * Stands in for the editor library, so a test can run the plug-in's preset code without a bridge.
 * The test fills the public maps first; the three name look-ups go through one shared helper that
 * copies text into the caller's buffer, while voice data comes back through a member buffer.
 * Requests that would change the editor touch none of those maps: they are only appended to two
 * lists, which the test reads afterwards. The host type is the one setting that is kept and can be
 * read back.
 */
#pragma once

#include "vst/plugin/VstIEditorConnect.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace plugin_test {

// The editor's side of the bridge as the presets use it: voice texts ("<category * 16 + sub>:
// <name>"), category names and voice data held in maps the test fills, and a record of every
// voice selection and bank write the plug-in asks for. Every other operation answers as an
// editor with nothing to say.
class VoiceLibraryBridge final : public VstIEditorConnect {
public:
    // The cast wraps to the negative int -2147483640, so a caller that tests for a result below
    // zero and one that compares with 0 both see a failure.
    static constexpr int kFail = static_cast<int>(0x80000008u);

    // Owns a copy of the bytes, so a test can compare them after the plug-in has freed or reused
    // its own buffer.
    struct BankWrite {
        VoiceBank::Bank bank;
        unsigned number;
        std::vector<char> data;
    };

    // Keyed by bank and number. The text is handed out unparsed, so the test must write the prefix
    // itself: category 2 with sub-category 3 gives 2 * 16 + 3, hence "35: " before the name.
    std::map<std::pair<unsigned, unsigned>, std::string> voiceTexts;
    std::map<unsigned, std::string> categories;
    std::map<std::pair<unsigned, unsigned>, std::string> subCategories;
    std::map<std::pair<unsigned, unsigned>, std::vector<char>> voiceData;

    std::vector<std::pair<unsigned, unsigned>> voiceChanges;
    std::vector<BankWrite> bankWrites;

    // The braces build the pair key; the helper's key type is deduced from the map alone, since a
    // braced list takes no part in deduction.
    int getVoiceName(unsigned bank, unsigned number, char* text) override {
        return answer(voiceTexts, {bank, number}, text);
    }
    int getVoiceCategoryName(unsigned category, char* text) override {
        return answer(categories, category, text);
    }
    int getVoiceSubCategoryName(unsigned category, unsigned sub, char* text) override {
        return answer(subCategories, {category, sub}, text);
    }
    // The result is never null: an unknown voice gives an empty vector. Each call overwrites the
    // same buffer, so a caller that needs two voices at once must copy the first before asking for
    // the second.
    const std::vector<char>* getVoiceData(VoiceBank::Bank bank, unsigned number) override {
        const auto found = voiceData.find({bank, number});
        buffer_ = found == voiceData.end() ? std::vector<char>() : found->second;
        return &buffer_;
    }
    // Accepts voices that are in none of the maps, and keeps repeats and their order, so a test
    // can count redundant selections.
    int voiceChange(unsigned bank, unsigned number) override {
        voiceChanges.emplace_back(bank, number);
        return 0;
    }
    // The bytes are not put into the voice data map, so a later read still gives what the test
    // stored there. A length of 0 is recorded as a write with empty data.
    void loadUserBankData(VoiceBank::Bank bank, unsigned number, const void* data,
                          unsigned length) override {
        const char* bytes = static_cast<const char*>(data);
        bankWrites.push_back({bank, number, std::vector<char>(bytes, bytes + length)});
    }

    void release() override {}
    int initialize() override { return 0; }
    int connectEditor() override { return 0; }
    int disconnectEditor() override { return 0; }
    int readyCreateEditorWindow() override { return kFail; }
    int getEditorWindowRect(tagRECT*) override { return kFail; }
    int createEditorWindow(void*, const tagRECT&) override { return kFail; }
    int closeEditorWindow() override { return 0; }
    int showEditorWindow() override { return kFail; }
    void addObserver(VstIObserver*) override {}
    void removeObserver(VstIObserver*) override {}
    void connectSimpleNotifier() override {}
    int getValueStepCount(unsigned) override { return 0; }
    void setVSTValue(unsigned, double) override {}
    int getVSTValue(unsigned) override { return 0; }
    int getParamMin(unsigned) override { return 0; }
    int getParamMax(unsigned) override { return 0; }
    void getDisplayStringForValue(unsigned, int, std::string&) override {}
    void setLoadData(const char*, unsigned) override {}
    const std::vector<char>* getSaveData() override { return nullptr; }
    int sendNoteData(unsigned char*, unsigned) override { return kFail; }
    const std::map<unsigned, std::map<unsigned, std::string>>* getVoiceList() override {
        return nullptr;
    }
    int findParameter(int, int, unsigned&) override { return kFail; }
    void reflectionMidiAudioPortPreferences(bool) override {}
    void startAutoSync(bool) override {}
    void midiChSyncEditorPart(int) override {}
    void setVstEffectInterface(VstIEffectInterface*) override {}
    void setVstControllerInterface(VstIControllerInterface*) override {}
    void setEditorPosition(int, int) override {}
    int getConnectType() override { return 0; }
    int getInstanceCount() override { return 1; }
    bool isMyAudioPort(const char*) override { return false; }
    void setStartMode(bool) override {}
    bool regularExpComparison(const char*, const char*) override { return false; }
    void setActiveEditor(bool) override {}
    bool sendKeyDownEventToEditor(char, short, short) override { return false; }
    bool sendKeyUpEventToEditor(char, short, short) override { return false; }
    bool sendWheelEventToEditor(float) override { return false; }
    int loadEditorFileFromPath(const void*) override { return kFail; }
    void setVSTHostType(VSTHostType::HostType type) override { hostType_ = type; }
    VSTHostType::HostType getVSTHostType() override { return hostType_; }
    bool runEditorEvents() override { return false; }

private:
    // A name into the plug-in's buffer, cut and terminated as the bridge does.
    template <typename Key>
    static int answer(const std::map<Key, std::string>& names, const Key& key, char* text) {
        // An unknown key leaves the caller's text untouched, whereas a stored empty name succeeds
        // and writes just the terminator.
        const auto found = names.find(key);
        if (found == names.end())
            return kFail;
        // One place is kept for the terminator: a name of exactly the capacity loses its last
        // character. The caller's buffer must hold the full capacity, as its size is not passed.
        const std::size_t n = std::min(found->second.size(), std::size_t(kVstNameCapacity - 1));
        std::memcpy(text, found->second.data(), n);
        text[n] = '\0';
        return 0;
    }

    std::vector<char> buffer_;
    VSTHostType::HostType hostType_ = VSTHostType::kHostTypeNone;
};

} // namespace plugin_test
