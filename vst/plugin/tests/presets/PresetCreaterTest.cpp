// Storing a voice into a user bank writes it as a host preset in the user's preset folder,
// through the bridge's voice texts, categories and data.
#include "platform/vst3/base/FileStream.h"
#include "platform/vst3/preset/PresetFile.h"
#include "vst/plugin/module/PluginClasses.h"
#include "vst/plugin/presets/PresetFolder.h"
#include "vst/plugin/presets/PresetState.h"
#include "vst/plugin/presets/VstJ5vPresetCreater.h"
#include "vst/plugin/tests/support/VoiceLibraryBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
namespace fs = std::filesystem;
using Chunk = PresetFile::Chunk;

// The category counts in sixteens and the sub-category is added: Strings is 5 and Solo is 0,
// giving 80.
constexpr unsigned kStringsSolo = 5 * 16 + 0;

// A private HOME for the test, given back afterwards.
class PresetCreaterTest : public ::testing::Test {
protected:
    // Only the home is created, not the preset folder, so the tests can see who creates that one.
    // HOME has to point here before any store, or presets would land in the real user's folder.
    void SetUp() override {
        home = fs::temp_directory_path() / ("presets-home-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
        if (const char* previous = std::getenv("HOME"))
            savedHome = previous;
        ::setenv("HOME", home.c_str(), 1);
        // Spelled out by hand rather than asked of PresetFolder, so a change in the plug-in's path
        // rule makes the tests fail.
        folder = home / ".vst3/presets" / PluginClasses::kVendor / "KORAL-RACK QX VST";

        bridge.categories[5] = "Strings";
        bridge.subCategories[{5, 0}] = "Solo";
        bridge.voiceTexts[{VoiceBank::kUS1, 4}] = std::to_string(kStringsSolo) + ":Str/Lead?";
        bridge.voiceData[{VoiceBank::kUS1, 4}] = {0x10, 0x20, 0x30};
    }
    // gtest runs this after a failed ASSERT too, so HOME is given back in every case. A variable
    // that was not set is unset again, not left as an empty text.
    void TearDown() override {
        if (savedHome)
            ::setenv("HOME", savedHome->c_str(), 1);
        else
            ::unsetenv("HOME");
        fs::remove_all(home);
    }

    // Takes the path the editor takes: a fresh creater on the fixture's bridge, storing to the
    // user folder. The tests change the bridge's voices first and then call this.
    int store(VoiceBank::Bank bank, int index) {
        return VstJ5vPresetCreater(&bridge).setVoiceDataInfo(
            bank, index, VstJ5vPresetCreater::kUserBanks, PresetFolder::kUserFolder);
    }
    // A folder that does not exist gives an empty list, as iterating it would throw. Entries come
    // in no defined order, so a test that expects several names would have to sort them.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
        return names;
    }
    // The preset as a host reads it back: its meta text, and its controller-state chunk handed
    // to a second editor.
    std::string readBack(const fs::path& file, plugin_test::VoiceLibraryBridge& editor) {
        auto stream = FileStream::open(file.string(), FileStream::Mode::Read);
        EXPECT_TRUE(stream);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // by the EXPECT above and the way out is written by hand.
        if (!stream)
            return {};
        PresetFile reader(stream.get());
        EXPECT_TRUE(reader.readChunkList());
        EXPECT_EQ(reader.getClassID(), PluginClasses::kComponentClass);
        // The component state has to be there as a chunk, but with no bytes in it; what a preset
        // carries lies in the controller state.
        EXPECT_EQ(reader.getChunk(Chunk::ComponentState)->size, 0);
        if (auto state = reader.chunkStream(Chunk::ControllerState))
            PresetState::apply(PresetState::read(state.get()), &editor);
        std::vector<unsigned char> xml;
        EXPECT_TRUE(reader.readChunkData(Chunk::MetaInfo, xml, 1 << 16));
        return std::string(xml.begin(), xml.end());
    }

    fs::path home;
    fs::path folder;
    // An empty optional means HOME was not set, which differs from being set to an empty text.
    std::optional<std::string> savedHome;
    plugin_test::VoiceLibraryBridge bridge;
};

