#include "console/tests/support/ConsoleFixture.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/content/ContentTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace ContSrv_vst_rack_qx;
using console_test::ConsoleFixture;
using Names = std::map<unsigned int, std::string>;

constexpr unsigned int kFirstUserVoice = 0x3F0800;

class DeviceAssistantLibrariesTest : public ConsoleFixture {
protected:
    std::vector<_ContentInfo> table(_ContType type) {
        std::vector<_ContentInfo> contents;
        EXPECT_EQ(assistant().work()->getContentInfoList(type, contents), ContSrvResult_Success);
        return contents;
    }
    std::vector<unsigned char> favouriteRecord() {
        auto& record = assistant().modelAssistant()->getCoreModel()->additional()->favorite.param8;
        std::vector<unsigned char> values;
        for (unsigned int i = 0; i < 4; ++i)
            values.push_back(cma_test::valueOf(record, i));
        return values;
    }
};

TEST_F(DeviceAssistantLibrariesTest, TheListsFollowTheContentTables) {
    J5VAssistant_vst_rack_qx& device = assistant();
    Names arpeggios;
    device.getArpeggioList(arpeggios);
    const auto arpeggioTable = table(ContType_PresetArpeggio);
    ASSERT_EQ(arpeggios.size(), arpeggioTable.size());
    EXPECT_EQ(arpeggios.begin()->first, 1u);
    EXPECT_EQ(arpeggios.at(1), arpeggioTable.front().contentName);

    // The first preset waveform is not offered; the others are keyed from 1.
    Names waves;
    device.getWaveList(waves);
    const auto waveTable = table(ContType_PresetWaveform);
    ASSERT_EQ(waves.size() + 1, waveTable.size());
    EXPECT_EQ(waves.at(1), waveTable.at(1).contentName);

    Names templates;
    device.getMultiList(templates);
    EXPECT_EQ(templates.size(), 384u);
    EXPECT_EQ(templates.begin()->first, 0u);

    // Every voice bank, presets and user banks: the user voices are there with their names.
    Names voices;
    device.getVoiceList(voices);
    ASSERT_TRUE(voices.contains(kFirstUserVoice));
    std::string name;
    device.getVoiceName(kFirstUserVoice, name);
    EXPECT_EQ(voices.at(kFirstUserVoice), name);
    EXPECT_FALSE(name.empty());
}

TEST_F(DeviceAssistantLibrariesTest, NamesOutsideTheirTablesAreFixedOrEmpty) {
    J5VAssistant_vst_rack_qx& device = assistant();
    std::string name;
    device.getArpeggioName(8192, name);
    EXPECT_EQ(name, "---");
    const auto arpeggioTable = table(ContType_PresetArpeggio);
    device.getArpeggioName(arpeggioTable.front().contentNumber, name);
    EXPECT_EQ(name, arpeggioTable.front().contentName);

    const auto waveTable = table(ContType_PresetWaveform);
    device.getWaveName(1, waveTable.at(1).contentNumber, name);
    EXPECT_EQ(name, "");
    device.getWaveName(0, waveTable.at(1).contentNumber, name);
    EXPECT_EQ(name, waveTable.at(1).contentName);
}

TEST_F(DeviceAssistantLibrariesTest, FavouritesAreKeptInTheTableAndSentAsTheRecord) {
    J5VAssistant_vst_rack_qx& device = assistant();
    struct Case {
        bool first, second;
        unsigned char code;
    };
    for (const Case& c :
         {Case{false, true, 3}, Case{true, true, 1}, Case{true, false, 2}, Case{false, false, 0}}) {
        device.setVoiceFavoritesFlag(kFirstUserVoice + 5, c.first, c.second);
        bool first = !c.first;
        bool second = !c.second;
        device.getVoiceFavoritesFlag(kFirstUserVoice + 5, first, second);
        EXPECT_EQ(first, c.first) << int(c.code);
        EXPECT_EQ(second, c.second) << int(c.code);
        EXPECT_EQ(favouriteRecord(), (std::vector<unsigned char>{0x3F, 0x08, 0x05, c.code}));
    }

    device.setVoiceFavoritesFlag(kFirstUserVoice, true, true);
    device.setVoiceFavoritesFlag(kFirstUserVoice + 1, true, false);
    device.clearAllVoiceFavoritesFlag(false);
    for (unsigned int voice : {kFirstUserVoice, kFirstUserVoice + 1}) {
        bool first = true;
        bool second = true;
        device.getVoiceFavoritesFlag(voice, first, second);
        EXPECT_FALSE(first || second) << voice;
    }
}

} // namespace