TEST_F(PresetCreaterTest, AStoredUserVoiceBecomesAPresetThatWritesItsBankSlotAgain) {
    ASSERT_EQ(store(VoiceBank::kUS1, 4), VstJ5vPresetCreater::kWritten);
    // The voice is named Str/Lead?, and the slash would otherwise be taken as a folder, so both
    // refused characters become underscores.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Str_Lead_.vstpreset"});

    plugin_test::VoiceLibraryBridge editor;
    const std::string xml = readBack(folder / "Str_Lead_.vstpreset", editor);
    // Loading must write one bank slot, with the same bank, number and bytes that were stored
    // from.
    ASSERT_EQ(editor.bankWrites.size(), 1u);
    EXPECT_EQ(editor.bankWrites[0].bank, VoiceBank::kUS1);
    EXPECT_EQ(editor.bankWrites[0].number, 4u);
    EXPECT_EQ(editor.bankWrites[0].data, (std::vector<char>{0x10, 0x20, 0x30}));
    // A user bank's voice takes no keywords.
    EXPECT_NE(xml.find("id=\"MusicalInstrument\" value=\"Strings|Other\""), std::string::npos);
    EXPECT_NE(xml.find("id=\"MusicalCharacter\" value=\"Acoustic\""), std::string::npos);
    EXPECT_NE(xml.find(std::string("id=\"PlugInVendor\" value=\"") + PluginClasses::kVendor),
              std::string::npos);

    // Stored again with other data: the same file, overwritten, and nothing else in the folder.
    bridge.voiceData[{VoiceBank::kUS1, 4}] = {0x7F};
    ASSERT_EQ(store(VoiceBank::kUS1, 4), VstJ5vPresetCreater::kWritten);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Str_Lead_.vstpreset"});
    // A new bridge, because the first one already holds a bank write and the count of one would no
    // longer fit.
    plugin_test::VoiceLibraryBridge again;
    readBack(folder / "Str_Lead_.vstpreset", again);
    ASSERT_EQ(again.bankWrites.size(), 1u);
    EXPECT_EQ(again.bankWrites[0].data, (std::vector<char>{0x7F}));
}

TEST_F(PresetCreaterTest, AVoicePresetOfAPresetBankSelectsItsVoiceAndUsesKeywords) {
    VstJ5vPresetCreater creater(&bridge);
    // Writing a file does not create its folder. The call fails until createOutputPath has made
    // the folder and handed back its path.
    ASSERT_EQ(creater.createPresetFile(folder.string(), "Violin Solo", "Violin Solo", "Strings",
                                       "Solo", VoiceBank::kPR4, 17, nullptr, true),
              VstJ5vPresetCreater::kFailed)
        << "no folder yet";
    std::string made;
    ASSERT_EQ(creater.createOutputPath(made, PresetFolder::kUserFolder), 0);
    EXPECT_EQ(made, folder.string());
    ASSERT_EQ(creater.createPresetFile(made, "Violin Solo", "Violin Solo", "Strings", "Solo",
                                       VoiceBank::kPR4, 17, nullptr, true),
              VstJ5vPresetCreater::kWritten);

    plugin_test::VoiceLibraryBridge editor;
    const std::string xml = readBack(folder / "Violin Solo.vstpreset", editor);
    // A preset bank's voice is only pointed at: kPR4 arrives as bank 3 with program 17, and no
    // voice bytes are needed.
    EXPECT_EQ(editor.voiceChanges, (std::vector<std::pair<unsigned, unsigned>>{{3, 17}}));
    // The same category gives Strings|Other for a user bank; here the word Violin in the name
    // refines it.
    EXPECT_NE(xml.find("value=\"Strings|Violin\""), std::string::npos);

    // Kept when asked not to overwrite, skipped by name.
    const std::vector<std::string> skip = {"Violin Solo"};
    // With overwriting off, a file that already exists stays as it is, and the caller learns this
    // from kKept and not from a failure.
    EXPECT_EQ(creater.createPresetFile(made, "Violin Solo", "Violin Solo", "Strings", "Solo",
                                       VoiceBank::kPR4, 17, nullptr, false),
              VstJ5vPresetCreater::kKept);
    // The skip list wins over the overwrite flag, which is on here.
    EXPECT_EQ(creater.createPresetFile(made, "Violin Solo", "Violin Solo", "Strings", "Solo",
                                       VoiceBank::kPR4, 17, &skip, true),
              VstJ5vPresetCreater::kSkipped);
}

TEST_F(PresetCreaterTest, VoicesThatCannotBeStoredLeaveNoFileAtAll) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char> data;
        VoiceBank::Bank bank;
    };
    // A valid number, so that the cases using it can fail only for the one thing they have wrong.
    const std::string number = std::to_string(kStringsSolo);
    // 300 is 18 * 16 + 12, and the bridge knows no category 18. The text 5a would pass as 5 if
    // reading stopped at the first character that is no digit. The last case has a good text and
    // data and fails only because kPR1 is not among the user banks.
    const Case cases[] = {
        {"a voice text without a colon", "Str/Lead?", {1}, VoiceBank::kUS1},
        {"a category that is no number", "5a:Lead", {1}, VoiceBank::kUS1},
        {"no category number", ":Lead", {1}, VoiceBank::kUS1},
        {"a category the editor does not know", "300:Lead", {1}, VoiceBank::kUS1},
        {"no voice data", number + ":Lead", {}, VoiceBank::kUS1},
        {"an empty voice name", number + ":", {1}, VoiceBank::kUS1},
        {"a preset bank", number + ":Lead", {1}, VoiceBank::kPR1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Text and data are both set on every pass, since most cases share one slot and would
        // otherwise see the previous case's values.
        bridge.voiceTexts[{c.bank, 2}] = c.text;
        bridge.voiceData[{c.bank, 2}] = c.data;
        EXPECT_EQ(store(c.bank, 2), VstJ5vPresetCreater::kFailed);
        // Catches a file that was opened before the voice was checked and then left behind empty
        // or half written.
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{});
    }
    EXPECT_EQ(store(VoiceBank::kUS3, 2), VstJ5vPresetCreater::kFailed) << "no voice there";
}

TEST_F(PresetCreaterTest, WithoutAHomeTheFolderComesFromThePasswordDatabaseNeverTheRoot) {
    // The record lies in storage that a later getpwuid call may overwrite, so its folder is copied
    // into a string before the code under test runs.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_TRUE(user && user->pw_dir);
    // A user whose home is the root folder counts as having none, and then an empty text is
    // expected.
    const std::string fromDatabase = std::string(user->pw_dir) == "/" ? "" : user->pw_dir;
    // The cast gives the null the same type as the texts; without it the type of the list could
    // not be deduced.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home", "/"}) {
        SCOPED_TRACE(value ? value : "(unset)");
        if (value)
            ::setenv("HOME", value, 1);
        else
            ::unsetenv("HOME");
        EXPECT_EQ(PresetFolder::homeFolder(), fromDatabase);
        const std::string path =
            PresetFolder::presetFolder(PresetFolder::kUserFolder, "Orvane", "KORAL-RACK QX VST");
        // Without a home the whole path must be empty. Simply joining the parts would give
        // /.vst3/presets, a folder in the root.
        EXPECT_EQ(path, fromDatabase.empty()
                            ? ""
                            : fromDatabase + "/.vst3/presets/Orvane/KORAL-RACK QX VST");
    }
    // HOME is still / from the last pass, so this also shows that the system folder does not
    // depend on it.
    EXPECT_EQ(
        PresetFolder::presetFolder(PresetFolder::kSystemFolder, "Orvane", "KORAL-RACK QX VST"),
        "/usr/local/share/vst3/presets/Orvane/KORAL-RACK QX VST");
    // A folder kind that is neither user nor system gives an empty path, and a relative path is
    // refused with 1 rather than created under the current folder.
    EXPECT_EQ(PresetFolder::presetFolder(2, "Orvane", "KORAL-RACK QX VST"), "");
    EXPECT_EQ(PresetFolder::createPresetDirectory("relative"), 1);
}

} // namespace
